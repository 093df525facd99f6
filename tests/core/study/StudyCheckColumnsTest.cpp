// The check's columns of a study: every figure of the check's tables once,
// under a name of its own, the columns a study has always written first;
// and which columns hold numbers.

#include "core/study/StudyCheckColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace dravelin {
namespace {

TEST(StudyCheckColumns, EveryFigureOfTheCheckIsOneColumnOfItsOwnName)
{
    const std::vector<StudyCheckColumn>& columns = studyCheckColumns();
    std::set<std::string> names;
    for (const StudyCheckColumn& column : columns)
        EXPECT_TRUE(names.insert(column.name).second) << column.name;
    for (const check::CheckFigure& figure : check::everyCheckFigure())
        EXPECT_EQ(std::count_if(columns.begin(), columns.end(),
                                [&](const StudyCheckColumn& column) { return column.figure == figure; }),
                  1)
            << figure.key();
    EXPECT_EQ(columns.size(), check::everyCheckFigure().size());
    // The columns written before the error columns come first, and only they.
    const auto firstLater = std::find_if(columns.begin(), columns.end(),
                                         [](const StudyCheckColumn& column) { return !column.beforeErrors; });
    EXPECT_TRUE(
        std::all_of(firstLater, columns.end(), [](const StudyCheckColumn& column) { return !column.beforeErrors; }));
}

TEST(StudyCheckColumns, NamesFollowThePartAndTheCondition)
{
    const struct {
        const char* name;
        check::CheckPart part;
        std::optional<check::Condition> condition;
        const char* key;
        bool beforeErrors;
    } cases[] = {
        {"check_ballast_draft", check::CheckPart::Condition, check::Condition::Ballast, "draft", true},
        {"check_peak_period", check::CheckPart::Sea, std::nullopt, "peak_period", true},
        {"check_strength_utilisation", check::CheckPart::Strength, std::nullopt, "utilisation", true},
        {"check_loaded_operability", check::CheckPart::Site, check::Condition::Loaded, "operability", true},
        {"check_hs_from_spectrum", check::CheckPart::Sea, std::nullopt, "hs_from_spectrum", false},
        {"check_ballast_exceeds_max_draft", check::CheckPart::Condition, check::Condition::Ballast, "exceeds_max_draft",
         false},
        {"check_strength_wave_coefficient", check::CheckPart::Strength, std::nullopt, "wave_coefficient", false},
        {"check_site_loaded_worst_tp", check::CheckPart::Site, check::Condition::Loaded, "worst_tp", false},
        {"check_loaded_max_gz", check::CheckPart::Stability, check::Condition::Loaded, "max_gz", false},
        {"check_ballast_gm_fluid", check::CheckPart::Stability, check::Condition::Ballast, "gm_fluid", false},
        {"check_loaded_area_0_30_margin", check::CheckPart::Stability, check::Condition::Loaded, "area_0_30_margin",
         false},
        {"check_loaded_criteria_met", check::CheckPart::Stability, check::Condition::Loaded, "criteria_met", false},
        {"check_tanks_cargo_block_fraction", check::CheckPart::Tanks, std::nullopt, "cargo_block_fraction", false},
    };
    for (const auto& c : cases) {
        const auto& columns = studyCheckColumns();
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [&](const StudyCheckColumn& column) { return column.name == c.name; });
        ASSERT_NE(found, columns.end()) << c.name;
        EXPECT_EQ(found->figure, check::findCheckFigure(c.part, c.condition, c.key)) << c.name;
        EXPECT_EQ(found->beforeErrors, c.beforeErrors) << c.name;
    }
}

TEST(StudyCheckColumns, WhichColumnsHoldNumbers)
{
    const struct {
        const char* name;
        bool numbers;
    } cases[] = {
        {"capacity", true},
        {"CN40", true},
        {"vSF", true},
        {"check_ballast_draft", true},
        {"check_site_ballast_worst_hs", true},
        {"check_loaded_exceeds_max_draft", false},
        {"check_ballast_exceeds_max_draft", false},
        {"check_loaded_criteria_met", false},
        {"check_loaded_initial_gm_margin", true},
        {"check_tanks_tanks_across", true},
        {"check_error_kind", false},
        {"check_error_at", false},
        {"error_kind", false},
        {"error_at", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(studyColumnHoldsNumbers(c.name), c.numbers) << c.name;
}

TEST(CheckFigure, FindsOnlyWhatItsPartHas)
{
    EXPECT_FALSE(check::findCheckFigure(check::CheckPart::Sea, check::Condition::Ballast, "peak_period"));
    EXPECT_FALSE(check::findCheckFigure(check::CheckPart::Condition, std::nullopt, "draft"));
    EXPECT_FALSE(check::findCheckFigure(check::CheckPart::Strength, std::nullopt, "draft"));
    EXPECT_FALSE(check::findCheckFigure(check::CheckPart::Site, check::Condition::Loaded, "no_such_key"));
    // A figure the check lacks is empty, not zero.
    check::DesignCheckResult result;
    EXPECT_FALSE(check::findCheckFigure(check::CheckPart::Strength, std::nullopt, "utilisation")->value(result));
    EXPECT_FALSE(check::findCheckFigure(check::CheckPart::Site, check::Condition::Loaded, "worst_hs")->value(result));
    result.loaded.heave.draft = 9.5;
    EXPECT_EQ(check::findCheckFigure(check::CheckPart::Condition, check::Condition::Loaded, "draft")->value(result),
              9.5);
    result.loaded.heave.exceedsMaxDraft = true;
    const auto exceeds =
        check::findCheckFigure(check::CheckPart::Condition, check::Condition::Loaded, "exceeds_max_draft");
    EXPECT_TRUE(exceeds->holds(result));
    EXPECT_FALSE(exceeds->value(result));
}

} // namespace
} // namespace dravelin
