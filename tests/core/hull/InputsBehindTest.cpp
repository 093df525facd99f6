#include "core/hull/InputsBehind.h"

#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin {
namespace {

// An error names the input to change: the press that failed, the step it
// stopped at, and the box the message sends the user to.
TEST(InputsBehind, NameTheBoxToChangeForEachFailingPress)
{
    const std::string capacity = "Oil Storage Capasity (1000 bbls)";
    const std::string both = capacity + " or Payload (tonnes)";
    struct Row {
        DesignInputs inputs;
        std::string behind;
    };
    for (const Row& row : {
             Row{{"0", "5000", "10"}, capacity},    // the steel weight, 0 / 0
             Row{{"-5", "5000", "10"}, capacity},   // the length, no cube root
             Row{{"1e14", "5000", "10"}, capacity}, // the cubic number overflows
             Row{{"1000", "", "10"}, "Payload (tonnes)"}, Row{{"1000", "5000", "10 m"}, "Wave amplitude (Hs)"},
             Row{{"1000", "-1e9", "10"}, both}, // the hull floats out
         }) {
        const Design design = runLoadSequence(*findArrangementRow(40), row.inputs, NumberText{});
        ASSERT_TRUE(design.error) << row.inputs.capacity;
        EXPECT_EQ(inputsBehind(design.error->at()), row.behind) << design.error->at();
    }
    EXPECT_EQ(inputsBehind("the spectrum at point 1"), "Wave amplitude (Hs)");
    EXPECT_EQ(inputsBehind("the heave exciting force at point 3"), both + " or Wave amplitude (Hs)");
    EXPECT_EQ(inputsBehind("the shear force"), both);
    EXPECT_EQ(inputsBehind("something else"), "");
}

} // namespace
} // namespace dravelin
