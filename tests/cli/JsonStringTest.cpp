// The JSON writer's string escaping. No text the calculation produces needs
// it today, but an error description or a separator may one day carry a
// quote or a control character, and one unescaped byte breaks every reader.

#include "cli/JsonReport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    std::string text;
    std::string json;
};

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters)
{
    const Case cases[] = {
        {"", "\"\""},
        {"1,234.57", "\"1,234.57\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"line\nnext\r\t", "\"line\\nnext\\r\\t\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x01\x1f\b\f", "\"\\u0001\\u001f\\b\\f\""},
        {"\x7f", "\"\x7f\""},
        // UTF-8 passes through: a narrow no-break space as group separator.
        {"400\xe2\x80\xaf"
         "200,00",
         "\"400\xe2\x80\xaf"
         "200,00\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dravelin::cli::jsonString(c.text), c.json) << "text of " << c.text.size() << " bytes";
}

} // namespace
