/*
 * Turns each kind of refused input (set-up, climb, fit, target, largest step and tyre size) into
 * one sentence in the chosen language, built from Word templates filled by Format or Counted. Most
 * texts have two parts: why the typed text could not be read as a number, from ReadingText or
 * FitReadingText, and then what the field takes; WithReason joins them and drops the first part
 * when it is empty. The bounds go through the field's own value text (SetupValueText,
 * FitValueText, DecimalText) with the caller's separator, so a message writes numbers the way the
 * form shows them. The helpers keep no state, and the public functions choose among them by the
 * problem's kind or field.
 */
#include "core/gear/wording/problems.h"

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/climb/field_units.h"
#include "core/gear/find/inputs.h"
#include "core/gear/fit/inputs.h"
#include "core/gear/setup_text.h"
#include "core/gear/texts/words.h"

#include <string>
#include <vector>

namespace velra::gear {

// Any unit other than Mph is written as km/h.
std::string UnitSymbol(SpeedUnit unit) { return unit == SpeedUnit::Mph ? "mph" : "km/h"; }

std::string RangeDash(Language language) {
    // The dash is looked up like any other word, so each language gives its own range mark.
    return std::string(Word("～", "between the ends of a range", language));
}

namespace {

// Why a typed text is no number of a field of `decimals` places; nothing
// when what the field takes says it all (nothing was typed).
std::string ReadingText(NumberProblem reading, int decimals, char separator, Language language) {
    // Empty gives no reason, so WithReason falls back to the field's range alone.
    switch (reading) {
        case NumberProblem::Empty:
            return {};
        case NumberProblem::NotANumber:
            // A whole-number field gives the same reason under any separator, since it takes no
            // mark at all.
            if (decimals == 0) return std::string(Word("整数として読めません", language));
            // Under a locale with a decimal comma the point is read as well.
            if (separator == '.')
                return std::string(Word("数として読めません（小数点は「.」）", language));
            // With a comma separator the text names both marks, for example "「,」か「.」"; the view
            // over `separator` stays valid because the parameter outlives the Format call.
            return Format(Word("数として読めません（小数点は「%1」か「.」）", language),
                          {std::string_view(&separator, 1)});
        case NumberProblem::TooManyDecimals:
            if (decimals == 0) return std::string(Word("小数は入力できません", language));
            // Counted chooses the plural form from `decimals`, so 1 reads "up to 1 place" and 2
            // reads "up to 2 places".
            return Counted("小数は%n桁までです", decimals, language);
        case NumberProblem::TooLarge:
            return std::string(Word("桁が多すぎます", language));
    }
    // Reached only for a value outside the enum.
    return {};
}

// The reason a text was not taken, then what the field takes.
std::string WithReason(std::string_view reason, std::string_view valid, Language language) {
    // Nothing was typed, or there is nothing wrong with the text itself, so the message is only
    // what the field takes.
    if (reason.empty()) return std::string(valid);
    // For example the reason "桁が多すぎます" followed by a range text gives "桁が多すぎます。…の範囲で入力してください".
    return Format(Word("%1。%2", "a reason, then what the field takes", language), {reason, valid});
}

// Counts are whole numbers, so they are written with std::to_string and need no separator.
std::string CountText(const SetupProblem& problem, Language language) {
    const std::string min = std::to_string(problem.valid.min);
    const std::string max = std::to_string(problem.valid.max);
    switch (problem.field) {
        case SetupField::Chainrings:
            return Format(Word("チェーンリングの数は%1～%2の範囲で入力してください", language),
                          {min, max});
        case SetupField::Sprockets:
            return Format(Word("スプロケットの数は%1～%2の範囲で入力してください", language),
                          {min, max});
        // Any field other than chainrings and sprockets gets the hub's gear-count wording.
        default:
            return Format(Word("内装変速の段数は%1～%2の範囲で入力してください", language),
                          {min, max});
    }
}

// Out of range, off its step or out of order: each field says its range.
std::string RangeText(const SetupProblem& problem, char separator, Language language) {
    // The bounds go through SetupValueText, so they come out in the field's shown form with the
    // form's decimal separator.
    const std::string min = SetupValueText(problem.field, problem.valid.min, separator);
    const std::string max = SetupValueText(problem.field, problem.valid.max, separator);
    switch (problem.field) {
        case SetupField::Chainrings:
            return Format(Word("チェーンリングの歯数は%1～%2の範囲で入力してください", language),
                          {min, max});
        case SetupField::Sprockets:
            return Format(Word("スプロケットの歯数は%1～%2の範囲で入力してください", language),
                          {min, max});
        case SetupField::Circumference:
            // The template has only %1, so only valid.min is shown, as the circumference of the
            // chosen tyre size.
            if (problem.kind == SetupProblem::Kind::NotTheTyres)
                return Format(Word("タイヤサイズの周長 %1 mm と違います", language), {min, max});
            return Format(Word("周長は%1～%2 mmの範囲で入力してください", language), {min, max});
        case SetupField::Crank:
            return Format(
                Word("クランク長は%1～%2 mm（%3 mm刻み）の範囲で入力してください", language),
                {min, max, SetupValueText(problem.field, problem.step, separator)});
        case SetupField::Cadence:
            return Format(Word("ケイデンスは%1～%2 rpmの範囲で入力してください", language),
                          {min, max});
        case SetupField::Speed:
            // The unit comes from the problem, so the range matches the unit the speed was typed
            // in.
            return Format(Word("速度は%1～%2 %3の範囲で入力してください", language),
                          {min, max, UnitSymbol(problem.unit)});
        // The same text serves OutOfRange and NotAscending, so it always reminds the rider that
        // the ratios go in ascending order.
        case SetupField::HubRatios:
            return Format(
                Word("内装変速のギア比は%1～%2の範囲で入力してください（小さい順）", language),
                {min, max});
    }
    // Reached only for a value outside the enum.
    return {};
}

// A fit panel's number: the panel says less than the set-up form of a
// decimal mark, as its one decimal field is a length.
std::string FitReadingText(NumberProblem reading, int decimals, Language language) {
    // Unlike ReadingText, this never names the decimal mark; fields with decimals only say that
    // the text is not a number.
    switch (reading) {
        case NumberProblem::Empty:
            return {};
        case NumberProblem::NotANumber:
            return std::string(decimals > 0 ? Word("数として読めません", language)
                                            : Word("整数として読めません", language));
        case NumberProblem::TooManyDecimals:
            return decimals > 0 ? Counted("小数は%n桁までです", decimals, language)
                                : std::string(Word("小数は入力できません", language));
        case NumberProblem::TooLarge:
            return std::string(Word("桁が多すぎます", language));
    }
    return {};
}

}  // namespace

std::string NumberProblemText(std::optional<NumberProblem> reading, int decimals,
                              std::string_view valid, Language language) {
    // With no reading problem the reason is empty and the message is `valid` alone.
    const std::string reason = reading ? FitReadingText(*reading, decimals, language) : "";
    return WithReason(reason, valid, language);
}

std::string SetupProblemText(const SetupProblem& problem, char separator, Language language) {
    using Kind = SetupProblem::Kind;
    switch (problem.kind) {
        case Kind::Count:
            return CountText(problem, language);
        // Any field other than Chainrings gets the sprocket wording.
        case Kind::OneForAHub:
            return std::string(problem.field == SetupField::Chainrings
                                   ? Word("内装変速ではチェーンリングを1枚にしてください", language)
                                   : Word("内装変速ではスプロケットを1枚にしてください", language));
        // These four kinds all say the range; RangeText itself switches to the tyre wording when
        // the circumference does not match the tyres.
        case Kind::OutOfRange:
        case Kind::OffStep:
        case Kind::NotAscending:
        case Kind::NotTheTyres:
            return RangeText(problem, separator, language);
        case Kind::Unreadable:
            // DecimalsOf gives the places the field accepts, so the reason matches the check that
            // refused the text.
            return WithReason(
                ReadingText(problem.reading, DecimalsOf(problem.field), separator, language),
                RangeText(problem, separator, language), language);
    }
    return {};
}

std::string ClimbProblemText(const ClimbProblem& problem, char separator, Language language) {
    using Kind = ClimbProblem::Kind;
    // This kind has no range to state; it only asks for a value above the lower bound.
    if (problem.kind == Kind::BandNotAboveLow)
        return std::string(Word("下限より大きくしてください", language));
    // "-20～30 %", "0,1～1,2 m²", "44.1–440.9 lb": in the units the field
    // was typed in. A coefficient has no unit.
    const ShownRange range = RangeShown(problem.field, problem.units);
    // Trailing zeros are trimmed before writing, so a bound of 1.20 reads 1.2, and both ends use
    // the form's separator.
    std::string valid = DecimalText(WithoutTrailingZeros(range.min), separator) +
                        RangeDash(language) +
                        DecimalText(WithoutTrailingZeros(range.max), separator);
    const std::string_view unit = ShownUnit(problem.field, problem.units);
    // A coefficient has an empty unit, so no space is added after its range.
    if (!unit.empty()) (valid += ' ') += unit;
    const std::string inRange = Format(Word("%1 の範囲で入力してください", language), {valid});
    // The number was read, so only the range is given, with no reason.
    if (problem.kind == Kind::OutOfRange) return inRange;
    // The decimals are those of the unit the field was typed in, so the places named match what
    // that field accepts.
    return WithReason(ReadingText(problem.reading, ShownDecimals(problem.field, problem.units),
                                  separator, language),
                      inRange, language);
}

std::string FitProblemText(const FitProblem& problem, char separator, Language language) {
    const std::string min = FitValueText(problem.field, problem.valid.min, separator);
    const std::string max = FitValueText(problem.field, problem.valid.max, separator);
    // Every field fills `valid` with its own range sentence before the reading reason is put in
    // front of it.
    std::string valid;
    switch (problem.field) {
        case FitField::Chainstay:
            valid = Format(Word("チェーンステー長は%1～%2 mmの範囲で入力してください", language),
                           {min, max});
            break;
        case FitField::LargestSprocketMax:
            valid = Format(Word("最大スプロケットは%1～%2 Tの範囲で入力してください", language),
                           {min, max});
            break;
        case FitField::Capacity:
            valid = Format(Word("キャパシティは%1～%2 Tの範囲で入力してください", language),
                           {min, max});
            break;
        case FitField::DerailleurClass:
            valid = Format(Word("ディレイラーの種類は%1～%2番のどれかにしてください", language),
                           {min, max});
            break;
        case FitField::FrontDifferenceMax:
            valid = Format(Word("前の歯数差の上限は%1～%2 Tの範囲で入力してください", language),
                           {min, max});
            break;
        case FitField::Ring:
            valid = Format(Word("チェーンリングの歯数は%1～%2の範囲で入力してください", language),
                           {min, max});
            break;
        case FitField::Sprocket:
            valid = Format(Word("スプロケットの歯数は%1～%2の範囲で入力してください", language),
                           {min, max});
            break;
        case FitField::RingCount:
            valid = Format(Word("チェーンリングの数は%1～%2の範囲で入力してください", language),
                           {min, max});
            break;
        case FitField::SprocketCount:
            valid = Format(Word("スプロケットの数は%1～%2の範囲で入力してください", language),
                           {min, max});
            break;
    }
    // Chainstay is the only fit field with decimals; every other fit field is read as a whole
    // number.
    const int decimals = problem.field == FitField::Chainstay ? kChainstayDecimals : 0;
    // When `reading` is empty the value was read but is out of range, so only `valid` is returned.
    return NumberProblemText(problem.reading, decimals, valid, language);
}

std::string TargetProblemText(const TargetProblem& problem, char separator, Language language) {
    const std::string_view positive = Word("正の数を入力してください", language);
    // A number that was read but is zero or negative gets only the instruction, with no reason.
    if (problem.kind == TargetProblem::Kind::NotPositive) return std::string(positive);
    return WithReason(ReadingText(problem.reading, kTargetDecimals, separator, language), positive,
                      language);
}

std::string MaxStepProblemText(const MaxStepValue& value, char separator, Language language) {
    // The largest step is written with one decimal; its bounds go through MaxStepText, which takes
    // values in tenths of a percent.
    constexpr int kStepDecimals = 1;
    const std::string valid =
        Format(Word("最大ステップは%1～%2 %の範囲で入力するか、空欄にしてください", language),
               {MaxStepText(kMaxStepTenthPercent.min, separator),
                MaxStepText(kMaxStepTenthPercent.max, separator)});
    // A reading problem comes before the range check, so text that could not be read is never
    // reported as out of range.
    if (value.reading)
        return WithReason(ReadingText(*value.reading, kStepDecimals, separator, language), valid,
                          language);
    // An empty string means the largest step is valid, whether it is blank or inside its range.
    return value.outOfRange ? valid : std::string();
}

std::string TyreSizeProblemText(const TyreSizeProblem& problem, Language language) {
    using Kind = TyreSizeProblem::Kind;
    switch (problem.kind) {
        case Kind::NotASize:
            return std::string(
                Word("タイヤサイズは「幅-ビード径」で入力してください (例: 37-622)", language));
        case Kind::WidthOutOfRange:
            return Format(Word("タイヤ幅は%1～%2 mmで入力してください", language),
                          {std::to_string(problem.widths.min), std::to_string(problem.widths.max)});
        // The standard diameters are joined with ", ", so {622, 584} reads "622, 584".
        case Kind::BsdNotStandard: {
            std::string diameters;
            for (const int bsd : problem.bsds) {
                if (!diameters.empty()) diameters += ", ";
                diameters += std::to_string(bsd);
            }
            return Format(Word("ビード径は %1 mm のどれかにしてください", language), {diameters});
        }
        case Kind::AmbiguousName: {
            std::string sizes;
            for (const TyreSize& size : problem.candidates) {
                if (!sizes.empty()) sizes += ", ";
                // Each candidate is written width first, for example "37-622", the same form the
                // rider is asked to type.
                sizes += std::to_string(size.widthMm) + '-' + std::to_string(size.bsdMm);
            }
            return Format(
                Word("この呼び名は %1 のどれかのサイズです。幅-ビード径で入力してください",
                     language),
                {sizes});
        }
    }
    return {};
}

std::string SetupFieldMessage(SetupField field, Language language) {
    // Fills four placeholders in order: the lowest and highest count, then the lowest and highest
    // tooth count.
    const auto counts = [](std::string_view pattern, IntRange count, IntRange teeth) {
        return Format(pattern, {std::to_string(count.min), std::to_string(count.max),
                                std::to_string(teeth.min), std::to_string(teeth.max)});
    };
    switch (field) {
        case SetupField::Chainrings:
            return counts(Word("%1～%2 枚、各 %3～%4 T で入力してください (例: 50-34)", language),
                          kChainringCount, kChainringTeeth);
        case SetupField::Sprockets:
            return counts(
                Word("%1～%2 枚、各 %3～%4 T で入力してください (例: 11-12-13)", language),
                kSprocketCount, kSprocketTeeth);
        case SetupField::HubRatios:
            return std::string(
                Word("内装変速ではチェーンリングとスプロケットを1枚ずつにしてください", language));
        // Number fields explain their own text, and the crank is picked from a list, so these get
        // an empty message.
        case SetupField::Circumference:
        case SetupField::Cadence:
        case SetupField::Speed:
        case SetupField::Crank:
            break;
    }
    return {};
}

std::string TwoSprocketsText(int smallest, int largest, Decimal stepPercent,
                             std::span<const std::size_t> cassettes, Language language) {
    const std::string low = std::to_string(smallest);
    const std::string high = std::to_string(largest);
    // The step is always written with a point, whatever separator the form uses.
    const std::string step = DecimalText(stepPercent, '.');
    // No catalogue cassette spans this range, so the text tells the rider how to type a full
    // cassette instead.
    if (cassettes.empty())
        return Format(
            Word("%1 T と %2 T の 2 枚のスプロケットとして計算しています（ステップ %3 %）。"
                 "カセットなら、すべての歯数を「-」でつないで入力してください。",
                 language),
            {low, high, step});
    std::vector<std::string> names;
    // Each place is an index into Cassettes(); its entry is written with the language's range
    // dash.
    for (const std::size_t place : cassettes)
        names.push_back(EntryText(Cassettes()[place], RangeDash(language)));
    // %1%4%2 writes the range, for example "11～34", and the matching cassettes are joined with the
    // language's list mark.
    return Format(Word("%1 T と %2 T の 2 枚のスプロケットとして計算しています（ステップ %3 %）。"
                       "カタログの %1%4%2 のカセット: %5",
                       language),
                  {low, high, step, RangeDash(language), Joined(names, Word("、", language))});
}

}  // namespace velra::gear
