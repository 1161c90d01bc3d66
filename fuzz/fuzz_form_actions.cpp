// The main window's logic driven by a sequence of user actions: preset picks,
// mode switches, arrow steps on the tooth counts, keys typed into the two
// edits, cell clicks and answers to the warning box. After every action the
// window's invariants must hold, and each action must have had its own
// effect: a pick ends on the picked row, a switch restores the remembered
// position, a step re-matches the presets, a circumference starting with "0"
// is refused, a click writes the readouts as the cadence rules say.
//
// Input: one byte chooses the action, the bytes after it its details; a
// missing byte reads as 0.
#include "core/common/failures.h"
#include "core/common/number_text.h"
#include "core/main_window/numbers.h"
#include "fuzz/fail.h"
#include "tests/support/fake_controls.h"
#include "tests/support/form_invariants.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using enum velra::Control;
using velra::Control;
using velra::fuzz::Fail;
using velra::fuzz::Shown;
using velra::test::FakeForm;
using velra::test::FirstMatch;
using velra::test::Name;

constexpr char kBackspace = 8;
constexpr std::size_t kEdit1MaxLength = 4;
constexpr std::size_t kEdit2MaxLength = 3;

std::size_t MaxLength(Control edit) { return edit == Edit1 ? kEdit1MaxLength : kEdit2MaxLength; }

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    int below(std::size_t n) { return static_cast<int>(next() % n); }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct Session {
    FakeForm form;
    // How the warning box is closed from now on: 1 for OK, 2 for the close box.
    int answer = 1;
};

// What the form did, counted as it happens: a long input makes a log too
// costly to keep, let alone to scan.
std::size_t Warnings(const FakeForm& form) { return form.warnings; }
std::size_t Effects(const FakeForm& form) { return form.effects; }

std::array<std::int32_t, 5> Remembered(const FakeForm& form) {
    const velra::Form1Handlers& h = form.handlers;
    return {h.TripleIndex, h.DoubleIndex, h.Cassette9Index, h.Cassette8Index, h.Cassette7Index};
}

// A pick ends with the list on the picked row and the mode's fields holding it.
void Pick(Session& s, Control list, int index) {
    s.form.PickItem(list, index);
    const velra::PresetTable& table =
        list == fexa ? velra::test::FrontTable(s.form) : velra::test::RearTable(s.form);
    if (s.form.itemIndex(list) != index || FirstMatch(s.form, table) != index)
        Fail("picking row " + std::to_string(index) + " of " + Name(list) + " ended on " +
             std::to_string(s.form.itemIndex(list)));
}

// Every remembered position survives a switch: the restored preset's cascade
// matches the same row again, and the other modes' positions are not written.
void Switch(Session& s, Control radio) {
    const bool alreadyOn = s.form.checked(radio);
    const std::size_t logged = Effects(s.form);
    const auto before = Remembered(s.form);
    s.form.ClickRadio(radio);
    if (alreadyOn && Effects(s.form) != logged)
        Fail("clicking the checked " + Name(radio) + " ran something");
    if (Remembered(s.form) != before)
        Fail("switching to " + Name(radio) + " changed a remembered position");
}

// A step that changes a count re-matches its group's list; one at a bound
// changes nothing at all.
void Step(Session& s, Control spin, bool up) {
    const std::int32_t before = s.form.value(spin);
    const std::size_t logged = Effects(s.form);
    up ? s.form.StepUp(spin) : s.form.StepDown(spin);
    const std::int32_t after = s.form.value(spin);
    if (after != std::clamp(before + (up ? 1 : -1), velra::kMinTeeth, velra::kMaxTeeth))
        Fail(Name(spin) + " stepped to " + std::to_string(after));
    if (after == before) {
        if (Effects(s.form) != logged)
            Fail("a step at the bound of " + Name(spin) + " ran something");
        return;
    }
    const bool front = spin <= fse3;
    const Control list = front ? fexa : rexa;
    const velra::PresetTable& table =
        front ? velra::test::FrontTable(s.form) : velra::test::RearTable(s.form);
    if (s.form.itemIndex(list) != FirstMatch(s.form, table))
        Fail("after a step of " + Name(spin) + ", " + Name(list) + " selects " +
             std::to_string(s.form.itemIndex(list)));
}

// A new text of an edit as the user makes it. Edit1 refuses a text starting
// with "0" with a warning: on OK the last accepted text comes back, on the
// close box the refused text stays; any other text is accepted.
void Change(Session& s, Control edit, const std::string& text) {
    const std::string shown = s.form.text(edit);
    const std::string accepted = s.form.handlers.LastCircumferenceText;
    const std::size_t warnings = Warnings(s.form);
    s.form.TypeText(edit, text);
    const bool changed = text != shown;
    const bool refused = changed && edit == Edit1 && text.starts_with('0');
    if (Warnings(s.form) != warnings + (refused ? 1 : 0))
        Fail("wrong number of warnings for " + Shown(text));
    const std::string expected = refused && s.answer == 1 ? accepted : text;
    if (s.form.text(edit) != expected)
        Fail(Name(edit) + " shows " + Shown(s.form.text(edit)) + " after " + Shown(text));
    if (edit == Edit1 && refused && s.form.handlers.LastCircumferenceText != accepted)
        Fail("a refused circumference changed the last accepted one");
}

// A typed character: the key filter first, then the edit inserts it at the
// caret unless it is full, or deletes before the caret for backspace.
void TypeKey(Session& s, Control edit, char key, std::size_t caretByte) {
    s.form.handlers.Edit1KeyPress(key);
    if (key == 0) return;
    std::string text = s.form.text(edit);
    const std::size_t caret = caretByte % (text.size() + 1);
    if (key == kBackspace) {
        if (caret == 0) return;
        text.erase(caret - 1, 1);
    } else {
        if (text.size() >= MaxLength(edit)) return;
        text.insert(caret, 1, key);
    }
    Change(s, edit, text);
}

// The Delete key never reaches the key filter; it removes the byte after the caret.
void DeleteKey(Session& s, Control edit, std::size_t caretByte) {
    std::string text = s.form.text(edit);
    const std::size_t caret = caretByte % (text.size() + 1);
    if (caret == text.size()) return;
    text.erase(caret, 1);
    Change(s, edit, text);
}

struct Readouts {
    std::string rpm, hint, ratio, combination;
    bool operator==(const Readouts&) const = default;
};

Readouts Read(FakeForm& form) {
    return {form.text(rpm), form.hint(rpm), form.text(Label5), form.text(Label6)};
}

bool IsNumeral(const std::string& t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The cadence text: digits, ".", one digit, and no more than 0.1 below the
// quotient worked out here (the quotient's 15-digit text may round up to a
// whole number, so it may lie a hair above it).
void CheckCadence(const std::string& shown, const std::string& circumference,
                  const std::string& speed, const std::string& ratio) {
    const std::size_t point = shown.find('.');
    if (point == std::string::npos || point == 0 || point + 2 != shown.size() ||
        !IsNumeral(shown.substr(0, point) + shown.substr(point + 1)))
        Fail("cadence text " + Shown(shown) + " is not digits, a point and one digit");
    const long double quotient =
        std::strtold(speed.c_str(), nullptr) / 60 * 1000000 /
        (std::strtold(circumference.c_str(), nullptr) * std::strtold(ratio.c_str(), nullptr));
    const long double cadence = std::strtold(shown.c_str(), nullptr);
    const long double slack = quotient * 1e-12L;
    if (cadence > quotient + slack || cadence <= quotient - 0.1L - slack)
        Fail("cadence " + Shown(shown) + " for " + Shown(circumference) + " mm, " + Shown(speed) +
             " km/h, ratio " + Shown(ratio));
}

// An empty input: exactly one warning, no readout written, and on OK the
// focus in the first empty edit.
void CheckEmptyInputClick(Session& s, const Readouts& before, Control focusBefore,
                          std::size_t warnings, bool circumferenceEmpty) {
    if (Read(s.form) != before || Warnings(s.form) != warnings + 1)
        Fail("a click with an empty input did more than warn");
    const Control expected = s.answer != 1 ? focusBefore : circumferenceEmpty ? Edit1 : Edit2;
    if (s.form.focus() != expected)
        Fail("the focus is on " + Name(s.form.focus()) + " after the warning");
}

// A click as the window dispatches it: a velra::Exception goes to the error
// box and the next event follows.
void ClickCell(Session& s, int n) {
    const Readouts before = Read(s.form);
    const Control focusBefore = s.form.focus();
    const std::size_t warnings = Warnings(s.form);
    const std::string circumference = s.form.text(Edit1);
    const std::string speed = s.form.text(Edit2);
    const std::string ratio = s.form.text(velra::Cell(n));
    try {
        s.form.ClickCell(n);
    } catch (const velra::Exception& e) {
        // Every number is worked out before the first write.
        if (Read(s.form) != before)
            Fail(std::string("a failing click (") + e.what() + ") changed a readout");
        if (IsNumeral(circumference) && IsNumeral(speed) &&
            std::strtold(circumference.c_str(), nullptr) != 0)
            Fail(std::string("a click on numbers failed: ") + e.what());
        return;
    }
    const Readouts after = Read(s.form);
    if (circumference.empty() || speed.empty()) {
        CheckEmptyInputClick(s, before, focusBefore, warnings, circumference.empty());
    } else if (speed == "0") {
        if (after != Readouts{"0", before.hint, before.ratio, before.combination})
            Fail("a click at speed 0 did more than show 0");
    } else {
        if (!IsNumeral(circumference) || !IsNumeral(speed))
            Fail("a click computed with a text that is no number");
        CheckCadence(after.rpm, circumference, speed, ratio);
        const std::string combination =
            velra::IntegerText(s.form.value(velra::Fse(velra::CellColumn(n)))) + "-" +
            velra::IntegerText(s.form.value(velra::Rse(velra::CellSprocket(n))));
        if (after != Readouts{after.rpm, "rpm=" + after.rpm, ratio, combination})
            Fail("readouts " + Shown(after.hint) + ", " + Shown(after.ratio) + ", " +
                 Shown(after.combination) + " after a click on cell " + std::to_string(n));
    }
}

// What the key filter and the length limits leave in an edit: at most four or
// three of the digits and "d".
void CheckEdit(FakeForm& form, Control edit) {
    const std::string text = form.text(edit);
    const bool allowed = std::all_of(text.begin(), text.end(),
                                     [](char c) { return (c >= '0' && c <= '9') || c == 'd'; });
    if (text.size() > MaxLength(edit) || !allowed) Fail(Name(edit) + " holds " + Shown(text));
}

void Act(Session& s, Bytes& in) {
    switch (in.below(9)) {
        case 0:
            Pick(s, fexa, in.below(s.form.items(fexa).size()));
            break;
        case 1:
            Pick(s, rexa, in.below(s.form.items(rexa).size()));
            break;
        case 2:
            Switch(s, static_cast<Control>(static_cast<int>(RadioButton1) + in.below(5)));
            break;
        case 3:
            Step(s, static_cast<Control>(in.below(velra::kToothFieldCount)), true);
            break;
        case 4:
            Step(s, static_cast<Control>(in.below(velra::kToothFieldCount)), false);
            break;
        case 5: {
            const Control edit = in.next() & 1 ? Edit2 : Edit1;
            const auto key = static_cast<char>(in.next());
            TypeKey(s, edit, key, in.next());
            break;
        }
        case 6: {
            const Control edit = in.next() & 1 ? Edit2 : Edit1;
            DeleteKey(s, edit, in.next());
            break;
        }
        case 7:
            ClickCell(s, in.below(velra::kCellCount) + 1);
            break;
        default: {
            s.answer = in.next() & 1 ? 2 : 1;
            s.form.answerWarning = [answer = s.answer](const std::string&) { return answer; };
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    Session s;
    s.form.keepLog = false;
    for (int action = 0; in.more(); ++action) {
        Act(s, in);
        const std::string violation = velra::test::InvariantViolation(s.form);
        if (!violation.empty()) Fail("after action " + std::to_string(action) + ": " + violation);
        CheckEdit(s.form, Edit1);
        CheckEdit(s.form, Edit2);
    }
    return 0;
}
