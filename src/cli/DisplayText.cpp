#include "cli/DisplayText.h"

#include <algorithm>

namespace dravelin::cli {

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::size_t displayWidth(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuationByte(c); }));
}

std::string collapseBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool pendingBlank = false;
    for (const char c : text) {
        if (isBlank(c)) {
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank)
            out.push_back(' ');
        pendingBlank = false;
        out.push_back(c);
    }
    return out;
}

CaptionParts splitCaption(std::string_view caption)
{
    std::string text = collapseBlanks(caption);
    // The unit is the last "(...)" and must stand apart from the words, so
    // "Natural frequency (wn) (rad/sec)" keeps "(wn)" in its caption.
    const std::size_t open = text.rfind(" (");
    if (!text.ends_with(')') || open == std::string::npos || text.find(')', open) != text.size() - 1)
        return {std::move(text), {}};
    return {text.substr(0, open), text.substr(open + 1)};
}

std::string valueExcerpt(std::string_view value)
{
    std::size_t characters = 0;
    std::size_t following = 0; // continuation bytes since the last lead byte
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (isContinuationByte(value[i]) && following < 3 && i > 0) {
            ++following;
            continue;
        }
        following = 0;
        if (characters == kExcerptCharacters)
            return std::string(value.substr(0, i)) + "...";
        ++characters;
    }
    return std::string(value);
}

} // namespace dravelin::cli
