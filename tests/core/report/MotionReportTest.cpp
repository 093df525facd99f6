// What the report says of the motions, made without a window: the choices
// in one sentence, why the roll chart is empty, the points' table with
// empty cells for a point without motion, and the site's limits each with
// its own operability.

#include "core/check/CheckGrid.h"
#include "core/hull/ArrangementRow.h"
#include "core/report/DesignReport.h"
#include "core/report/MotionTables.h"
#include "core/report/MotionTexts.h"
#include "core/report/RollCurves.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dravelin {
namespace {

const Separators kPoint{".", ","};
const Separators kComma{",", "."};

check::MotionChoices turretChoices()
{
    check::MotionChoices motions;
    check::HullPoint turret;
    turret.name = "turret";
    turret.x = 108.0;
    turret.y = 0.0;
    turret.z = 30.5;
    motions.points.push_back(turret);
    return motions;
}

TEST(MotionChoicesSentence, SaysTheDampingAsChosen)
{
    check::MotionChoices motions = turretChoices();
    EXPECT_EQ(motionChoicesSentence(motions, 0.05, kPoint),
              "Motions at a wave heading of 180.0 deg; heave and pitch damping radiation; roll damping 0.050 of "
              "critical, roll radius of gyration 0.40 B; points: bow, turret (108.00, 0.00, 30.50 m).");
    motions.radiationDamping = false;
    motions.heading = 90.0;
    motions.headings = {{90.0, 0.25}, {180.0, 0.75}};
    motions.rollDamping = 0.1;
    EXPECT_EQ(motionChoicesSentence(motions, 0.08, kComma),
              "Motions at a wave heading of 90,0 deg (at the site: 90,0 deg for 25,0 %, 180,0 deg for 75,0 %); "
              "heave and pitch damping 0,080 of critical; roll damping 0,100 of critical, roll radius of gyration "
              "0,40 B; points: bow, turret (108,00, 0,00, 30,50 m).");
}

struct RollNoteCase {
    const char* name;
    double heading;
    bool ballastRolls;
    std::optional<double> loadedGmFluid; // the loaded condition does not roll
    std::string note;
};

void PrintTo(const RollNoteCase& c, std::ostream* os)
{
    *os << c.name;
}

class RollAbsenceNote : public ::testing::TestWithParam<RollNoteCase> {};

INSTANTIATE_TEST_SUITE_P(
    Causes, RollAbsenceNote,
    ::testing::Values(
        RollNoteCase{"beam seas, both roll", 90.0, true, std::nullopt, ""},
        RollNoteCase{"head seas", 180.0, true, std::nullopt,
                     "Waves at a heading of 180.0 deg run along the hull and excite no roll: the roll RAO and "
                     "response are zero."},
        RollNoteCase{"following seas", 0.0, true, std::nullopt,
                     "Waves at a heading of 0.0 deg run along the hull and excite no roll: the roll RAO and response "
                     "are zero."},
        RollNoteCase{"a loaded hull that lolls", 135.0, true, -0.25,
                     "The loaded condition has no roll: its fluid metacentric height, -0.25 m, is not above 0."},
        RollNoteCase{"head seas and no fluid GM", 180.0, false, std::nullopt,
                     "Waves at a heading of 180.0 deg run along the hull and excite no roll: the roll RAO and "
                     "response are zero. The ballast condition has no roll: its liquids find no room in the tanks, "
                     "so it has no fluid metacentric height."}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_P(RollAbsenceNote, NamesEachCause)
{
    const RollNoteCase& c = GetParam();
    check::DesignCheckResult result;
    result.motionChoices.heading = c.heading;
    if (c.ballastRolls) {
        result.ballast.roll = check::RollCondition{};
        result.ballast.gmFluid = 2.0;
    }
    result.loaded.roll = check::RollCondition{};
    result.loaded.gmFluid = 3.0;
    if (c.loadedGmFluid) {
        result.loaded.roll.reset();
        result.loaded.gmFluid = c.loadedGmFluid;
    }
    EXPECT_EQ(rollAbsenceNote(result, kPoint), c.note);
}

TEST(RollAbsenceNote, AShareOfBeamSeasAtTheSiteExcitesRoll)
{
    check::DesignCheckResult result;
    result.ballast.roll = check::RollCondition{};
    result.loaded.roll = check::RollCondition{};
    result.motionChoices.headings = {{180.0, 0.5}, {90.0, 0.5}};
    EXPECT_EQ(rollAbsenceNote(result, kPoint), "");
}

TEST(PointsTable, EmptyCellsForAPointWithoutMotion)
{
    check::DesignCheckResult result;
    check::PointResponse moving;
    moving.motion.significantAmplitude = 1.5;
    moving.acceleration.significantAmplitude = 0.25;
    moving.acceleration.largestInStorm = 0.5;
    moving.relative.significantAmplitude = 2.0;
    moving.greenWaterPerHour = 0.004;
    check::ConditionCheck::Point bow;
    bow.point = {"bow", 135.0, 0.0, 27.0};
    bow.response = moving;
    check::ConditionCheck::Point crane;
    crane.point = {"crane", -20.0, 18.5, 30.0};
    result.ballast.points.push_back(bow);
    result.ballast.points.push_back(crane);
    result.loaded.points.push_back(bow);

    const DesignReport::Table table = pointsTable(result, kComma);
    EXPECT_EQ(table.header.caption, "Point");
    ASSERT_EQ(table.header.cells.size(), 9U);
    EXPECT_EQ(table.header.cells[3], "z (m)");
    EXPECT_EQ(table.header.cells[5], "Significant vertical acceleration (m/s\u00b2)");
    EXPECT_EQ(table.header.cells[8], "Green water an hour");
    ASSERT_EQ(table.rows.size(), 3U);
    EXPECT_EQ(table.rows[0].caption, "bow");
    EXPECT_EQ(table.rows[0].cells, (std::vector<std::string>{"Ballast", "135,00", "0,00", "27,00", "1,50", "0,25",
                                                             "0,50", "2,00", "0,00400"}));
    EXPECT_EQ(table.rows[1].cells,
              (std::vector<std::string>{"Ballast", "-20,00", "18,50", "30,00", "", "", "", "", ""}));
    EXPECT_EQ(table.rows[2].cells.at(0), "Loaded");
}

TEST(SiteLimitsTable, EachLimitWithItsOwnShare)
{
    check::SiteCheck site;
    site.settings.heaveLimit = 2.0;
    EXPECT_TRUE(siteLimitsTable(site, {}, kPoint).rows.empty()) << "a site without the motions has no limits";

    check::MotionLimits limits;
    limits.roll = 5.0;
    limits.greenWater = 1.0;
    limits.accelerations.push_back({"turret", 0.8});
    site.ballast.operabilityByLimit = {
        {"heave", 0.9}, {"roll", 0.7}, {"acceleration at turret", 0.95}, {"green water at bow", 0.99}};
    site.loaded.operabilityByLimit = {
        {"heave", 0.8}, {"roll", 0.6}, {"acceleration at turret", 0.85}, {"green water at bow", 0.98}};
    site.ballast.operability = 0.65;
    site.loaded.operability = 0.55;
    const DesignReport::Table table = siteLimitsTable(site, limits, kPoint);
    EXPECT_EQ(table.header.caption, "Limit");
    EXPECT_EQ(table.header.cells, (std::vector<std::string>{"Value", "Unit", "Ballast", "Loaded"}));
    ASSERT_EQ(table.rows.size(), 5U);
    EXPECT_EQ(table.rows[0].caption, "Heave");
    EXPECT_EQ(table.rows[0].cells, (std::vector<std::string>{"2.00", "m", "0.9000", "0.8000"}));
    EXPECT_EQ(table.rows[1].cells, (std::vector<std::string>{"5.00", "deg", "0.7000", "0.6000"}));
    EXPECT_EQ(table.rows[2].caption, "Acceleration at turret");
    EXPECT_EQ(table.rows[2].cells, (std::vector<std::string>{"0.80", "m/s\u00b2", "0.9500", "0.8500"}));
    EXPECT_EQ(table.rows[3].cells, (std::vector<std::string>{"1.00", "an hour", "0.9900", "0.9800"}));
    EXPECT_EQ(table.rows[4].caption, "Every limit");
    EXPECT_EQ(table.rows[4].cells, (std::vector<std::string>{"", "", "0.6500", "0.5500"}));
}

TEST(RollCurves, NoCurveWithoutMotions)
{
    check::DesignCheckInputs inputs;
    inputs.waveHeight = 5.0;
    check::DesignCheckResult result;
    result.ballast.roll = check::RollCondition{}; // a roll, but no motions on the grid
    const RollCurves curves = rollCurves(inputs, result);
    EXPECT_FALSE(curves.hasBallastRoll);
    EXPECT_FALSE(curves.hasLoadedRoll);
    EXPECT_EQ(curves.frequency.size(), 400U);
    EXPECT_TRUE(curves.ballastRao.empty());

    auto motions = std::make_shared<check::MotionsOnGrid>();
    motions->roll.amplitude.assign(check::frequencyGrid().size(), 0.01);
    result.ballast.motions = motions;
    const RollCurves rolling = rollCurves(inputs, result, 1.0, 10);
    ASSERT_TRUE(rolling.hasBallastRoll);
    ASSERT_EQ(rolling.frequency.size(), 100U);
    EXPECT_DOUBLE_EQ(rolling.frequency.back(), 1.0);
    EXPECT_DOUBLE_EQ(rolling.ballastRao.front(), 0.01 * 180.0 / 3.141592653589793);
}

TEST(HeadingExcitesRoll, OnlyWithWavesAcrossTheHull)
{
    EXPECT_FALSE(headingExcitesRoll(180.0));
    EXPECT_FALSE(headingExcitesRoll(0.0));
    EXPECT_FALSE(headingExcitesRoll(360.0));
    EXPECT_FALSE(headingExcitesRoll(-180.0));
    EXPECT_TRUE(headingExcitesRoll(90.0));
    EXPECT_TRUE(headingExcitesRoll(179.0));
    EXPECT_FALSE(headingExcitesRoll(std::numeric_limits<double>::quiet_NaN()));
}

TEST(MotionReport, TheCheckSaysHowItIsDamped)
{
    const NumberText numbers;
    const DesignInputs inputs{"1000", "20000", "10"};
    const Design design = runLoadSequence(*findArrangementRow(50), inputs, numbers);
    ASSERT_TRUE(design.complete());
    check::CheckChoices choices;
    choices.motions = turretChoices();
    const DesignReport radiated = makeDesignReport(design, inputs, numbers, "now", "0.1.0", 0.05, choices);
    ASSERT_TRUE(radiated.check);
    const std::string& sea = radiated.check->sea;
    EXPECT_EQ(sea.substr(sea.rfind("; ")), "; heave and pitch damped by the waves the hull radiates.");
    EXPECT_EQ(radiated.check->motions.heading, "Motions");
    EXPECT_EQ(radiated.check->motions.choices, motionChoicesSentence(choices.motions, 0.05, numbers.separators()));
    EXPECT_EQ(radiated.check->motions.rollHeading, "Roll");
    // Beside the radiation damping, what it is not; beside roll, what decides it.
    EXPECT_EQ(radiated.check->motions.dampingCaveat, kRadiationDampingCaveat);
    EXPECT_EQ(radiated.check->motions.rollCaveat, kRollDampingCaveat);
    EXPECT_EQ(radiated.check->motions.points.header.caption, "Point");
    // The chart's check damps as the report's does.
    ASSERT_TRUE(radiated.checkInputs);
    EXPECT_TRUE(radiated.checkInputs->motions.radiationDamping);
    ASSERT_EQ(radiated.checkInputs->motions.points.size(), 1U);

    choices.motions.radiationDamping = false;
    const DesignReport ratio = makeDesignReport(design, inputs, numbers, "now", "0.1.0", 0.05, choices);
    const std::string& constant = ratio.check->sea;
    EXPECT_EQ(constant.substr(constant.rfind("; ")), "; heave damping 0.050 of critical.");
    EXPECT_FALSE(ratio.checkInputs->motions.radiationDamping);
    EXPECT_TRUE(ratio.check->motions.dampingCaveat.empty());
    EXPECT_EQ(ratio.check->motions.rollCaveat, kRollDampingCaveat);
}

} // namespace
} // namespace dravelin
