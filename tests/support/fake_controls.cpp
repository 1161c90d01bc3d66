/*
 * Keeps the main window's controls in memory for tests: each control's text, the number a tooth
 * field's text reads as, hints, visibility, radio states and the two lists' items and selections.
 * Every write goes through Record, which counts it and logs it if the log is kept. Once the form
 * is loaded, a write that changes a text runs that control's change handler. The user actions call
 * the click handler that EventsOf names, through a member pointer on handlers. The constructor
 * stores the start state before loaded_ is set, so that filling runs no handler.
 */
#include "tests/support/fake_controls.h"

#include "core/main_window/events.h"
#include "core/main_window/layout.h"
#include "core/main_window/presets.h"
#include "core/main_window/spin_rules.h"

namespace velra::test {

namespace {

// Tooth fields come first in Control, up to rse9, so every control at or before it counts as a
// spin.
bool IsSpin(Control c) { return c <= Control::rse9; }

// Each control's stored row, found once rather than for every form that a
// fuzz input builds.
const std::array<const ControlLayout*, kControlCount>& StoredRows() {
    // Built on the first call and kept for the rest of the process as a function-local static.
    static const auto rows = [] {
        std::array<const ControlLayout*, kControlCount> found{};
        for (std::size_t i = 0; i < found.size(); ++i)
            found[i] = &LayoutOf(static_cast<Control>(i));
        return found;
    }();
    return rows;
}

}  // namespace

std::string Name(Control c) { return std::string(ControlName(c)); }

FakeForm::FakeForm() {
    for (std::size_t i = 0; i < StoredRows().size(); ++i) {
        Store(static_cast<Control>(i), std::string(StoredRows()[i]->text));
        checked_[i] = StoredRows()[i]->checked;
    }
    visible_.fill(true);
    // List slot 0 is fexa and starts with the triple texts; slot 1 is rexa and starts with the
    // nine-speed texts.
    for (const Preset& row : kTriplePresets.rows) items_[0].emplace_back(row.text);
    for (const Preset& row : kCassette9Presets.rows) items_[1].emplace_back(row.text);
    // Only from here on do changing writes run change handlers, so the separator change and
    // FormCreate behave as they would in the running window.
    loaded_ = true;
    handlers.DecimalSeparatorChange('.');
    handlers.FormCreate();
}

std::int32_t FakeForm::value(Control spin) {
    // Appended rather than "?" + name: GCC 12 sees a false overlap in that at -O3.
    if (keepLog) log.push_back(std::string("?").append(ControlName(spin)));
    if (const auto v = values_[Index(spin)]) return *v;
    // A text that is no number is repaired to the lower bound, which is a change.
    setText(spin, std::to_string(kMinTeeth));
    return kMinTeeth;
}

void FakeForm::setValue(Control spin, std::int32_t v) {
    setText(spin, std::to_string(CheckValue(v, kMinTeeth, kMaxTeeth)));
}

// Only spin fields, Edit1 and Edit2 skip a write equal to their current text; any other control is
// stored and logged again even when unchanged.
void FakeForm::setText(Control c, const std::string& t) {
    const std::string& current = texts_[Index(c)];
    const bool hasChangeEvent = IsSpin(c) || c == Control::Edit1 || c == Control::Edit2;
    if (hasChangeEvent && current == t) return;
    Store(c, t);
    Record([&] { return Name(c) + "=" + t; });
    if (loaded_ && EventsOf(c).change != nullptr) RunChange(c);
}

void FakeForm::Store(Control c, const std::string& t) {
    texts_[Index(c)] = t;
    if (IsSpin(c)) values_[Index(c)] = ParseSpinText(t);
}

// An index outside the items, such as 9 in a seven-item list, is stored and logged as -1.
void FakeForm::setItemIndex(Control list, int index) {
    const auto size = static_cast<int>(items_[ListSlot(list)].size());
    itemIndex_[ListSlot(list)] = index >= 0 && index < size ? index : -1;
    Record([&] { return Name(list) + ".index=" + std::to_string(itemIndex_[ListSlot(list)]); });
}

void FakeForm::setVisible(Control c, bool visible) {
    visible_[Index(c)] = visible;
    Record([&] { return "visible:" + Name(c) + (visible ? "=1" : "=0"); });
}

void FakeForm::addItem(Control list, const std::string& t) {
    items_[ListSlot(list)].push_back(t);
    Record([&] { return Name(list) + "+" + t; });
}

void FakeForm::clearItems(Control list) {
    Record([&] { return Name(list) + ".clear"; });
    items_[ListSlot(list)].clear();
    itemIndex_[ListSlot(list)] = -1;
}

int FakeForm::showWarning(const std::string& message) {
    ++warnings;
    Record([&] { return "warning:" + message; });
    return answerWarning(message);
}

// RadioButton1 and 2 form the front group and 3 to 5 the rear group; the other radios of the group
// are unchecked before the handler runs.
void FakeForm::ClickRadio(Control radio) {
    if (checked_[Index(radio)]) return;
    const bool front = radio <= Control::RadioButton2;
    const Control first = front ? Control::RadioButton1 : Control::RadioButton3;
    const Control last = front ? Control::RadioButton2 : Control::RadioButton5;
    for (auto r = Index(first); r <= Index(last); ++r) checked_[r] = false;
    checked_[Index(radio)] = true;
    (handlers.*EventsOf(radio).click)();
}

void FakeForm::PickItem(Control list, int index) {
    setItemIndex(list, index);
    (handlers.*EventsOf(list).click)();
}

void FakeForm::ClickCell(int n) { (handlers.*EventsOf(Cell(n)).click)(); }

// value() may first repair an unreadable text. At a bound the clamped text equals the current one,
// so nothing is written and no handler runs.
void FakeForm::StepUp(Control spin) { setValue(spin, value(spin) + 1); }

void FakeForm::StepDown(Control spin) { setValue(spin, value(spin) - 1); }

void FakeForm::TypeText(Control edit, const std::string& t) { setText(edit, t); }

// The entry is logged before the handler runs, so the handler's own writes follow it in the log.
void FakeForm::RunChange(Control c) {
    Record([&] { return Name(c) + "Change"; });
    (handlers.*EventsOf(c).change)();
}

}  // namespace velra::test
