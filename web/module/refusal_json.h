#pragma once
// A set-up file refused, as the page's module answers it: the problem's
// kind, the field it is about, the value refused and the range it must be in,
// for the page to word in its language as the window words it.
//
//   {"refused": {"kind": "invalidSetup", "field": "A.chainrings[1]",
//                "value": "90", "reason": "outOfRange", "range": [10, 80]}}
//
// "field" is empty for the whole document. "value", "byte" (counted from 1),
// "limit", "reason", "range" and "retiredClass" are given when the problem
// has them; "range" is in the unit the file's key names.
#include "core/gear/file/setup_file.h"

#include <string>

namespace velra::web {

std::string RefusalJson(const gear::SetupFileProblem& problem);

}  // namespace velra::web
