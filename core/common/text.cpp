#include "core/common/text.h"

namespace velra {

std::string TextFromChars(const char* chars) { return std::string(chars); }

std::string SubText(std::string_view t, int start, int count) {
    if (t.empty() || count < 0) return {};
    // Widened so that neither a start far below 1 nor a huge count overflows.
    const long long length = static_cast<long long>(t.size());
    const long long first = start < 1 ? 1 : start;
    if (first > length) return {};
    const long long available = length - first + 1;
    const long long taken = count > available ? available : count;
    return std::string(
        t.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(taken)));
}

std::string JoinText(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a);
    joined.append(b);
    return joined;
}

bool TextEquals(std::string_view a, std::string_view b) { return a == b; }

bool TextDiffers(std::string_view a, std::string_view b) { return !TextEquals(a, b); }

}  // namespace velra
