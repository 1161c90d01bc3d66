// velra fit: will the chain and the rear derailleur take the set-up, and
// where does a fixed gear's tyre wear. The figures are the window's fit
// panel's, from the same FitFiguresOf with the same kind of inputs, so each
// kind of set-up shows what the panel shows for it: a derailleur drivetrain
// its chains by the wrap and the formula and its capacity, one ring and one
// sprocket the shortest chain with the axle's move, a fixed gear its skid
// patches.
#include "app/commands/commands.h"
#include "app/commands/output.h"

#include "core/gear/file/setup_file.h"
#include "core/gear/file/table_json.h"
#include "core/gear/fit/figures.h"
#include "core/gear/wording/fit.h"
#include "ui/common/utf8_text.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <variant>

namespace velra::app {

namespace {

using nlohmann::ordered_json;

// The chainstay typed, else the file's; without either the option is
// missing, as it always was.
int ReadChainstay(const OptionValues& values, const SetupAndFit& read) {
    if (const auto typed = values.FitValue(Option::Chainstay)) return *typed;
    if (!read.fileFit) values.RefuseMissing(Option::Chainstay, read.setup.unit);
    return read.fileFit->chainstayTenthMm;
}

// The derailleur typed on the command line is the window's typed derailleur,
// which is rated by both figures; one alone replaces that figure of a typed
// derailleur the file holds. Without either, the file's choice stands: a
// class, typed figures or none.
gear::DerailleurChoice ReadDerailleur(const OptionValues& values, const SetupAndFit& read) {
    const auto capacity = values.FitValue(Option::DerailleurCapacity);
    const auto sprocket = values.FitValue(Option::DerailleurSprocket);
    const gear::DerailleurChoice filed =
        read.fileFit ? read.fileFit->derailleur : gear::DerailleurChoice{};
    if (!capacity && !sprocket) return filed;
    // The first option given is the one refused.
    const Option given = capacity ? Option::DerailleurCapacity : Option::DerailleurSprocket;
    if (gear::IsSingleChainLine(read.setup))
        values.Refuse(
            given, ui::ToQString(values.Texts().derailleurOnly).arg(ui::ToQString(NameOf(given))));
    const auto* typed = std::get_if<gear::TypedDerailleur>(&filed);
    if (typed == nullptr && !(capacity && sprocket)) {
        const Option other = capacity ? Option::DerailleurSprocket : Option::DerailleurCapacity;
        values.Refuse(given, ui::ToQString(values.Texts().derailleurPair)
                                 .arg(ui::ToQString(NameOf(other)),
                                      AcceptedBy(other, values.Texts(), read.setup.unit)));
    }
    return gear::TypedDerailleur{
        .largestSprocketMax = sprocket ? *sprocket : typed->largestSprocketMax,
        .capacity = capacity ? *capacity : typed->capacity};
}

std::string Number(int value) { return std::to_string(value); }

Decimal AxleMoveMm(const gear::SingleSpeedChain& chain) { return {chain.axleMoveTenthMm, 1}; }

// The fit panel's lines as a table: each row named as the panel names the
// figure, and each limit judged in its words ("fits", "over by 2 t"); the
// figure, its unit and the limit in columns of their own.
Sheet FitSheet(const gear::FitFigures& figures, const CommandTexts& texts, char separator) {
    using gear::FitItem;
    const auto name = [&texts](FitItem item) { return gear::FitItemName(item, texts.language); };
    const auto checked = [&](FitItem item, const gear::LimitCheck& check) {
        return std::vector<std::string>{name(item), Number(check.needed), texts.teeth,
                                        Number(check.limit),
                                        gear::FitVerdict(check, texts.language)};
    };
    Sheet sheet{{texts.fitItem, texts.fitValue, "", texts.fitLimit, texts.fitResult},
                {},
                {true, false, true, false, true}};
    const std::string links = texts.links;
    if (const auto& wrap = figures.wrap)
        sheet.rows.push_back({name(FitItem::WrapChain), Number(wrap->links), links, "", ""});
    if (const auto& formula = figures.formula)
        sheet.rows.push_back({name(FitItem::FormulaChain), Number(formula->links), links, "", ""});
    if (const auto& chain = figures.singleSpeed) {
        sheet.rows.push_back({name(FitItem::ShortestChain), Number(chain->links), links, "", ""});
        // Written as the panel writes it: "9", not "9.0".
        sheet.rows.push_back(
            {texts.axleMoveBack,
             gear::FitValueText(gear::FitField::Chainstay, chain->axleMoveTenthMm, separator), "mm",
             "", ""});
    }
    const gear::DerailleurFit fit = figures.derailleur.value_or(gear::DerailleurFit{});
    // The capacity needed, against the derailleur's where it has one.
    if (fit.capacity)
        sheet.rows.push_back(checked(FitItem::Capacity, *fit.capacity));
    else if (figures.capacityNeeded)
        sheet.rows.push_back(
            {name(FitItem::CapacityNeeded), Number(*figures.capacityNeeded), texts.teeth, "", ""});
    if (fit.largestSprocket)
        sheet.rows.push_back(checked(FitItem::LargestSprocket, *fit.largestSprocket));
    if (fit.frontDifference)
        sheet.rows.push_back(checked(FitItem::FrontDifference, *fit.frontDifference));
    if (const auto& skid = figures.skid) {
        sheet.rows.push_back({name(FitItem::SkidPatches), Number(skid->single), "", "", ""});
        sheet.rows.push_back(
            {texts.skidPatchesAmbidextrous, Number(skid->ambidextrous), "", "", ""});
    }
    return sheet;
}

ordered_json Check(const gear::LimitCheck& check) {
    return {{"needed", Number(check.needed)},
            {"limit", Number(check.limit)},
            {"fits", check.fits},
            {"overBy", Number(check.overBy)}};
}

// The set-up is echoed with its fit inputs, in the set-up file's own form.
std::string FitJson(const gear::Setup& setup, const gear::FitInputs& inputs,
                    const gear::FitFigures& figures) {
    ordered_json answer;
    answer["setup"] = gear::SetupJson(setup, inputs);
    answer["chainstayMm"] = gear::FigureJson(WithoutTrailingZeros({inputs.chainstayTenthMm, 1}));
    ordered_json chain;
    if (const auto& wrap = figures.wrap) chain["wrapLinks"] = Number(wrap->links);
    if (const auto& formula = figures.formula) chain["formulaLinks"] = Number(formula->links);
    if (const auto& single = figures.singleSpeed) {
        chain["singleSpeedLinks"] = Number(single->links);
        chain["axleMoveBackMm"] = gear::FigureJson(AxleMoveMm(*single));
    }
    answer["chain"] = std::move(chain);
    if (figures.capacityNeeded) {
        ordered_json derailleur;
        derailleur["capacityNeeded"] = Number(*figures.capacityNeeded);
        if (const auto& fit = figures.derailleur) {
            if (fit->capacity) derailleur["capacity"] = Check(*fit->capacity);
            if (fit->largestSprocket) derailleur["largestSprocket"] = Check(*fit->largestSprocket);
            if (fit->frontDifference) derailleur["frontDifference"] = Check(*fit->frontDifference);
        }
        answer["derailleur"] = std::move(derailleur);
    }
    if (const auto& skid = figures.skid)
        answer["skidPatches"] = {{"single", Number(skid->single)},
                                 {"ambidextrous", Number(skid->ambidextrous)}};
    return answer.dump(2) + '\n';
}

}  // namespace

std::string RunFit(const OptionValues& values, char separator) {
    const OutputFormat format = values.Named(Option::Format, kFormats).value_or(OutputFormat::Text);
    const SetupAndFit read = ReadSetupAndFit(values);
    const gear::FitInputs inputs{.chainstayTenthMm = ReadChainstay(values, read),
                                 .derailleur = ReadDerailleur(values, read)};
    const gear::FitFigures figures = gear::FitFiguresOf(read.setup, inputs);
    switch (format) {
        case OutputFormat::Json:
            return FitJson(read.setup, inputs, figures);
        case OutputFormat::Text:
            return AlignedText(FitSheet(figures, values.Texts(), separator));
        default:
            return DelimitedSheet(FitSheet(figures, values.Texts(), kCommandLineSeparator), format);
    }
}

}  // namespace velra::app
