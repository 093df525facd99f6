// A row kept by a caller writes the same CSV text as the study writes for
// its design, complete designs and stopped ones alike, with and without the
// check columns; the check columns are there only when the study has a check.

#include "core/study/StudyRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using dravelin::CY;
using dravelin::findArrangementRow;
using dravelin::InputRange;
using dravelin::NumberText;
using dravelin::Separators;
using dravelin::StudyAxis;
using dravelin::StudyGrid;
using dravelin::StudyRow;
using dravelin::StudyRows;

struct RowCase {
    const char* name;
    Separators separators;
    std::optional<double> checkDampingRatio;
};

class StudyRowText : public testing::TestWithParam<RowCase> {};

TEST_P(StudyRowText, KeptRowWritesTheStudysText)
{
    const NumberText numbers(GetParam().separators);
    // Capacity -500, 0, 500: an invalid argument, a division by zero and a
    // complete design; the payloads -100000 and 900: a check that stops on a
    // negative mass and one that completes; the wave heights 0 and 10: a
    // spectrum error and none.
    const StudyRows rows(*findArrangementRow(40),
                         StudyGrid(StudyAxis(InputRange(CY::fromInteger(-500), CY::fromInteger(500), 3)),
                                   StudyAxis(InputRange(CY::fromInteger(-100000), CY::fromInteger(100900), 2)),
                                   StudyAxis(InputRange(CY(), CY::fromInteger(10), 2))),
                         numbers, GetParam().checkDampingRatio);
    std::string whole;
    rows.appendRows(0, rows.designs(), whole);
    std::string kept;
    for (std::uint64_t design = 0; design < rows.designs(); ++design) {
        const StudyRow row = rows.row(design);
        rows.appendRow(row, kept);
    }
    EXPECT_EQ(kept, whole);
    EXPECT_NE(whole.find("division by zero"), std::string::npos);
    EXPECT_NE(whole.find("invalid argument"), std::string::npos);

    const std::string header = rows.header();
    const bool check = GetParam().checkDampingRatio.has_value();
    EXPECT_EQ(rows.hasCheck(), check);
    EXPECT_EQ(rows.checkColumns().size(), check ? 34U : 0U);
    EXPECT_EQ(header.find("check_") != std::string::npos, check) << header;
    EXPECT_EQ(whole.find("the displacement of the ballast condition") != std::string::npos, check);
    // Every row has the header's columns: no field of the design or the
    // check holds the delimiter unquoted.
    const auto columns = [&](std::string_view line) {
        std::size_t count = 1;
        bool quoted = false;
        for (const char c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (c == rows.delimiter() && !quoted)
                ++count;
        }
        return count;
    };
    const std::size_t width = columns(header);
    std::string_view rest(whole);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        EXPECT_EQ(columns(rest.substr(0, end)), width) << rest.substr(0, end);
        rest.remove_prefix(end + 1);
    }
}

// A study row writes no curve, so it keeps none: neither the values nor
// the texts of the force and heave curves, for complete designs and for a
// design that stops in the heave amplitude alike.
TEST(StudyRow, KeepsNoCurve)
{
    const NumberText numbers;
    // Capacity 28 and 528 kbbl at 2,500 t and 10 m in the 50 arrangement: the
    // first one's natural frequency lies on point 207 of the sweep.
    const StudyRows rows(*findArrangementRow(50),
                         StudyGrid(StudyAxis(InputRange(CY::fromInteger(28), CY::fromInteger(500), 2)),
                                   StudyAxis(InputRange(CY::fromInteger(2500), CY::fromInteger(1), 1)),
                                   StudyAxis(InputRange(CY::fromInteger(10), CY::fromInteger(1), 1))),
                         numbers, 0.05);
    ASSERT_EQ(rows.designs(), 2U);
    const StudyRow stopped = rows.row(0);
    ASSERT_TRUE(stopped.error);
    EXPECT_EQ(stopped.error->at(), "the heave amplitude at point 207");
    const StudyRow complete = rows.row(1);
    EXPECT_TRUE(complete.complete());
    EXPECT_TRUE(complete.check && complete.check->result);
    for (const StudyRow* row : {&stopped, &complete}) {
        EXPECT_FALSE(row->design.force.has_value());
        EXPECT_FALSE(row->design.heave.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, StudyRowText,
                         testing::Values(RowCase{"point", {".", ","}, std::nullopt},
                                         RowCase{"comma", {",", "."}, std::nullopt},
                                         RowCase{"pointChecked", {".", ","}, 0.05},
                                         RowCase{"commaChecked", {",", "."}, 0.2}),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

} // namespace
