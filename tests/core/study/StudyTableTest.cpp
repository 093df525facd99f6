// The study's table without a window: its headings, its texts, its order
// under a sort (empty cells last either way, equal values in design order)
// and its CSV.

#include "core/study/StudyTable.h"
#include "core/study/StudyPlan.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <variant>

namespace dravelin {
namespace {

// Capacity -500 ... 1500 by 1000: the first design stops, the others do not.
std::shared_ptr<const StudyResult> study(const NumberText& numbers, std::vector<int> arrangements,
                                         const char* quantity = "WS")
{
    StudyRequest request;
    request.varied = StudyInput::Capacity;
    request.from = "-500";
    request.to = "1500";
    request.step = "1000";
    request.inputs = {"500", "900", "10"};
    request.arrangements = std::move(arrangements);
    request.quantities = {quantity};
    auto plan = readStudyRequest(request, numbers);
    EXPECT_TRUE(std::holds_alternative<StudyPlan>(plan));
    const std::atomic<bool> cancel{false};
    auto result = evaluateStudy(std::get<StudyPlan>(plan), numbers, 2, cancel);
    EXPECT_TRUE(result);
    return std::make_shared<const StudyResult>(std::move(*result));
}

TEST(StudyTable, HeadingsAndTextsOfAStackedTable)
{
    StudyTable table{NumberText{}};
    EXPECT_EQ(table.rows(), 0);
    EXPECT_EQ(table.columns(), 0);
    EXPECT_EQ(table.csv(), "");
    table.setResult(study(NumberText{}, {40, 60}));
    ASSERT_EQ(table.rows(), 6);
    ASSERT_EQ(table.columns(), 6);
    EXPECT_EQ(table.errorColumn(), 5);
    const char* headings[] = {"Arrangement", "Capacity (1000 bbls)",  "Payload (tonnes)",
                              "Hs (m)",      "Steel weight (tonnes)", "Error"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(table.heading(column), headings[column]) << column;
    EXPECT_EQ(table.cellText(0, 0), "40");
    EXPECT_EQ(table.cellText(3, 0), "60");
    EXPECT_EQ(table.cellText(2, 1), "1,500");
    EXPECT_EQ(table.cellText(0, 4), "");
    EXPECT_NE(table.cellText(0, 5), "");
    EXPECT_NE(table.cellText(1, 4), "");
    EXPECT_EQ(table.cellText(1, 5), "");
    EXPECT_TRUE(table.isErrorColumn(5));
    EXPECT_FALSE(table.isErrorColumn(4));
    // Outside the table: empty, never a crash.
    EXPECT_EQ(table.cellText(6, 0), "");
    EXPECT_EQ(table.cellText(0, 6), "");
    EXPECT_EQ(table.limitsText(-1), "");
}

// A shown number without its group separators.
double number(std::string text)
{
    std::erase(text, ',');
    return std::stod(text);
}

TEST(StudyTable, SortingKeepsEmptyCellsLastAndEqualValuesInDesignOrder)
{
    StudyTable table{NumberText{}};
    table.setResult(study(NumberText{}, {40, 60}));
    for (const bool ascending : {true, false}) {
        table.sort(4, ascending);
        // The two stopped rows have no steel weight: last, in design order.
        EXPECT_EQ(table.entry(4), 0U) << ascending;
        EXPECT_EQ(table.entry(5), 3U) << ascending;
        for (int row = 0; row + 1 < 4; ++row) {
            const double a = number(table.cellText(row, 4));
            const double b = number(table.cellText(row + 1, 4));
            EXPECT_TRUE(ascending ? a <= b : a >= b) << row;
        }
    }
    // By the arrangement: each arrangement's rows stay in design order.
    table.sort(0, false);
    EXPECT_EQ(table.entry(0), 3U);
    EXPECT_EQ(table.entry(3), 0U);
    // By the error: the rows without one first, ascending.
    table.sort(5, true);
    EXPECT_EQ(table.cellText(0, 5), "");
    EXPECT_NE(table.cellText(5, 5), "");
}

TEST(StudyTable, SideBySideGroupsTheColumnsOfEachArrangement)
{
    StudyTable table{NumberText{}};
    table.setResult(study(NumberText{}, {40, 60}));
    table.setSideBySide(true);
    ASSERT_EQ(table.rows(), 3);
    ASSERT_EQ(table.columns(), 5);
    const char* headings[] = {"Capacity (1000 bbls)", "40: Steel weight (tonnes)", "40: Error",
                              "60: Steel weight (tonnes)", "60: Error"};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(table.heading(column), headings[column]) << column;
    EXPECT_TRUE(table.isSharedInputColumn(0));
    EXPECT_FALSE(table.isSharedInputColumn(1));
    EXPECT_TRUE(table.isErrorColumn(4));
    EXPECT_EQ(table.errorColumn(), 2);
    EXPECT_EQ(table.cellText(1, 0), "500");
}

TEST(StudyTable, CsvIsTheShownTableUnderTheRegionalDelimiter)
{
    const NumberText comma{Separators{",", "."}};
    StudyTable table{comma};
    table.setResult(study(comma, {50}));
    const std::string csv = table.csv();
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "Arrangement;Capacity (1000 bbls);Payload (tonnes);Hs (m);Steel weight (tonnes);Error");
    // The grouped capacity and the decimal comma need no quotes under ";".
    EXPECT_NE(csv.find("\n50;1.500;900;10;"), std::string::npos) << csv;
    std::size_t lines = 0;
    for (const char c : csv)
        lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines, 4U);
}

} // namespace
} // namespace dravelin
