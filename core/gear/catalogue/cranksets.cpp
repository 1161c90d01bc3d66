// Published crankset chainring sizes, largest ring first. Ordered for a rider:
// one ring, two rings, three rings; then road, gravel, mountain bike, other;
// then from the largest rings down.
#include "core/gear/catalogue/catalogue.h"

namespace velra::gear {

namespace {

constexpr Crankset kCranksets[] = {
    {1, {46}, Use::Gravel},        {1, {44}, Use::Gravel},        {1, {42}, Use::Gravel},
    {1, {40}, Use::Gravel},        {1, {38}, Use::Gravel},        {1, {36}, Use::Mtb},
    {1, {34}, Use::Mtb},           {1, {32}, Use::Mtb},           {1, {30}, Use::Mtb},
    {1, {28}, Use::Mtb},           {1, {26}, Use::Mtb},           {1, {24}, Use::Mtb},
    {2, {56, 44}, Use::Road},      {2, {55, 42}, Use::Road},      {2, {54, 42}, Use::Road},
    {2, {54, 40}, Use::Road},      {2, {53, 39}, Use::Road},      {2, {52, 36}, Use::Road},
    {2, {50, 37}, Use::Road},      {2, {50, 34}, Use::Road},      {2, {48, 35}, Use::Road},
    {2, {48, 34}, Use::Road},      {2, {46, 34}, Use::Road},      {2, {46, 33}, Use::Road},
    {2, {48, 32}, Use::Gravel},    {2, {48, 31}, Use::Gravel},    {2, {46, 36}, Use::Gravel},
    {2, {46, 30}, Use::Gravel},    {2, {43, 30}, Use::Gravel},    {2, {40, 30}, Use::Gravel},
    {2, {38, 28}, Use::Mtb},       {2, {36, 26}, Use::Mtb},       {2, {36, 22}, Use::Mtb},
    {2, {34, 24}, Use::Mtb},       {3, {50, 39, 30}, Use::Road},  {3, {44, 32, 22}, Use::Mtb},
    {3, {42, 32, 24}, Use::Mtb},   {3, {42, 32, 22}, Use::Mtb},   {3, {40, 30, 22}, Use::Mtb},
    {3, {48, 38, 28}, Use::Other}, {3, {48, 36, 26}, Use::Other},
};

}  // namespace

std::span<const Crankset> Cranksets() { return kCranksets; }

}  // namespace velra::gear
