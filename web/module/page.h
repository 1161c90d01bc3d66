#pragma once
// The web page's session: the gear tool's one state, the rider's actions on
// it as the page sends them (JSON), and everything the page shows as one
// JSON answer, every text already in the page's language and numbers with
// its decimal mark. The page renders the answer and computes nothing.
//
// Every answer is a view; a request the session cannot read changes
// nothing and says so in the view's message, so nothing but a value ever
// crosses to the page.
#include "core/gear/state/state.h"
#include "core/gear/texts/language.h"
#include "web/module/page_view.h"

#include <optional>
#include <string>
#include <string_view>

namespace velra::web {

class PageSession {
public:
    // {"language": "ja"|"en", "separator": "."|",", "fragment": "v1;..."}:
    // a new state in that language and with that mark, opened from the
    // link's fragment when it holds one. A fragment that is no link opens
    // the starting set-ups, and the view says why.
    std::string Start(std::string_view request);
    // One rider action ({"type": "editSetupText", ...}; docs/web.md).
    std::string Act(std::string_view request);
    // The set-ups as a set-up file, {"text": "..."}; or {"refused": "why"}
    // while a field holds no valid value.
    std::string Save() const;

private:
    std::string Answer();

    gear::State state_ = gear::InitialState('.');
    gear::Language language_ = gear::Language::Japanese;
    PageLists lists_ = ListsOf(state_.separator, language_);
    // Said once, with the next view.
    std::optional<std::string> message_;
};

}  // namespace velra::web
