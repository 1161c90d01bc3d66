// The gear window's words for what the core finds: a set-up's problem, a
// refused set-up file and a climbing input out of range, as the window
// shows them.
#include "ui/gear/texts.h"

#include "tests/support/setup_file_texts.h"
#include "ui/common/utf8_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velra::ui::gear {
namespace {

using test::ClimbWith;
using test::Document;
using test::DocumentV2;
using test::kSetupA;
using test::SetupAWith;
using velra::gear::ClimbField;
using velra::gear::ClimbProblem;
using velra::gear::IntRange;
using velra::gear::SetupField;
using velra::gear::SetupProblem;
using velra::gear::SpeedUnit;
using Kind = SetupProblem::Kind;

TEST(GearTexts, EachSetUpProblemSaysItsFieldAndItsRange) {
    const struct {
        SetupProblem problem;
        const char* text;
    } cases[] = {
        {{SetupField::Chainrings, Kind::Count, std::nullopt, {1, 3}},
         "チェーンリングの数は1～3の範囲で入力してください"},
        {{SetupField::Chainrings, Kind::OutOfRange, 1, {10, 80}},
         "チェーンリングの歯数は10～80の範囲で入力してください"},
        {{SetupField::Sprockets, Kind::Count, std::nullopt, {1, 13}},
         "スプロケットの数は1～13の範囲で入力してください"},
        {{SetupField::Sprockets, Kind::OutOfRange, 2, {9, 60}},
         "スプロケットの歯数は9～60の範囲で入力してください"},
        {{SetupField::Circumference, Kind::OutOfRange, std::nullopt, {500, 3500}},
         "周長は500～3500 mmの範囲で入力してください"},
        // Tenths of a millimetre: 150 to 185 mm in steps of 2.5 mm.
        {{SetupField::Crank, Kind::OutOfRange, std::nullopt, {1500, 1850}, 25},
         "クランク長は150～185 mm（2.5 mm刻み）の範囲で入力してください"},
        {{SetupField::Crank, Kind::OffStep, std::nullopt, {1500, 1850}, 25},
         "クランク長は150～185 mm（2.5 mm刻み）の範囲で入力してください"},
        {{SetupField::Cadence, Kind::OutOfRange, std::nullopt, {30, 200}},
         "ケイデンスは30～200 rpmの範囲で入力してください"},
        // Thousandths of the set-up's unit: 1 to 120.
        {{SetupField::Speed, Kind::OutOfRange, std::nullopt, {1000, 120000}},
         "速度は1～120 km/hの範囲で入力してください"},
        {{SetupField::Speed, Kind::OutOfRange, std::nullopt, {1000, 120000}, 1, SpeedUnit::Mph},
         "速度は1～120 mphの範囲で入力してください"},
        {{SetupField::HubRatios, Kind::Count, std::nullopt, {2, 14}},
         "内装変速の段数は2～14の範囲で入力してください"},
        // Thousandths: 0.1 to 4; out of range and out of order read alike.
        {{SetupField::HubRatios, Kind::OutOfRange, 0, {100, 4000}},
         "内装変速のギア比は0.1～4の範囲で入力してください（小さい順）"},
        {{SetupField::HubRatios, Kind::NotAscending, 2, {100, 4000}},
         "内装変速のギア比は0.1～4の範囲で入力してください（小さい順）"},
        {{SetupField::Chainrings, Kind::OneForAHub, std::nullopt, {1, 1}},
         "内装変速ではチェーンリングを1枚にしてください"},
        {{SetupField::Sprockets, Kind::OneForAHub, std::nullopt, {1, 1}},
         "内装変速ではスプロケットを1枚にしてください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToUtf8(SetupProblemText(c.problem, '.')), c.text);
    }
}

TEST(GearTexts, AClimbingInputSaysItsRangeWithItsUnit) {
    EXPECT_EQ(ToUtf8(ClimbProblemText({ClimbField::Gradient, ClimbProblem::Kind::OutOfRange}, '.')),
              "-20～30 % の範囲で入力してください");
    EXPECT_EQ(ToUtf8(ClimbProblemText({ClimbField::Cda, ClimbProblem::Kind::OutOfRange}, '.')),
              "0.1～1.2 m² の範囲で入力してください");
    // A coefficient has no unit.
    EXPECT_EQ(ToUtf8(ClimbProblemText({ClimbField::Crr, ClimbProblem::Kind::OutOfRange}, '.')),
              "0.001～0.05 の範囲で入力してください");
    EXPECT_EQ(ToUtf8(ClimbProblemText(
                  {ClimbField::CadenceHigh, ClimbProblem::Kind::BandNotAboveLow}, '.')),
              "下限より大きくしてください");
}

// The separator of a comma locale reaches every number of a message.
TEST(GearTexts, RangesTakeTheWindowsSeparator) {
    const SetupProblem crank{SetupField::Crank, Kind::OffStep, std::nullopt, {1500, 1850}, 25};
    EXPECT_EQ(ToUtf8(SetupProblemText(crank, ',')),
              "クランク長は150～185 mm（2,5 mm刻み）の範囲で入力してください");
    const SetupProblem hub{SetupField::HubRatios, Kind::OutOfRange, 0, {100, 4000}};
    EXPECT_EQ(ToUtf8(SetupProblemText(hub, ',')),
              "内装変速のギア比は0,1～4の範囲で入力してください（小さい順）");
    EXPECT_EQ(ToUtf8(ClimbProblemText({ClimbField::Cda, ClimbProblem::Kind::OutOfRange}, ',')),
              "0,1～1,2 m² の範囲で入力してください");
    EXPECT_EQ(ToUtf8(ClimbProblemText({ClimbField::Crr, ClimbProblem::Kind::OutOfRange}, ',')),
              "0,001～0,05 の範囲で入力してください");
    // The file's own text is quoted as it is; the range in the window's words.
    const auto refused = velra::gear::ReadSetupFile(Document(SetupAWith("1700", "1710")));
    ASSERT_TRUE(refused.problem.has_value());
    EXPECT_EQ(ToUtf8(SetupFileProblemText(*refused.problem, ',')),
              "A.crankTenthMm = 1710: "
              "クランク長は150～185 mm（2,5 mm刻み）の範囲で入力してください");
}

// A typed text that is no number: why, then what the field takes. Nothing
// typed needs no reason; the point is named as the mark, and the comma too
// where the locale has one.
TEST(GearTexts, ATextThatIsNoNumberSaysWhyThenTheRange) {
    using velra::gear::TargetProblem;
    const auto unreadable = [](SetupField field, NumberProblem reading) {
        return SetupProblem{.field = field,
                            .kind = Kind::Unreadable,
                            .valid = velra::gear::ValueRange(field),
                            .reading = reading};
    };
    const auto climb = [](ClimbField field, NumberProblem reading) {
        return ClimbProblem{field, ClimbProblem::Kind::Unreadable, reading};
    };
    const struct {
        QString shown;
        const char* text;
    } cases[] = {
        {SetupProblemText(unreadable(SetupField::Circumference, NumberProblem::Empty), '.'),
         "周長は500～3500 mmの範囲で入力してください"},
        {SetupProblemText(unreadable(SetupField::Circumference, NumberProblem::NotANumber), ','),
         "整数として読めません。周長は500～3500 mmの範囲で入力してください"},
        {SetupProblemText(unreadable(SetupField::Cadence, NumberProblem::TooManyDecimals), '.'),
         "小数は入力できません。ケイデンスは30～200 rpmの範囲で入力してください"},
        {SetupProblemText(unreadable(SetupField::Speed, NumberProblem::NotANumber), '.'),
         "数として読めません（小数点は「.」）。速度は1～120 km/hの範囲で入力してください"},
        {SetupProblemText(unreadable(SetupField::Speed, NumberProblem::NotANumber), ','),
         "数として読めません（小数点は「,」か「.」）。速度は1～120 km/hの範囲で入力してください"},
        {SetupProblemText(unreadable(SetupField::Speed, NumberProblem::TooManyDecimals), ','),
         "小数は3桁までです。速度は1～120 km/hの範囲で入力してください"},
        {ClimbProblemText(climb(ClimbField::Gradient, NumberProblem::TooManyDecimals), ','),
         "小数は1桁までです。-20～30 % の範囲で入力してください"},
        {ClimbProblemText(climb(ClimbField::Power, NumberProblem::NotANumber), ','),
         "整数として読めません。0～2000 W の範囲で入力してください"},
        {ClimbProblemText(climb(ClimbField::Cda, NumberProblem::Empty), ','),
         "0,1～1,2 m² の範囲で入力してください"},
        {TargetProblemText({TargetProblem::Kind::NotPositive}, '.'), "正の数を入力してください"},
        {TargetProblemText({TargetProblem::Kind::Unreadable, NumberProblem::NotANumber}, '.'),
         "数として読めません（小数点は「.」）。正の数を入力してください"},
        {TargetProblemText({TargetProblem::Kind::Unreadable, NumberProblem::TooLarge}, ','),
         "桁が多すぎます。正の数を入力してください"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(c.shown), c.text);
}

TEST(GearTexts, ASetUpLineWritesItsNumbersWithTheSeparator) {
    velra::gear::Setup setup;
    setup.crankTenthMm = 1725;
    setup.speedMilli = 27500;
    EXPECT_EQ(ToUtf8(SetupLine(QStringLiteral("A"), setup, ',')),
              "A: チェーンリング 50-34 / スプロケット 11-12-13-14-15-17-19-21-24-28 / "
              "周長 2096 mm / クランク 172,5 mm / 90 rpm / 27,5 km/h");
    EXPECT_EQ(ToUtf8(SignedText({53, 1}, ',')), "+5,3");
    EXPECT_EQ(ToUtf8(FigureText({-13, 1}, ',')), "-1,3");
}

struct FileCase {
    const char* name;
    std::string text;
    std::string problem;  // empty when the file is read
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class GearSetupFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(GearSetupFile, ReadsOrNamesTheFirstProblem) {
    const FileCase& c = GetParam();
    const velra::gear::SetupFileResult result = velra::gear::ReadSetupFile(c.text);
    const std::string shown =
        result.problem ? ToUtf8(SetupFileProblemText(*result.problem, '.')) : "";
    EXPECT_EQ(shown, c.problem);
    EXPECT_EQ(result.document.has_value(), c.problem.empty());
}

INSTANTIATE_TEST_SUITE_P(
    GearFiles, GearSetupFile,
    ::testing::Values(
        FileCase{"OnlyA", Document(kSetupA), ""},
        FileCase{"AAndB", Document(kSetupA, std::string(", \"B\": ") + kSetupA), ""},
        FileCase{
            "Hub",
            Document(SetupAWith(
                R"("chainrings": [50, 34], "sprockets": [11, 12, 13, 14, 15, 17, 19, 21, 24, 28])",
                R"("chainrings": [40], "sprockets": [18], )"
                R"("hubRatioMilli": [527, 644, 748, 851, 1000, 1223, 1419, 1615])")),
            ""},
        FileCase{"ByteOrderMark", "\xEF\xBB\xBF" + Document(kSetupA), ""},
        FileCase{"NotJson", "velra", "JSONとして読めません（1バイト目）"},
        FileCase{"Truncated", Document(kSetupA).substr(0, 20),
                 "JSONとして読めません（21バイト目）"},
        FileCase{"Empty", "", "JSONとして読めません（1バイト目）"},
        // The strict reader stops at the number's last byte, 1e400's fifth.
        FileCase{"NumberTooLarge", "1e400", "JSONとして読めません（5バイト目）"},
        FileCase{"NotAnObject", "[1, 2]", "JSONのオブジェクトではありません"},
        FileCase{"OtherFormat", R"({"format": "other", "version": 1, "A": {}})",
                 R"(format = "other": このプログラムの設定ファイルではありません)"},
        FileCase{"NoFormat", R"({"version": 1})", "format: 項目がありません"},
        FileCase{"NewerVersion", R"({"format": "velra-gear-setups", "version": 5, "A": {}})",
                 "version = 5: 新しい版のファイルです（読めるのは版4まで）"},
        FileCase{"NoSuchDerailleurClass",
                 test::DocumentV4(test::SetupAWithFit(
                     R"("chainstayTenthMm": 4150, "derailleurClass": "13s-road")")),
                 R"(A.fit.derailleurClass = "13s-road": ディレイラーの種類の一覧にありません)"},
        // The row that mixed one maker's 12-speed road cages: the message
        // names the three classes it became, for the rider to write one.
        FileCase{"SplitDerailleurClass",
                 test::DocumentV3(test::SetupAWithFit(
                     R"("chainstayTenthMm": 4150, "derailleurClass": 27)")),
                 "A.fit.derailleurClass = 27: この種類は実際のケージごとの種類に分かれました。"
                 R"("12s-road-2x-standard-cap36"、"12s-road-gravel-2x-wide-cap39"、)"
                 R"("12s-gravel-1x-wide-cap34" のうち合うものに書き換えてください)"},
        FileCase{"ChainstayTooLong",
                 test::DocumentV3(test::SetupAWithFit(R"("chainstayTenthMm": 6001)")),
                 "A.fit.chainstayTenthMm = 6001: "
                 "チェーンステー長は300～600 mmの範囲で入力してください"},
        FileCase{"VersionZero", R"({"format": "velra-gear-setups", "version": 0, "A": {}})",
                 "version = 0: 版の番号ではありません"},
        // Whole numbers beyond 64 bits are out of range, not "not an integer".
        FileCase{"VersionTwoTo64",
                 R"({"format": "velra-gear-setups", "version": 18446744073709551616, "A": {}})",
                 "version = 1.8446744073709552e+19: 範囲外です（1～4）"},
        FileCase{"ChainringTwoTo64",
                 Document(SetupAWith("[50, 34]", "[18446744073709551616, 34]")),
                 "A.chainrings[0] = 1.8446744073709552e+19: "
                 "チェーンリングの歯数は10～80の範囲で入力してください"},
        FileCase{"DerailleurClassAndTypedFigures",
                 test::DocumentV4(test::SetupAWithFit(
                     R"("chainstayTenthMm": 4150, "derailleurClass": "7-8s-road-2x-short-cap28", )"
                     R"("derailleurCapacity": 41)")),
                 "A.fit.derailleurCapacity = 41: "
                 "ディレイラーの種類と、入力したディレイラーの値は同時に指定できません"},
        FileCase{"HubNotInTheCatalogue",
                 Document(SetupAWith(
                     R"("chainrings": [50, 34], "sprockets": [11, 12, 13, 14, 15, 17, 19, 21, 24, 28])",
                     R"("chainrings": [40], "sprockets": [18], "hubRatioMilli": [500, 1000])")),
                 "内装変速ハブのギア比がカタログにありません"},
        FileCase{"VersionText", R"({"format": "velra-gear-setups", "version": "1", "A": {}})",
                 R"(version = "1": 整数ではありません)"},
        FileCase{"NoA", R"({"format": "velra-gear-setups", "version": 1})", "A: 項目がありません"},
        FileCase{"UnknownKey", Document(kSetupA, R"(, "C": 1)"), "C = 1: 知らない項目です"},
        FileCase{"SetupNotObject", Document("[]"), "A = []: JSONのオブジェクトではありません"},
        FileCase{"MissingCadence", Document(SetupAWith(R"("cadenceRpm": 90,)", "")),
                 "A.cadenceRpm: 項目がありません"},
        FileCase{"UnknownSetupKey", Document(SetupAWith(R"("unit")", R"("units")")),
                 R"(A.units = "km/h": 知らない項目です)"},
        FileCase{"FractionalCadence", Document(SetupAWith("90", "90.5")),
                 "A.cadenceRpm = 90.5: 整数ではありません"},
        FileCase{"TeethNotArray", Document(SetupAWith("[50, 34]", "50")),
                 "A.chainrings = 50: 整数の配列ではありません"},
        FileCase{"ToothText", Document(SetupAWith("[50, 34]", R"([50, "34"])")),
                 R"(A.chainrings[1] = "34": 整数ではありません)"},
        FileCase{"ToothOutOfRange", Document(SetupAWith("[50, 34]", "[50, 81]")),
                 "A.chainrings[1] = 81: チェーンリングの歯数は10～80の範囲で入力してください"},
        FileCase{"TooManyRings", Document(SetupAWith("[50, 34]", "[50, 40, 34, 24]")),
                 "A.chainrings = [50,40,34,24]: チェーンリングの数は1～3の範囲で入力してください"},
        FileCase{"CrankOffStep", Document(SetupAWith("1700", "1710")),
                 "A.crankTenthMm = 1710: "
                 "クランク長は150～185 mm（2.5 mm刻み）の範囲で入力してください"},
        FileCase{"BeyondInt", Document(SetupAWith("2096", "99999999999")),
                 "A.circumferenceMm = 99999999999: 周長は500～3500 mmの範囲で入力してください"},
        FileCase{"NegativeBeyondInt", Document(SetupAWith("30000", "-99999999999")),
                 "A.speedMilli = -99999999999: 速度は1～120 km/hの範囲で入力してください"},
        FileCase{"OtherUnit", Document(SetupAWith(R"("km/h")", R"("kph")")),
                 R"(A.unit = "kph": "km/h" か "mph" のどちらかにしてください)"},
        FileCase{"HubOnTwoRings",
                 Document(SetupAWith(R"("unit": "km/h")",
                                     R"("unit": "km/h", "hubRatioMilli": [700, 1000])")),
                 "A.chainrings = [50,34]: 内装変速ではチェーンリングを1枚にしてください"},
        // B is checked as strictly as A, and named as B.
        FileCase{"BadB",
                 Document(kSetupA, std::string(", \"B\": ") + SetupAWith("[11, 12", "[8, 12")),
                 "B.sprockets[0] = 8: スプロケットの歯数は9～60の範囲で入力してください"},
        // A long value is quoted only in part.
        FileCase{
            "LongValue", R"({"format": ")" + std::string(60, 'x') + R"(", "version": 1, "A": {}})",
            "format = \"" + std::string(39, 'x') + "…: このプログラムの設定ファイルではありません"},
        // What a message box would hide or reorder is shown escaped.
        FileCase{"ValueWithOverride", "{\"format\": \"\u202Eabc\\nd\", \"version\": 1, \"A\": {}}",
                 R"(format = "\u202Eabc\nd": このプログラムの設定ファイルではありません)"}),
    [](const auto& test) { return std::string(test.param.name); });

std::string SetupWithTyre(const std::string& tyre) {
    return SetupAWith(R"("circumferenceMm": 2096)",
                      R"("tyre": )" + tyre + R"(, "circumferenceMm": 2096)");
}

// The keys of version 2: the tyre size and the climbing inputs.
INSTANTIATE_TEST_SUITE_P(
    Version2, GearSetupFile,
    ::testing::Values(
        // 37-622 rolls π × 696 = 2186.55 → 2187 mm.
        FileCase{"TyreSize",
                 DocumentV2(SetupAWith(R"("circumferenceMm": 2096)",
                                       R"("tyre": "37-622", "circumferenceMm": 2187)")),
                 ""},
        FileCase{
            "TyreNotASize", DocumentV2(SetupWithTyre(R"("700x35C")")),
            R"(A.tyre = "700x35C": タイヤサイズは「幅-ビード径」で入力してください (例: 37-622))"},
        FileCase{"TyreTooWide", DocumentV2(SetupWithTyre(R"("131-622")")),
                 R"(A.tyre = "131-622": タイヤ幅は16～130 mmで入力してください)"},
        // The listed diameters, largest first.
        FileCase{"TyreOnNoStandardBeadSeat", DocumentV2(SetupWithTyre(R"("37-623")")),
                 R"(A.tyre = "37-623": ビード径は 635, 630, 622, 597, 590, 584, 571, 559, 540, )"
                 R"(507, 490, 457, 451, 406, 355, 349, 305, 203 mm のどれかにしてください)"},
        FileCase{"CircumferenceNotTheTyres", DocumentV2(SetupWithTyre(R"("37-622")")),
                 "A.circumferenceMm = 2096: タイヤサイズの周長 2187 mm と違います"},
        FileCase{"ClimbInputText",
                 DocumentV2(kSetupA, ClimbWith(R"("powerW": 200.0)", R"("powerW": "200")")),
                 R"(climb.powerW = "200": 数ではありません)"},
        FileCase{
            "ClimbInputOutOfRange",
            DocumentV2(kSetupA, ClimbWith(R"("gradientPercent": 6.0)", R"("gradientPercent": 31)")),
            "climb.gradientPercent = 31: -20～30 % の範囲で入力してください"},
        FileCase{"ClimbInputTooPrecise",
                 DocumentV2(kSetupA,
                            ClimbWith(R"("gradientPercent": 6.0)", R"("gradientPercent": 6.05)")),
                 "climb.gradientPercent = 6.05: 小数は1桁までです"},
        FileCase{"ClimbPowerNotWhole",
                 DocumentV2(kSetupA, ClimbWith(R"("powerW": 200.0)", R"("powerW": 200.5)")),
                 "climb.powerW = 200.5: 整数ではありません"}),
    [](const auto& test) { return std::string(test.param.name); });

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// A document nested `depth` arrays deep in "A".
std::string Nested(std::size_t depth) {
    return R"({"format": "velra-gear-setups", "version": 1, "A": )" + std::string(depth, '[') +
           std::string(depth, ']') + "}";
}

// Refused while reading the JSON, before any field is looked at; keys and
// values that a file may fill with anything are named short and escaped.
INSTANTIATE_TEST_SUITE_P(
    StrictJson, GearSetupFile,
    ::testing::Values(
        // {"format": "velra-gear-setups", "format": "x"}: '{' 1, "format" 8,
        // ": " 2, the value 19, ", " 2 make 32 bytes before the second
        // "format", which opens at the 33rd.
        FileCase{"DuplicateKey", R"({"format": "velra-gear-setups", "format": "x"})",
                 R"("format": 同じ項目が2つあります（33バイト目）)"},
        // The offsets of the texts below are found by searching them.
        [] {
            const std::string text = Document(SetupAWith("90", R"(90, "cadenceRpm": 91)"));
            return FileCase{"DuplicateKeyInASetup", text,
                            R"("cadenceRpm": 同じ項目が2つあります（)" +
                                std::to_string(text.rfind("\"cadenceRpm\"") + 1) + "バイト目）"};
        }(),
        // Before the zero, "{}" fills two bytes: the zero is the third.
        FileCase{"NulByte", std::string("{}\0{\"A\": 1}", 10), "NULバイトがあります（3バイト目）"},
        [] {
            const std::string text = Document(SetupAWith("km/h", std::string("km/h\0", 5)));
            return FileCase{
                "NulByteInAString", text,
                "NULバイトがあります（" + std::to_string(text.find('\0') + 1) + "バイト目）"};
        }(),
        // The prefix {"format": "velra-gear-setups", "version": 1, "A": is
        // 1 + 8 + 2 + 19 + 2 + 9 + 2 + 1 + 2 + 3 + 2 = 51 bytes. The document
        // is the first level, so the 16th '[' (the 67th byte) is the 17th.
        FileCase{"TooDeep", Nested(70000), "入れ子が16段より深くなっています（67バイト目）"},
        FileCase{"OneLevelTooDeep", Nested(16), "入れ子が16段より深くなっています（67バイト目）"},
        // 15 arrays and the document are 16 levels: read, then refused as a
        // set-up that is not an object, shown whole in its 30 characters.
        FileCase{"DeepestAllowed", Nested(15),
                 "A = " + std::string(15, '[') + std::string(15, ']') + ": " +
                     "JSONのオブジェクトではありません"},
        FileCase{"OneMebibyteAndOneByte", std::string((std::size_t{1} << 20) + 1, ' '),
                 "ファイルが大きすぎます（1048576バイトまで）"},
        // Of a key of a million letters, 59 and the "…" make the 60
        // characters a key is shown in.
        FileCase{"MegabyteKey", Document(kSetupA, ", \"" + std::string(1000000, 'k') + "\": 1"),
                 std::string(59, 'k') + "… = 1: 知らない項目です"},
        // 2,000 line breaks, written as JSON escapes: 29 escapes "\n" of two
        // characters each and the "…" are 59 characters; a 30th escape would
        // leave no room for the "…".
        FileCase{"KeyOfManyLines", Document(kSetupA, ", \"" + Repeated("\\n", 2000) + "\": 1"),
                 Repeated("\\n", 29) + "… = 1: 知らない項目です"},
        FileCase{"KeyWithOverride", Document(kSetupA, ", \"\u202Eevil\": 1"),
                 R"(\u202Eevil = 1: 知らない項目です)"},
        // The key written as an escape, decoded, and shown escaped again:
        // '{' 1, "\u202E" 8, ": 1, " 5 make 14 bytes before the second key.
        FileCase{"DuplicateKeyWithOverride", R"({"\u202E": 1, "\u202E": 2})",
                 R"("\u202E": 同じ項目が2つあります（15バイト目）)"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace velra::ui::gear
