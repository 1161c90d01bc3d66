// velra fit: will the chain and the rear derailleur take the set-up, and
// where does a fixed gear's tyre wear. Every figure comes from the core's
// fit checks.
#include "app/commands/commands.h"
#include "app/commands/output.h"

#include "core/gear/file/setup_file.h"
#include "core/gear/fit/chain.h"
#include "core/gear/fit/derailleur.h"
#include "core/gear/fit/figures.h"
#include "core/gear/fit/skid.h"
#include "ui/common/utf8_text.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace velra::app {

namespace {

using nlohmann::ordered_json;

// Every figure of the checks, those that do not apply left out.
struct FitFigures {
    gear::WrapChain wrap;
    gear::FormulaChain formula;
    std::optional<gear::SingleSpeedChain> singleSpeed;
    // A set-up with a rear derailleur: more than one gear and no hub.
    std::optional<int> capacityNeeded;
    gear::DerailleurFit derailleur;
    std::optional<gear::SkidPatches> skid;
};

FitFigures FiguresOf(const gear::Setup& setup, int chainstayTenthMm,
                     const gear::DerailleurLimits& limits) {
    const gear::ChainDrive drive{
        chainstayTenthMm, *std::max_element(setup.chainrings.begin(), setup.chainrings.end()),
        *std::max_element(setup.sprockets.begin(), setup.sprockets.end())};
    FitFigures figures{gear::ChainByWrap(drive), gear::ChainByFormula(drive), {}, {}, {}, {}};
    const bool oneGear = setup.chainrings.size() == 1 && setup.sprockets.size() == 1;
    if (oneGear) figures.singleSpeed = gear::ChainForSingleSpeed(drive);
    if (!oneGear) {
        figures.capacityNeeded = gear::NeededCapacity(setup);
        figures.derailleur = gear::CheckDerailleur(setup.chainrings, setup.sprockets, limits);
    }
    // Skid patches are a fixed gear's, which a hub is not.
    if (oneGear && setup.hubRatioMilli.empty())
        figures.skid = gear::SkidPatchesOf(drive.ring, drive.sprocket);
    return figures;
}

std::string Number(int value) { return std::to_string(value); }

std::string Figure(Decimal figure, char separator) { return DecimalText(figure, separator); }

// The formula's length before rounding, to two decimals of a link.
Decimal FormulaExact(const gear::FormulaChain& formula) {
    return RoundedDecimal(formula.exactLinks, 2);
}

Decimal AxleMoveMm(const gear::SingleSpeedChain& chain) { return {chain.axleMoveTenthMm, 1}; }

Sheet FitSheet(const FitFigures& figures, const CommandTexts& texts, char separator) {
    const auto result = [&texts](const gear::LimitCheck& check) {
        return check.fits ? std::string(texts.fits)
                          : ui::ToUtf8(ui::ToQString(texts.overBy).arg(check.overBy));
    };
    Sheet sheet{{texts.fitItem, texts.fitValue, "", texts.fitLimit, texts.fitResult},
                {},
                {true, false, true, false, true}};
    const std::string links = texts.links;
    sheet.rows.push_back({texts.chainByWrap, Number(figures.wrap.links), links, "", ""});
    sheet.rows.push_back({texts.chainByFormula, Number(figures.formula.links), links, "", ""});
    sheet.rows.push_back(
        {texts.chainFormulaExact, Figure(FormulaExact(figures.formula), separator), links, "", ""});
    if (const auto& chain = figures.singleSpeed) {
        sheet.rows.push_back({texts.chainForSingleSpeed, Number(chain->links), links, "", ""});
        sheet.rows.push_back(
            {texts.axleMoveBack, Figure(AxleMoveMm(*chain), separator), "mm", "", ""});
    }
    if (figures.capacityNeeded) {
        const auto& capacity = figures.derailleur.capacity;
        sheet.rows.push_back({texts.capacityNeeded, Number(*figures.capacityNeeded), texts.teeth,
                              capacity ? Number(capacity->limit) : std::string(),
                              capacity ? result(*capacity) : std::string()});
    }
    if (const auto& sprocket = figures.derailleur.largestSprocket)
        sheet.rows.push_back({texts.largestSprocket, Number(sprocket->needed),
                              std::string(texts.teeth), Number(sprocket->limit),
                              result(*sprocket)});
    if (const auto& skid = figures.skid) {
        sheet.rows.push_back({texts.skidPatches, Number(skid->single), "", "", ""});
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

std::string FitJson(const gear::Setup& setup, int chainstayTenthMm, const FitFigures& figures) {
    ordered_json answer;
    answer["setup"] = gear::SetupJson(setup);
    answer["chainstayMm"] = Figure(WithoutTrailingZeros({chainstayTenthMm, 1}), '.');
    ordered_json chain;
    chain["wrapLinks"] = Number(figures.wrap.links);
    chain["formulaLinks"] = Number(figures.formula.links);
    chain["formulaExactLinks"] = Figure(FormulaExact(figures.formula), '.');
    if (const auto& single = figures.singleSpeed) {
        chain["singleSpeedLinks"] = Number(single->links);
        chain["axleMoveBackMm"] = Figure(AxleMoveMm(*single), '.');
    }
    answer["chain"] = std::move(chain);
    if (figures.capacityNeeded) {
        ordered_json derailleur;
        derailleur["capacityNeeded"] = Number(*figures.capacityNeeded);
        if (const auto& capacity = figures.derailleur.capacity)
            derailleur["capacity"] = Check(*capacity);
        if (const auto& sprocket = figures.derailleur.largestSprocket)
            derailleur["largestSprocket"] = Check(*sprocket);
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
    const gear::Setup setup = ReadSetup(values);
    const auto chainstay = values.Number(Option::Chainstay, 1, gear::kChainstayTenthMm);
    if (!chainstay) values.RefuseMissing(Option::Chainstay, setup.unit);
    const gear::DerailleurLimits limits{
        .capacity = values.Number(Option::DerailleurCapacity, 0, gear::kCapacityTeeth),
        .largestSprocketMax = values.Number(Option::DerailleurSprocket, 0, gear::kSprocketTeeth)};
    const FitFigures figures = FiguresOf(setup, *chainstay, limits);
    if (!figures.capacityNeeded) {
        for (const Option option : {Option::DerailleurCapacity, Option::DerailleurSprocket})
            if (values.Has(option))
                values.Refuse(option, ui::ToQString(values.Texts().derailleurOnly)
                                          .arg(ui::ToQString(NameOf(option))));
    }
    switch (format) {
        case OutputFormat::Json:
            return FitJson(setup, *chainstay, figures);
        case OutputFormat::Text:
            return AlignedText(FitSheet(figures, values.Texts(), separator));
        default:
            return DelimitedSheet(FitSheet(figures, values.Texts(), '.'), format);
    }
}

}  // namespace velra::app
