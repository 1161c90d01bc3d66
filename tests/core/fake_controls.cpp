/*
 * Simulates the gear window's controls in memory for tests: texts, visibility, radio checks, list
 * items and selected indexes. Each read and write is appended to log, and writes fire the window's
 * handlers the way real controls would, so tests can check both state and the order of events. The
 * constructor seeds the stored state and sets loaded_ before calling DecimalSeparatorChange and
 * then FormCreate, so text changes made by those handlers already trigger change events.
 */
#include "tests/core/fake_controls.h"

#include "core/presets.h"
#include "core/spin_rules.h"

namespace velra::test {

namespace {

// The stored state of the window: fse1..fse3, rse1..rse9 and the cell
// captions of the layout.
constexpr std::array<int, 12> kStoredTeeth{52, 42, 30, 21, 19, 17, 16, 15, 14, 13, 12, 11};
constexpr std::array<const char*, 27> kStoredCaptions{
    "4.72", "4.33", "4",    "3.71", "3.46", "3.25", "3.05", "2.73", "2.47",
    "3.81", "3.5",  "3.23", "3",    "2.8",  "2.62", "2.47", "2.21", "2",
    "2.72", "2.5",  "2.30", "2.14", "2",    "1.87", "1.76", "1.57", "1.42"};

// Relies on the enum order: every control up to rse9 counts as a spin.
bool IsSpin(Control c) { return c <= Control::rse9; }

}  // namespace

std::string Name(Control c) { return std::string(ControlName(c)); }

// The first twelve text slots take the stored teeth in enum order fse1..fse3, rse1..rse9; cells 1
// to 27 take the captions in order.
FakeForm::FakeForm() {
    for (std::size_t i = 0; i < kStoredTeeth.size(); ++i)
        texts_[i] = std::to_string(kStoredTeeth[i]);
    for (int n = 1; n <= 27; ++n)
        texts_[Index(Cell(n))] = kStoredCaptions[static_cast<std::size_t>(n - 1)];
    texts_[Index(Control::Edit1)] = "2090";
    texts_[Index(Control::Edit2)] = "30";
    visible_.fill(true);
    checked_[Index(Control::RadioButton1)] = true;
    checked_[Index(Control::RadioButton3)] = true;
    for (const Preset& row : kTriplePresets.rows) items_[0].emplace_back(row.text);
    for (const Preset& row : kCassette9Presets.rows) items_[1].emplace_back(row.text);
    loaded_ = true;
    handlers.DecimalSeparatorChange('.');
    handlers.FormCreate();
}

std::int32_t FakeForm::value(Control spin) {
    // Appended rather than "?" + name: GCC 12 sees a false overlap in that at -O3.
    log.push_back(std::string("?").append(ControlName(spin)));
    // Logs the read as "?" plus the name before parsing, so reads show up in the event order.
    if (auto v = ParseSpinText(texts_[Index(spin)])) return *v;
    // A text that is no number is repaired to the lower bound, which is a change.
    setText(spin, "1");
    return 1;
}

void FakeForm::setValue(Control spin, std::int32_t v) {
    // Writes the text of the value after CheckValue with bounds 1 and 60.
    setText(spin, std::to_string(CheckValue(v, 1, 60)));
}

void FakeForm::setText(Control c, const std::string& t) {
    std::string& current = texts_[Index(c)];
    const bool hasChangeEvent = IsSpin(c) || c == Control::Edit1 || c == Control::Edit2;
    // Controls with a change event ignore an unchanged text: no log line and no handler, so only
    // real edits fire; other controls log every write.
    if (hasChangeEvent && current == t) return;
    current = t;
    log.push_back(Name(c) + "=" + t);
    // Edit2 skips equal texts but never runs a change handler here.
    if (loaded_ && (IsSpin(c) || c == Control::Edit1)) RunChange(c);
}

void FakeForm::setItemIndex(Control list, int index) {
    const auto size = static_cast<int>(items_[ListSlot(list)].size());
    // An index outside the list is stored and logged as -1, e.g. 5 on a three-item list.
    itemIndex_[ListSlot(list)] = index >= 0 && index < size ? index : -1;
    log.push_back(Name(list) + ".index=" + std::to_string(itemIndex_[ListSlot(list)]));
}

void FakeForm::setVisible(Control c, bool visible) {
    visible_[Index(c)] = visible;
    log.push_back("visible:" + Name(c) + (visible ? "=1" : "=0"));
}

void FakeForm::addItem(Control list, const std::string& t) {
    items_[ListSlot(list)].push_back(t);
    log.push_back(Name(list) + "+" + t);
}

void FakeForm::clearItems(Control list) {
    log.push_back(Name(list) + ".clear");
    items_[ListSlot(list)].clear();
    itemIndex_[ListSlot(list)] = -1;
}

int FakeForm::showWarning(const std::string& message) {
    log.push_back("warning:" + message);
    return answerWarning(message);
}

// Clicking a checked button does nothing; otherwise its group, 1–2 or 3–5 by enum order, is
// cleared before the handler runs.
void FakeForm::ClickRadio(Control radio) {
    if (checked_[Index(radio)]) return;
    const bool front = radio <= Control::RadioButton2;
    const Control first = front ? Control::RadioButton1 : Control::RadioButton3;
    const Control last = front ? Control::RadioButton2 : Control::RadioButton5;
    for (auto r = Index(first); r <= Index(last); ++r) checked_[r] = false;
    checked_[Index(radio)] = true;
    switch (radio) {
        case Control::RadioButton1:
            handlers.RadioButton1Click();
            break;
        case Control::RadioButton2:
            handlers.RadioButton2Click();
            break;
        case Control::RadioButton3:
            handlers.RadioButton3Click();
            break;
        case Control::RadioButton4:
            handlers.RadioButton4Click();
            break;
        default:
            handlers.RadioButton5Click();
            break;
    }
}

// Every list other than fexa runs the rexa handler.
void FakeForm::PickItem(Control list, int index) {
    setItemIndex(list, index);
    if (list == Control::fexa) {
        handlers.fexaClick();
    } else {
        handlers.rexaClick();
    }
}

// Reads through value, so a step logs a read and may first repair the text to "1".
void FakeForm::StepUp(Control spin) { setValue(spin, value(spin) + 1); }

void FakeForm::StepDown(Control spin) { setValue(spin, value(spin) - 1); }

void FakeForm::TypeText(Control edit, const std::string& t) { setText(edit, t); }

void FakeForm::RunChange(Control c) {
    log.push_back(Name(c) + "Change");
    if (c == Control::Edit1) {
        handlers.Edit1Change();
    } else if (c <= Control::fse3) {
        // Handlers get a 1-based position from the enum offset, e.g. fse2 gives 2 and rse3 gives
        // 3.
        handlers.ChainringChange(static_cast<int>(c) - static_cast<int>(Control::fse1) + 1);
    } else {
        handlers.SprocketChange(static_cast<int>(c) - static_cast<int>(Control::rse1) + 1);
    }
}

}  // namespace velra::test
