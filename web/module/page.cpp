/*
 * Runs the web page's session. Each request is read as strict JSON within kRequestLimits, and
 * Start, Act and Save work on one gear state. Start and Act answer through Answer with the whole
 * view, after the request has changed the state or left a message. A message waits in message_
 * only until Answer puts it into the next view and clears it.
 */
#include "web/module/page.h"

#include "core/gear/file/strict_json.h"
#include "core/gear/state/actions.h"
#include "core/gear/state/link.h"
#include "core/gear/state/persist.h"
#include "core/gear/texts/words.h"
#include "core/gear/wording/problems.h"
#include "web/module/page_requests.h"
#include "web/module/page_view.h"

#include <nlohmann/json.hpp>

namespace velra::web {

namespace {

// A request is a few hundred bytes; a set-up file in "openFile" is at most
// kSetupFileMaxBytes, which its own reader checks, written as a JSON string
// of up to six bytes a byte.
constexpr gear::JsonLimits kRequestLimits{.maxBytes = 8 * gear::kSetupFileMaxBytes, .maxDepth = 4};

std::optional<nlohmann::json> Parsed(std::string_view request) {
    auto read = gear::ReadStrictJson(request, kRequestLimits);
    // Whatever ReadStrictJson gives instead of a value becomes nullopt, so callers see one kind of
    // unreadable request.
    if (auto* value = std::get_if<nlohmann::json>(&read)) return std::move(*value);
    return std::nullopt;
}

// A missing key and a member that is not a string both give nullopt, so a wrongly typed member
// falls back like an absent one.
std::optional<std::string> StringOf(const nlohmann::json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get_ref<const std::string&>();
}

std::string Unread(gear::Language language) {
    return std::string(gear::Word("ページからの操作を読めません（変更はありません）", language));
}

}  // namespace

std::string PageSession::Start(std::string_view request) {
    const auto read = Parsed(request);
    const auto language = read ? StringOf(*read, "language") : std::nullopt;
    // Only "ja" picks Japanese. Anything else, an unreadable request included, gives English, even
    // though the member starts out Japanese.
    language_ = language == "ja" ? gear::Language::Japanese : gear::Language::English;
    const auto separator = read ? StringOf(*read, "separator") : std::nullopt;
    state_ = gear::InitialState(separator == "," ? ',' : '.');
    // lists_ depends on both the separator and the language, so it is rebuilt only after both are
    // set.
    lists_ = ListsOf(state_.separator, language_);
    message_.reset();
    // An unreadable request still gets a fresh state; only the added message tells it apart from a
    // start without a fragment.
    if (!read) {
        message_ = Unread(language_);
        return Answer();
    }
    const auto fragment = StringOf(*read, "fragment").value_or("");
    if (fragment.empty()) return Answer();
    auto link = gear::ReadLink(fragment);
    if (auto* problem = std::get_if<gear::LinkProblem>(&link))
        message_ = gear::LinkProblemText(*problem, state_.separator, language_);
    else
        state_ = gear::Apply(state_, gear::OpenDocument{std::get<gear::SetupDocument>(std::move(link))});
    return Answer();
}

std::string PageSession::Act(std::string_view request) {
    const auto read = Parsed(request);
    const Request action = read ? RequestOf(*read) : Request(Unreadable{});
    if (const auto* rider = std::get_if<gear::Action>(&action)) {
        state_ = gear::Apply(state_, *rider);
    } else if (const auto* refused = std::get_if<gear::SetupFileProblem>(&action)) {
        // The file's name comes from the request's "name" member, or is empty when that is
        // missing, and the problem's wording uses the session's decimal mark.
        const std::string name = read ? StringOf(*read, "name").value_or("") : "";
        message_ = gear::Format(gear::Word("%1 は読み込めません。\n%2", language_),
                                {name, gear::SetupFileProblemText(*refused, state_.separator, language_)});
    } else {
        message_ = Unread(language_);
    }
    return Answer();
}

// Save changes nothing and leaves any pending message for the next view; DocumentOf gives no
// document while a field holds no valid value.
std::string PageSession::Save() const {
    nlohmann::ordered_json answer;
    if (const auto document = gear::DocumentOf(state_))
        answer["text"] = gear::WriteSetupFile(*document);
    else
        answer["refused"] = gear::Word("入力に誤りがあるため保存できません", language_);
    return answer.dump();
}

std::string PageSession::Answer() {
    std::string view = PageViewJson(state_, language_, lists_, message_);
    // Clearing after the view is built puts each message into exactly one answer.
    message_.reset();
    return view;
}

}  // namespace velra::web
