// A range that does not read, in words: the command line's usage message,
// which quotes the part as typed, and the study window's sentence.

#include "core/study/RangeProblemText.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using dravelin::InputRange;
using dravelin::NumberText;
using dravelin::RangeWording;

TEST(RangeProblemText, NamesThePartAndQuotesItAsTyped)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // The messages about a zero step or a wrong sign do not quote the part. The others do, so an
    // empty STEP appears as a pair of quotes with nothing between them.
    const Case cases[] = {
        {"0:10:0", "STEP must not be zero"},
        {"0:10:-1", "STEP must be positive to go from FROM to TO"},
        {"10:0:1", "STEP must be negative to go from FROM to TO"},
        {"0:10:x", "STEP \"x\" is not a number"},
        {"0:10:", "STEP \"\" is not a number"},
        {"0:1:0.00001", "STEP \"0.00001\" has more than four decimals"},
        {"2.50001:3:1", "FROM \"2.50001\" has more than four decimals"},
        {"0:1e15:1", "TO \"1e15\" is beyond the range of the number model"},
        // A long part is quoted by its start only.
        {"0:10:0.1xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         "STEP \"0.1xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not a number"},
    };
    for (const Case& c : cases) {
        // Each case has exactly two colons. A text with any other number of parts is refused by
        // split and never reaches describe.
        const auto parts = InputRange::split(c.text);
        ASSERT_TRUE(parts) << c.text;
        const auto range = InputRange::read(*parts, NumberText());
        ASSERT_TRUE(std::holds_alternative<InputRange::Problem>(range)) << c.text;
        // The problem says which part failed and why, and the typed text comes from the parts.
        // Both must therefore come from the same split, or the message would quote the wrong
        // input.
        EXPECT_EQ(describe(std::get<InputRange::Problem>(range), *parts, RangeWording::Usage), c.message) << c.text;
    }
}

TEST(RangeProblemText, TheWindowNamesThePartInASentence)
{
    struct Case {
        const char* text;
        const char* sentence;
    };
    // This wording never quotes what was typed. The required sign follows from the ends: 0 to 10
    // needs a positive step, 10 to 0 a negative one.
    const Case cases[] = {
        {"x:10:1", "FROM is not a number."},
        {"0:x:1", "TO is not a number."},
        {"0:10:x", "STEP is not a number."},
        {"0:10:0", "STEP is zero."},
        {"0:10:-1", "STEP must be positive to go up from FROM to TO."},
        {"10:0:1", "STEP must be negative to go down from FROM to TO."},
        {"0:1:0.00001", "STEP has more than four decimals."},
        {"0:1e15:1", "TO lies beyond the number model."},
    };
    for (const Case& c : cases) {
        const auto parts = InputRange::split(c.text);
        ASSERT_TRUE(parts) << c.text;
        const auto range = InputRange::read(*parts, NumberText());
        // Fatal, because std::get in the next statement throws if the range did read.
        ASSERT_TRUE(std::holds_alternative<InputRange::Problem>(range)) << c.text;
        EXPECT_EQ(describe(std::get<InputRange::Problem>(range), *parts, RangeWording::Sentence), c.sentence) << c.text;
    }
}

} // namespace
