#include "core/hull/DesignInputTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

namespace dravelin {
namespace {

// What every front end shows of the three inputs, from their one table.
TEST(DesignInputTable, CaptionsAndUnitsOfTheThreeInputs)
{
    struct Expected {
        DesignInput input;
        std::string_view name, box;
        std::string captionWithUnit, shortCaptionWithUnit, plainLabel;
    };
    const Expected kExpected[] = {
        {DesignInput::Capacity, "capacity", "txtOSC", "Capacity (1000 bbls)", "Capacity (1000 bbls)",
         "Oil Storage Capasity (1000 bbls)"},
        {DesignInput::Payload, "payload", "txtPay", "Payload (tonnes)", "Payload (tonnes)", "Payload (tonnes)"},
        {DesignInput::WaveHeight, "hs", "txtHs", "Wave height Hs (m)", "Hs (m)", "Wave amplitude (Hs)"},
    };
    ASSERT_EQ(designInputTable().size(), std::size(kExpected));
    for (std::size_t i = 0; i < std::size(kExpected); ++i) {
        const Expected& e = kExpected[i];
        const DesignInputRow& row = designInputTable()[i];
        SCOPED_TRACE(e.name);
        // The table is in the main window's order, and each row is found by
        // its input.
        EXPECT_EQ(row.input, e.input);
        EXPECT_EQ(&designInputRow(e.input), &row);
        EXPECT_EQ(row.name, e.name);
        EXPECT_EQ(row.boxName, e.box);
        EXPECT_EQ(captionWithUnit(row), e.captionWithUnit);
        EXPECT_EQ(shortCaptionWithUnit(row), e.shortCaptionWithUnit);
        EXPECT_EQ(plainLabel(row), e.plainLabel);
    }
}

TEST(DesignInputTable, EachInputKeepsItsOwnText)
{
    DesignInputs inputs{"500", "900", "10"};
    std::set<const std::string*> seen;
    for (const DesignInputRow& row : designInputTable())
        seen.insert(&inputText(inputs, row.input));
    EXPECT_EQ(seen.size(), 3U);
    inputText(inputs, DesignInput::Payload) = "1,200";
    EXPECT_EQ(inputs.payload, "1,200");
    EXPECT_EQ(inputText(std::as_const(inputs), DesignInput::WaveHeight), "10");
}

TEST(DesignInputTable, SentenceListsTheInputsAsGiven)
{
    EXPECT_EQ(inputsSentence({"500", "900", "10"}), "capacity 500 (1000 bbls), payload 900 t, Hs 10 m");
    EXPECT_EQ(inputsSentence({"1.000,5", "-3", ""}), "capacity 1.000,5 (1000 bbls), payload -3 t, Hs  m");
}

// Only the first text that is no number is named, in the main window's
// order, whatever follows it.
TEST(DesignInputTable, FirstNonNumericInputInTheMainWindowsOrder)
{
    struct Case {
        DesignInputs inputs;
        std::optional<DesignInput> failed;
    };
    const Case kCases[] = {
        {{"500", "900", "10"}, std::nullopt},
        {{" 1,000 ", "-3", "1e1"}, std::nullopt},
        {{"", "", ""}, DesignInput::Capacity},
        {{"500", "abc", "10"}, DesignInput::Payload},
        {{"500", "900", "abc"}, DesignInput::WaveHeight},
        {{"12a", "abc", "x"}, DesignInput::Capacity},
        {{"500", "900", "1,,0"}, DesignInput::WaveHeight},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(firstNonNumericInput(c.inputs, NumberText{}), c.failed)
            << c.inputs.capacity << " | " << c.inputs.payload << " | " << c.inputs.waveHeight;
    // Under the German pair, "1.000" is a thousand and "1,5" one and a half.
    const NumberText german(Separators{",", "."});
    EXPECT_EQ(firstNonNumericInput({"1.000", "1,5", "2"}, german), std::nullopt);
    EXPECT_EQ(firstNonNumericInput({"1.000", "1,5", "2,5,"}, german), DesignInput::WaveHeight);
}

} // namespace
} // namespace dravelin
