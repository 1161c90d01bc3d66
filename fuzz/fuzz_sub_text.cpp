// SubText against the clamping rules, worked out here in 64-bit arithmetic:
// the result's length and bytes, the byte-at-a-time reading around the start,
// and the cut at the start that joins back to the whole text.
//
// Input: four bytes of start, four bytes of count (both signed, native
// order), then the text.
#include "core/common/text.h"
#include "fuzz/fail.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using velra::fuzz::Fail;
using velra::fuzz::Shown;

// The bytes that the rules select: an empty text, a start past the end and a
// negative count give nothing; a start below 1 counts as 1 without reducing
// the count; the count stops at the end.
std::string Expected(const std::string& t, std::int64_t start, std::int64_t count) {
    const auto length = static_cast<std::int64_t>(t.size());
    const std::int64_t first = std::max<std::int64_t>(start, 1);
    if (length == 0 || first > length || count < 0) return {};
    const std::int64_t taken = std::min(count, length - first + 1);
    std::string out;
    for (std::int64_t i = 0; i < taken; ++i) out += t[static_cast<std::size_t>(first - 1 + i)];
    return out;
}

void Check(const std::string& t, int start, int count) {
    const std::string got = velra::SubText(t, start, count);
    const std::string expected = Expected(t, start, count);
    if (got.size() != expected.size() || !velra::TextEquals(got, expected) ||
        velra::TextDiffers(got, expected))
        Fail("SubText(" + Shown(t) + ", " + std::to_string(start) + ", " + std::to_string(count) +
             ") = " + Shown(got) + ", not " + Shown(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    std::int32_t start = 0;
    std::int32_t count = 0;
    std::memcpy(&start, data, 4);
    std::memcpy(&count, data + 4, 4);
    const std::string text(reinterpret_cast<const char*>(data) + 8, size - 8);

    Check(text, start, count);
    // Reading one byte at a time near the start: each byte, then the empty
    // text past the end.
    for (std::int64_t at = std::int64_t{start} - 1; at <= std::int64_t{start} + 1; ++at)
        if (at >= INT_MIN && at <= INT_MAX) Check(text, static_cast<int>(at), 1);

    // Cutting at any position from 1 to one past the end loses no byte.
    const auto length = static_cast<std::int64_t>(text.size());
    if (start >= 1 && start <= length + 1) {
        const std::string joined = velra::JoinText(velra::SubText(text, 1, start - 1),
                                                   velra::SubText(text, start, INT_MAX));
        if (!velra::TextEquals(joined, text))
            Fail("the cut at " + std::to_string(start) + " joins to " + Shown(joined) + ", not " +
                 Shown(text));
    }
    return 0;
}
