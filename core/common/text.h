#pragma once
// Byte-string primitives. Positions count bytes from 1 and never look at
// character boundaries, so a multi-byte character may be cut.
#include <string>
#include <string_view>

namespace velra {

// The bytes before the first zero byte.
std::string TextFromChars(const char* chars);

// `count` bytes of t from position `start` (1-based), with the clamping rules:
// start below 1 counts as 1 (count is not reduced for it), start past the end
// or a negative count give the empty text, count is cut at the end.
std::string SubText(std::string_view t, int start, int count);

std::string JoinText(std::string_view a, std::string_view b);

bool TextEquals(std::string_view a, std::string_view b);
bool TextDiffers(std::string_view a, std::string_view b);

// UTF-8 `text` with the full-width forms of ASCII (U+FF01 to U+FF5E: "９０",
// "５２－３６"), which a Japanese input method types by default, and the
// ideographic space (U+3000) written as the ASCII characters they stand for;
// every other byte as it was.
std::string HalfWidth(std::string_view text);

}  // namespace velra
