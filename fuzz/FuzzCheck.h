#pragma once

#include "numeric/Separators.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace dravelin::fuzz {

// A violated property: say which one and on what text, then stop so that
// libFuzzer saves the input as a crash.
[[noreturn]] inline void fail(const char* property, std::string_view text = {})
{
    std::fprintf(stderr, "fuzz property violated: %s\n  text (%zu bytes): \"", property, text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\')
            std::fputc(byte, stderr);
        else
            std::fprintf(stderr, "\\x%02x", byte);
    }
    std::fputs("\"\n", stderr);
    __builtin_trap();
}

inline void check(bool holds, const char* property, std::string_view text = {})
{
    if (!holds) [[unlikely]]
        fail(property, text);
}

// "." and "," as in English, "," and "." as in German, and "," with the
// narrow no-break space U+202F, a three-byte group separator, as in French.
inline const std::array<Separators, 3> kPairs = {
    Separators{".", ","},
    Separators{",", "."},
    Separators{",", "\u202F"},
};

} // namespace dravelin::fuzz
