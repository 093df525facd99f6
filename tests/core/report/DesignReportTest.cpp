// What a design report says, made without a window: the arrangement named
// by its results window's title, every field in the window's order with its
// caption made plain, the charts carrying the curves' own values, the check
// with its warnings marked, and a check that stopped worded as such.

#include "core/report/DesignReport.h"

#include "core/check/CheckQuantities.h"
#include "core/sea/ScatterDiagram.h"

#include "core/hull/ArrangementRow.h"
#include "core/report/WindowTitles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace dravelin {
namespace {

struct ReportCase {
    int variant;
    const char* title;
    const char* cubicField;
};

void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << "variant " << c.variant;
}

class DesignReportTest : public ::testing::TestWithParam<ReportCase> {};

// The 50 arrangement is named "Cubic 50", as its check window is titled, not
// by its results window's form name.
INSTANTIATE_TEST_SUITE_P(Arrangements, DesignReportTest,
                         ::testing::Values(ReportCase{40, "Cubic 40", "CN40"}, ReportCase{50, "Cubic 50", "CN50"},
                                           ReportCase{60, "Cubic 60", "CN60"}));

Design designOf(int variant, const DesignInputs& inputs, const NumberText& numbers)
{
    return runLoadSequence(*findArrangementRow(variant), inputs, numbers);
}

TEST_P(DesignReportTest, SaysWhatTheResultsWindowShows)
{
    const NumberText numbers;
    // Blanks around a typed input are no part of what the report states.
    const DesignInputs inputs{" 1000 ", "20000", "10"};
    const Design design = designOf(GetParam().variant, inputs, numbers);
    ASSERT_TRUE(design.complete());
    const DesignReport report = makeDesignReport(design, inputs, numbers, "24/12/2026 08:15:03", "0.1.0");

    EXPECT_EQ(report.arrangement, GetParam().title);
    EXPECT_EQ(report.documentTitle, std::string("Dravelin design report - ") + GetParam().title);
    EXPECT_EQ(report.computed, "Design computed 24/12/2026 08:15:03");
    EXPECT_EQ(report.version, "Dravelin 0.1.0");
    EXPECT_EQ(report.footer, std::string(GetParam().title) + ": capacity 1000 (1000 bbls), payload 20000 t, Hs 10 m");
    ASSERT_EQ(report.inputs.rows.size(), 3U);
    EXPECT_EQ(report.inputs.rows[0].cells.at(0), "1000");

    // The cubic number, BC1, BC2 and the twelve results, each with the text
    // its field shows and its caption without the blanks that align it.
    const auto& rows = report.fields.rows;
    ASSERT_EQ(rows.size(), 15U);
    EXPECT_EQ(rows[0].field, GetParam().cubicField);
    EXPECT_EQ(rows[1].caption, "Ballast Capasity between (cu.m)");
    EXPECT_EQ(rows[2].caption, "And");
    EXPECT_EQ(rows[4].field, "Beam");
    EXPECT_EQ(rows[4].caption, "Beam (m)");
    for (const DesignReport::Row& row : rows) {
        const ShownField* shown = nullptr;
        for (const ShownField& field : design.fields)
            if (field.name == row.field)
                shown = &field;
        ASSERT_NE(shown, nullptr) << row.field;
        EXPECT_EQ(row.cells.at(0), shown->text) << row.field;
        EXPECT_EQ(row.caption.find("  "), std::string::npos) << row.caption;
    }

    // The charts hold the values the chart windows are fed, not texts.
    ASSERT_EQ(report.charts.size(), 3U);
    EXPECT_EQ(report.charts[0].texts.title, "Pierson-Moscowitz Spectrum");
    EXPECT_FALSE(report.charts[0].note.empty());
    EXPECT_EQ(report.charts[1].values, design.force->values);
    EXPECT_EQ(report.charts[2].texts.title, "Heave in meters ");
    EXPECT_EQ(report.charts[2].values, design.heave->values);
    // Each says what it shows in true units, beside the windows' own titles.
    EXPECT_EQ(report.charts[0].caption,
              "Wave spectrum S(\u03c9) (m\u00b2\u00b7s) over the wave frequency \u03c9 (rad/s)");
    EXPECT_EQ(report.charts[1].caption, "Heave exciting force (kN) over the wave frequency \u03c9 (rad/s)");
    // The check's chart is drawn from the check's own inputs.
    ASSERT_TRUE(report.checkInputs);
    EXPECT_EQ(report.checkInputs->dampingRatio, check::kDefaultDampingRatio);
    EXPECT_EQ(report.charts[2].caption, "Heave amplitude (m) over the wave frequency \u03c9 (rad/s)");

    ASSERT_TRUE(report.check.has_value());
    EXPECT_TRUE(report.check->error.empty());
    EXPECT_EQ(report.check->table.header.caption, "Quantity");
    EXPECT_FALSE(report.check->table.rows.empty());
    for (const DesignReport::Row& row : report.check->table.rows)
        EXPECT_EQ(row.cells.size(), 3U) << row.caption;
}

TEST(DesignReportCheck, WarningsAboutTheDesignAreMarked)
{
    // A light hull in a long sea: its natural periods lie near the peak.
    const NumberText numbers;
    const DesignInputs inputs{"100000", "1", "30"};
    const Design design = designOf(50, inputs, numbers);
    ASSERT_TRUE(design.complete());
    const DesignReport report = makeDesignReport(design, inputs, numbers, "now", "0.1.0");
    ASSERT_TRUE(report.check.has_value());
    const auto& notes = report.check->notes;
    ASSERT_GE(notes.size(), 4U);
    EXPECT_TRUE(notes.front().warning);
    EXPECT_EQ(notes.front().text.rfind("Warning: ", 0), 0U) << notes.front().text;
    // The last notes compare the check with the shown figures.
    EXPECT_FALSE(notes.back().warning);
    EXPECT_NE(notes.back().text.rfind("Warning: ", 0), 0U) << notes.back().text;
}

TEST(DesignReportCheck, ACheckThatStoppedSaysSoAndShowsNoTable)
{
    const NumberText numbers;
    const DesignInputs inputs{"1000", "20000", "10"};
    const Design design = designOf(40, inputs, numbers);
    const DesignReport report = makeDesignReport(design, inputs, numbers, "now", "0.1.0", 1.5);
    ASSERT_TRUE(report.check.has_value());
    EXPECT_EQ(report.check->error, "The check stopped: Invalid argument while computing the damping ratio. "
                                   "The design and its figures are as computed.");
    EXPECT_TRUE(report.check->table.rows.empty());
    EXPECT_TRUE(report.check->notes.empty());
    // The rest of the report stands as it would.
    EXPECT_EQ(report.fields.rows.size(), 15U);
    EXPECT_EQ(report.charts.size(), 3U);
}

TEST(DesignReportCheck, StabilityAndStrengthFollowTheNotesAndTheSiteOnlyWithAScatter)
{
    const NumberText numbers;
    const DesignInputs inputs{"500", "900", "10"};
    const Design design = designOf(40, inputs, numbers);
    ASSERT_TRUE(design.complete());

    const DesignReport plain = makeDesignReport(design, inputs, numbers, "now", "0.1.0");
    ASSERT_TRUE(plain.check.has_value());
    EXPECT_EQ(plain.check->strengthHeading, "Stability and strength");
    ASSERT_EQ(plain.check->strength.rows.size(), check::strengthQuantities().size());
    EXPECT_EQ(plain.check->strength.rows.back().caption, "Utilisation, required / estimated");
    EXPECT_EQ(plain.check->strength.rows.back().cells, (std::vector<std::string>{"0.62", ""}));
    EXPECT_TRUE(plain.check->noStrength.empty());
    // The hull notes of this design are statements: vBM beside the rule,
    // how the rule is taken and the stability's assumptions; no warning.
    ASSERT_EQ(plain.check->hullNotes.size(), 3U);
    for (const DesignReport::Note& note : plain.check->hullNotes)
        EXPECT_FALSE(note.warning) << note.text;
    EXPECT_FALSE(plain.check->site.has_value());
    EXPECT_EQ(plain.check->sea.rfind("Sea (Hs 10 m as typed): ", 0), 0U) << plain.check->sea;

    check::CheckChoices choices;
    choices.peakPeriod = 12.0;
    choices.peakedness = 3.3;
    choices.kg = 14.0;
    const ScatterOutcome scatter = readScatterDiagram("Hs/Tp, 8, 12\n2, 70, 20\n6, 0, 10\n");
    ASSERT_TRUE(scatter.diagram);
    choices.scatter = std::make_shared<const ScatterDiagram>(*scatter.diagram);
    const DesignReport sited = makeDesignReport(design, inputs, numbers, "now", "0.1.0", 0.05, choices);
    ASSERT_TRUE(sited.check && sited.check->site);
    EXPECT_EQ(sited.check->sea.rfind("Sea state (Hs 10 m as typed, Tp 12.00 s, gamma 3.30): ", 0), 0U)
        << sited.check->sea;
    const DesignReport::Site& site = *sited.check->site;
    EXPECT_EQ(site.heading, "Site");
    EXPECT_EQ(site.settings.rfind("Scatter diagram of 3 sea states that occur, periods given as Tp; gamma 3.30, "
                                  "heave limit 1.50 m significant amplitude, design life 100 years.",
                                  0),
              0U)
        << site.settings;
    ASSERT_EQ(site.table.rows.size(), check::siteQuantities().size());
    EXPECT_EQ(site.table.rows.front().caption, "Operability");
    EXPECT_EQ(site.table.rows[3].cells, (std::vector<std::string>{"6.00", "6.00", "m"})); // the worst Hs
    // The typed KG is the table's.
    const auto kg = std::find_if(sited.check->table.rows.begin(), sited.check->table.rows.end(),
                                 [](const DesignReport::Row& row) { return row.caption == "Centre of gravity KG"; });
    ASSERT_NE(kg, sited.check->table.rows.end());
    EXPECT_EQ(kg->cells, (std::vector<std::string>{"14.00", "14.00", "m"}));
}

TEST(DesignReportCheck, IntactCriteriaFollowTheStrengthEachMarkedMetOrNot)
{
    const NumberText numbers;
    const DesignInputs inputs{"500", "900", "10"};
    const Design design = designOf(40, inputs, numbers);
    ASSERT_TRUE(design.complete());
    // The estimated KG meets every criterion; a KG of 40 m, above the
    // metacentre of both conditions, none.
    for (const std::optional<double> kg : {std::optional<double>(), std::optional<double>(40.0)}) {
        check::CheckChoices choices;
        choices.kg = kg;
        const DesignReport report = makeDesignReport(design, inputs, numbers, "now", "0.1.0", 0.05, choices);
        ASSERT_TRUE(report.check.has_value());
        const DesignReport::Check& check = *report.check;
        EXPECT_EQ(check.intactHeading, "Intact stability");
        EXPECT_EQ(check.tanks.rfind("Tanks: double bottom 2.00 m, double sides 2.00 m, 3 cargo tanks across, ", 0), 0U)
            << check.tanks;
        EXPECT_EQ(check.criteria.header.cells, (std::vector<std::string>{"Ballast", "Loaded", "Limit"}));
        ASSERT_EQ(check.criteria.rows.size(), 6U);
        const std::string mark = kg ? " \u2717 not met" : " \u2713 met";
        const std::vector<std::string> limits{"\u2265 0.055", "\u2265 0.090", "\u2265 0.030",
                                              "\u2265 0.20",  "\u2265 25.0",  "\u2265 0.15"};
        for (std::size_t i = 0; i < check.criteria.rows.size(); ++i) {
            const std::vector<std::string>& cells = check.criteria.rows[i].cells;
            ASSERT_EQ(cells.size(), 3U);
            for (std::size_t condition : {0U, 1U}) {
                ASSERT_GT(cells[condition].size(), mark.size());
                EXPECT_EQ(cells[condition].substr(cells[condition].size() - mark.size()), mark)
                    << check.criteria.rows[i].caption;
            }
            EXPECT_EQ(cells[2], limits[i]);
        }
        const auto kgRow =
            std::find_if(check.intactFigures.rows.begin(), check.intactFigures.rows.end(),
                         [](const DesignReport::Row& row) { return row.caption == "Centre of gravity KG"; });
        ASSERT_NE(kgRow, check.intactFigures.rows.end());
        if (kg) {
            EXPECT_EQ(kgRow->cells, (std::vector<std::string>{"40.00", "40.00", "m"}));
        }
        ASSERT_FALSE(check.intactNotes.empty());
        EXPECT_NE(check.intactNotes.back().find("the weather criterion needs the windage area"), std::string::npos);
    }
}

TEST(DesignReportCheck, AHullOutsideTheRulesLengthsSaysSo)
{
    const NumberText numbers;
    const DesignInputs inputs{"10", "900", "10"}; // an 88 m hull
    const Design design = designOf(40, inputs, numbers);
    ASSERT_TRUE(design.complete());
    const DesignReport report = makeDesignReport(design, inputs, numbers, "now", "0.1.0");
    ASSERT_TRUE(report.check.has_value());
    EXPECT_TRUE(report.check->strength.rows.empty());
    EXPECT_EQ(report.check->noStrength,
              "No rule check of the hull girder: the length is outside the rule's 90 to 500 m.");
    // Every hull note warns here (GM below 0, no rule check, the oil
    // without room) but the last, the stability's assumptions.
    const std::vector<DesignReport::Note>& notes = report.check->hullNotes;
    ASSERT_GE(notes.size(), 2U);
    for (std::size_t i = 0; i + 1 < notes.size(); ++i)
        EXPECT_TRUE(notes[i].warning) << notes[i].text;
    EXPECT_FALSE(notes.back().warning) << notes.back().text;
    EXPECT_EQ(notes.back().text.rfind("The double bottom and the wing ballast tanks are taken as pressed full", 0), 0U);
}

// The session's project, author and revision, those given only, in the
// title block and every footer.
TEST(DesignReportParticulars, StandInTheTitleBlockAndFooter)
{
    const DesignReport plain;
    struct Row {
        ReportParticulars given;
        const char* line;
    };
    for (const Row& row :
         {Row{{"Hull A", "J. Smith", "B"}, "Project Hull A \u00b7 Author J. Smith \u00b7 Revision B"},
          Row{{"  Hull A ", "", "  "}, "Project Hull A"}, Row{{"", "", "C"}, "Revision C"}, Row{{"", " ", ""}, ""}}) {
        DesignReport report = plain;
        report.footer = "Cubic 40: capacity 500";
        const DesignReport given = withParticulars(report, row.given);
        EXPECT_EQ(given.particulars, row.line);
        EXPECT_EQ(given.footer,
                  std::string(row.line).empty() ? report.footer : std::string(row.line) + " - " + report.footer);
    }
}

TEST(DesignReportPages, PageNumbersReadAsInTheFooter)
{
    EXPECT_EQ(DesignReport::pageText(1, 3), "Page 1 of 3");
    EXPECT_EQ(DesignReport::pageText(12, 12), "Page 12 of 12");
}

TEST(ResultsWindowTitle, EachArrangementHasItsTitleAndName)
{
    // The 50 window is titled by its form's name; everything else that
    // names the arrangement says "Cubic 50".
    EXPECT_EQ(resultsWindowTitle(Arrangement::CubicNumber40), "Cubic 40");
    EXPECT_EQ(resultsWindowTitle(Arrangement::CubicNumber50), "Form4");
    EXPECT_EQ(resultsWindowTitle(Arrangement::CubicNumber60), "Cubic 60");
    EXPECT_EQ(arrangementName(Arrangement::CubicNumber40), "Cubic 40");
    EXPECT_EQ(arrangementName(Arrangement::CubicNumber50), "Cubic 50");
    EXPECT_EQ(arrangementName(Arrangement::CubicNumber60), "Cubic 60");
    for (const ArrangementRow& variant : arrangementRows())
        EXPECT_EQ(resultsWindowTitle(variant), resultsWindowTitle(variant.arrangement));
}

} // namespace
} // namespace dravelin
