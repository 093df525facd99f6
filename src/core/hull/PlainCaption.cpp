#include "core/hull/PlainCaption.h"

namespace dravelin {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string plainCaption(std::string_view caption)
{
    std::string plain;
    plain.reserve(caption.size());
    bool blankPending = false;
    for (const char c : caption) {
        if (isBlank(c)) {
            // A blank before the first word is dropped, and so is one after
            // the last: it is only written once a word follows it.
            blankPending = !plain.empty();
            continue;
        }
        if (blankPending)
            plain += ' ';
        blankPending = false;
        plain += c;
    }
    return plain;
}

CaptionParts splitCaption(std::string_view caption)
{
    std::string text = plainCaption(caption);
    // The unit is the last "(...)" and must stand apart from the words, so
    // "Natural frequency (wn) (rad/sec)" keeps "(wn)" in its caption.
    const std::size_t open = text.rfind(" (");
    if (!text.ends_with(')') || open == std::string::npos || text.find(')', open) != text.size() - 1)
        return {std::move(text), {}};
    return {text.substr(0, open), text.substr(open + 1)};
}

} // namespace dravelin
