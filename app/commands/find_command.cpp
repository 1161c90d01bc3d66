// velra find: the drivetrains of the catalogues that give a climbing gear
// and a top speed, best first, or the nearest when none does; the search is
// the core's, and so is every figure.
#include "app/commands/commands.h"
#include "app/commands/output.h"

#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/catalogue/tyres.h"
#include "core/gear/file/setup_file.h"
#include "core/gear/file/table_json.h"
#include "core/gear/find/find.h"
#include "core/gear/wording/find.h"
#include "core/gear/wording/find_rows.h"
#include "ui/common/utf8_text.h"

#include <nlohmann/json.hpp>

#include <array>

namespace velra::app {

namespace {

using nlohmann::ordered_json;
using ui::ToQString;

// The option of each climbing input, in ClimbField order.
Option ClimbOption(gear::ClimbField field) {
    return static_cast<Option>(static_cast<int>(Option::Gradient) + static_cast<int>(field));
}

gear::FindInputs ReadInputs(const OptionValues& values) {
    gear::FindInputs in;
    in.unit = values.Unit().value_or(in.unit);
    for (const gear::ClimbFieldRange& range : gear::kClimbFieldRanges) {
        const Option option = ClimbOption(range.field);
        // The band is the climbing panel's and plays no part in the search.
        if (option > Option::HeadWind) continue;
        if (const auto value = values.ClimbValue(option, range.field))
            in.climb.*range.member = *value;
        else if (option <= Option::Bicycle)
            values.RefuseMissing(option, in.unit);
    }
    const auto required = [&values, &in](Option option, gear::SetupField field) {
        const auto value = values.SetupValue(option, field, in.unit);
        if (!value) values.RefuseMissing(option, in.unit);
        return *value;
    };
    in.lowestCadenceRpm = required(Option::MinCadence, gear::SetupField::Cadence);
    in.topSpeedMilli = required(Option::TopSpeed, gear::SetupField::Speed);
    in.topCadenceRpm = required(Option::TopCadence, gear::SetupField::Cadence);
    in.rings = values.WholeNumberOrAny(Option::RingCount, gear::kFindRingCount);
    in.speeds = values.WholeNumberOrAny(Option::Speeds, gear::kFindSpeeds);
    in.use = values.Named(Option::Use, kUses).value_or(std::nullopt);
    in.drive = values.Named(Option::Drive, kDrives).value_or(in.drive);
    in.maxStepTenthPercent = values.MaxStep();
    // A class to build with, or the rider's own derailleur as rated.
    values.RefuseBoth(Option::DerailleurClass, Option::DerailleurCapacity);
    values.RefuseBoth(Option::DerailleurClass, Option::DerailleurSprocket);
    in.derailleurClass = values.DerailleurClass();
    in.anyCombination = values.Has(Option::AnyCombination);
    const gear::DerailleurLimits limits{
        .capacity = values.FitValue(Option::DerailleurCapacity),
        .largestSprocketMax = values.FitValue(Option::DerailleurSprocket)};
    if (limits.capacity || limits.largestSprocketMax) in.derailleur = limits;
    values.RefuseBoth(Option::Tyre, Option::Circumference);
    if (const auto tyre = values.Tyre()) in.circumferenceMm = gear::TyreCircumferenceMm(*tyre);
    in.circumferenceMm =
        values.SetupValue(Option::Circumference, gear::SetupField::Circumference, in.unit)
            .value_or(in.circumferenceMm);
    in.crankTenthMm = values.SetupValue(Option::Crank, gear::SetupField::Crank, in.unit)
                          .value_or(in.crankTenthMm);
    in.chainstayTenthMm = values.FitValue(Option::Chainstay);
    in.limit = values.WholeNumber(Option::Limit, gear::kFindLimit).value_or(in.limit);
    // Every value is in its range by now; what is left is a climb that is
    // not pedalled at the power given.
    if (const auto problem = gear::Validate(in))
        values.Refuse(Option::Power,
                      ToQString(values.Texts().noPedalling)
                          .arg(ToQString(gear::NoPedallingText(values.Texts().language))));
    return in;
}

using gear::FoundColumns;

// A figure a drivetrain lacks: a hub's steps, a hub's capacity and rear
// derailleur, the chain without a chainstay. Text shows the list's "—"
// there; tsv and csv leave the cell empty, as the window's export leaves a
// first gear's step.
bool Lacks(const gear::FoundDrivetrain& found, int column) {
    const gear::ShownFigures& f = found.figures;
    switch (column) {
        case FoundColumns::Derailleur:
            return found.hub != nullptr;
        case FoundColumns::LargestStep:
            return !f.largestStep;
        case FoundColumns::MeanStep:
            return !f.meanStep;
        case FoundColumns::Capacity:
            return !f.capacityNeeded;
        case FoundColumns::ChainLinks:
            return !f.chainLinks;
        default:
            return false;
    }
}

// The window's find list as a sheet: its headings and its cells, misses
// and all, in the list's own words; the misses' column only for the
// nearest, as no drivetrain that qualifies misses anything.
Sheet FindSheet(const gear::FindResult& result, gear::SpeedUnit unit, char separator, bool blanks,
                gear::Language language) {
    const int columns = result.nearest ? FoundColumns::ColumnCount : FoundColumns::Misses;
    Sheet sheet;
    for (int c = 0; c < columns; ++c) {
        const auto column = static_cast<FoundColumns::Column>(c);
        sheet.headings.push_back(gear::FoundColumnTitle(column, unit, language));
        sheet.wordColumns.push_back(c == FoundColumns::Drivetrain ||
                                    c == FoundColumns::Derailleur || c == FoundColumns::Misses);
    }
    for (const gear::FoundDrivetrain& found : result.drivetrains) {
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c)
            row.push_back(blanks && Lacks(found, c)
                              ? std::string()
                              : gear::FoundCellText(found, static_cast<FoundColumns::Column>(c),
                                                    unit, separator, language));
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

// The find panel's two lines over its list: what was found, and how it is
// ranked or why these are listed.
std::string HeadLines(const gear::FindResult& result, gear::SpeedUnit unit, char separator,
                      gear::Language language) {
    return gear::FindCountsText(result, unit, separator, language) + '\n' +
           gear::FindRankingText(result, language) + '\n';
}

// The constraints as JSON names them, in FindConstraint order.
constexpr std::array<std::string_view,
                     static_cast<std::size_t>(gear::FindConstraint::FrontDifference) + 1>
    kConstraintKeys{"climbCadence", "topSpeed",        "largestStep",
                    "capacity",     "largestSprocket", "frontDifference"};

// The checks a class holds a drivetrain to, as JSON names them, in
// ClassCheck order.
constexpr std::array<std::string_view,
                     static_cast<std::size_t>(gear::ClassCheck::FrontDifference) + 1>
    kClassCheckKeys{"speeds", "use", "rings", "largestSprocket", "capacity", "frontDifference"};

// The catalogue's uses as JSON names them, in Use order: the find filter's
// words, and "other", which no filter asks for.
constexpr std::array<std::string_view, static_cast<std::size_t>(gear::Use::Other) + 1> kUseKeys{
    "road", "gravel", "mtb", "other"};

// The class that takes a derailleur drivetrain by its key; null for a hub
// and for a combination no class takes.
ordered_json ClassKey(const std::optional<int>& index) {
    if (!index) return ordered_json();
    return gear::DerailleurClasses()[static_cast<std::size_t>(*index)].key;
}

// What no class covers of a combination: the check, the drivetrain's figure
// for it in teeth (its speeds or rings for those), or the uses of its parts.
ordered_json UncoveredJson(const gear::Uncovered& uncovered) {
    ordered_json json;
    json["check"] = kClassCheckKeys[static_cast<std::size_t>(uncovered.check)];
    if (uncovered.check == gear::ClassCheck::Use) {
        ordered_json uses = ordered_json::array();
        for (const auto& use : {uncovered.cranksetUse, uncovered.cassetteUse})
            if (use) uses.push_back(kUseKeys[static_cast<std::size_t>(*use)]);
        json["uses"] = std::move(uses);
    } else {
        json["figure"] = std::to_string(uncovered.figure);
    }
    return json;
}

ordered_json Count(const std::optional<int>& count) {
    return count ? ordered_json(std::to_string(*count)) : ordered_json();
}

template <class T, std::size_t N>
std::string_view NameIn(const NamedValue<T> (&names)[N], const T& value) {
    for (const NamedValue<T>& named : names)
        if (named.value == value) return named.name;
    return kAny;
}

// The inputs as the search took them, each value in the unit its key names.
ordered_json InputsJson(const gear::FindInputs& in, const OptionValues& values) {
    ordered_json echo;
    echo["climb"] = gear::ClimbJson(in.climb);
    echo["lowestCadenceRpm"] = in.lowestCadenceRpm;
    echo["topSpeedMilli"] = in.topSpeedMilli;
    echo["topCadenceRpm"] = in.topCadenceRpm;
    echo["unit"] = gear::UnitName(in.unit);
    echo["rings"] = in.rings ? ordered_json(*in.rings) : ordered_json(kAny);
    echo["speeds"] = in.speeds ? ordered_json(*in.speeds) : ordered_json(kAny);
    echo["use"] = NameIn(kUses, in.use);
    echo["drive"] = NameIn(kDrives, in.drive);
    echo["maxStepTenthPercent"] =
        in.maxStepTenthPercent ? ordered_json(*in.maxStepTenthPercent) : ordered_json();
    if (in.derailleurClass) echo["derailleurClass"] = ClassKey(in.derailleurClass);
    echo["anyCombination"] = in.anyCombination;
    if (in.derailleur) {
        if (in.derailleur->capacity) echo["derailleurCapacity"] = *in.derailleur->capacity;
        if (in.derailleur->largestSprocketMax)
            echo["derailleurLargestSprocket"] = *in.derailleur->largestSprocketMax;
    }
    if (const auto size = values.Tyre())
        echo["tyre"] = gear::IsoSize(gear::TyreOfSize(size->widthMm, size->bsdMm));
    echo["circumferenceMm"] = in.circumferenceMm;
    echo["crankTenthMm"] = in.crankTenthMm;
    if (in.chainstayTenthMm) echo["chainstayTenthMm"] = *in.chainstayTenthMm;
    echo["limit"] = in.limit;
    return echo;
}

std::string FindJson(const gear::FindInputs& in, const gear::FindResult& result,
                     const OptionValues& values) {
    ordered_json drivetrains = ordered_json::array();
    for (const gear::FoundDrivetrain& found : result.drivetrains) {
        const gear::ShownFigures& f = found.figures;
        ordered_json each;
        each["caption"] = gear::DrivetrainCaption(found, kCommandLineSeparator);
        each["chainrings"] = found.setup.chainrings;
        each["sprockets"] = found.setup.sprockets;
        if (found.hub) each["hubRatioMilli"] = found.setup.hubRatioMilli;
        if (!found.hub) each["derailleurClass"] = ClassKey(found.derailleurClass);
        if (found.uncovered) each["uncovered"] = UncoveredJson(*found.uncovered);
        each["climbCadenceRpm"] = gear::FigureJson(f.climbCadence);
        each["topSpeed"] = gear::FigureJson(f.topSpeed);
        each["rangePercent"] = gear::FigureJson(f.rangePercent);
        each["largestStepPercent"] = gear::FigureJson(f.largestStep);
        each["meanStepPercent"] = gear::FigureJson(f.meanStep);
        each["distinctGears"] = std::to_string(f.distinctGears);
        each["capacityNeeded"] = Count(f.capacityNeeded);
        each["chainLinks"] = Count(f.chainLinks);
        each["excessRangePercent"] = gear::FigureJson(found.excessRangePercent);
        each["teeth"] = std::to_string(found.teeth);
        if (result.nearest) {
            ordered_json misses = ordered_json::array();
            for (const gear::Shortfall& miss : found.shortfalls)
                misses.push_back(
                    {{"constraint", kConstraintKeys[static_cast<std::size_t>(miss.constraint)]},
                     {"value", gear::FigureJson(miss.value)},
                     {"limit", gear::FigureJson(WithoutTrailingZeros(miss.limit))},
                     {"by", gear::FigureJson(WithoutTrailingZeros(miss.by))}});
            each["shortfalls"] = std::move(misses);
            each["distancePercent"] = gear::FigureJson(found.distancePercent);
        }
        drivetrains.push_back(std::move(each));
    }
    ordered_json answer;
    answer["inputs"] = InputsJson(in, values);
    answer["climbSpeed"] = gear::FigureJson(result.climbSpeed);
    answer["neededRangePercent"] = gear::FigureJson(result.neededRangePercent);
    answer["candidates"] = std::to_string(result.candidates);
    answer["untaken"] = std::to_string(result.untaken);
    answer["untakenListed"] = result.untakenListed;
    answer["qualifying"] = std::to_string(result.qualifying);
    answer["nearest"] = result.nearest;
    answer["drivetrains"] = std::move(drivetrains);
    return answer.dump(2) + '\n';
}

}  // namespace

std::string RunFind(const OptionValues& values, char separator) {
    const OutputFormat format = values.Named(Option::Format, kFormats).value_or(OutputFormat::Text);
    const gear::FindInputs inputs = ReadInputs(values);
    const gear::FindResult result = gear::FindDrivetrains(inputs);
    const gear::Language language = values.Texts().language;
    switch (format) {
        case OutputFormat::Json:
            return FindJson(inputs, result, values);
        case OutputFormat::Text:
            return HeadLines(result, inputs.unit, separator, language) + '\n' +
                   AlignedText(FindSheet(result, inputs.unit, separator, false, language));
        default:
            return DelimitedSheet(
                FindSheet(result, inputs.unit, kCommandLineSeparator, true, language), format);
    }
}

}  // namespace velra::app
