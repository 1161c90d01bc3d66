#pragma once
// The set-ups as a link: a rider sends a drivetrain as the fragment of a
// page's address, and whoever opens it sees the same figures. The text is
// short, versioned and readable enough to see the teeth:
//
//   v1;a:r=50-34,s=11-12-13-14-15-17-19-21-24-28,c=2096,k=170,n=90,v=30,u=kmh;b:...
//
// Set-up A, then set-up B when it is compared. Each set-up gives its
// chainrings (r) and sprockets (s) as tooth lists, circumference in mm (c),
// crank in mm (k), cadence in rpm (n), speed (v) in its unit (u: kmh or
// mph), and where it has them its ISO tyre size (t=25-622) and its hub's
// ratios in thousandths (h=527-644-...). Numbers use a point; nothing else
// than letters, digits and ";:,=.-" is a link's.
#include "core/gear/file/setup_file.h"
#include "core/gear/setup.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velra::gear {

inline constexpr int kLinkVersion = 1;
// Far beyond two set-ups of thirteen sprockets and an eight-gear hub (about
// 250 characters), and short enough that a hostile link is refused before
// it is read.
inline constexpr std::size_t kMaxLinkLength = 1000;

// The fragment of set-up A, and B with it.
std::string LinkOf(const Setup& a, const std::optional<Setup>& b);

struct LinkProblem {
    enum class Kind : std::uint8_t {
        TooLong,       // more than kMaxLinkLength characters; nothing was read
        NotALink,      // a character or a part that no link of this program has
        NewerVersion,  // written by a later version of the program
        InvalidSetup,  // a set-up's value is refused: `setup`, of set-up `side` ('A' or 'B')
    };
    Kind kind = Kind::NotALink;
    char side = 'A';
    std::optional<SetupProblem> setup{};

    friend bool operator==(const LinkProblem&, const LinkProblem&) = default;
};

// The set-ups of a fragment, as a document with the starting inputs of the
// panels; or why it is no link to open. Every value is checked as a typed
// one is, so a link can hold nothing a form could not.
std::variant<SetupDocument, LinkProblem> ReadLink(std::string_view fragment);

}  // namespace velra::gear
