#include "core/common/preview.h"

#include <array>
#include <optional>
#include <vector>

namespace velra {

namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Characters that a message box would draw as nothing, that reorder or break
// the text around them, or that would hide a second text inside the first.
// Each is shown as its code point, so that two texts that look alike in the
// preview are alike. Format characters with a visible sign of their own (the
// Arabic number signs, for instance) and the variation selectors, which only
// choose the look of the character before them, are left as they are.
constexpr std::array kHiddenCharacters{
    CodePointRange{0x00AD, 0x00AD},    // soft hyphen: seen only at a line break
    CodePointRange{0x061C, 0x061C},    // Arabic letter mark (bidirectional)
    CodePointRange{0x115F, 0x1160},    // Hangul fillers: drawn blank, a text of them looks empty
    CodePointRange{0x180E, 0x180E},    // Mongolian vowel separator: zero width
    CodePointRange{0x200B, 0x200D},    // zero width space, non-joiner, joiner
    CodePointRange{0x200E, 0x200F},    // left-to-right and right-to-left marks
    CodePointRange{0x2028, 0x2029},    // line and paragraph separators: a new line
    CodePointRange{0x202A, 0x202E},    // bidirectional embeddings and overrides
    CodePointRange{0x2060, 0x2064},    // word joiner, invisible operators
    CodePointRange{0x2066, 0x2069},    // bidirectional isolates
    CodePointRange{0x206A, 0x206F},    // deprecated shaping and digit controls
    CodePointRange{0x3164, 0x3164},    // Hangul filler, likewise
    CodePointRange{0xFEFF, 0xFEFF},    // zero width no-break space (byte order mark)
    CodePointRange{0xFFA0, 0xFFA0},    // halfwidth Hangul filler, likewise
    CodePointRange{0xFFF9, 0xFFFB},    // interlinear annotation: hides its text
    CodePointRange{0x13430, 0x1343F},  // hieroglyph format controls
    CodePointRange{0x1BCA0, 0x1BCA3},  // shorthand format controls
    CodePointRange{0x1D173, 0x1D17A},  // musical beam and phrase controls
    CodePointRange{0xE0001, 0xE0001},  // language tag
    CodePointRange{0xE0020, 0xE007F},  // tag characters: an invisible copy of ASCII
};

constexpr std::string_view kEllipsis = "…";
constexpr unsigned char kContinuationMin = 0x80;
constexpr unsigned char kContinuationMax = 0xBF;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsHidden(char32_t c) {
    for (const auto& range : kHiddenCharacters)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

// C0 controls, DEL and C1 controls.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

struct Decoded {
    char32_t codePoint;
    std::size_t length;  // in bytes
};

// The character at the start of `text` (not empty), or nothing when its first
// byte does not begin a well-formed sequence: no overlong forms, surrogates
// or values beyond U+10FFFF, no sequence cut short.
std::optional<Decoded> DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    // The second byte's range is narrower after these leads: it is what
    // excludes overlong forms, surrogates and values beyond U+10FFFF.
    unsigned char secondMin = kContinuationMin;
    unsigned char secondMax = kContinuationMax;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    auto codePoint = static_cast<char32_t>(lead & (0x7Fu >> length));
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const unsigned char min = i == 1 ? secondMin : kContinuationMin;
        const unsigned char max = i == 1 ? secondMax : kContinuationMax;
        if (byte < min || byte > max) return std::nullopt;
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    return Decoded{codePoint, length};
}

void AppendHex(std::string& out, char32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHexDigits[(value >> shift) & 0xFu];
}

// Appends how the character or byte at the start of `rest` is shown; returns
// the bytes of `rest` it stands for.
std::size_t AppendShown(std::string& out, std::string_view rest) {
    const auto decoded = DecodeFirst(rest);
    if (!decoded) {
        out += "\\x";
        AppendHex(out, static_cast<unsigned char>(rest[0]), 2);
        return 1;
    }
    const char32_t c = decoded->codePoint;
    if (c == '\n') {
        out += "\\n";
    } else if (c == '\t') {
        out += "\\t";
    } else if (c == '\r') {
        out += "\\r";
    } else if (c == '\\') {
        out += "\\\\";
    } else if (IsControl(c) || IsHidden(c)) {
        const bool basic = c <= 0xFFFF;
        out += basic ? "\\u" : "\\U";
        AppendHex(out, c, basic ? 4 : 8);
    } else {
        out += rest.substr(0, decoded->length);
    }
    return decoded->length;
}

// Code points in `shown` from byte `from` on: escapes are ASCII, so this
// counts the bytes that do not continue a character.
std::size_t CodePointsFrom(const std::string& shown, std::size_t from) {
    std::size_t count = 0;
    for (std::size_t i = from; i < shown.size(); ++i)
        if ((static_cast<unsigned char>(shown[i]) & 0xC0u) != 0x80u) ++count;
    return count;
}

}  // namespace

std::string ShownFileName(std::string_view bytes, std::size_t maxCharacters) {
    if (maxCharacters == 0) return {};
    // Each unit is one character or escape, kept or cut whole; an escape is
    // as wide as its ASCII text.
    std::string shown;
    std::vector<std::size_t> unitStarts;
    std::vector<std::size_t> widths;
    std::size_t total = 0;
    for (std::size_t read = 0; read < bytes.size();) {
        unitStarts.push_back(shown.size());
        read += AppendShown(shown, bytes.substr(read));
        widths.push_back(CodePointsFrom(shown, unitStarts.back()));
        total += widths.back();
    }
    unitStarts.push_back(shown.size());
    const std::size_t units = widths.size();
    if (total <= maxCharacters) return shown;

    // The end gets the smaller half of the room beside the "…": the start
    // says where a path lies, the end which file it is.
    const std::size_t room = maxCharacters - 1;
    const std::size_t tailRoom = room / 2;
    std::size_t tailWidth = 0;
    std::size_t tailUnit = units;
    while (tailUnit > 0 && tailWidth + widths[tailUnit - 1] <= tailRoom)
        tailWidth += widths[--tailUnit];
    std::size_t headWidth = 0;
    std::size_t headUnit = 0;
    while (headUnit < tailUnit && headWidth + widths[headUnit] <= room - tailWidth)
        headWidth += widths[headUnit++];
    return shown.substr(0, unitStarts[headUnit]) + std::string(kEllipsis) +
           shown.substr(unitStarts[tailUnit]);
}

std::string Preview(std::string_view utf8, std::size_t maxCharacters) {
    if (maxCharacters == 0) return {};
    std::string shown;
    std::size_t width = 0;
    // The length of `shown` at the last point where an ellipsis still fitted
    // after it.
    std::size_t cut = 0;
    std::size_t read = 0;
    while (read < utf8.size()) {
        const std::size_t before = shown.size();
        read += AppendShown(shown, utf8.substr(read));
        width += CodePointsFrom(shown, before);
        if (width > maxCharacters) {
            shown.resize(cut);
            shown += kEllipsis;
            return shown;
        }
        if (width < maxCharacters) cut = shown.size();
    }
    return shown;
}

}  // namespace velra
