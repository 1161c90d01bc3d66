/*
 * Byte-level helpers for texts: HalfWidth rewrites full-width ASCII forms and the ideographic
 * space as ASCII, while SubText, JoinText and the comparisons work on raw bytes with 1-based
 * positions.
 */
#include "core/common/text.h"

namespace velra {

std::string HalfWidth(std::string_view text) {
    // U+FF01 to U+FF5E are EF BC 81 to EF BC BF and EF BD 80 to EF BD 9E;
    // U+3000 is E3 80 80.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        // Needs three bytes left; for "９" (EF BC 99) the decode gives 0xF000 | 0xF00 | 0x19 =
        // U+FF19, and 0xFF19 - 0xFF00 + 0x20 = 0x39, the ASCII "9".
        if (i + 2 < text.size() && byte(i) == 0xEF && (byte(i + 1) == 0xBC || byte(i + 1) == 0xBD) &&
            (byte(i + 2) & 0xC0u) == 0x80) {
            const unsigned codePoint =
                ((byte(i) & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
            // EF BD 9F and above decode past U+FF5E, so they fall through and are copied byte by
            // byte.
            if (codePoint >= 0xFF01 && codePoint <= 0xFF5E) {
                out += static_cast<char>(codePoint - 0xFF00 + 0x20);
                // Two here plus the loop's own step skip the whole three-byte sequence.
                i += 2;
                continue;
            }
        }
        if (i + 2 < text.size() && byte(i) == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) {
            out += ' ';
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::string TextFromChars(const char* chars) { return std::string(chars); }

std::string SubText(std::string_view t, int start, int count) {
    if (t.empty() || count < 0) return {};
    // Widened so that neither a start far below 1 nor a huge count overflows.
    const long long length = static_cast<long long>(t.size());
    const long long first = start < 1 ? 1 : start;
    if (first > length) return {};
    const long long available = length - first + 1;
    // SubText("abcdef", 0, 3) gives first 1, available 6, taken 3, so "abc".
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
