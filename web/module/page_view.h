#pragma once
// Everything the page shows for a state, as the JSON the page renders
// (docs/web.md): the words of its frame, each set-up form with its texts,
// lists and problems, the gear tables and their summaries, the link of the
// set-ups, and a message said once.
#include "core/gear/state/state.h"
#include "core/gear/texts/language.h"

#include <optional>
#include <string>

namespace velra::web {

std::string PageViewJson(const gear::State& state, gear::Language language,
                         const std::optional<std::string>& message);

// A word of the window without its keyboard mnemonic and closing colon,
// as a page labels a control: "チェーンリング(&C) (T):" is "チェーンリング (T)",
// "Co&mpare" "Compare".
std::string PlainLabel(std::string_view label);

}  // namespace velra::web
