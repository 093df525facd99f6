// CSV quoting: a field that a reader would split or misread is quoted.

#include "core/study/CsvField.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CsvField, QuotesOnlyWhatNeedsIt)
{
    struct Case {
        const char* text;
        char delimiter;
        const char* field;
    };
    // The delimiter decides whether a comma matters: 200.000,00 stays bare when fields are split
    // at semicolons. Quotes inside a quoted field are doubled, and an empty text adds nothing at
    // all.
    const Case cases[] = {
        {"226.65", ',', "226.65"},
        {"", ',', ""},
        {"200,000.00", ',', "\"200,000.00\""},
        {"200.000,00", ';', "200.000,00"},
        {"a;b", ';', "\"a;b\""},
        {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
        {"two\nlines", ',', "\"two\nlines\""},
        {"cr\r", ',', "\"cr\r\""},
        {"the heave amplitude at point 7", ',', "the heave amplitude at point 7"},
    };
    for (const Case& c : cases) {
        // Starting from "x" shows that the field is appended and leaves what the row already
        // holds.
        std::string out = "x";
        dravelin::appendCsvField(out, c.text, c.delimiter);
        EXPECT_EQ(out, std::string("x") + c.field) << c.text;
    }
}

} // namespace
