#pragma once

#include "core/numeric/Separators.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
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

// The same text written for another pair: the English "." and "," become
// that pair's decimal and group separators. Nothing if the text already
// holds the other pair's group separator, where the mapping would not be
// one to one.
inline std::optional<std::string> translate(std::string_view text, const Separators& to)
{
    if (to.group.size() > 1 && text.find(to.group) != std::string_view::npos)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        if (c == '.')
            out.append(to.decimal);
        else if (c == ',')
            out.append(to.group);
        else
            out.push_back(c);
    }
    return out;
}

} // namespace dravelin::fuzz
