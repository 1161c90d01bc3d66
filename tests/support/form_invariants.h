#pragma once
// What holds in the main window after every finished user action. Shared by
// the property test and the action fuzzer, so it reports the broken invariant
// instead of asserting: each caller fails in its own way.
#include "core/main_window/presets.h"
#include "tests/support/fake_controls.h"

#include <string>

namespace velra::test {

// The preset tables of the modes now selected.
const PresetTable& FrontTable(FakeForm& form);
const PresetTable& RearTable(FakeForm& form);

// The first row of `table` equal to the shown counts, worked out without the
// matcher, or -1.
int FirstMatch(FakeForm& form, const PresetTable& table);

// A description of the first invariant that does not hold, or the empty text.
// Checks: every tooth count is within its bounds and every cell holds the
// ratio text of its two fields; the visible set is the one of the two modes;
// each list holds its mode's table, and its selection equals the remembered
// position and, when not -1, the first row equal to the shown counts; a
// circumference that does not start with "0" is the last accepted one.
std::string InvariantViolation(FakeForm& form);

}  // namespace velra::test
