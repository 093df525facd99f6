// The layout table of the results windows: one window per variant, under
// its name and title, with a label width for every result row.

#include "ui/results/ResultsWindowLayout.h"
#include "core/hull/ResultCaptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace dravelin {
namespace {

struct WindowCase {
    int percent;
    std::string_view windowName;
    std::string_view title;
};

// The 50 window's title bar reads "Form4", unlike the other two.
constexpr WindowCase kWindows[] = {
    {40, "Cub40", "Cubic 40"},
    {50, "Cub50", "Form4"},
    {60, "cubic60", "Cubic 60"},
};

TEST(ResultsWindowLayout, EveryVariantHasItsWindow)
{
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.percent);
        const ArrangementRow* variant = findArrangementRow(c.percent);
        ASSERT_NE(variant, nullptr);
        const ResultsWindowLayout& layout = resultsWindowLayout(*variant);
        EXPECT_EQ(layout.arrangement, variant->arrangement);
        EXPECT_EQ(layout.windowName, c.windowName);
        EXPECT_EQ(variant->resultsWindowTitle, c.title);
    }
    EXPECT_EQ(resultsWindowLayouts().size(), arrangementRows().size());
}

TEST(ResultsWindowLayout, EveryResultRowHasALabelWidth)
{
    for (const ArrangementRow& variant : arrangementRows()) {
        const ResultsWindowLayout& layout = resultsWindowLayout(variant);
        const auto& captions = resultCaptions(variant);
        ASSERT_EQ(layout.resultLabels.size(), captions.size());
        for (std::size_t row = 0; row < captions.size(); ++row) {
            // In the rows' order, so the table reads like the window.
            EXPECT_EQ(layout.resultLabels[row].field, captions[row].field) << layout.windowName << " row " << row + 3;
            const std::string_view name = resultFieldName(captions[row].field, variant);
            const std::optional<int> width = layout.labelWidth(captions[row].field);
            ASSERT_TRUE(width) << layout.windowName << ' ' << name;
            // Clear of the field column, which starts at 3960 twips.
            EXPECT_GT(*width, 0) << layout.windowName << ' ' << name;
            EXPECT_LT(*width, resultsGrid::kFieldLeft) << layout.windowName << ' ' << name;
        }
    }
}

TEST(ResultsWindowLayout, NoWidthForAFieldWithoutALabel)
{
    const ResultsWindowLayout& layout = resultsWindowLayout(*findArrangementRow(40));
    for (ResultField field :
         {ResultField::CubicNumber, ResultField::LowerBallastCapacity, ResultField::UpperBallastCapacity})
        EXPECT_EQ(layout.labelWidth(field), std::nullopt) << resultFieldName(field, *findArrangementRow(40));
}

TEST(ResultsWindowLayout, AnArrangementWithoutAWindowIsRefused)
{
    // A number that names no arrangement, as a row from outside the table would carry.
    const ArrangementRow other{static_cast<Arrangement>(45), 45, "CN45", "", CubicNumberKind::CY, false, "", "", ""};
    EXPECT_THROW(resultsWindowLayout(other), std::out_of_range);
}

} // namespace
} // namespace dravelin
