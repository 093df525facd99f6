// A load that keeps no curve, as a study row makes it: the heave sweeps run
// only where they might fail, yet the fields, the error and the point it
// names are those of the load that keeps both curves, and the design holds
// neither curve.
#include "core/hull/LoadSequence.h"

#include "core/numeric/ArithmeticError.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace dravelin {
namespace {

const NumberText kEnglish;

void expectSameLoadWithoutCurves(const Design& dropped, const Design& kept, const std::string& where)
{
    EXPECT_FALSE(dropped.force.has_value()) << where;
    EXPECT_FALSE(dropped.heave.has_value()) << where;
    ASSERT_EQ(dropped.fields.size(), kept.fields.size()) << where;
    for (std::size_t i = 0; i < kept.fields.size(); ++i) {
        EXPECT_EQ(dropped.fields[i].name, kept.fields[i].name) << where;
        EXPECT_EQ(dropped.fields[i].text, kept.fields[i].text) << where;
    }
    ASSERT_EQ(dropped.error.has_value(), kept.error.has_value()) << where;
    if (kept.error) {
        EXPECT_EQ(dropped.error->kind(), kept.error->kind()) << where;
        EXPECT_EQ(dropped.error->at(), kept.error->at()) << where;
        EXPECT_EQ(dropped.error->operation(), kept.error->operation()) << where;
    }
}

Design load(int percent, const DesignInputs& inputs, LoadCurves curves)
{
    return runLoadSequence(*findArrangementRow(percent), inputs, kEnglish, CurveTexts::Skipped, curves);
}

struct DroppedCase {
    const char* name;
    int percent;
    DesignInputs inputs;
    const char* errorAt; // "" for a complete design
};

// Designs at the edges: tiny and huge capacities, payloads and wave heights,
// negative values, and the designs found to stop in either sweep.
const DroppedCase kCases[] = {
    {"typical", 40, {"500", "900", "10"}, ""},
    {"typical 50", 50, {"1000", "5000", "10"}, ""},
    {"typical 60", 60, {"1500", "2000", "5"}, ""},
    {"tiny everything", 40, {"0.001", "0.001", "0.001"}, ""},
    {"no waves", 60, {"500", "900", "0"}, ""},
    {"negative wave height", 40, {"500", "900", "-3"}, ""},
    {"negative payload", 40, {"500", "-900", "10"}, ""},
    {"huge payload", 40, {"100", "100000", "15"}, ""},
    {"huge wave height", 40, {"500", "900", "99999999"}, ""},
    {"huge capacity", 40, {"2000000", "1", "1"}, ""},
    {"force beyond the CY range", 40, {"50000", "900", "2000000000"}, "the heave exciting force at point 1"},
    {"natural frequency on point 207", 50, {"28", "2500", "10"}, "the heave amplitude at point 207"},
    {"natural frequency on point 206", 50, {"68", "16000", "10"}, "the heave amplitude at point 206"},
    {"amplitude divides by zero", 40, {"1000", "1e11", "10"}, "the heave amplitude at point 1"},
    {"zero capacity", 40, {"0", "900", "10"}, "the steel weight"},
    {"negative capacity", 50, {"-500", "900", "10"}, "the length between perpendiculars"},
    {"cubic number beyond the range", 40, {"99999999999999", "900", "10"}, "the cubic number"},
};

class DroppedCurves : public ::testing::TestWithParam<DroppedCase> {};

TEST_P(DroppedCurves, StopsWhereTheFullLoadStops)
{
    const DroppedCase& c = GetParam();
    const Design kept = load(c.percent, c.inputs, LoadCurves::Kept);
    const Design dropped = load(c.percent, c.inputs, LoadCurves::Dropped);
    expectSameLoadWithoutCurves(dropped, kept, c.name);
    // The table names where the full load stops, so that the cases above
    // really reach each sweep's errors.
    EXPECT_EQ(kept.error ? kept.error->at() : std::string(), c.errorAt);
}

INSTANTIATE_TEST_SUITE_P(Edges, DroppedCurves, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DroppedCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p)
                                 name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
                             return name;
                         });

// Every design of a small grid in every arrangement: the small hulls of this
// grid have natural frequencies across the sweep, some on a point of it.
TEST(DroppedCurves, AGridOfSmallHullsStopsWhereTheFullLoadStops)
{
    int stoppedInTheSweeps = 0;
    for (const int percent : {40, 50, 60})
        for (int capacity = 20; capacity <= 100; ++capacity)
            for (int payload = 0; payload <= 20000; payload += 500) {
                const DesignInputs inputs{std::to_string(capacity), std::to_string(payload), "10"};
                const Design kept = load(percent, inputs, LoadCurves::Kept);
                const Design dropped = load(percent, inputs, LoadCurves::Dropped);
                const std::string where =
                    std::to_string(percent) + ": " + inputs.capacity + ", " + inputs.payload + ", 10";
                expectSameLoadWithoutCurves(dropped, kept, where);
                if (kept.error && kept.error->at().starts_with("the heave amplitude at point "))
                    ++stoppedInTheSweeps;
            }
    EXPECT_GT(stoppedInTheSweeps, 0) << "the grid no longer reaches an error of the sweeps";
}

} // namespace
} // namespace dravelin
