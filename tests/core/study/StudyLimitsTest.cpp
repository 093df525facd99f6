// The limits a study marks a design for, each from one figure of its check.

#include "core/study/StudyEvaluation.h"

#include <gtest/gtest.h>

#include <functional>

namespace dravelin {
namespace {

// A design that breaks nothing: drafts within Tmax, freeboard left, the
// periods well off the sea's peak and a girder that carries the rule's
// moment.
check::DesignCheckResult sound()
{
    check::DesignCheckResult result;
    for (check::ConditionCheck* condition : {&result.ballast, &result.loaded}) {
        condition->heave.freeboard = 5.0;
        condition->periodRatio = 1.5;
    }
    result.strength = check::HullGirderCheck{};
    result.strength->utilisation = 0.8;
    return result;
}

TEST(StudyLimits, EachLimitIsMarkedByItsOwnFigure)
{
    struct Case {
        const char* what;
        std::function<void(check::DesignCheckResult&)> change;
        std::uint8_t broken;
    };
    const Case cases[] = {
        {"nothing", [](check::DesignCheckResult&) {}, 0},
        {"loaded draft", [](check::DesignCheckResult& r) { r.loaded.heave.exceedsMaxDraft = true; },
         kLoadedDraftBeyondMax},
        {"no freeboard", [](check::DesignCheckResult& r) { r.ballast.heave.freeboard = 0.0; }, kNoFreeboard},
        {"period at the band's edge", [](check::DesignCheckResult& r) { r.loaded.periodRatio = 0.8; }, kPeriodNearPeak},
        {"period just outside", [](check::DesignCheckResult& r) { r.loaded.periodRatio = 0.79; }, 0},
        {"girder at 1", [](check::DesignCheckResult& r) { r.strength->utilisation = 1.0; }, 0},
        {"girder beyond 1", [](check::DesignCheckResult& r) { r.strength->utilisation = 1.02; }, kGirderOverUtilised},
        {"no girder check", [](check::DesignCheckResult& r) { r.strength.reset(); }, 0},
        {"two at once",
         [](check::DesignCheckResult& r) {
             r.loaded.heave.freeboard = -1.0;
             r.strength->utilisation = 3.0;
         },
         kNoFreeboard | kGirderOverUtilised},
    };
    for (const Case& c : cases) {
        check::DesignCheckResult result = sound();
        c.change(result);
        EXPECT_EQ(studyLimitsOf(result), c.broken) << c.what;
    }
}

} // namespace
} // namespace dravelin
