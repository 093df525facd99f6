// The quantities a study plots: each of the check's names a figure of its
// part's table; a quantity of the site needs a scatter diagram, and with one
// a study plots the check's own figure at the site.

#include "core/study/StudyQuantity.h"
#include "core/check/CheckQuantities.h"
#include "core/study/StudyEvaluation.h"
#include "core/study/StudyPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace dravelin {
namespace {

TEST(StudyQuantity, EveryCheckQuantityOfAStudyIsAFigureOfTheTable)
{
    for (const StudyQuantity& q : studyQuantities()) {
        if (!q.fromCheck())
            continue;
        ASSERT_NE(q.checkColumn, nullptr) << q.key;
        // The plot's key is the CSV column's, and a yes/no is no curve.
        EXPECT_EQ(q.key, q.checkColumn->name);
        EXPECT_FALSE(q.checkColumn->figure.isYesNo()) << q.key;
        EXPECT_EQ(q.decimals, q.checkColumn->figure.decimals()) << q.key;
        EXPECT_EQ(findStudyQuantity(q.key), &q);
    }
}

TEST(StudyQuantity, EveryFigureOfTheCheckIsAQuantityOfAStudy)
{
    // A figure added to the check's tables is a quantity a study plots.
    for (const check::CheckFigure& figure : check::everyCheckFigure()) {
        const auto quantities = studyQuantities();
        const bool plotted = std::any_of(quantities.begin(), quantities.end(), [&](const StudyQuantity& q) {
            return q.checkColumn != nullptr && q.checkColumn->figure == figure;
        });
        EXPECT_EQ(plotted, !figure.isYesNo()) << figure.key();
    }
}

TEST(StudyQuantity, CheckQuantitiesAreNamedWithTheirConditionAndPart)
{
    const struct {
        const char* key;
        const char* name;
        const char* unit;
    } cases[] = {
        {"check_loaded_significant_heave", "Significant heave, loaded (check)", "m"},
        {"check_ballast_operability", "Operability, ballast (site)", ""},
        {"check_strength_utilisation", "Hull girder utilisation (check)", ""},
        {"check_peak_period", "Peak period (check)", "s"},
        {"check_site_loaded_worst_hs", "Worst sea state's Hs, loaded (site)", "m"},
    };
    for (const auto& c : cases) {
        const StudyQuantity* q = findStudyQuantity(c.key);
        ASSERT_NE(q, nullptr) << c.key;
        EXPECT_EQ(q->name, c.name);
        EXPECT_EQ(q->unit, c.unit);
    }
    EXPECT_EQ(findStudyQuantity("check_loaded_exceeds_max_draft"), nullptr);
}

// Three capacities, 400, 500 and 600, for one arrangement and one quantity. No scatter diagram is
// set, so a test that needs the site adds it.
StudyRequest siteRequest(const char* quantity)
{
    StudyRequest request;
    request.varied = StudyInput::Capacity;
    request.from = "400";
    request.to = "600";
    request.step = "100";
    request.inputs = {"500", "900", "10"};
    request.arrangements = {40};
    request.quantities = {quantity};
    return request;
}

TEST(StudyQuantity, SiteQuantityNeedsAScatterDiagram)
{
    const auto plan = readStudyRequest(siteRequest("check_ballast_operability"), NumberText{});
    ASSERT_TRUE(std::holds_alternative<std::string>(plan));
    EXPECT_EQ(std::get<std::string>(plan), "Operability, ballast (site) needs the site's scatter diagram.");
}

TEST(StudyQuantity, SiteQuantityIsTheChecksFigureAtTheSite)
{
    const ScatterOutcome read = readScatterDiagram("Hs/Tp, 6, 9, 12\n1, 10, 20, 5\n3, 4, 30, 12\n6, , 3, 9\n");
    ASSERT_TRUE(read.diagram);
    StudyRequest request = siteRequest("check_loaded_operability");
    request.quantities.push_back("check_loaded_long_term_heave");
    request.checkChoices.scatter = std::make_shared<const ScatterDiagram>(*read.diagram);
    const auto plan = readStudyRequest(request, NumberText{});
    ASSERT_TRUE(std::holds_alternative<StudyPlan>(plan));
    const std::atomic<bool> cancel{false};
    const auto study = evaluateStudy(std::get<StudyPlan>(plan), NumberText{}, 2, cancel);
    ASSERT_TRUE(study);
    ASSERT_EQ(study->arrangements.size(), 1u);
    const StudyPlan& studied = std::get<StudyPlan>(plan);
    const ArrangementStudy& arrangement = study->arrangements.front();
    ASSERT_EQ(study->designs(), 3u);
    for (std::uint64_t i = 0; i < study->designs(); ++i) {
        // The same design's check with the same site, on its own.
        const DesignInputs inputs = studied.grid().inputs(i, NumberText{});
        const Design design = runLoadSequence(*findArrangementRow(40), inputs, NumberText{});
        check::CheckChoices choices;
        choices.scatter = request.checkChoices.scatter;
        const auto checked = check::checkDesign(design, inputs, NumberText{}, check::kDefaultDampingRatio, choices);
        ASSERT_TRUE(checked && checked->result && checked->result->site);
        ASSERT_TRUE(arrangement.value(0, i) && arrangement.value(1, i));
        EXPECT_EQ(*arrangement.value(0, i), checked->result->site->loaded.operability);
        EXPECT_EQ(*arrangement.value(1, i), checked->result->site->loaded.longTermHeave);
    }
}

} // namespace
} // namespace dravelin
