#pragma once
// A broken property ends the run with its description. abort() is what both
// libFuzzer and the corpus replay report as a failing input, with the input
// kept for the rerun.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velra::fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "broken property: %s\n", what.c_str());
    std::abort();
}

// Bytes made readable for a failure message: printable ASCII as it is,
// everything else as \xNN.
inline std::string Shown(const std::string& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7f && b != '\\' && b != '"') {
            out += static_cast<char>(b);
        } else {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xf];
        }
    }
    return out + "\"";
}

}  // namespace velra::fuzz
