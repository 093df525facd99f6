// The inputs of a study read once for the command line and the study window:
// which problem is found first, and the axes of inputs that read.

#include "core/study/StudyPlan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace dravelin {
namespace {

std::array<StudyInputText, 3> texts(const char* capacity, const char* payload, const char* waveHeight)
{
    std::array<StudyInputText, 3> inputs;
    const char* typed[] = {capacity, payload, waveHeight};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i].text = typed[i];
        // Only a text with a colon is split. For a plain number the parts stay empty, which marks
        // the input as a single value.
        if (InputRange::isRangeText(typed[i]))
            inputs[i].parts = InputRange::split(typed[i]);
    }
    return inputs;
}

TEST(StudyAxes, TheFirstProblemFoundIsTheFirstInTheMainWindowsOrder)
{
    using Part = InputRange::Problem::Part;
    using Reason = InputRange::Problem::Reason;
    struct Case {
        const char* capacity;
        const char* payload;
        const char* waveHeight;
        StudyInput input;
        // Set only when a part of a range is no number. If this and the field below are both
        // empty, the input was a plain text that does not read.
        std::optional<Part> notANumber;
        std::optional<Reason> range;
    };
    // Problems are found in two passes over the inputs. The first reads plain numbers and the FROM
    // and TO of ranges, the second looks at the steps. That is why the zero step of the capacity
    // is reported before the wave height's STEP of x, which is no number but belongs to the second
    // pass.
    const Case cases[] = {
        {"x", "y", "10", StudyInput::Capacity, std::nullopt, std::nullopt},
        {"500", "y", "z", StudyInput::Payload, std::nullopt, std::nullopt},
        {"500", "900", "1:x:1", StudyInput::WaveHeight, Part::To, std::nullopt},
        {"x:1:1", "900", "1:y:1", StudyInput::Capacity, Part::From, std::nullopt},
        // Every number reads before a STEP is looked at.
        {"100:200:0", "y", "10", StudyInput::Payload, std::nullopt, std::nullopt},
        {"100:200:0", "900", "1:2:x", StudyInput::Capacity, std::nullopt, Reason::ZeroStep},
        {"500", "900:100:10", "10", StudyInput::Payload, std::nullopt, Reason::StepMustBeNegative},
    };
    for (const Case& c : cases) {
        const auto read = readStudyAxes(texts(c.capacity, c.payload, c.waveHeight), NumberText());
        const auto* problem = std::get_if<StudyInputProblem>(&read);
        ASSERT_NE(problem, nullptr) << c.capacity << " " << c.payload << " " << c.waveHeight;
        EXPECT_EQ(problem->input, c.input) << c.capacity;
        EXPECT_EQ(problem->notANumber, c.notANumber) << c.capacity;
        EXPECT_EQ(problem->range ? std::optional<Reason>(problem->range->reason) : std::nullopt, c.range) << c.capacity;
    }
}

TEST(StudyAxes, InputsThatReadGiveTheirAxes)
{
    const auto read = readStudyAxes(texts("500", "0:1,000:250", "2.5"), NumberText());
    const auto* axes = std::get_if<StudyAxes>(&read);
    ASSERT_NE(axes, nullptr);
    EXPECT_FALSE((*axes)[0].isRange());
    EXPECT_EQ((*axes)[0].text(0, NumberText()), "500");
    ASSERT_TRUE((*axes)[1].isRange());
    // From 0 to 1,000 by 250 gives 0, 250, 500, 750 and 1000, so the last index is 4. Its text is
    // written without the grouping comma that was typed.
    EXPECT_EQ((*axes)[1].count(), 5U);
    EXPECT_EQ((*axes)[1].text(4, NumberText()), "1000");
    // The axis keeps 2.5 as typed; no rounding to whole metres happens here.
    EXPECT_EQ((*axes)[2].text(0, NumberText()), "2.5");
}

} // namespace
} // namespace dravelin
