/*
 * Builds the JSON the page renders for one gear state, as a single ordered object whose keys keep
 * the order they are written in. PageViewJson computes the core's view once, then adds the frame's
 * words, both set-up forms, a table for each side that has one, and the chart. The catalogue
 * option lists arrive ready-made in PageLists from ListsOf, and each form's pickers reuse them.
 * Every shown text goes through Word in the given language, and every number uses the state's
 * decimal separator. A value that is absent is written as JSON null rather than left out.
 */
#include "web/module/page_view.h"

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/catalogue/tyres.h"
#include "core/gear/setup_text.h"
#include "core/gear/state/link.h"
#include "core/gear/texts/words.h"
#include "core/gear/view/order.h"
#include "core/gear/view/view.h"
#include "core/gear/wording/problems.h"
#include "core/gear/wording/table.h"
#include "web/module/page_requests.h"

#include <nlohmann/json.hpp>

namespace velra::web {

namespace {

using gear::Language;
using gear::Word;
using Json = nlohmann::ordered_json;

// Shorthand for PlainLabel, which is defined at the end of this file, for words written with a
// mnemonic and a closing colon.
std::string Plain(std::string_view label) { return PlainLabel(label); }

Json Words(Language language) {
    Json words;
    words["title"] = Word("ギア表 — velra", language);
    words["setupA"] = Word("設定 A", language);
    words["setupB"] = Word("設定 B", language);
    words["compare"] = Plain(Word("比較(&M)", language));
    words["copyAToB"] = Word("A を B にコピー", language);
    words["swap"] = Word("A と B を入れ替え", language);
    words["open"] = Word("開く", language);
    words["save"] = Plain(Word("保存(&S)", language));
    words["share"] = Word("リンクをコピー", language);
    words["shareDone"] = Word("リンクをコピーしました", language);
    words["shareFailed"] =
        Word("リンクをコピーできません。アドレス欄からコピーしてください", language);
    words["table"] = Word("ギア表", language);
    words["summary"] = Word("まとめ", language);
    words["sortColumn"] = Word("並べ替える列", language);
    words["sortOrder"] = Word("並べ替えの向き", language);
    words["ascending"] = Word("昇順", language);
    words["descending"] = Word("降順", language);
    words["grouped"] = Word("チェーンリングごとにまとめる", language);
    return words;
}

// An empty problem text is written as null, never as an empty string, like the other absent values
// of the view.
Json Problem(const std::string& text) { return text.empty() ? Json() : Json(text); }

Json Option(Json value, std::string label) {
    Json option;
    option["value"] = std::move(value);
    option["label"] = std::move(label);
    return option;
}

Json Picker(std::string_view name, std::string_view label, Json selected, Json options) {
    Json picker;
    picker["picker"] = name;
    picker["label"] = label;
    picker["selected"] = std::move(selected);
    picker["options"] = std::move(options);
    return picker;
}

// The first option has a null value and the given "none" label. Each catalogue entry then takes
// its catalogue index as its value, so option value i picks entries[i]. For example, three
// cranksets give four options with values null, 0, 1 and 2.
template <class Entries, class Text>
Json CatalogueOptions(const Entries& entries, Text text, std::string none) {
    Json options = Json::array({Option(Json(), std::move(none))});
    for (std::size_t i = 0; i < entries.size(); ++i) options.push_back(Option(i, text(entries[i])));
    return options;
}

// An unset place becomes null, which matches the null value of a catalogue list's first option, so
// the picker shows its "none" entry.
Json Place(const std::optional<std::size_t>& place) { return place ? Json(*place) : Json(); }

std::string MillimetreText(int circumferenceMm, char separator) {
    return gear::SetupValueText(gear::SetupField::Circumference, circumferenceMm, separator);
}

std::string TyreCaption(const gear::Tyre& tyre, char separator, Language language) {
    return gear::Format(Word("%1   %2 mm", language),
                        {gear::Label(tyre), MillimetreText(gear::Circumference(tyre), separator)});
}

// Unlike the other pickers, the tyre picker builds its own first option on each view, because that
// option's caption depends on the entry.
Json TyrePicker(const gear::SetupEntry& entry, int circumferenceMm, const Json& tyres,
                char separator, Language language) {
    // The first entry says what the wheel is when no listed tyre is: a
    // typed roll-out, or a size of the rider's own.
    std::string first = gear::Format(Word("(周長を直接入力: %1 mm)", language),
                                     {MillimetreText(circumferenceMm, separator)});
    // The selection stays null, which picks the first option, unless the entry's tyre is in the
    // list. A listed tyre's value is its distance from the start of Tyres(), the same index that
    // ListsOf gives its option.
    Json selected;
    if (entry.tyre) {
        if (const gear::Tyre* listed = gear::FindTyre(entry.tyre->widthMm, entry.tyre->bsdMm))
            selected = static_cast<std::size_t>(listed - gear::Tyres().data());
        else
            first = TyreCaption(gear::TyreOfSize(entry.tyre->widthMm, entry.tyre->bsdMm), separator,
                                language);
    }
    // The listed tyres from PageLists follow this first option unchanged.
    Json options = Json::array({Option(Json(), first)});
    options.insert(options.end(), tyres.begin(), tyres.end());
    return Picker("tyre", Word("タイヤサイズ", language), selected, std::move(options));
}

Json Form(const gear::SetupEntry& entry, const gear::SetupFormView& view, gear::Side side,
          const PageLists& lists, char separator, Language language) {
    Json form;
    // "side" is the key the page's requests use; "name" is the letter shown to the rider.
    form["side"] = side == gear::Side::A ? "a" : "b";
    form["name"] = side == gear::Side::A ? "A" : "B";
    // The figures shown are the last valid set-up's while a field is refused.
    form["stale"] = view.stale && entry.valid
                        ? Json(gear::StaleNote(side == gear::Side::A ? "A" : "B", *entry.valid,
                                               separator, language))
                        : Json();
    form["hubMisfit"] = view.hubMisfit
                            ? Json(gear::SetupFieldMessage(gear::SetupField::HubRatios, language))
                            : Json();

    // These labels follow the order of SetupText, as kSetupTextNames does. The loop below indexes
    // both by i, so the three must agree in order and in count, kSetupTextCount. The speed label
    // carries the symbol of the entry's unit.
    const std::string labels[] = {
        Plain(Word("チェーンリング(&C) (T):", language)),
        Plain(Word("スプロケット(&S) (T):", language)),
        std::string(Word("タイヤ周長 (mm)", language)),
        Plain(Word("ケイデンス(&D) (rpm):", language)),
        gear::Format(Word("速度 (%1)", language), {gear::UnitSymbol(entry.unit)}),
    };
    Json fields = Json::array();
    for (std::size_t i = 0; i < gear::kSetupTextCount; ++i) {
        const auto field = static_cast<gear::SetupText>(i);
        std::string problem;
        // Only the fields that hold a problem get a text; the rest get null through Problem.
        if (const auto& found = view.problems[i]) {
            // A tooth list says how it is written; a number what it takes.
            const bool list =
                field == gear::SetupText::Chainrings || field == gear::SetupText::Sprockets;
            problem = list ? gear::SetupFieldMessage(found->field, language)
                           : gear::SetupProblemText(*found, separator, language);
        }
        Json shown;
        shown["field"] = kSetupTextNames[i];
        shown["label"] = labels[i];
        shown["text"] = entry.texts[i];
        shown["problem"] = Problem(problem);
        fields.push_back(std::move(shown));
    }
    form["fields"] = std::move(fields);

    // The tyre picker's first caption uses this circumference. When no set-up is valid, it falls
    // back to a default Setup's value.
    const int circumference =
        entry.valid ? entry.valid->circumferenceMm : gear::Setup{}.circumferenceMm;
    Json pickers = Json::array();
    pickers.push_back(Picker("crankset", Plain(Word("クランクセット:", language)),
                             Place(entry.crankset), lists.cranksets));
    pickers.push_back(Picker("cassette", Plain(Word("カセット:", language)), Place(entry.cassette),
                             lists.cassettes));
    pickers.push_back(TyrePicker(entry, circumference, lists.tyres, separator, language));
    // The crank picker selects by the length in tenths of a millimetre itself, which is the value
    // ListsOf gives each crank option, not a list index.
    pickers.push_back(
        Picker("crank", Word("クランク長 (mm)", language), entry.crankTenthMm, lists.cranks));
    pickers.push_back(Picker("hub", Word("内装変速ハブ", language), Place(entry.hub), lists.hubs));
    // The unit is selected by its name, "kmh" or "mph", which are the values of the unit options.
    pickers.push_back(Picker("unit", Word("速度の単位", language),
                             kUnitNames[entry.unit == gear::SpeedUnit::Kmh ? 0 : 1], lists.units));
    form["pickers"] = std::move(pickers);

    Json tyreText;
    tyreText["label"] = Word("タイヤサイズを入力 (例: 37-622, 700x28C)", language);
    // When no size has been typed, the text is empty rather than null.
    tyreText["text"] = entry.tyreTyped.value_or("");
    tyreText["problem"] =
        view.tyreProblem ? Json(gear::TyreSizeProblemText(*view.tyreProblem, language)) : Json();
    form["tyreText"] = std::move(tyreText);
    return form;
}

// Builds one side's table. The columns come from TableColumns, and the rows come in the order the
// state asks for. climb is empty for side B, so every B row has a null cadence.
Json Table(gear::Side side, const gear::Setup& setup, const gear::GearTable& table,
           const std::vector<gear::GearCadence>& climb, const gear::TableOrder& order,
           char separator, Language language) {
    using Column = gear::TableColumns::Column;
    const std::string_view name = side == gear::Side::A ? "A" : "B";
    Json shown;
    shown["side"] = side == gear::Side::A ? "a" : "b";
    shown["caption"] = name;
    shown["title"] = std::string(Word("ギア表", language)) + ' ' + std::string(name);
    Json columns = Json::array();
    for (int c = 0; c < gear::TableColumns::ColumnCount; ++c) {
        Json column;
        column["title"] = gear::ColumnTitle(static_cast<Column>(c), setup.unit, language);
        column["tip"] = gear::ColumnTip(static_cast<Column>(c), language);
        columns.push_back(std::move(column));
    }
    shown["columns"] = std::move(columns);
    Json rows = Json::array();
    // OrderedRows returns indices into table.rows, sorted by the stored column, direction and
    // grouping. The stored column is cast to Column here.
    for (const std::size_t r : gear::OrderedRows(table, climb, static_cast<Column>(order.column),
                                                 order.descending, order.groupedByChainring)) {
        const gear::GearRow& row = table.rows[r];
        // The climb entries line up with the table rows by index. A row beyond the climb list gets
        // no cadence.
        const gear::GearCadence* cadence = r < climb.size() ? &climb[r] : nullptr;
        Json cells = Json::array();
        for (int c = 0; c < gear::TableColumns::ColumnCount; ++c)
            cells.push_back(
                gear::CellText(row, static_cast<Column>(c), cadence, separator, language));
        Json shownRow;
        // Its place in the ladder, by which the chart's dots name their gear.
        shownRow["place"] = r;
        shownRow["name"] = gear::GearName(row, language);
        shownRow["cells"] = std::move(cells);
        shownRow["cross"] = row.crossChained;
        shownRow["duplicate"] = row.nearDuplicate;
        rows.push_back(std::move(shownRow));
    }
    shown["rows"] = std::move(rows);
    shown["summary"] = gear::SummaryLine(table.summary, setup.unit, separator, language);
    return shown;
}

// Each tick becomes an {x, label} pair.
Json Ticks(const std::vector<gear::ChartTick>& ticks) {
    Json shown = Json::array();
    for (const gear::ChartTick& tick : ticks)
        shown.push_back({{"x", tick.x}, {"label", tick.label}});
    return shown;
}

// The speed axis title takes set-up A's unit and cadence, so both sides' dots share A's speed
// scale.
Json Chart(const gear::ChartGeometry& chart, const gear::Setup& a, Language language) {
    Json shown;
    shown["title"] = Word("ギアのグラフ", language);
    shown["description"] = Word("各ギアの位置。同じ内容はギア表にあります", language);
    shown["axisTitle"] = gear::ChartAxisTitle(chart.axis, language);
    shown["speedTitle"] = gear::ChartSpeedTitle(a.unit, a.cadenceRpm, language);
    Json axes = Json::array();
    // Each axis option's value is its name, found by the enum's value in kChartAxisNames. The enum
    // order must therefore match that array.
    for (const gear::ChartAxis axis : {gear::ChartAxis::GearInches, gear::ChartAxis::Development})
        axes.push_back(
            Option(kChartAxisNames[static_cast<std::size_t>(axis)],
                   std::string(axis == gear::ChartAxis::GearInches ? Word("ギアインチ", language)
                                                                   : Word("ギア展開", language))));
    shown["axisPicker"] =
        Picker("chartAxis", Word("グラフの横軸", language),
               kChartAxisNames[static_cast<std::size_t>(chart.axis)], std::move(axes));
    // The extra argument gives Word the context of these two short words.
    shown["legend"] = {{"cross", Word("クロス", "the chart's legend", language)},
                       {"duplicate", Word("重複", "the chart's legend", language)}};
    shown["ticks"] = Ticks(chart.ticks);
    shown["speedTicks"] = Ticks(chart.speedTicks);
    Json lanes = Json::array();
    for (const gear::ChartLane& lane : chart.lanes)
        lanes.push_back({{"y", lane.y}, {"label", lane.label}});
    shown["lanes"] = std::move(lanes);
    Json dots = Json::array();
    for (const gear::ChartDot& dot : chart.dots)
        dots.push_back({{"x", dot.x},
                        {"lane", dot.lane},
                        {"table", dot.setupIndex},
                        {"row", dot.row},
                        {"cross", dot.crossChained},
                        {"duplicate", dot.nearDuplicate},
                        {"name", gear::ChartDotName(dot, language)}});
    shown["dots"] = std::move(dots);
    Json joins = Json::array();
    // Each join is written as a two-element array, [from, to].
    for (const gear::ChartJoin& join : chart.joins) joins.push_back({join.from, join.to});
    shown["joins"] = std::move(joins);
    shown["targetX"] = chart.targetX ? Json(*chart.targetX) : Json();
    return shown;
}

}  // namespace

// Runs once per session, because the lists depend only on the separator and the language. Every
// option value except the cranks' and units' is an index into its catalogue.
PageLists ListsOf(char separator, Language language) {
    const std::string none(Word("(カタログから選ぶ)", language));
    const std::string dash = gear::RangeDash(language);
    PageLists lists;
    lists.cranksets = CatalogueOptions(
        gear::Cranksets(), [](const gear::Crankset& c) { return gear::EntryText(c); }, none);
    lists.cassettes = CatalogueOptions(
        gear::Cassettes(), [&dash](const gear::Cassette& c) { return gear::EntryText(c, dash); },
        none);
    lists.tyres = Json::array();
    const auto tyres = gear::Tyres();
    // The tyre list has no "none" option here, because TyrePicker adds its own first option on
    // each view.
    for (std::size_t i = 0; i < tyres.size(); ++i)
        lists.tyres.push_back(Option(i, TyreCaption(tyres[i], separator, language)));
    lists.cranks = Json::array();
    // The crank lengths run from the range's minimum up to its maximum, in steps of
    // kCrankStepTenthMm, both ends included if the step lands on the maximum.
    for (int tenths = gear::kCrankTenthMm.min; tenths <= gear::kCrankTenthMm.max;
         tenths += gear::kCrankStepTenthMm)
        lists.cranks.push_back(Option(tenths, DecimalText({tenths, 1}, separator)));
    lists.hubs = CatalogueOptions(
        gear::Hubs(),
        [separator, &dash](const gear::Hub& h) { return gear::EntryText(h, separator, dash); },
        std::string(Word("(なし)", language)));
    lists.units = Json::array();
    for (const gear::SpeedUnit unit : {gear::SpeedUnit::Kmh, gear::SpeedUnit::Mph})
        lists.units.push_back(
            Option(kUnitNames[unit == gear::SpeedUnit::Kmh ? 0 : 1], gear::UnitSymbol(unit)));
    return lists;
}

// Removes one byte at a time. When "(&" is followed by ")" three bytes later, all four bytes are
// skipped. A single "&" is dropped and the letter after it is kept, and "&&" keeps one "&".
// "Co&mpare" becomes "Compare", and a trailing "&" is dropped.
std::string PlainLabel(std::string_view label) {
    std::string plain;
    for (std::size_t i = 0; i < label.size(); ++i) {
        // "(&C)" after a Japanese word goes whole; "&" before a letter
        // alone; "&&" is an ampersand.
        if (label.substr(i).starts_with("(&") && i + 3 < label.size() && label[i + 3] == ')') {
            i += 3;
            continue;
        }
        if (label[i] == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') plain += '&', ++i;
            continue;
        }
        plain += label[i];
    }
    while (!plain.empty() && (plain.back() == ':' || plain.back() == ' ')) plain.pop_back();
    return plain;
}

std::string PageViewJson(const gear::State& state, Language language, const PageLists& lists,
                         const std::optional<std::string>& message) {
    // The view is computed once here, and every part below reads from it.
    const gear::View view = gear::ComputeView(state);
    const char separator = state.separator;
    Json answer;
    answer["language"] = language == Language::Japanese ? "ja" : "en";
    answer["words"] = Words(language);
    answer["message"] = message ? Json(*message) : Json();
    // When set-up A is not valid, the link is built from a default Setup. B joins the link only
    // while comparing and when B is valid.
    const gear::Setup& a = state.a.valid ? *state.a.valid : gear::Setup{};
    answer["fragment"] =
        gear::LinkOf(a, state.comparing && state.b.valid ? state.b.valid : std::nullopt);
    answer["comparing"] = state.comparing;
    answer["setups"] =
        Json::array({Form(state.a, view.formA, gear::Side::A, lists, separator, language),
                     Form(state.b, view.formB, gear::Side::B, lists, separator, language)});
    Json tables = Json::array();
    // Table A is written only when set-up A is valid. Table B is written when the view has one,
    // and it dereferences state.b.valid, so it relies on the view giving a B table only when B is
    // valid.
    if (state.a.valid)
        tables.push_back(Table(gear::Side::A, *state.a.valid, view.tableA, view.climb.gears,
                               state.order, separator, language));
    if (view.tableB)
        tables.push_back(Table(gear::Side::B, *state.b.valid, *view.tableB, {}, state.order,
                               separator, language));
    answer["order"] = {{"column", state.order.column},
                       {"descending", state.order.descending},
                       {"grouped", state.order.groupedByChainring}};
    answer["tables"] = std::move(tables);
    // The chart dereferences state.a.valid, so it relies on the view giving a chart only when
    // set-up A is valid.
    answer["chart"] = view.chart ? Chart(*view.chart, *state.a.valid, language) : Json();
    return answer.dump();
}

}  // namespace velra::web
