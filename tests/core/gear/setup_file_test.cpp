// The set-up file: what is read, what is refused with which problem, and
// that writing and reading give back the same set-ups.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/gear/file/setup_file.h"
#include "tests/support/setup_file_texts.h"

namespace velra::gear {
namespace {

using test::Document;
using test::kSetupA;
using test::SetupAWith;
using Kind = SetupFileProblem::Kind;

// What the window says of each refusal is tested with its texts
// (tests/ui/gear); here, what the reader finds.
TEST(GearSetupFile, NamesWhereItStopsBeingJson) {
    const SetupFileResult truncated = ReadSetupFile(Document(kSetupA).substr(0, 20));
    EXPECT_FALSE(truncated.document.has_value());
    ASSERT_TRUE(truncated.problem.has_value());
    EXPECT_EQ(truncated.problem->kind, Kind::NotJson);
    EXPECT_EQ(truncated.problem->byte, 21u);  // one past the 20 bytes read
    // The strict reader stops at the number's last byte, 1e400's fifth.
    const SetupFileResult huge = ReadSetupFile("1e400");
    ASSERT_TRUE(huge.problem.has_value());
    EXPECT_EQ(huge.problem->kind, Kind::NotJson);
    EXPECT_EQ(huge.problem->byte, 5u);
}

TEST(GearSetupFile, NamesTheLimitsOfTheStrictReader) {
    const SetupFileResult large = ReadSetupFile(std::string(kSetupFileMaxBytes + 1, ' '));
    ASSERT_TRUE(large.problem.has_value());
    EXPECT_EQ(large.problem->kind, Kind::TooLarge);
    EXPECT_EQ(large.problem->limit, kSetupFileMaxBytes);
    // Before the zero, "{}" fills two bytes: the zero is the third.
    const SetupFileResult nul = ReadSetupFile(std::string("{}\0{\"A\": 1}", 10));
    ASSERT_TRUE(nul.problem.has_value());
    EXPECT_EQ(nul.problem->kind, Kind::NulByte);
    EXPECT_EQ(nul.problem->byte, 3u);
    // '{' 1, "format" 8, ": " 2, the value 19, ", " 2: the second "format"
    // opens at the 33rd byte.
    const SetupFileResult twice =
        ReadSetupFile(R"({"format": "velra-gear-setups", "format": "x"})");
    ASSERT_TRUE(twice.problem.has_value());
    EXPECT_EQ(twice.problem->kind, Kind::DuplicateKey);
    EXPECT_EQ(twice.problem->path, "format");
    EXPECT_EQ(twice.problem->byte, 33u);
}

TEST(GearSetupFile, NamesTheKeyPathAndTheValueRefused) {
    const SetupFileResult read = ReadSetupFile(Document(SetupAWith("[50, 34]", R"([50, "34"])")));
    EXPECT_FALSE(read.document.has_value());
    ASSERT_TRUE(read.problem.has_value());
    EXPECT_EQ(read.problem->kind, Kind::NotAnInteger);
    EXPECT_EQ(read.problem->path, "A.chainrings[1]");
    EXPECT_EQ(read.problem->shownValue, R"("34")");
    EXPECT_FALSE(read.problem->setup.has_value());
}

TEST(GearSetupFile, CarriesTheSetUpsProblemWithItsPlaceInTheFile) {
    const SetupFileResult read = ReadSetupFile(
        Document(kSetupA, std::string(", \"B\": ") + SetupAWith("[11, 12", "[8, 12")));
    ASSERT_TRUE(read.problem.has_value());
    EXPECT_EQ(read.problem->kind, Kind::InvalidSetup);
    EXPECT_EQ(read.problem->path, "B.sprockets[0]");
    EXPECT_EQ(read.problem->shownValue, "8");
    ASSERT_TRUE(read.problem->setup.has_value());
    EXPECT_EQ(read.problem->setup->field, SetupField::Sprockets);
    EXPECT_EQ(read.problem->setup->index, 0);
    EXPECT_EQ(read.problem->setup->valid, (IntRange{9, 60}));
    EXPECT_EQ(FieldPath(*read.problem->setup), "sprockets[0]");
}

TEST(GearSetupFile, ReadsTheValuesWritten) {
    const SetupFileResult read = ReadSetupFile(Document(kSetupA));
    ASSERT_TRUE(read.document.has_value());
    // The file's set-up is the default one.
    EXPECT_EQ(read.document->a, gear::Setup{});
    EXPECT_FALSE(read.document->b.has_value());
}

TEST(GearSetupFile, RoundTrip) {
    SetupDocument document;
    document.a.chainrings = {53, 39};
    document.a.unit = SpeedUnit::Mph;
    document.a.speedMilli = 18750;
    document.a.crankTenthMm = 1725;
    gear::Setup hub;
    hub.chainrings = {40};
    hub.sprockets = {18};
    hub.hubRatioMilli = {527, 644, 748, 851, 1000, 1223, 1419, 1615};
    document.b = hub;
    const std::string text = WriteSetupFile(document);
    EXPECT_EQ(text.rfind(R"({
  "format": "velra-gear-setups",
  "version": 1,
  "A": {
    "chainrings": [
      53,
      39
    ],)",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(R"("unit": "mph")"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
    const SetupFileResult read = ReadSetupFile(text);
    ASSERT_TRUE(read.document.has_value());
    EXPECT_EQ(*read.document, document);
}

}  // namespace
}  // namespace velra::gear
