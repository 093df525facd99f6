// A load computed without curve texts, as a study row computes it: the same
// fields, values and errors as the load that writes them, and the same texts
// once filled.
#include "core/hull/LoadSequence.h"

#include "core/numeric/CYPrinter.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

// The position of a case in kInputs counts: CasesStopInBothCurves picks entries 3 and 4 by index,
// so new cases belong at the end.
struct InputsCase {
    const char* name;
    DesignInputs inputs;
};

// Complete designs, and loads that stop before, in and after the curves.
const InputsCase kInputs[] = {
    {"typical", {"1000", "5000", "10"}},
    {"large", {"7777", "25000", "12"}},
    {"small", {"100", "500", "2"}},
    {"force beyond CY", {"1e7", "1000", "1e9"}},
    {"amplitude divides by zero", {"1000", "1e11", "10"}},
    {"steel weight divides by zero", {"0", "5000", "10"}},
    {"payload not a number", {"1000", "xyz", "10"}},
    {"bending moment beyond CY", {"1e10", "1000", "10"}},
};

// The numbers argument must be the formatter the written load used, since it fills the skipped
// texts before they are compared. A failed ASSERT leaves only this helper, and the calling loop
// goes on with its next case.
void expectSameLoad(const Design& skipped, const Design& written, const NumberText& numbers, const std::string& where)
{
    ASSERT_EQ(skipped.fields.size(), written.fields.size()) << where;
    for (std::size_t i = 0; i < written.fields.size(); ++i) {
        EXPECT_EQ(skipped.fields[i].name, written.fields[i].name) << where;
        EXPECT_EQ(skipped.fields[i].text, written.fields[i].text) << where;
    }
    // Presence has to agree first, as the block below dereferences both errors after testing only
    // the written one.
    ASSERT_EQ(skipped.error.has_value(), written.error.has_value()) << where;
    if (written.error) {
        EXPECT_EQ(skipped.error->kind(), written.error->kind()) << where;
        EXPECT_EQ(skipped.error->at(), written.error->at()) << where;
        EXPECT_STREQ(skipped.error->what(), written.error->what()) << where;
    }
    for (const auto member : {&Design::force, &Design::heave}) {
        const std::optional<Curve>& w = written.*member;
        // A copy, because filling the texts changes the curve and the design passed in is const.
        std::optional<Curve> s = skipped.*member;
        ASSERT_EQ(s.has_value(), w.has_value()) << where;
        if (!w)
            continue;
        EXPECT_EQ(s->values, w->values) << where;
        // Has to come before the fill, which would hide texts that the load had written after all.
        EXPECT_TRUE(s->texts.front().empty()) << where << ": no texts written";
        fillCurveTexts(*s, numbers);
        EXPECT_EQ(s->texts, w->texts) << where;
    }
}

TEST(LoadCurveTexts, SkippedTextsChangeNothingElse)
{
    const NumberText english;
    const NumberText german(Separators{",", "."});
    for (const NumberText* numbers : {&english, &german}) {
        for (const ArrangementRow& variant : arrangementRows()) {
            for (const InputsCase& c : kInputs) {
                const Design written = runLoadSequence(variant, c.inputs, *numbers);
                const Design skipped = runLoadSequence(variant, c.inputs, *numbers, CurveTexts::Skipped);
                expectSameLoad(skipped, written, *numbers,
                               std::string(c.name) + ", variant " + std::to_string(variant.percent));
            }
        }
    }
}

// The cases above reach the curves' own errors, so the comparison covers them.
TEST(LoadCurveTexts, CasesStopInBothCurves)
{
    const NumberText english;
    const ArrangementRow& fifty = arrangementRows()[1];
    EXPECT_EQ(runLoadSequence(fifty, kInputs[3].inputs, english).error->at(), "the heave exciting force at point 1");
    const Design amplitude = runLoadSequence(arrangementRows()[0], kInputs[4].inputs, english);
    EXPECT_EQ(amplitude.error->at(), "the heave amplitude at point 1");
    EXPECT_TRUE(amplitude.force) << "the force curve completed and stays";
}

} // namespace
} // namespace dravelin
