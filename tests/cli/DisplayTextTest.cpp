// Texts as the command line shows them on a terminal: captions with their
// runs of blanks collapsed and their unit split off, and the excerpt of a
// user's value that a usage error quotes.

#include "cli/DisplayText.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/PlainCaption.h"
#include "core/hull/ResultCaptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dravelin;
using namespace dravelin::cli;

// Tabs and line ends count as blanks, and a text of blanks alone becomes empty. A single blank
// stays where it is, even inside a parenthesis, as in "( KN)".
TEST(DisplayText, CollapsesRunsOfBlanksAndTrims)
{
    struct Case {
        const char* text;
        const char* collapsed;
    };
    const Case cases[] = {
        {"Beam                                            (m)", "Beam (m)"},
        {"Length between perpendiculars   (m) ", "Length between perpendiculars (m)"},
        {"  Shear Force             SF                   ( KN)", "Shear Force SF ( KN)"},
        {"tab\tand\r\nline   breaks", "tab and line breaks"},
        {"And", "And"},
        {"   ", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plainCaption(c.text), c.collapsed) << c.text;
}

// The unit is the last parenthesis, provided it ends the text, apart from trailing blanks, and has
// a blank and some words before it. It keeps its parentheses and any blank inside them. A text
// without a unit comes back whole as the caption, with an empty unit.
TEST(DisplayText, SplitsTheTrailingParenthesisedUnitOffTheCaption)
{
    struct Case {
        const char* text;
        const char* caption;
        const char* unit;
    };
    const Case cases[] = {
        {"Beam                                            (m)", "Beam", "(m)"},
        {"Length between perpendiculars   (m) ", "Length between perpendiculars", "(m)"},
        {"Calculation of Steel                      (tonnes)", "Calculation of Steel", "(tonnes)"},
        {"Ballast Capasity between (cu.m)", "Ballast Capasity between", "(cu.m)"},
        // A parenthesis inside the words stays there; only the last is the unit.
        {"Natural frequency (wn)                (rad/sec)", "Natural frequency (wn)", "(rad/sec)"},
        {"Bendingmoment      BM                  ( KN)", "Bendingmoment BM", "( KN)"},
        {"Heave Natural periods of motions", "Heave Natural periods of motions", ""},
        {"Cubic Number 40% Forward accommondation,Internal turret",
         "Cubic Number 40% Forward accommondation,Internal turret", ""},
        // Not a unit: no blank before it, or text after it.
        {"f(x)", "f(x)", ""},
        {"Draft (m) aft", "Draft (m) aft", ""},
        {"(m)", "(m)", ""},
    };
    for (const Case& c : cases) {
        // The captions go in with their runs of blanks, so this also checks that splitting
        // collapses them: "Bendingmoment      BM" comes out as "Bendingmoment BM".
        const CaptionParts parts = splitCaption(c.text);
        EXPECT_EQ(parts.caption, c.caption) << c.text;
        EXPECT_EQ(parts.unit, c.unit) << c.text;
    }
}

TEST(DisplayText, EveryResultCaptionButTheHeavePeriodHasAUnit)
{
    for (const int percent : {40, 50, 60}) {
        const dravelin::ArrangementRow* variant = dravelin::findArrangementRow(percent);
        ASSERT_NE(variant, nullptr);
        for (const dravelin::ResultCaption& row : dravelin::resultCaptions(*variant)) {
            const CaptionParts parts = splitCaption(row.caption);
            const std::string_view name = dravelin::resultFieldName(row.field, *variant);
            EXPECT_EQ(parts.unit.empty(), row.field == dravelin::ResultField::HeaveNaturalPeriod)
                << percent << ' ' << name;
            EXPECT_FALSE(parts.caption.empty()) << percent << ' ' << name;
        }
    }
}

// The limit counts characters, not bytes, and the three dots come on top of it: sixty-one
// characters give sixty and "...", while exactly sixty stay as they are.
TEST(DisplayText, ValueExcerptKeepsAtMostSixtyCharactersWhole)
{
    const std::string sixty(60, 'x');
    const std::string e = "\xC3\xA9";            // é, two bytes
    const std::string euro = "\xE2\x82\xAC";     // €, three bytes
    const std::string clef = "\xF0\x9D\x84\x9E"; // four bytes
    struct Case {
        // Names the case in a failure message, since a value may be very long or no valid UTF-8.
        const char* label;
        std::string value;
        std::string excerpt;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"short", "abc", "abc"},
        {"exactly sixty", sixty, sixty},
        {"sixty-one", sixty + "y", sixty + "..."},
        {"very long", std::string(260000, 'z'), std::string(60, 'z') + "..."},
        {"two-byte character at the cut", std::string(59, 'x') + e + e, std::string(59, 'x') + e + "..."},
        {"three-byte character as the sixtieth", std::string(59, 'x') + euro, std::string(59, 'x') + euro},
        {"three-byte character after the cut", sixty + euro, sixty + "..."},
        {"all four-byte characters",
         [&] {
             // Sixty-one characters of four bytes, one more than fit, so the last is replaced by
             // the dots.
             std::string text;
             for (int i = 0; i < 61; ++i)
                 text += clef;
             return text;
         }(),
         [&] {
             // Sixty of them make 240 bytes, the same length at which the stray continuation bytes
             // below are cut.
             std::string text;
             for (int i = 0; i < 60; ++i)
                 text += clef;
             return text + "...";
         }()},
        // Bytes that are no UTF-8 still make the excerpt short: at most four
        // of them to a character.
        {"continuation bytes only", std::string(1000, '\x80'), std::string(240, '\x80') + "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueExcerpt(c.value), c.excerpt) << c.label;
}

TEST(DisplayText, WidthCountsCharactersNotBytes)
{
    EXPECT_EQ(displayWidth("200,000.00"), 10U);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // "\xAF200" would be read as one escape. The text is 3 + 1 + 6 = 10 characters in 12 bytes.
    EXPECT_EQ(displayWidth("400\xE2\x80\xAF"
                           "200,00"),
              10U); // narrow no-break space
    EXPECT_EQ(displayWidth(""), 0U);
}

} // namespace
