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
        EXPECT_EQ(row.kind == CheckOptionKind::Text, row.read != nullptr);
        EXPECT_TRUE(!row.repeatable || row.kind == CheckOptionKind::Text);
        for (const std::string_view other : row.needsOneOf)
            EXPECT_NE(findCheckOption(other), nullptr) << other;
        EXPECT_EQ(row.needsOneOf.empty(), row.needsWords.empty());
        // A default lies within the range it is checked against.
        if (row.defaultValue) {
            EXPECT_TRUE(row.range.contains(*row.defaultValue));
        }
        // The window's box cannot offer a value the command line refuses.
        // (The damping box's minimum, 0, stands for no ratio: the radiation
        // damping.)
        if (row.kind == CheckOptionKind::Number && row.box.high > row.box.low) {
            EXPECT_TRUE(row.range.contains(row.box.low) || row.keyword == "damping");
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

TEST(CheckOptions, TheMotionsOptionsSetTheMotionsAndTheLimits)
{
    CheckSettings settings;
    EXPECT_TRUE(settings.choices.motions.radiationDamping);
    for (const auto& [keyword, value] :
         {std::pair{"heading", 90.0}, std::pair{"roll_damping", 0.1}, std::pair{"roll_radius", 0.35},
          std::pair{"pitch_limit", 2.0}, std::pair{"roll_limit", 5.0}, std::pair{"green_water_limit", 0.5}})
        applyCheckOption(*findCheckOption(keyword), value, settings);
    const MotionChoices& m = settings.choices.motions;
    EXPECT_TRUE(m.radiationDamping);
    EXPECT_EQ(m.heading, 90.0);
    EXPECT_EQ(m.rollDamping, 0.1);
    EXPECT_EQ(m.rollRadius, 0.35);
    EXPECT_EQ(settings.choices.limits.pitch, 2.0);
    EXPECT_EQ(settings.choices.limits.roll, 5.0);
    EXPECT_EQ(settings.choices.limits.greenWater, 0.5);
    // A ratio given replaces the radiation damping.
    applyCheckOption(*findCheckOption("damping"), 0.05, settings);
    EXPECT_FALSE(settings.choices.motions.radiationDamping);
    EXPECT_EQ(settings.dampingRatio, 0.05);
}

// The text options, each value read in turn into one settings, as a command
// line gives them: what is read and the problem of each bad value.
TEST(CheckOptions, TextOptionsReadTheirPartsOrSayWhatIsWrong)
{
    struct Case {
        const char* keyword;
        const char* text;
        bool germanSeparators;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {"point", "turret:108:0:31", false, std::nullopt},
        {"point", "riser:-12,5:20:31,5", true, std::nullopt},
        {"point", "turret:1:2:3", false, "--point must name each point once, not \"x\""},
        {"point", "bow:1:2:3", false,
         "--point must name a point other than the bow, which the check always works out, not \"x\""},
        {"point", "flare:1:2", false,
         "--point must be NAME:X:Y:Z, a name and the point's x forward of midships, y to port and z above the keel, "
         "m, not \"x\""},
        {"point", ":1:2:3", false,
         "--point must be NAME:X:Y:Z, a name and the point's x forward of midships, y to port and z above the keel, "
         "m, not \"x\""},
        {"point", "flare:1:a:3", false, "--point must be NAME:X:Y:Z with X, Y and Z numbers, m, not \"x\""},
        {"point", "\x1b[2J:1:2:3", false, "--point must name the point in printable characters, not \"x\""},
        {"point", "flare:1;5:0:3", true, "--point must be NAME:X:Y:Z with X, Y and Z numbers, m, not \"x\""},
        {"acceleration_limit", "turret:0.5", false, std::nullopt},
        {"acceleration_limit", "bow:1", false, std::nullopt},
        {"acceleration_limit", "bow:2", false, "--acceleration-limit must limit each point once, not \"x\""},
        {"acceleration_limit", "crane:1", false,
         "--acceleration-limit must name the bow or a point given with --point, not \"x\""},
        {"acceleration_limit", "riser:0", false,
         "--acceleration-limit must be NAME:VALUE with a VALUE above 0, m/s2, not \"x\""},
        {"acceleration_limit", "riser", false,
         "--acceleration-limit must be NAME:VALUE, a point and its largest significant vertical acceleration, m/s2, "
         "not \"x\""},
        {"headings", "180:0.5,90:0.3", false,
         "--headings must be H:P,..., headings from 0 to 360 degrees with shares above 0 that add up to 1, not \"x\""},
        {"headings", "180:0.5,400:0.5", false,
         "--headings must be H:P,..., headings from 0 to 360 degrees with shares above 0 that add up to 1, not \"x\""},
        {"headings", "180:1,90:0", false,
         "--headings must be H:P,..., headings from 0 to 360 degrees with shares above 0 that add up to 1, not \"x\""},
        {"headings", "180:0,6;150:0,4", true, std::nullopt},
        {"headings", "180:0.6,150:0.3,90:0.1", false, std::nullopt},
    };
    CheckSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " " + c.text);
        const NumberText numbers(c.germanSeparators ? Separators{",", "."} : Separators{});
        EXPECT_EQ(applyCheckText(*findCheckOption(c.keyword), c.text, "\"x\"", numbers, OptionNaming::Flag, settings),
                  c.problem);
    }
    const MotionChoices& m = settings.choices.motions;
    ASSERT_EQ(m.points.size(), 2U);
    EXPECT_EQ(m.points[0].name, "turret");
    EXPECT_EQ(m.points[0].x, 108.0);
    EXPECT_EQ(m.points[1].name, "riser");
    EXPECT_EQ(m.points[1].x, -12.5);
    EXPECT_EQ(m.points[1].z, 31.5);
    ASSERT_EQ(settings.choices.limits.accelerations.size(), 2U);
    EXPECT_EQ(settings.choices.limits.accelerations[0].point, "turret");
    EXPECT_EQ(settings.choices.limits.accelerations[1].limit, 1.0);
    // The last headings that read are the site's.
    ASSERT_EQ(m.headings.size(), 3U);
    EXPECT_EQ(m.headings[2].heading, 90.0);
    EXPECT_EQ(m.headings[2].share, 0.1);
}

TEST(CheckOptions, TenPointsAtMost)
{
    CheckSettings settings;
    const NumberText numbers;
    for (const char* text : {"a:0:0:30", "b:0:0:30", "c:0:0:30", "d:0:0:30", "e:0:0:30", "f:0:0:30", "g:0:0:30",
                             "h:0:0:30", "i:0:0:30", "j:0:0:30"})
        EXPECT_EQ(applyCheckText(*findCheckOption("point"), text, "x", numbers, OptionNaming::Keyword, settings),
                  std::nullopt);
    EXPECT_EQ(
        applyCheckText(*findCheckOption("point"), "one_more:0:0:30", "x", numbers, OptionNaming::Keyword, settings),
        "point takes at most 10 points besides the bow, not x");
    EXPECT_EQ(settings.choices.motions.points.size(), kMaxHullPoints);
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
