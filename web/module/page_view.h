#pragma once
// Everything the page shows for a state, as the JSON the page renders
// (docs/web.md): the words of its frame, each set-up form with its texts,
// lists and problems, the gear tables and their summaries, the link of the
// set-ups, and a message said once.
#include "core/gear/state/state.h"
#include "core/gear/texts/language.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace velra::web {

// The catalogue lists of a form, in a language and with a decimal mark:
// the same in every view of a session, so written once for it (a list's
// labels take long to write, the cassettes' most).
struct PageLists {
    nlohmann::ordered_json cranksets, cassettes, tyres, cranks, hubs, units;
};
PageLists ListsOf(char separator, gear::Language language);

std::string PageViewJson(const gear::State& state, gear::Language language, const PageLists& lists,
                         const std::optional<std::string>& message);

// A word of the window without its keyboard mnemonic and closing colon,
// as a page labels a control: "チェーンリング(&C) (T):" is "チェーンリング (T)",
// "Co&mpare" "Compare".
std::string PlainLabel(std::string_view label);

}  // namespace velra::web
