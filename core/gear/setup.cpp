#include "core/gear/setup.h"

#include "core/common/decimal.h"
#include "core/common/number_text.h"
#include "core/gear/speed_text.h"

namespace velra::gear {

namespace {

constexpr IntRange kChainringCount{1, kMaxChainrings};
constexpr IntRange kSprocketCount{1, kMaxSprockets};

// "150" for 1500 tenths, "2.5" for 25.
std::string TenthsText(int tenths) { return DecimalText(WithoutTrailingZeros({tenths, 1}), '.'); }

// "<subject>は<min>～<max><unit>の範囲で入力してください"; the tilde is the
// fullwidth one of the main window's range texts.
std::string RangeMessage(std::string_view subject, const std::string& min, const std::string& max,
                         std::string_view unit) {
    std::string out(subject);
    out += "は" + min + "～" + max;
    out += unit;
    out += "の範囲で入力してください";
    return out;
}

std::string RangeMessage(std::string_view subject, IntRange range, std::string_view unit) {
    return RangeMessage(subject, std::to_string(range.min), std::to_string(range.max), unit);
}

std::optional<SetupProblem> TeethProblem(const std::vector<int>& teeth, std::string_view field,
                                         std::string_view name, IntRange count,
                                         IntRange toothRange) {
    if (!count.contains(static_cast<int>(teeth.size())))
        return SetupProblem{std::string(field),
                            RangeMessage(std::string(name) + "の数", count, "")};
    for (std::size_t i = 0; i < teeth.size(); ++i) {
        if (!toothRange.contains(teeth[i]))
            return SetupProblem{std::string(field) + '[' + std::to_string(i) + ']',
                                RangeMessage(std::string(name) + "の歯数", toothRange, "")};
    }
    return std::nullopt;
}

// "0.1" for 100 thousandths, "4" for 4000.
std::string MilliText(int milli) { return DecimalText(WithoutTrailingZeros({milli, 3}), '.'); }

// A hub takes one sprocket and one chainring; its ratios ascend strictly so
// that every hub gear is a gear of its own.
std::optional<SetupProblem> HubProblem(const Setup& setup) {
    const std::vector<int>& hub = setup.hubRatioMilli;
    if (hub.empty()) return std::nullopt;
    if (!kHubGearCount.contains(static_cast<int>(hub.size())))
        return SetupProblem{"hubRatioMilli", RangeMessage("内装変速の段数", kHubGearCount, "")};
    for (std::size_t i = 0; i < hub.size(); ++i) {
        if (!kHubRatioMilli.contains(hub[i]) || (i > 0 && hub[i] <= hub[i - 1]))
            return SetupProblem{"hubRatioMilli[" + std::to_string(i) + ']',
                                RangeMessage("内装変速のギア比", MilliText(kHubRatioMilli.min),
                                             MilliText(kHubRatioMilli.max), "") +
                                    "（小さい順）"};
    }
    if (setup.chainrings.size() != 1)
        return SetupProblem{"chainrings", "内装変速ではチェーンリングを1枚にしてください"};
    if (setup.sprockets.size() != 1)
        return SetupProblem{"sprockets", "内装変速ではスプロケットを1枚にしてください"};
    return std::nullopt;
}

}  // namespace

std::string_view UnitName(SpeedUnit unit) { return unit == SpeedUnit::Kmh ? "km/h" : "mph"; }

std::optional<SpeedUnit> UnitNamed(std::string_view name) {
    for (const SpeedUnit unit : {SpeedUnit::Kmh, SpeedUnit::Mph})
        if (name == UnitName(unit)) return unit;
    return std::nullopt;
}

std::optional<SetupProblem> Validate(const Setup& setup) {
    if (auto problem = TeethProblem(setup.chainrings, "chainrings", "チェーンリング",
                                    kChainringCount, kChainringTeeth))
        return problem;
    if (auto problem = TeethProblem(setup.sprockets, "sprockets", "スプロケット", kSprocketCount,
                                    kSprocketTeeth))
        return problem;
    if (!kCircumferenceMm.contains(setup.circumferenceMm))
        return SetupProblem{"circumferenceMm", RangeMessage("周長", kCircumferenceMm, " mm")};
    if (!kCrankTenthMm.contains(setup.crankTenthMm) ||
        (setup.crankTenthMm - kCrankTenthMm.min) % kCrankStepTenthMm != 0) {
        return SetupProblem{
            "crankTenthMm",
            RangeMessage("クランク長", TenthsText(kCrankTenthMm.min), TenthsText(kCrankTenthMm.max),
                         " mm（" + TenthsText(kCrankStepTenthMm) + " mm刻み）")};
    }
    if (!kCadenceRpm.contains(setup.cadenceRpm))
        return SetupProblem{"cadenceRpm", RangeMessage("ケイデンス", kCadenceRpm, " rpm")};
    if (!kSpeedMilli.contains(setup.speedMilli))
        return SetupProblem{"speedMilli", RangeMessage("速度", SpeedText(kSpeedMilli.min),
                                                       SpeedText(kSpeedMilli.max),
                                                       " " + std::string(UnitName(setup.unit)))};
    return HubProblem(setup);
}

namespace {

// The text when it reads as a whole number that, in `scale` units of the
// set-up's field, is within `range`.
std::optional<std::string> WholeNumberIn(const std::string& text, IntRange range,
                                         std::int64_t scale) {
    const std::optional<int> n = IntegerFromText(text);
    if (!n || *n * scale < range.min || *n * scale > range.max) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::string> CircumferenceOf(const Drivetrain& drivetrain) {
    return WholeNumberIn(drivetrain.circumference, kCircumferenceMm, 1);
}

std::optional<std::string> SpeedOf(const Drivetrain& drivetrain) {
    // The set-up keeps thousandths of a km/h.
    return WholeNumberIn(drivetrain.speed, kSpeedMilli, 1000);
}

}  // namespace velra::gear
