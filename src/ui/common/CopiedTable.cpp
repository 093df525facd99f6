#include "ui/common/CopiedTable.h"

namespace dravelin {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

void CopiedTable::addRow(std::string_view caption, const std::vector<std::string>& cells)
{
    text_ += plainCaption(caption);
    for (const std::string& cell : cells) {
        text_ += '\t';
        text_ += cell;
    }
    text_ += '\n';
}

std::string CopiedTable::plainCaption(std::string_view caption)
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

} // namespace dravelin
