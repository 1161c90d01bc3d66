#include "core/gear/setup.h"

#include "core/gear/speed_text.h"

namespace velra::gear {

namespace {

constexpr IntRange kChainringCount{1, kMaxChainrings};
constexpr IntRange kSprocketCount{1, kMaxSprockets};
constexpr int kTenthsPerUnit = 10;

// "150" for 1500 tenths, "2.5" for 25.
std::string TenthsText(int tenths) {
    std::string out = std::to_string(tenths / kTenthsPerUnit);
    if (tenths % kTenthsPerUnit != 0) out += '.' + std::to_string(tenths % kTenthsPerUnit);
    return out;
}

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

}  // namespace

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
        return SetupProblem{
            "speedMilli",
            RangeMessage("速度", SpeedText(kSpeedMilli.min), SpeedText(kSpeedMilli.max),
                         setup.unit == SpeedUnit::Kmh ? " km/h" : " mph")};
    return std::nullopt;
}

}  // namespace velra::gear
