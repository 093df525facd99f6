#include "core/check/CheckOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace dravelin::check {
namespace {

TEST(CheckOptions, EveryRowHasItsOwnNamesAndNamesOnlyRowsItNeeds)
{
    std::set<std::string_view> flags, keywords;
    for (const CheckOptionRow& row : checkOptions()) {
        SCOPED_TRACE(std::string(row.flag));
        EXPECT_TRUE(row.flag.starts_with("--"));
        EXPECT_TRUE(flags.insert(row.flag).second);
        EXPECT_TRUE(keywords.insert(row.keyword).second);
        EXPECT_FALSE(row.label.empty());
        EXPECT_FALSE(row.help.empty());
        EXPECT_EQ(row.kind == CheckOptionKind::Number, row.apply != nullptr);
        for (const std::string_view other : row.needsOneOf)
            EXPECT_NE(findCheckOption(other), nullptr) << other;
        EXPECT_EQ(row.needsOneOf.empty(), row.needsWords.empty());
        // A default lies within the range it is checked against.
        if (row.defaultValue) {
            EXPECT_TRUE(row.range.contains(*row.defaultValue));
        }
        // The window's box cannot offer a value the command line refuses.
        if (row.kind == CheckOptionKind::Number && row.box.high > row.box.low) {
            EXPECT_TRUE(row.range.contains(row.box.low));
            EXPECT_TRUE(row.range.contains(row.box.high));
        }
    }
}

TEST(CheckOptions, RangesTellTheirEndsApart)
{
    struct Case {
        const char* keyword;
        double value;
        bool accepted;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"damping", 0.0, false},
        {"damping", 1e-300, true},
        {"damping", 0.999999, true},
        {"damping", 1.0, false},
        {"gamma", 0.999, false},
        {"gamma", 1.0, true},
        {"gamma", 7.0, true},
        {"gamma", 7.0001, false},
        {"tp", 0.0, false},
        {"tp", 1e300, true},
        {"tp", inf, false},
        {"tp", nan, false},
        {"kg", -0.0, false},
        {"heave_limit", 1e-9, true},
        {"years", -1.0, false},
        // The tanks, KG per condition and the free surface.
        {"kg_ballast", 0.0, false},
        {"kg_ballast", 1e-9, true},
        {"kg_loaded", -1.0, false},
        {"kg_loaded", 30.0, true},
        {"double_bottom", 0.0, false},
        {"double_bottom", 1e-9, true},
        {"double_bottom", inf, false},
        {"double_side", 0.0, false},
        {"double_side", 0.01, true},
        {"tanks_across", 0.0, false},
        {"tanks_across", 1.0, true},
        {"tanks_across", 12.0, true},
        {"tanks_across", 13.0, false},
        {"tanks_across", 2.5, false},
        {"tanks_across", 11.999999, false},
        {"tanks_across", nan, false},
        {"topsides_vcg", -1e-9, false},
        {"topsides_vcg", 0.0, true},
        {"topsides_vcg", 40.0, true},
        {"free_surface", -0.01, false},
        {"free_surface", 0.0, true},
        {"free_surface", 2.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " " + std::to_string(c.value));
        const CheckOptionRow* row = findCheckOption(c.keyword);
        ASSERT_NE(row, nullptr);
        // A count's range holds its fractions too; only the problem refuses them.
        EXPECT_EQ(row->range.contains(c.value), c.accepted || (row->wholeNumber && c.value >= 1.0 && c.value <= 12.0));
        EXPECT_EQ(valueProblem(*row, c.value, "x", OptionNaming::Flag).has_value(), !c.accepted);
    }
}

TEST(CheckOptions, AValueProblemNamesTheOptionAndItsRangeInEachFrontEndsNames)
{
    struct Case {
        const char* keyword;
        OptionNaming naming;
        std::optional<double> value;
        const char* shown;
        const char* problem;
    };
    const Case cases[] = {
        {"damping", OptionNaming::Flag, 1.0, "\"1\"",
         "--damping must be a number between 0 and 1, both excluded, not \"1\""},
        {"tp", OptionNaming::Flag, std::nullopt, "\"x\"",
         "--tp must be a number above 0 (the peak period, s), not \"x\""},
        {"gamma", OptionNaming::Keyword, 0.5, "0.5", "gamma must be a number from 1 to 7 (the peakedness), not 0.5"},
        {"heave_limit", OptionNaming::Keyword, 0.0, "0",
         "heave_limit must be a number above 0 (the significant heave amplitude, m), not 0"},
        {"years", OptionNaming::Flag, -1.0, "\"-1\"",
         "--years must be a number above 0 (the design life, years), not \"-1\""},
        {"kg", OptionNaming::Keyword, 0.0, "0.0", "kg must be a number above 0 (KG above the keel, m), not 0.0"},
        {"tanks_across", OptionNaming::Flag, 2.5, "\"2.5\"",
         "--tanks-across must be a whole number from 1 to 12 (the cargo tanks across the inner beam), not \"2.5\""},
        {"tanks_across", OptionNaming::Keyword, 13.0, "13",
         "tanks_across must be a whole number from 1 to 12 (the cargo tanks across the inner beam), not 13"},
        {"topsides_vcg", OptionNaming::Flag, -1.0, "\"-1\"",
         "--topsides-vcg must be a number of at least 0 (the topsides' centre above the deck, m), not \"-1\""},
        {"free_surface", OptionNaming::Keyword, -0.5, "-0.5",
         "free_surface must be a number of at least 0 (the free-surface correction, m), not -0.5"},
        {"double_bottom", OptionNaming::Flag, 0.0, "\"0\"",
         "--double-bottom must be a number above 0 (the double bottom height, m), not \"0\""},
        {"kg_loaded", OptionNaming::Keyword, std::nullopt, "'x'",
         "kg_loaded must be a number above 0 (the loaded condition's KG above the keel, m), not 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(valueProblem(*findCheckOption(c.keyword), c.value, c.shown, c.naming), c.problem);
    }
}

TEST(CheckOptions, WhatAnOptionNeedsIsTheFirstProblemInTheTablesOrder)
{
    struct Case {
        std::vector<std::string_view> given;
        bool check;
        OptionNaming naming;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {{}, false, OptionNaming::Flag, std::nullopt},
        {{"damping"}, true, OptionNaming::Flag, std::nullopt},
        {{"kg", "damping"},
         false,
         OptionNaming::Flag,
         "--damping sets the damping of the design check; give --check too"},
        {{"kg"}, false, OptionNaming::Keyword, "kg belongs to the design check; give check=True too"},
        {{"gamma"},
         true,
         OptionNaming::Flag,
         "--gamma sets the peakedness of the sea state of --tp or of the --scatter diagram's sea states; give one "
         "of them too"},
        {{"gamma"},
         true,
         OptionNaming::Keyword,
         "gamma sets the peakedness of the sea state of tp or of the scatter diagram's sea states; give one of them "
         "too"},
        {{"gamma", "tp"}, true, OptionNaming::Flag, std::nullopt},
        {{"gamma", "scatter", "heave_limit", "years"}, true, OptionNaming::Flag, std::nullopt},
        // The check comes first, then the rows in their order.
        {{"years", "heave_limit"},
         false,
         OptionNaming::Flag,
         "--heave-limit belongs to the design check; give --check too"},
        {{"years", "heave_limit"},
         true,
         OptionNaming::Flag,
         "--heave-limit sets the operability limit at the site; give --scatter too"},
        {{"years"},
         true,
         OptionNaming::Keyword,
         "years sets the design life of the site's long-term heave; give scatter too"},
        // The tanks' and KG's options need the check alone.
        {{"tanks_across", "free_surface"},
         false,
         OptionNaming::Flag,
         "--tanks-across belongs to the design check; give --check too"},
        {{"kg_ballast"}, false, OptionNaming::Keyword, "kg_ballast belongs to the design check; give check=True too"},
        {{"kg", "kg_ballast", "kg_loaded", "double_bottom", "double_side", "tanks_across", "topsides_vcg",
          "free_surface"},
         true,
         OptionNaming::Flag,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem.value_or("no problem"));
        EXPECT_EQ(checkOptionProblem(GivenCheckOptions{c.given, c.check}, c.naming), c.problem);
    }
}

TEST(CheckOptions, AFileOptionNeedsAName)
{
    const CheckOptionRow& scatter = *findCheckOption("scatter");
    EXPECT_EQ(fileNameProblem(scatter, "", OptionNaming::Flag),
              "--scatter needs the name of the scatter diagram's CSV file");
    EXPECT_EQ(fileNameProblem(scatter, "site.csv", OptionNaming::Flag), std::nullopt);
}

TEST(CheckOptions, ApplyingTheOptionsSetsTheCheck)
{
    CheckSettings settings;
    for (const auto& [keyword, value] :
         {std::pair{"damping", 0.08}, std::pair{"tp", 11.0}, std::pair{"gamma", 3.3}, std::pair{"heave_limit", 2.0},
          std::pair{"years", 25.0}, std::pair{"kg", 14.5}, std::pair{"kg_ballast", 12.0}, std::pair{"kg_loaded", 16.0},
          std::pair{"double_bottom", 2.5}, std::pair{"double_side", 3.0}, std::pair{"tanks_across", 5.0},
          std::pair{"topsides_vcg", 9.0}, std::pair{"free_surface", 0.0}})
        applyCheckOption(*findCheckOption(keyword), value, settings);
    EXPECT_EQ(settings.dampingRatio, 0.08);
    EXPECT_EQ(settings.choices.peakPeriod, 11.0);
    EXPECT_EQ(settings.choices.peakedness, 3.3);
    EXPECT_EQ(settings.choices.heaveLimit, 2.0);
    EXPECT_EQ(settings.choices.years, 25.0);
    EXPECT_EQ(settings.choices.kg, 14.5);
    EXPECT_EQ(settings.choices.kgBallast, 12.0);
    EXPECT_EQ(settings.choices.kgLoaded, 16.0);
    EXPECT_EQ(settings.choices.doubleBottom, 2.5);
    EXPECT_EQ(settings.choices.doubleSide, 3.0);
    EXPECT_EQ(settings.choices.tanksAcross, 5);
    EXPECT_EQ(settings.choices.topsidesVcg, 9.0);
    EXPECT_EQ(settings.choices.freeSurface, 0.0);
}

TEST(CheckOptions, WithoutTheTankOptionsTheCheckKeepsItsOwnChoices)
{
    const CheckChoices choices = CheckSettings{}.choices;
    EXPECT_FALSE(choices.kgBallast || choices.kgLoaded || choices.doubleBottom || choices.freeSurface);
    EXPECT_EQ(choices.doubleSide, 2.0);
    EXPECT_EQ(choices.tanksAcross, 3);
    EXPECT_EQ(choices.topsidesVcg, 12.0);
}

TEST(CheckOptions, APlantedRowIsPartOfTheTableWhileItLivesAndCanRuleOutAnother)
{
    const std::size_t rows = checkOptions().size();
    {
        CheckOptionRow row;
        row.flag = "--trim";
        row.keyword = "trim";
        row.label = "Trim (m):";
        row.needsCheckWords = "{self} belongs to the design check; give {check} too";
        row.rulesOut = {"kg"};
        const PlantedCheckOption planted(row);
        ASSERT_EQ(checkOptions().size(), rows + 1);
        EXPECT_NE(findCheckOption("trim"), nullptr);
        EXPECT_EQ(checkOptionProblem(GivenCheckOptions{{"kg", "trim"}, true}, OptionNaming::Flag),
                  "--trim and --kg exclude each other");
        EXPECT_EQ(checkOptionProblem(GivenCheckOptions{{"trim"}, false}, OptionNaming::Keyword),
                  "trim belongs to the design check; give check=True too");
    }
    EXPECT_EQ(checkOptions().size(), rows);
    EXPECT_EQ(findCheckOption("trim"), nullptr);
}

} // namespace
} // namespace dravelin::check
