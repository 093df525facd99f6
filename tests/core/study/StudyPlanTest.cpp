// The window's plan of a study: a second varied input for a carpet of
// curves, where each design sits on the axis and on which curve, and what it
// refuses.

#include "core/study/StudyPlan.h"
#include "core/study/StudyEvaluation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <variant>

namespace dravelin {
namespace {

// FROM, TO and STEP of the curves, moved in whole.
void setCurves(StudyRequest& request, std::string from, std::string to, std::string step)
{
    // The two setters take their texts by value, so a caller's literals become strings that are
    // moved into the request, not copied again.
    request.curveFrom = std::move(from);
    request.curveTo = std::move(to);
    request.curveStep = std::move(step);
}

// The same for the varied input, whose range sits in the request's from, to and step, apart from
// the curves' range.
void setVaried(StudyRequest& request, std::string from, std::string to, std::string step)
{
    request.from = std::move(from);
    request.to = std::move(to);
    request.step = std::move(step);
}

// A valid request which the tests then bend: the varied input takes 400, 500 and 600 and the
// curves' input 2, 4, 6 and 8, so one arrangement gives 3 x 4 = 12 designs. The ranges stay the
// same whichever inputs are named.
StudyRequest carpetRequest(StudyInput varied, StudyInput curves)
{
    StudyRequest request;
    request.varied = varied;
    setVaried(request, "400", "600", "100");
    // One text for each input, the payload in the middle. The varied input and the curves' input
    // give theirs up for a range; the remaining one keeps it.
    request.inputs = {"500", "900", "10"};
    request.arrangements = {40};
    request.quantities = {"WS"};
    request.curves = curves;
    setCurves(request, "2", "8", "2");
    return request;
}

// The plan's numbering is tested in both directions, designOf against valueOf and curveOf, and
// then against the grid, whose inputs for that design must show the same two values.
TEST(StudyPlan, ACarpetHoldsEveryPairOfValuesOnceInTheGridsOrder)
{
    const NumberText numbers;
    // The curves' input before and after the varied one in the grid's order.
    for (const auto& [varied, curves] : {std::pair{StudyInput::Capacity, StudyInput::WaveHeight},
                                         std::pair{StudyInput::WaveHeight, StudyInput::Capacity},
                                         std::pair{StudyInput::Payload, StudyInput::Capacity}}) {
        const auto read = readStudyRequest(carpetRequest(varied, curves), numbers);
        // The message is only evaluated when the assertion fails, which is when the result holds
        // the problem text and std::get can return it.
        ASSERT_TRUE(std::holds_alternative<StudyPlan>(read)) << std::get<std::string>(read);
        const StudyPlan& plan = std::get<StudyPlan>(read);
        ASSERT_EQ(plan.curves, curves);
        EXPECT_EQ(plan.values(), 3u);
        EXPECT_EQ(plan.curveCount(), 4u);
        EXPECT_EQ(plan.designs(), 12u);
        const StudyGrid grid = plan.grid();
        ASSERT_EQ(grid.designs(), 12u);
        std::set<std::pair<std::string, std::string>> seen;
        for (std::uint64_t value = 0; value < plan.values(); ++value) {
            for (std::uint64_t curve = 0; curve < plan.curveCount(); ++curve) {
                const std::uint64_t design = plan.designOf(value, curve);
                // The design number has to lie inside the grid before the grid is asked for its
                // inputs.
                ASSERT_LT(design, grid.designs());
                EXPECT_EQ(plan.valueOf(design), value);
                EXPECT_EQ(plan.curveOf(design), curve);
                // The values are compared as text, both sides written by the same NumberText.
                const DesignInputs inputs = grid.inputs(design, numbers);
                EXPECT_EQ(inputText(inputs, varied), numbers.text(plan.range.value(value)));
                EXPECT_EQ(inputText(inputs, curves), numbers.text(plan.curveRange->value(curve)));
                seen.emplace(inputText(inputs, varied), inputText(inputs, curves));
            }
        }
        // Twelve different pairs from twelve designs: no pair is met twice and none is left out.
        EXPECT_EQ(seen.size(), 12u);
        // Both ranges go to dravelin-calc as typed.
        EXPECT_EQ(inputText(plan.inputs, varied), "400:600:100");
        EXPECT_EQ(inputText(plan.inputs, curves), "2:8:2");
    }
}

// Whether there is a carpet depends on the curves' input being set, not on the texts of its range.
TEST(StudyPlan, WithoutACarpetAStudyIsOneCurveOfTheVariedInput)
{
    StudyRequest request = carpetRequest(StudyInput::Capacity, StudyInput::Payload);
    request.curves.reset();
    // A FROM like this would be refused if it were read, so a plan that comes back shows that the
    // range is ignored.
    setCurves(request, "not read", "", "");
    const auto read = readStudyRequest(request, NumberText());
    ASSERT_TRUE(std::holds_alternative<StudyPlan>(read));
    const StudyPlan& plan = std::get<StudyPlan>(read);
    EXPECT_FALSE(plan.curves.has_value());
    EXPECT_EQ(plan.curveCount(), 1u);
    EXPECT_EQ(plan.designs(), 3u);
    // With a single curve the number of the design is the index of its value, and the curve is 0
    // throughout.
    for (std::uint64_t design = 0; design < 3; ++design) {
        EXPECT_EQ(plan.valueOf(design), design);
        EXPECT_EQ(plan.curveOf(design), 0u);
    }
    // The payload was the curves' input until the reset; now its fixed text stands in the plan
    // instead of a range.
    EXPECT_EQ(plan.inputs.payload, "900");
}

// Each refusal is compared word for word. Problems in reading the curves' range begin with the
// input's name, which tells them from those of the varied input.
TEST(StudyPlan, ACarpetThatDoesNotReadSaysWhichRangeIsWrong)
{
    struct Case {
        StudyInput curves;
        const char* from;
        const char* to;
        const char* step;
        std::string problem;
    };
    // The third case is one value over the limit: 1 to 21 in steps of 1 counts both ends and gives
    // 21. In the last case the range itself reads, so the refusal comes from naming Capacity for
    // both inputs.
    const Case cases[] = {
        {StudyInput::Payload, "100", "500", "0", "Curves of payload: STEP is zero."},
        {StudyInput::Payload, "x", "500", "100", "Curves of payload: FROM is not a number."},
        {StudyInput::WaveHeight, "1", "21", "1",
         "The curves of wave height Hs are 21 values; the chart draws at most 20 curves. Choose a larger STEP or a "
         "shorter range."},
        {StudyInput::Capacity, "100", "200", "100", "The curves need an input other than the varied one."},
    };
    for (const Case& c : cases) {
        StudyRequest request = carpetRequest(StudyInput::Capacity, c.curves);
        setCurves(request, c.from, c.to, c.step);
        const auto read = readStudyRequest(request, NumberText());
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.problem;
        EXPECT_EQ(std::get<std::string>(read), c.problem);
    }
    // Twenty curves are drawn.
    StudyRequest twenty = carpetRequest(StudyInput::Capacity, StudyInput::WaveHeight);
    // The largest carpet accepted by its curves: 1 to 20 in steps of 1 is 20 values.
    setCurves(twenty, "1", "20", "1");
    EXPECT_TRUE(std::holds_alternative<StudyPlan>(readStudyRequest(twenty, NumberText())));
    // The varied input's own problems keep their words.
    StudyRequest varied = carpetRequest(StudyInput::Capacity, StudyInput::Payload);
    // The same zero STEP as in the first case, but in the varied range, so the message has no
    // "Curves of" in front.
    setVaried(varied, "400", "600", "0");
    EXPECT_EQ(std::get<std::string>(readStudyRequest(varied, NumberText())), "STEP is zero.");
}

TEST(StudyPlan, ACarpetOfTooManyDesignsIsRefused)
{
    StudyRequest request = carpetRequest(StudyInput::Capacity, StudyInput::Payload);
    setVaried(request, "1", "10000", "1"); // 10,000 values on 11 curves
    // Both ends count, so this is 11 curves, which is within the limit of 20. It is the product,
    // 10,000 x 11 = 110,000, that is refused.
    setCurves(request, "0", "1000", "100");
    const auto read = readStudyRequest(request, NumberText());
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), "The study has 110000 designs; the window computes at most 100000 at once.");
}

// The range runs from half the value to one and a half times it in quarters: 900 gives 450, 675,
// 900, 1125 and 1350, with 900 third of five. Zero has no such spread and still gets a range,
// ending at 4; a text that is no number gives none.
TEST(StudyPlan, CurvesAroundAValueHoldItOnTheMiddleCurve)
{
    const NumberText numbers;
    const auto around = curveRangeAround("900", numbers);
    ASSERT_TRUE(around.has_value());
    EXPECT_EQ(around->from, "450");
    EXPECT_EQ(around->to, "1350");
    EXPECT_EQ(around->step, "225");
    const auto zero = curveRangeAround("0", numbers);
    ASSERT_TRUE(zero.has_value());
    EXPECT_EQ(zero->to, "4");
    EXPECT_FALSE(curveRangeAround("x", numbers).has_value());
}

TEST(StudyPlan, TheCheckRunsForTheLimitsOfASmallStudyOnly)
{
    StudyRequest request = carpetRequest(StudyInput::Capacity, StudyInput::Payload);
    request.curves.reset();
    request.arrangements = {40, 50};
    struct Case {
        const char* to;
        const char* quantity;
        bool runs;
    };
    // 10,000 values of two arrangements are the most rows checked for
    // their limits alone; a quantity of the check runs it at any size.
    const Case cases[] = {
        {"10000", "WS", true},
        {"10001", "WS", false},
        {"10001", "check_loaded_significant_heave", true},
    };
    for (const Case& c : cases) {
        setVaried(request, "1", c.to, "1");
        request.quantities = {std::string(c.quantity)};
        const auto read = readStudyRequest(request, NumberText());
        ASSERT_TRUE(std::holds_alternative<StudyPlan>(read));
        EXPECT_EQ(studyRunsCheck(std::get<StudyPlan>(read)), c.runs) << c.to << " " << c.quantity;
    }
}

} // namespace
} // namespace dravelin
