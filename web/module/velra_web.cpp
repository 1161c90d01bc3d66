// The web page's module: the core behind a C interface that JavaScript can
// call. Text crosses as UTF-8 in buffers of the module's own memory; every
// answer is JSON, a refusal included, so that nothing but a value ever comes
// back across.
#include "web/module/page.h"
#include "web/module/refusal_json.h"

#include "core/gear/file/setup_file.h"
#include "core/gear/file/table_json.h"
#include "core/gear/table/figures.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// An answer as the page reads it: its length in four bytes, least
// significant first, then its bytes. Null when memory has run out.
char* Answer(const std::string& text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    auto* buffer = static_cast<char*>(std::malloc(sizeof length + text.size()));
    if (buffer == nullptr) return nullptr;
    for (std::size_t i = 0; i < sizeof length; ++i)
        buffer[i] = static_cast<char>((length >> (8 * i)) & 0xFFu);
    std::memcpy(buffer + sizeof length, text.data(), text.size());
    return buffer;
}

// The page's one session: a page shows one gear tool.
velra::web::PageSession& Session() {
    static velra::web::PageSession session;
    return session;
}

std::string_view TextOf(const char* text, std::size_t length) {
    return text == nullptr ? std::string_view() : std::string_view(text, length);
}

}  // namespace

extern "C" {

// A buffer of `size` bytes for the page to write a set-up into; null when
// memory has run out. Never zero bytes, so that an empty text has a place.
__attribute__((export_name("velra_alloc"))) char* velra_alloc(std::size_t size) {
    return static_cast<char*>(std::malloc(size == 0 ? 1 : size));
}

// Gives back a buffer of velra_alloc or an answer.
__attribute__((export_name("velra_free"))) void velra_free(char* buffer) { std::free(buffer); }

// The gear table of set-up A of a set-up file's text, as `velra table
// --file FILE --format json` prints it, or {"refused": ...} naming the
// file's first problem (refusal_json.h). The answer is the caller's to free.
__attribute__((export_name("velra_table"))) char* velra_table(const char* setup,
                                                              std::size_t length) {
    const velra::gear::SetupFileResult read = velra::gear::ReadSetupFile(TextOf(setup, length));
    if (!read.document) return Answer(velra::web::RefusalJson(*read.problem));
    const velra::gear::Setup& a = read.document->a;
    return Answer(velra::gear::TableJson(a, velra::gear::ComputeTable(a)));
}

// The page's session (web/module/page.h): started from {"language",
// "separator", "fragment"}, acted on with one rider action at a time, each
// answered with the whole view; and saved as a set-up file. Each answer is
// the caller's to free.
__attribute__((export_name("velra_start"))) char* velra_start(const char* request,
                                                              std::size_t length) {
    return Answer(Session().Start(TextOf(request, length)));
}

__attribute__((export_name("velra_act"))) char* velra_act(const char* request,
                                                          std::size_t length) {
    return Answer(Session().Act(TextOf(request, length)));
}

__attribute__((export_name("velra_save"))) char* velra_save() { return Answer(Session().Save()); }

}  // extern "C"
