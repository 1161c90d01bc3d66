// The set-up file: what is read, what is refused with which problem, and
// that writing and reading give back the same set-ups.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/gear/file/setup_file.h"
#include "tests/support/setup_file_texts.h"

namespace velra::gear {
namespace {

using test::ClimbWith;
using test::Document;
using test::DocumentV2;
using test::DocumentV3;
using test::DocumentV4;
using test::kClimb;
using test::kSetupA;
using test::SetupAWith;
using test::SetupAWithFit;
using Kind = SetupFileProblem::Kind;

// What the window says of each refusal is tested with its texts
// (tests/ui/gear); here, what the reader finds.
TEST(GearSetupFile, NamesWhereItStopsBeingJson) {
    // Cutting the text after 20 bytes leaves JSON open mid-value. No document comes back, only a
    // problem whose byte is counted from 1, so the first byte past the cut is 21.
    const SetupFileResult truncated = ReadSetupFile(Document(kSetupA).substr(0, 20));
    EXPECT_FALSE(truncated.document.has_value());
    ASSERT_TRUE(truncated.problem.has_value());
    EXPECT_EQ(truncated.problem->kind, Kind::NotJson);
    EXPECT_EQ(truncated.problem->byte, 21u);  // one past the 20 bytes read
    // The strict reader stops at the number's last byte, 1e400's fifth.
    const SetupFileResult huge = ReadSetupFile("1e400");
    ASSERT_TRUE(huge.problem.has_value());
    EXPECT_EQ(huge.problem->kind, Kind::NotJson);
    // 1e400 lies beyond the largest double, about 1.8e308. The strict reader refuses it as not
    // JSON at its fifth byte instead of taking it as an infinity.
    EXPECT_EQ(huge.problem->byte, 5u);
}

TEST(GearSetupFile, NamesTheLimitsOfTheStrictReader) {
    // The text is only spaces, which is no JSON value at all, yet the kind expected is TooLarge.
    // The size is judged before the content, and the problem's limit carries the cap so it can be
    // shown.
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
    // A repeated key is refused instead of one copy being kept. The path names the key and the
    // byte points at its second appearance.
    ASSERT_TRUE(twice.problem.has_value());
    EXPECT_EQ(twice.problem->kind, Kind::DuplicateKey);
    EXPECT_EQ(twice.problem->path, "format");
    EXPECT_EQ(twice.problem->byte, 33u);
}

TEST(GearSetupFile, NamesTheKeyPathAndTheValueRefused) {
    // The second chainring is written as the string "34". The path indexes the array from 0, and
    // shownValue keeps the value as it stood in JSON, quotes included. The set-up's own rules
    // never ran, so setup stays empty.
    const SetupFileResult read = ReadSetupFile(Document(SetupAWith("[50, 34]", R"([50, "34"])")));
    EXPECT_FALSE(read.document.has_value());
    ASSERT_TRUE(read.problem.has_value());
    EXPECT_EQ(read.problem->kind, Kind::NotAnInteger);
    EXPECT_EQ(read.problem->path, "A.chainrings[1]");
    EXPECT_EQ(read.problem->shownValue, R"("34")");
    EXPECT_FALSE(read.problem->setup.has_value());
}

TEST(GearSetupFile, CarriesTheSetUpsProblemWithItsPlaceInTheFile) {
    // The file adds a set-up B whose first sprocket is 8, below the valid 9..60. The set-up's own
    // problem comes back whole: field, index and valid range. The file's path is that problem's
    // field path with "B." in front.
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
    // FieldPath gives the path inside the set-up only; the reader adds the set-up's key before it.
    EXPECT_EQ(FieldPath(*read.problem->setup), "sprockets[0]");
}

TEST(GearSetupFile, ReadsTheValuesWritten) {
    const SetupFileResult read = ReadSetupFile(Document(kSetupA));
    ASSERT_TRUE(read.document.has_value());
    // The file's set-up is the default one, its circumference a roll-out.
    EXPECT_EQ(read.document->a, gear::Setup{});
    EXPECT_FALSE(read.document->a.tyre.has_value());
    // Document builds a version 1 file holding A alone, so B is absent.
    EXPECT_FALSE(read.document->b.has_value());
    // A file of version 1 holds no climbing inputs: the window keeps its own.
    EXPECT_FALSE(read.document->climb.has_value());
}

TEST(GearSetupFile, ReadsVersionTwo) {
    const SetupFileResult read = ReadSetupFile(DocumentV2(
        SetupAWith(R"("circumferenceMm": 2096)", R"("tyre": "41-622", "circumferenceMm": 2212)"),
        ClimbWith(R"("gradientPercent": 6.0)", R"("gradientPercent": -7.5)")));
    // The streamed path is built only when the assertion fails. That is, when there is no
    // document, and then a problem is expected to be present to dereference.
    ASSERT_TRUE(read.document.has_value()) << read.problem->path;
    // 41-622 is not listed: π × (622 + 2 × 41) = π × 704 = 2211.68 → 2212 mm.
    EXPECT_EQ(read.document->a.tyre, (TyreSize{41, 622}));
    EXPECT_EQ(read.document->a.circumferenceMm, 2212);
    ClimbInputs climb;
    climb.gradientPercent = -7.5;
    // Only the gradient differs from a default ClimbInputs. So every other input written by
    // ClimbWith reads back equal to its default.
    EXPECT_EQ(read.document->climb, climb);
    // Without "climb" the window keeps its inputs, as with version 1.
    const SetupFileResult noClimb = ReadSetupFile(
        R"({"format": "velra-gear-setups", "version": 2, "A": )" + std::string(kSetupA) + "}");
    ASSERT_TRUE(noClimb.document.has_value());
    EXPECT_FALSE(noClimb.document->climb.has_value());
}

// A class is kept by its key from version 4 on; version 3 files named it by
// its place in the list as it then stood, and those places still name the
// same classes. The keys and rows below are read off the source data by
// hand: row 0 is the older 7-8 speed road double with a short cage
// (capacity 28 t), row 3 the older-generation 8-9 speed medium cage (28 t),
// row 31 the later 12 speed 1x long cage (52 t sprocket, 42 t capacity),
// which stood at place 29 before the 12 speed road row was split into its
// three cages.
TEST(GearSetupFile, KeepsADerailleurClassByItsKey) {
    // Each entry ties a version 3 place to the catalogue row and key that version 4 uses. The
    // first two keep place equal to row; the third shows place 29 reading as row 31.
    const struct {
        int place;
        int row;
        const char* key;
    } classes[] = {{0, 0, "7-8s-road-2x-short-cap28"},
                   {3, 3, "8-9s-mtb-2x-3x-medium-earlier-cap28"},
                   {29, 31, "12s-mtb-1x-long-later-cap42"}};
    for (const auto& c : classes) {
        SCOPED_TRACE(c.key);
        // The derailleur is held by catalogue row, not by place. Both the key and the old place
        // must give this same value. The chainstay of 4150 tenths is 415.0 mm.
        const FitInputs fit{4150, CatalogueDerailleur{c.row}};
        const std::string byKey =
            std::string(R"("chainstayTenthMm": 4150, "derailleurClass": ")") + c.key + '"';
        const SetupFileResult v4 = ReadSetupFile(DocumentV4(SetupAWithFit(byKey)));
        ASSERT_TRUE(v4.document.has_value()) << v4.problem->path;
        EXPECT_EQ(v4.document->fitA, fit);
        const std::string byPlace =
            R"("chainstayTenthMm": 4150, "derailleurClass": )" + std::to_string(c.place);
        // A version 3 file names the class by its old place, and the reader maps that place to
        // today's row.
        const SetupFileResult v3 = ReadSetupFile(DocumentV3(SetupAWithFit(byPlace)));
        ASSERT_TRUE(v3.document.has_value()) << v3.problem->path;
        EXPECT_EQ(v3.document->fitA, fit);

        // Only A's fit is set, on a default document. The writer turns the row back into its key,
        // never into a place, since every file it writes is version 4.
        SetupDocument document;
        document.fitA = fit;
        EXPECT_NE(
            WriteSetupFile(document).find(std::string(R"("derailleurClass": ")") + c.key + '"'),
            std::string::npos);
    }
}

TEST(GearSetupFile, RefusesADerailleurClassOfTheWrongKind) {
    const struct {
        std::string document;
        std::string shown;
        SetupFileProblem::Kind kind;
    } cases[] = {
        // A key the list does not have, or one cut short.
        {DocumentV4(SetupAWithFit(R"("chainstayTenthMm": 4150, "derailleurClass": "13s-road")")),
         R"("13s-road")", SetupFileProblem::Kind::UnknownDerailleurClass},
        {DocumentV4(SetupAWithFit(
             R"("chainstayTenthMm": 4150, "derailleurClass": "12s-mtb-1x-long-later-cap4")")),
         R"("12s-mtb-1x-long-later-cap4")", SetupFileProblem::Kind::UnknownDerailleurClass},
        // A place in a version 4 file, which keeps keys only.
        {DocumentV4(SetupAWithFit(R"("chainstayTenthMm": 4150, "derailleurClass": 3)")), "3",
         SetupFileProblem::Kind::UnknownDerailleurClass},
        // A key in a version 3 file, which kept places.
        {DocumentV3(SetupAWithFit(
             R"("chainstayTenthMm": 4150, "derailleurClass": "7-8s-road-2x-short-cap28")")),
         R"("7-8s-road-2x-short-cap28")", SetupFileProblem::Kind::NotAnInteger},
    };
    // Every case fails at the same path, but the kind depends on the version. A version 4 file
    // takes only an exactly matching key: a truncated key or any number is an unknown class. A
    // version 3 file expects a whole number, so a key there is NotAnInteger.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const SetupFileResult read = ReadSetupFile(c.document);
        ASSERT_TRUE(read.problem.has_value());
        EXPECT_EQ(read.problem->kind, c.kind);
        EXPECT_EQ(read.problem->path, "A.fit.derailleurClass");
        EXPECT_EQ(read.problem->shownValue, c.shown);
    }
}

// The 12 speed road row that mixed 1x and 2x was split into its standard and
// wide-range road cages and its 1x-only gravel cage. A file naming it, by
// its key or by its place 27 in a version 3 file, is refused with the
// class it names, for the rider to write the cage they have: none of the
// three is the old row.
TEST(GearSetupFile, RefusesTheSplitClassNamingItsCages) {
    const struct {
        std::string document;
        std::string shown;
    } cases[] = {
        {DocumentV4(SetupAWithFit(
             R"("chainstayTenthMm": 4150, "derailleurClass": "12s-road-gravel-1x-2x-cap26")")),
         R"("12s-road-gravel-1x-2x-cap26")"},
        {DocumentV3(SetupAWithFit(R"("chainstayTenthMm": 4150, "derailleurClass": 27)")), "27"},
    };
    // The retired row is refused with no document, whether it is named by key in version 4 or by
    // place 27 in version 3. retiredClass always carries the key, even when the file held only the
    // number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        const SetupFileResult read = ReadSetupFile(c.document);
        ASSERT_TRUE(read.problem.has_value());
        EXPECT_FALSE(read.document.has_value());
        EXPECT_EQ(read.problem->kind, SetupFileProblem::Kind::RetiredDerailleurClass);
        EXPECT_EQ(read.problem->path, "A.fit.derailleurClass");
        EXPECT_EQ(read.problem->shownValue, c.shown);
        EXPECT_EQ(read.problem->retiredClass, "12s-road-gravel-1x-2x-cap26");
    }
}

TEST(GearSetupFile, ReadsTheFitInputsOfVersionThree) {
    // Case one gives a chainstay alone, which leaves the derailleur empty. Case two gives a
    // catalogue class. Case three gives a typed derailleur, whose keys may come in any order and
    // which is built as largest sprocket 36 then capacity 41.
    const struct {
        const char* fit;
        FitInputs expected;
    } cases[] = {
        {R"("chainstayTenthMm": 4155)", {4155, {}}},
        {R"("chainstayTenthMm": 3000, "derailleurClass": 0)", {3000, CatalogueDerailleur{0}}},
        {R"("derailleurCapacity": 41, "chainstayTenthMm": 6000, "derailleurLargestSprocket": 36)",
         {6000, TypedDerailleur{36, 41}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fit);
        const SetupFileResult read = ReadSetupFile(DocumentV3(SetupAWithFit(c.fit)));
        ASSERT_TRUE(read.document.has_value()) << read.problem->path;
        EXPECT_EQ(read.document->fitA, c.expected);
        // Fit inputs leave the set-up itself untouched: A still reads as the default set-up.
        EXPECT_EQ(read.document->a, gear::Setup{});
    }
    // A set-up without "fit" leaves the window its own, as older files do.
    const SetupFileResult noFit = ReadSetupFile(DocumentV3(kSetupA));
    ASSERT_TRUE(noFit.document.has_value());
    EXPECT_FALSE(noFit.document->fitA.has_value());
}

TEST(GearSetupFile, OlderVersionsOpenWithoutFitInputs) {
    // Files of versions 1 and 2 read as they always did: the same set-up,
    // and no fit inputs, so that the window keeps its own.
    for (const std::string& text : {Document(kSetupA), DocumentV2(kSetupA)}) {
        const SetupFileResult read = ReadSetupFile(text);
        ASSERT_TRUE(read.document.has_value()) << read.problem->path;
        EXPECT_EQ(read.document->a, gear::Setup{});
        EXPECT_FALSE(read.document->fitA.has_value());
        EXPECT_FALSE(read.document->fitB.has_value());
    }
}

// Fields left out of the designated initializer keep their defaults. NamesTheProblem then requires
// them to be absent or default in what the reader returns.
struct RefusalCase {
    const char* name;
    std::string text;
    SetupFileProblem problem;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// The fixture adds nothing: each case's text and expected problem come from GetParam.
class GearSetupFileRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Every field of the problem is compared except byte and retiredClass. Those two are left to the
// single tests above.
TEST_P(GearSetupFileRefusal, NamesTheProblem) {
    const SetupFileResult read = ReadSetupFile(GetParam().text);
    EXPECT_FALSE(read.document.has_value());
    ASSERT_TRUE(read.problem.has_value());
    const SetupFileProblem& expected = GetParam().problem;
    EXPECT_EQ(read.problem->kind, expected.kind);
    EXPECT_EQ(read.problem->path, expected.path);
    EXPECT_EQ(read.problem->shownValue, expected.shownValue);
    EXPECT_EQ(read.problem->limit, expected.limit);
    EXPECT_EQ(read.problem->setup, expected.setup);
    EXPECT_EQ(read.problem->tyre, expected.tyre);
    EXPECT_EQ(read.problem->climb, expected.climb);
    EXPECT_EQ(read.problem->fit, expected.fit);
}

// The tyre goes in ahead of an unchanged circumference of 2096. Any tyre that parses but does not
// roll exactly 2096 mm therefore meets the circumference check next.
std::string SetupWithTyre(const std::string& tyre) {
    return SetupAWith(R"("circumferenceMm": 2096)",
                      R"("tyre": )" + tyre + R"(, "circumferenceMm": 2096)");
}

// Two cases expect this problem: a string that is no size, and a bare number.
const TyreSizeProblem kNotASize{TyreSizeProblem::Kind::NotASize};

// These refusals come from keys that only some versions allow, and from the tyre, fit and climbing
// inputs' own checks. shownValue is the value written again compactly, so the fit object loses its
// spaces. A circumference checked against a tyre has exactly one valid value. The lambda names
// each test after its case; googletest only accepts alphanumeric names.
INSTANTIATE_TEST_SUITE_P(
    NewKeys, GearSetupFileRefusal,
    ::testing::Values(
        // Version 1 had neither key.
        RefusalCase{"TyreInVersion1",
                    Document(SetupAWith(R"("unit")", R"("tyre": "37-622", "unit")")),
                    {.kind = Kind::UnknownKey, .path = "A.tyre", .shownValue = R"("37-622")"}},
        RefusalCase{"ClimbInVersion1",
                    Document(kSetupA, R"(, "climb": {})"),
                    {.kind = Kind::UnknownKey, .path = "climb", .shownValue = "{}"}},
        RefusalCase{"NewerVersion",
                    R"({"format": "velra-gear-setups", "version": 5, "A": {}})",
                    {.kind = Kind::NewerVersion, .path = "version", .shownValue = "5"}},
        // Version 2 had no fit inputs.
        RefusalCase{"FitInVersion2",
                    DocumentV2(SetupAWithFit(R"("chainstayTenthMm": 4150)")),
                    {.kind = Kind::UnknownKey,
                     .path = "A.fit",
                     .shownValue = R"({"chainstayTenthMm":4150})"}},
        RefusalCase{
            "FitNotAnObject",
            DocumentV3(test::SetupAWith(R"("unit": "km/h")", R"("unit": "km/h", "fit": 1)")),
            {.kind = Kind::NotAnObject, .path = "A.fit", .shownValue = "1"}},
        RefusalCase{"FitWithoutChainstay",
                    DocumentV3(SetupAWithFit(R"("derailleurClass": 3)")),
                    {.kind = Kind::MissingKey, .path = "A.fit.chainstayTenthMm"}},
        RefusalCase{"FitUnknownKey",
                    DocumentV3(SetupAWithFit(R"("chainstayTenthMm": 4150, "cageMm": 2)")),
                    {.kind = Kind::UnknownKey, .path = "A.fit.cageMm", .shownValue = "2"}},
        RefusalCase{"ChainstayTooLong",
                    DocumentV3(SetupAWithFit(R"("chainstayTenthMm": 6001)")),
                    {.kind = Kind::InvalidFit,
                     .path = "A.fit.chainstayTenthMm",
                     .shownValue = "6001",
                     .fit = FitProblem{FitField::Chainstay, 0, {3000, 6000}}}},
        RefusalCase{
            "ChainstayInMillimetres",
            DocumentV3(SetupAWithFit(R"("chainstayTenthMm": 415.5)")),
            {.kind = Kind::NotAnInteger, .path = "A.fit.chainstayTenthMm", .shownValue = "415.5"}},
        RefusalCase{
            "NoSuchClass",
            DocumentV3(SetupAWithFit(R"("chainstayTenthMm": 4150, "derailleurClass": 999)")),
            {.kind = Kind::InvalidFit,
             .path = "A.fit.derailleurClass",
             .shownValue = "999",
             .fit = FitProblem{FitField::DerailleurClass, 0, {0, kFirstListClassCount - 1}}}},
        RefusalCase{
            "ClassAndTyped",
            DocumentV3(SetupAWithFit(
                R"("chainstayTenthMm": 4150, "derailleurClass": 3, "derailleurCapacity": 41)")),
            {.kind = Kind::ClassAndTypedDerailleur,
             .path = "A.fit.derailleurCapacity",
             .shownValue = "41"}},
        RefusalCase{
            "TypedCapacityAlone",
            DocumentV3(SetupAWithFit(R"("chainstayTenthMm": 4150, "derailleurCapacity": 41)")),
            {.kind = Kind::MissingKey, .path = "A.fit.derailleurLargestSprocket"}},
        RefusalCase{
            "TypedSprocketTooLarge",
            DocumentV3(SetupAWithFit(
                R"("chainstayTenthMm": 4150, "derailleurLargestSprocket": 61, "derailleurCapacity": 41)")),
            {.kind = Kind::InvalidFit,
             .path = "A.fit.derailleurLargestSprocket",
             .shownValue = "61",
             .fit = FitProblem{FitField::LargestSprocketMax, 0, {9, 60}}}},
        RefusalCase{"TyreNotASize",
                    DocumentV2(SetupWithTyre(R"("abc")")),
                    {.kind = Kind::NotATyreSize,
                     .path = "A.tyre",
                     .shownValue = R"("abc")",
                     .tyre = kNotASize}},
        RefusalCase{
            "TyreAsANumber",
            DocumentV2(SetupWithTyre("622")),
            {.kind = Kind::NotATyreSize, .path = "A.tyre", .shownValue = "622", .tyre = kNotASize}},
        RefusalCase{"TyreTooNarrow",
                    DocumentV2(SetupWithTyre(R"("15-622")")),
                    {.kind = Kind::NotATyreSize,
                     .path = "A.tyre",
                     .shownValue = R"("15-622")",
                     .tyre = TyreSizeProblem{.kind = TyreSizeProblem::Kind::WidthOutOfRange,
                                             .widths = {16, 130}}}},
        RefusalCase{"TyreOnNoStandardBeadSeat",
                    DocumentV2(SetupWithTyre(R"("37-623")")),
                    {.kind = Kind::NotATyreSize,
                     .path = "A.tyre",
                     .shownValue = R"("37-623")",
                     .tyre = TyreSizeProblem{.kind = TyreSizeProblem::Kind::BsdNotStandard,
                                             .bsds = BeadSeatDiametersMm()}}},
        // 37-622 rolls π × 696 = 2186.55 → 2187 mm, not the file's 2096.
        RefusalCase{"CircumferenceNotTheTyres",
                    DocumentV2(SetupWithTyre(R"("37-622")")),
                    {.kind = Kind::InvalidSetup,
                     .path = "A.circumferenceMm",
                     .shownValue = "2096",
                     .setup = SetupProblem{.field = SetupField::Circumference,
                                           .kind = SetupProblem::Kind::NotTheTyres,
                                           .valid = {2187, 2187}}}},
        RefusalCase{"ClimbNotAnObject",
                    DocumentV2(kSetupA, "[]"),
                    {.kind = Kind::NotAnObject, .path = "climb", .shownValue = "[]"}},
        RefusalCase{"ClimbInputMissing",
                    DocumentV2(kSetupA, ClimbWith(R"("crr": 0.004,)", "")),
                    {.kind = Kind::MissingKey, .path = "climb.crr"}},
        RefusalCase{"ClimbInputUnknown",
                    DocumentV2(kSetupA, ClimbWith(R"("headWindMs")", R"("windMs")")),
                    {.kind = Kind::UnknownKey, .path = "climb.windMs", .shownValue = "0.0"}},
        RefusalCase{"ClimbInputText",
                    DocumentV2(kSetupA, ClimbWith(R"("powerW": 200.0)", R"("powerW": "200")")),
                    {.kind = Kind::NotANumber, .path = "climb.powerW", .shownValue = R"("200")"}},
        RefusalCase{
            "ClimbInputOutOfRange",
            DocumentV2(kSetupA, ClimbWith(R"("gradientPercent": 6.0)", R"("gradientPercent": 31)")),
            {.kind = Kind::InvalidClimb,
             .path = "climb.gradientPercent",
             .shownValue = "31",
             .climb = ClimbProblem{ClimbField::Gradient, ClimbProblem::Kind::OutOfRange}}},
        RefusalCase{
            "ClimbBandUpsideDown",
            DocumentV2(kSetupA, ClimbWith(R"("cadenceHighRpm": 100.0)", R"("cadenceHighRpm": 70)")),
            {.kind = Kind::InvalidClimb,
             .path = "climb.cadenceHighRpm",
             .shownValue = "70",
             .climb = ClimbProblem{ClimbField::CadenceHigh, ClimbProblem::Kind::BandNotAboveLow}}},
        // The gradient takes one decimal, the power none.
        RefusalCase{"ClimbInputTooPrecise",
                    DocumentV2(kSetupA, ClimbWith(R"("gradientPercent": 6.0)",
                                                  R"("gradientPercent": 6.05)")),
                    {.kind = Kind::TooPrecise,
                     .path = "climb.gradientPercent",
                     .shownValue = "6.05",
                     .limit = 1}},
        RefusalCase{
            "ClimbPowerNotWhole",
            DocumentV2(kSetupA, ClimbWith(R"("powerW": 200.0)", R"("powerW": 200.5)")),
            {.kind = Kind::TooPrecise, .path = "climb.powerW", .shownValue = "200.5", .limit = 0}},
        // A mass takes two decimals, the altitude one: as many as a value
        // typed in pounds or feet keeps, and no more.
        RefusalCase{
            "ClimbMassTooPrecise",
            DocumentV2(kSetupA, ClimbWith(R"("riderMassKg": 70.0)", R"("riderMassKg": 74.845)")),
            {.kind = Kind::TooPrecise,
             .path = "climb.riderMassKg",
             .shownValue = "74.845",
             .limit = 2}},
        RefusalCase{"ClimbAltitudeTooPrecise",
                    DocumentV2(kSetupA, ClimbWith(R"("altitudeM": 0.0)", R"("altitudeM": 365.76)")),
                    {.kind = Kind::TooPrecise,
                     .path = "climb.altitudeM",
                     .shownValue = "365.76",
                     .limit = 1}}),
    [](const auto& test) { return std::string(test.param.name); });

// Whole numbers beyond 64 bits, which JSON readers hold as floating-point
// numbers, are whole numbers out of range, not "not an integer"; hub ratios
// the catalogue has no hub for are refused as the window refuses them.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, GearSetupFileRefusal,
    ::testing::Values(
        RefusalCase{"VersionTwoTo64",
                    R"({"format": "velra-gear-setups", "version": 18446744073709551616, "A": {}})",
                    {.kind = Kind::VersionOutOfRange,
                     .path = "version",
                     .shownValue = "1.8446744073709552e+19"}},
        RefusalCase{
            "VersionBelowMinus2To63",
            R"({"format": "velra-gear-setups", "version": -9223372036854775809, "A": {}})",
            {.kind = Kind::VersionOutOfRange,
             .path = "version",
             .shownValue = "-9.223372036854776e+18"}},
        RefusalCase{"ChainringTwoTo64",
                    Document(SetupAWith("[50, 34]", "[18446744073709551616, 34]")),
                    {.kind = Kind::InvalidSetup,
                     .path = "A.chainrings[0]",
                     .shownValue = "1.8446744073709552e+19",
                     .setup = SetupProblem{.field = SetupField::Chainrings,
                                           .kind = SetupProblem::Kind::OutOfRange,
                                           .index = 0,
                                           .valid = {10, 80}}}},
        RefusalCase{"SprocketBelowMinus2To63",
                    Document(SetupAWith("[11, 12,", "[-9223372036854775809, 12,")),
                    {.kind = Kind::InvalidSetup,
                     .path = "A.sprockets[0]",
                     .shownValue = "-9.223372036854776e+18",
                     .setup = SetupProblem{.field = SetupField::Sprockets,
                                           .kind = SetupProblem::Kind::OutOfRange,
                                           .index = 0,
                                           .valid = {9, 60}}}},
        // 5.0 is no larger than 64 bits: written with a point, it is still
        // not the integer the file keeps.
        RefusalCase{"CadenceWithAPoint",
                    Document(SetupAWith("90", "90.0")),
                    {.kind = Kind::NotAnInteger, .path = "A.cadenceRpm", .shownValue = "90.0"}},
        RefusalCase{"HubNotInTheCatalogue",
                    Document(SetupAWith(R"("chainrings": [50, 34], "sprockets": [11, 12, 13, 14, 15, 17, 19, 21, 24, 28])",
                                        R"("chainrings": [40], "sprockets": [18], "hubRatioMilli": [500, 1000])")),
                    {.kind = Kind::UnknownHub,
                     .path = "A.hubRatioMilli",
                     .shownValue = "[500,1000]"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The climbing inputs take as many decimals as their fields, and no more is
// needed for them to read back exactly: 0.0045 is 45 ten-thousandths.
TEST(GearSetupFile, TakesEachClimbingInputToItsDecimals) {
    // test::With swaps one piece of text in the climbing inputs, adding a decimal to two of them.
    // crr then carries four decimals and cdaM2 three.
    const std::string climb = test::With(ClimbWith(R"("crr": 0.004)", R"("crr": 0.0045)"),
                                         R"("cdaM2": 0.32)", R"("cdaM2": 0.325)");
    const SetupFileResult read = ReadSetupFile(DocumentV2(kSetupA, climb));
    ASSERT_TRUE(read.document.has_value()) << read.problem->path;
    // Exact equality on doubles holds because the file's text and the C++ literal round to the
    // same double.
    EXPECT_EQ(read.document->climb->crr, 0.0045);
    EXPECT_EQ(read.document->climb->cdaM2, 0.325);
}

// What 165 lb, 1200 ft, 60 °F and a 2.5 mph tail wind become in SI
// (165 × 0.45359237 = 74.84274, 1200 × 0.3048 = 365.76, 28 × 5/9 = 15.56,
// -2.5 × 0.44704 = -1.1176) is kept to the decimals that show them again
// as typed, and a file takes it.
TEST(GearSetupFile, TakesTheInputsTypedInImperialUnits) {
    // Each value keeps the decimals its field allows: mass and wind two, altitude and temperature
    // one. One more decimal would be refused as TooPrecise.
    std::string climb = ClimbWith(R"("riderMassKg": 70.0)", R"("riderMassKg": 74.84)");
    climb = test::With(climb, R"("altitudeM": 0.0)", R"("altitudeM": 365.8)");
    climb = test::With(climb, R"("temperatureC": 15.0)", R"("temperatureC": 15.6)");
    climb = test::With(climb, R"("headWindMs": 0.0)", R"("headWindMs": -1.12)");
    const SetupFileResult read = ReadSetupFile(DocumentV2(kSetupA, climb));
    ASSERT_TRUE(read.document.has_value()) << read.problem->path;
    // These are exact comparisons of the rounded figures, not the full conversions.
    EXPECT_EQ(read.document->climb->riderMassKg, 74.84);
    EXPECT_EQ(read.document->climb->altitudeM, 365.8);
    EXPECT_EQ(read.document->climb->temperatureC, 15.6);
    EXPECT_EQ(read.document->climb->headWindMs, -1.12);
}

// Every field is set away from its default where the format allows. The exact text written and the
// document read back then pin both directions.
TEST(GearSetupFile, RoundTripOfEveryField) {
    SetupDocument document;
    document.a.chainrings = {46, 30};
    document.a.sprockets = {11, 13, 15, 17, 19, 22, 25, 28, 32, 36};
    // 37-622: π × 696 = 2186.55 → 2187 mm.
    document.a.tyre = TyreSize{37, 622};
    // With a tyre given, the circumference must be the tyre's own roll-out. A file holding
    // anything else is refused as NotTheTyres.
    document.a.circumferenceMm = 2187;
    document.a.crankTenthMm = 1725;
    document.a.cadenceRpm = 85;
    document.a.speedMilli = 18750;
    document.a.unit = SpeedUnit::Mph;
    // B sets only gears, circumference and hub. The text below shows the writer still writing its
    // other defaults: crank 1700, cadence 90, speed 30000, km/h.
    gear::Setup b;
    b.chainrings = {40};
    b.sprockets = {18};
    // B has no tyre, so any circumference in range is taken and no "tyre" key is written.
    b.circumferenceMm = 2150;  // a measured roll-out
    // These ratios must match a hub the catalogue knows; otherwise the reader refuses them as
    // UnknownHub.
    b.hubRatioMilli = {527, 644, 748, 851, 1000, 1223, 1419, 1615};
    document.b = b;
    ClimbInputs climb;
    climb.gradientPercent = -7.5;
    climb.powerW = 250;
    climb.riderMassKg = 72.5;
    climb.bikeMassKg = 11.2;
    climb.cdaM2 = 0.405;
    climb.crr = 0.0065;
    climb.altitudeM = 1200;
    climb.temperatureC = -5;
    climb.headWindMs = -2.5;
    climb.cadenceLowRpm = 60;
    climb.cadenceHighRpm = 95;
    document.climb = climb;
    document.fitA = FitInputs{4155, TypedDerailleur{36, 41}};
    // A chainstay with an empty derailleur writes a fit object holding only that key.
    document.fitB = FitInputs{4050, {}};

    // The expected text fixes the format: two-space indent, one array element per line, and a
    // fixed key order. Climbing inputs always carry a decimal point (250.0), while set-up values
    // are plain integers.
    const std::string text = WriteSetupFile(document);
    EXPECT_EQ(text, R"({
  "format": "velra-gear-setups",
  "version": 4,
  "A": {
    "chainrings": [
      46,
      30
    ],
    "sprockets": [
      11,
      13,
      15,
      17,
      19,
      22,
      25,
      28,
      32,
      36
    ],
    "tyre": "37-622",
    "circumferenceMm": 2187,
    "crankTenthMm": 1725,
    "cadenceRpm": 85,
    "speedMilli": 18750,
    "unit": "mph",
    "fit": {
      "chainstayTenthMm": 4155,
      "derailleurLargestSprocket": 36,
      "derailleurCapacity": 41
    }
  },
  "B": {
    "chainrings": [
      40
    ],
    "sprockets": [
      18
    ],
    "circumferenceMm": 2150,
    "crankTenthMm": 1700,
    "cadenceRpm": 90,
    "speedMilli": 30000,
    "unit": "km/h",
    "hubRatioMilli": [
      527,
      644,
      748,
      851,
      1000,
      1223,
      1419,
      1615
    ],
    "fit": {
      "chainstayTenthMm": 4050
    }
  },
  "climb": {
    "gradientPercent": -7.5,
    "powerW": 250.0,
    "riderMassKg": 72.5,
    "bikeMassKg": 11.2,
    "cdaM2": 0.405,
    "crr": 0.0065,
    "altitudeM": 1200.0,
    "temperatureC": -5.0,
    "headWindMs": -2.5,
    "cadenceLowRpm": 60.0,
    "cadenceHighRpm": 95.0
  }
}
)");
    // The written text must read back into a document equal to the one written.
    const SetupFileResult read = ReadSetupFile(text);
    ASSERT_TRUE(read.document.has_value()) << read.problem->path;
    EXPECT_EQ(*read.document, document);
}

// Only some fields are set here, to check the head of the text, the unit, the final newline and
// the read-back.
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
    // Catalogue row 12 and both chainstay extremes, 3000 and 6000 tenths, must survive the round
    // trip.
    document.fitA = FitInputs{3000, CatalogueDerailleur{12}};
    document.fitB = FitInputs{6000, {}};
    const std::string text = WriteSetupFile(document);
    // rfind starting from position 0 can only match at 0. So this checks that the text starts with
    // the expected header and A's chainrings.
    EXPECT_EQ(text.rfind(R"({
  "format": "velra-gear-setups",
  "version": 4,
  "A": {
    "chainrings": [
      53,
      39
    ],)",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(R"("unit": "mph")"), std::string::npos) << text;
    // Every written file ends in a newline.
    EXPECT_EQ(text.back(), '\n');
    const SetupFileResult read = ReadSetupFile(text);
    ASSERT_TRUE(read.document.has_value());
    EXPECT_EQ(*read.document, document);
}

}  // namespace
}  // namespace velra::gear
