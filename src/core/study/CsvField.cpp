/*
 * Writes a single CSV field into the caller's string; delimiters between fields and line ends are
 * left to the caller.
 */
#include "core/study/CsvField.h"

namespace dravelin {

void appendCsvField(std::string& out, std::string_view text, char delimiter)
{
    const char special[] = {delimiter, '"', '\r', '\n'};
    if (text.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (const char c : text) {
        // The text 5" comes out as "5""".
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

} // namespace dravelin
