/*
 * Finds the first broken window invariant of a FakeForm and describes it, or returns an empty
 * string when all hold. InvariantViolation runs four checks in turn. Each cell must show the ratio
 * text of its chainring and sprocket counts, and visibility must follow the radios. Each list must
 * hold the active table's texts, with a selection that equals the remembered index and the first
 * matching row. Edit1 must show the last accepted circumference text. The checks read counts
 * through value(), which logs each read while the form keeps its log.
 */
#include "tests/support/form_invariants.h"

#include "core/common/decimal_separator.h"
#include "core/common/number_text.h"
#include "core/common/text.h"
#include "core/main_window/numbers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>

namespace velra::test {

namespace {

using enum Control;

std::int32_t FrontRemembered(FakeForm& f) {
    return f.checked(RadioButton1) ? f.handlers.TripleIndex : f.handlers.DoubleIndex;
}

std::int32_t RearRemembered(FakeForm& f) {
    if (f.checked(RadioButton3)) return f.handlers.Cassette9Index;
    return f.checked(RadioButton4) ? f.handlers.Cassette8Index : f.handlers.Cassette7Index;
}

// The ratio text of every pair of tooth counts in range under the current
// decimal separator, worked out again only when the separator changes: the
// checks run after every action of a fuzz input, and writing 27 quotients
// with 15 digits each time was most of their cost.
const std::string& ExpectedRatioText(std::int32_t chainring, std::int32_t sprocket) {
    // Indexed directly by tooth count. Only entries from kMinTeeth to kMaxTeeth are filled, so
    // callers check InRange first. The returned reference stays valid until a separator change
    // rewrites the table.
    static std::array<std::array<std::string, kMaxTeeth + 1>, kMaxTeeth + 1> texts;
    static char separator = 0;
    if (separator != DecimalSeparator()) {
        separator = DecimalSeparator();
        for (std::int32_t c = kMinTeeth; c <= kMaxTeeth; ++c)
            for (std::int32_t s = kMinTeeth; s <= kMaxTeeth; ++s)
                texts[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)] = RatioText(c, s);
    }
    return texts[static_cast<std::size_t>(chainring)][static_cast<std::size_t>(sprocket)];
}

bool InRange(std::int32_t teeth) { return teeth >= kMinTeeth && teeth <= kMaxTeeth; }

std::string CellViolation(FakeForm& f) {
    // Each field read once, not once for each of its cells.
    std::array<std::int32_t, 4> chainrings{};
    // Slot 0 of both arrays stays unused, so fields index them from 1.
    std::array<std::int32_t, kSprocketCount + 1> sprockets{};
    for (int c = 1; c <= 3; ++c) chainrings[static_cast<std::size_t>(c)] = f.value(Fse(c));
    for (int j = 1; j <= kSprocketCount; ++j)
        sprockets[static_cast<std::size_t>(j)] = f.value(Rse(j));
    for (int n = 1; n <= kCellCount; ++n) {
        const int column = (n - 1) / kSprocketCount + 1;
        // Cells run kSprocketCount to a column, with the sprocket counting down: the first cell of
        // a column uses the highest Rse field, and the last uses rse1.
        const int sprocket = kSprocketCount + 1 - ((n - 1) % kSprocketCount + 1);
        const std::int32_t front = chainrings[static_cast<std::size_t>(column)];
        const std::int32_t rear = sprockets[static_cast<std::size_t>(sprocket)];
        // This is reported before the lookup, which would read outside the filled table for a
        // count out of range.
        if (!InRange(front) || !InRange(rear))
            return Name(Cell(n)) + " belongs to a count out of range: " + std::to_string(front) +
                   "/" + std::to_string(rear);
        const std::string& expected = ExpectedRatioText(front, rear);
        if (f.shownText(Cell(n)) != expected)
            return Name(Cell(n)) + " shows \"" + f.shownText(Cell(n)) + "\", not \"" + expected +
                   "\"";
    }
    return {};
}

std::string VisibilityViolation(FakeForm& f) {
    const bool triple = f.checked(RadioButton1);
    const bool row1 = f.checked(RadioButton3);
    const bool row2 = row1 || f.checked(RadioButton4);
    // fse3 shows only with three chainrings, rse9 only with nine sprockets, and rse8 with nine or
    // eight.
    for (auto [field, expected] :
         {std::pair{fse3, triple}, std::pair{rse9, row1}, std::pair{rse8, row2}}) {
        if (f.visible(field) != expected)
            return Name(field) + (expected ? " is hidden" : " is shown");
    }
    for (int n = 1; n <= kCellCount; ++n) {
        const int column = (n - 1) / kSprocketCount + 1;
        const int row = (n - 1) % kSprocketCount + 1;
        // A cell shows only when both its chainring field and its sprocket field show.
        const bool expected = (column != 3 || triple) && (row != 1 || row1) && (row != 2 || row2);
        if (f.visible(Cell(n)) != expected)
            return Name(Cell(n)) + (expected ? " is hidden" : " is shown");
    }
    return {};
}

std::string ListViolation(FakeForm& f) {
    for (auto [list, table, remembered] : {std::tuple{fexa, &FrontTable(f), FrontRemembered(f)},
                                           std::tuple{rexa, &RearTable(f), RearRemembered(f)}}) {
        const std::vector<std::string>& items = f.items(list);
        if (items.size() != table->rows.size())
            return Name(list) + " holds " + std::to_string(items.size()) + " items, not " +
                   std::to_string(table->rows.size());
        for (std::size_t r = 0; r < items.size(); ++r) {
            if (items[r] != table->rows[r].text)
                return Name(list) + " item " + std::to_string(r) + " is " + items[r];
        }
        const int selected = f.itemIndex(list);
        if (selected != remembered)
            return Name(list) + " selects " + std::to_string(selected) + " but remembers " +
                   std::to_string(remembered);
        // A selection other than -1 must name the first row that the counts match.
        if (selected != -1 && selected != FirstMatch(f, *table))
            return Name(list) + " selects " + std::to_string(selected) + " but the counts match " +
                   std::to_string(FirstMatch(f, *table));
    }
    return {};
}

std::string CircumferenceViolation(FakeForm& f) {
    const std::string shown = f.text(Edit1);
    // A text whose SubText(shown, 1, 1) equals "0" is exempt; any other text must equal the
    // handlers' LastCircumferenceText exactly.
    if (TextEquals(SubText(shown, 1, 1), "0")) return {};
    if (shown != f.handlers.LastCircumferenceText)
        return "Edit1 shows \"" + shown + "\" but the last accepted text is \"" +
               f.handlers.LastCircumferenceText + "\"";
    return {};
}

}  // namespace

const PresetTable& FrontTable(FakeForm& f) {
    return f.checked(RadioButton1) ? kTriplePresets : kDoublePresets;
}

const PresetTable& RearTable(FakeForm& f) {
    if (f.checked(RadioButton3)) return kCassette9Presets;
    return f.checked(RadioButton4) ? kCassette8Presets : kCassette7Presets;
}

// Reads each of the table's fields once (there may be at most kSprocketCount of them) and compares
// them with each row's teeth in order. Returns the first equal row, or -1 when none matches.
int FirstMatch(FakeForm& f, const PresetTable& table) {
    // Each field read once, not once for each row.
    std::array<std::int32_t, kSprocketCount> shown{};
    const std::size_t count = table.fields.size();
    for (std::size_t i = 0; i < count; ++i) shown[i] = f.value(table.fields[i]);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& teeth = table.rows[r].teeth;
        if (std::equal(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(count),
                       teeth.begin()))
            return static_cast<int>(r);
    }
    return -1;
}

std::string InvariantViolation(FakeForm& form) {
    // The order decides which message is given when several checks fail: cells first, then
    // visibility, lists and Edit1.
    for (auto check : {CellViolation, VisibilityViolation, ListViolation, CircumferenceViolation}) {
        std::string violation = check(form);
        if (!violation.empty()) return violation;
    }
    return {};
}

}  // namespace velra::test
