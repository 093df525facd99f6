// Stability, roll, pitch and the hull girder of the design check, pinned by
// closed forms of a box and of the rule rather than by the code: KB + BM - KG,
// the roll-period formula, the pitch period of a mass and spring, the
// long-wave limit and the resonant peak of the pitch RAO, the rule's wave
// coefficient at its breakpoints; then the notes and the errors.

#include "core/check/CheckConstants.h"
#include "core/check/CheckQuantities.h"
#include "core/check/DesignCheck.h"
#include "core/check/HullGirderRule.h"
#include "core/check/PitchResponse.h"
#include "core/check/Stability.h"
#include "core/check/TextbookSpectrum.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::check {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRho = 1.025;
constexpr double kG = 9.81;

struct DesignCase {
    int variant;
    const char* capacity;
    const char* payload;
    const char* waveHeight;
};

void PrintTo(const DesignCase& c, std::ostream* os)
{
    *os << "variant " << c.variant << ", " << c.capacity << " kbbl, " << c.payload << " t, Hs " << c.waveHeight;
}

// Designs across the arrangements, small to very large, light to heavy; the
// smallest is shorter than the rule's 90 m.
const DesignCase kDesigns[] = {
    {40, "500", "900", "10"},   {50, "500", "900", "10"},   {60, "500", "900", "10"}, {40, "50", "100", "3"},
    {50, "1200", "25000", "7"}, {60, "2000", "5000", "14"}, {60, "10", "0", "1"},     {50, "3000", "-20000", "20"},
};

DesignCheckInputs inputsOf(const DesignCase& c, std::optional<double> kg = std::nullopt,
                           double damping = kDefaultDampingRatio)
{
    const NumberText numbers;
    const DesignInputs typed{c.capacity, c.payload, c.waveHeight};
    const Design design = runLoadSequence(*findArrangementRow(c.variant), typed, numbers);
    EXPECT_TRUE(design.complete());
    auto in = designCheckInputs(design, typed, numbers, damping);
    EXPECT_TRUE(in.has_value());
    DesignCheckInputs inputs = in.value_or(DesignCheckInputs{});
    inputs.kg = kg;
    // The pitch at a given ratio of critical, in place of the radiation damping.
    inputs.motions.radiationDamping = false;
    return inputs;
}

DesignCheckResult resultOf(const DesignCheckInputs& in, const Separators& separators = {})
{
    const DesignCheckOutcome outcome = runDesignCheck(in, separators);
    if (outcome.error)
        ADD_FAILURE() << outcome.error->what() << " at " << outcome.error->at();
    return outcome.result.value_or(DesignCheckResult{});
}

double relative(double a, double b)
{
    return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}

struct Condition {
    const char* name;
    const ConditionCheck& check;
    double liquid; // t
};

std::vector<Condition> conditionsOf(const DesignCheckInputs& in, const DesignCheckResult& r)
{
    return {{"ballast", r.ballast, kRho * in.ballastCapacity},
            {"loaded", r.loaded, in.capacity * 1000 * 0.158987294928 * 0.87}};
}

class EveryHull : public ::testing::TestWithParam<DesignCase> {};

// A box floats with its centre of buoyancy at half the draft, and its
// metacentre BM = I / V above it, I = L B^3 / 12 the waterplane's inertia
// about the centreline and V = Delta / rho the displaced volume.
TEST_P(EveryHull, GmOfABoxIsKbPlusBmMinusKg)
{
    for (const std::optional<double> kg : {std::optional<double>{}, std::optional(12.5)}) {
        const DesignCheckInputs in = inputsOf(GetParam(), kg);
        const DesignCheckResult r = resultOf(in);
        for (const Condition& c : conditionsOf(in, r)) {
            SCOPED_TRACE(c.name);
            const HeaveCondition& h = c.check.heave;
            const double volume = h.displacement / kRho;
            const double bm = in.length * std::pow(in.beam, 3) / 12 / volume;
            EXPECT_LT(std::fabs(c.check.gm - (h.draft / 2 + bm - c.check.kg)), 1e-12 * (h.draft + bm));
            EXPECT_EQ(c.check.kgEstimated, !kg.has_value());
            if (kg) {
                EXPECT_EQ(c.check.kg, *kg) << "the given KG holds for both conditions";
                continue;
            }
            // KG by items: the steel's centroid at 0.55 D, the topsides 12 m
            // above the deck and the liquids where they stand in the tanks, the
            // oil at the middle of its 98 % layer above the double bottom.
            // Liquids without room in the tanks are taken at half the draft,
            // the topsides 10 m above the deck.
            const double steel = in.steelWeight * 0.55 * in.mouldedDepth;
            if (!c.check.gmFluid) {
                EXPECT_LT(relative(c.check.kg * h.displacement,
                                   steel + in.payload * (in.mouldedDepth + 10) + c.liquid * h.draft / 2),
                          1e-12);
                continue;
            }
            const double doubleBottom = std::clamp(in.beam / 15, 1.0, 2.0);
            if (std::string_view(c.name) == "loaded" && c.liquid > 0) {
                ASSERT_TRUE(c.check.liquidCentroid);
                EXPECT_NEAR(*c.check.liquidCentroid, doubleBottom + 0.49 * (in.mouldedDepth - doubleBottom), 1e-12);
            }
            const double moment =
                steel + in.payload * (in.mouldedDepth + 12) + c.liquid * c.check.liquidCentroid.value_or(0.0);
            EXPECT_LT(relative(c.check.kg * h.displacement, moment), 1e-12);
        }
    }
}

// T_roll = 2 c B / sqrt(GM), c = 0.373 + 0.023 B/T - 0.043 L/100; its ratio
// to the sea's peak period.
TEST_P(EveryHull, RollPeriodIsTheStabilityCodesFormula)
{
    const DesignCheckInputs in = inputsOf(GetParam());
    const DesignCheckResult r = resultOf(in);
    for (const Condition& c : conditionsOf(in, r)) {
        SCOPED_TRACE(c.name);
        // The hull rolls with the fluid GM, the slack tanks' free surface off the solid GM.
        const double gm = c.check.gmFluid.value_or(c.check.gm);
        ASSERT_GT(gm, 0.0);
        ASSERT_TRUE(c.check.rollPeriod && c.check.rollPeriodRatio);
        if (c.check.gmFluid) {
            EXPECT_LT(std::fabs(*c.check.gmFluid - (c.check.gm - *c.check.freeSurfaceCorrection)), 1e-12 * c.check.gm);
        }
        const double coefficient = 0.373 + 0.023 * in.beam / c.check.heave.draft - 0.043 * in.length / 100;
        EXPECT_LT(relative(*c.check.rollPeriod, 2 * coefficient * in.beam / std::sqrt(gm)), 1e-14);
        EXPECT_LT(relative(*c.check.rollPeriodRatio * r.sea.peakPeriod, *c.check.rollPeriod), 1e-15);
    }
}

// A rigid body on a spring: T5 = 2 pi sqrt((I55 + A55) / C55), with I55 of a
// radius of gyration of L / 4, A55 the heave added mass spread evenly along
// the length, and C55 = g Delta GM_L of the box.
TEST_P(EveryHull, PitchPeriodIsThatOfTheBoxOnItsWaterplane)
{
    for (const std::optional<double> kg : {std::optional<double>{}, std::optional(30.0)}) {
        const DesignCheckInputs in = inputsOf(GetParam(), kg);
        const DesignCheckResult r = resultOf(in);
        for (const Condition& c : conditionsOf(in, r)) {
            SCOPED_TRACE(c.name);
            const HeaveCondition& h = c.check.heave;
            const double L = in.length;
            const double inertia = h.displacement * (L / 4) * (L / 4);
            const double added = kRho * (kPi / 8) * in.beam * in.beam * L * L * L / 12;
            const double gmLongitudinal = h.draft / 2 + L * L / (12 * h.draft) - c.check.kg;
            const double stiffness = kG * h.displacement * gmLongitudinal;
            EXPECT_LT(relative(c.check.pitchNaturalPeriod, 2 * kPi * std::sqrt((inertia + added) / stiffness)), 1e-12);
            EXPECT_LT(relative(c.check.pitch.stiffness, stiffness), 1e-12);
            EXPECT_LT(relative(c.check.pitchPeriodRatio * r.sea.peakPeriod, c.check.pitchNaturalPeriod), 1e-15);
        }
    }
}

// In a wave much longer than the ship both ends rise together: the moment
// tends to rho g B k L^3 / 12 = rho B L^3 w^2 / 12, so RAO5 -> 0 like w^2.
TEST_P(EveryHull, PitchRaoVanishesInLongWaves)
{
    const DesignCheckInputs in = inputsOf(GetParam());
    const DesignCheckResult r = resultOf(in);
    for (const Condition& c : conditionsOf(in, r)) {
        SCOPED_TRACE(c.name);
        const PitchCondition& p = c.check.pitch;
        const double limit = kRho * in.beam * std::pow(in.length, 3) / 12 / p.stiffness; // RAO5 / w^2
        for (const double w : {0.01, 0.02}) {
            EXPECT_LT(relative(pitchRao(p, w) / (w * w), limit), 1e-3) << w;
            EXPECT_LT(relative(pitchExcitingMoment(p, w), kRho * in.beam * std::pow(in.length, 3) * w * w / 12), 1e-3);
        }
        EXPECT_LT(pitchRao(p, 0.001), pitchRao(p, 0.01));
        EXPECT_LT(pitchRao(p, 0.001), 1e-5 * kDegreesPerRadian);
    }
}

// At w = wn5 the spring and the inertia cancel, so RAO5(wn5) = M5 / (b55
// wn5) = M5 / (2 zeta C55): the peak falls as the damping grows.
TEST_P(EveryHull, PitchRaoAtTheNaturalFrequencyIsBoundByDamping)
{
    for (const double zeta : {0.02, 0.05, 0.3}) {
        const DesignCheckInputs in = inputsOf(GetParam(), std::nullopt, zeta);
        const DesignCheckResult r = resultOf(in);
        for (const Condition& c : conditionsOf(in, r)) {
            const PitchCondition& p = c.check.pitch;
            const double moment = pitchExcitingMoment(p, p.naturalFrequency);
            EXPECT_LT(relative(c.check.pitchRaoAtNaturalFrequency, moment / (2 * zeta * p.stiffness) * 180 / kPi), 1e-9)
                << zeta << " " << c.name;
        }
    }
}

// The three-hour largest pitch is the Rayleigh mode of the pitch spectrum,
// and above the significant amplitude; the sea comes in on the grid, so the
// pitch of a spectrum given from outside is the check's own.
TEST_P(EveryHull, PitchInTheSeaIsTheSpectrumOnTheGrid)
{
    const DesignCheckInputs in = inputsOf(GetParam());
    const DesignCheckResult r = resultOf(in);
    std::vector<double> sea;
    for (int i = 1; i <= kFrequencyPoints; ++i)
        sea.push_back(textbookSpectrum(in.waveHeight, kFrequencyStep * i));
    for (const Condition& c : conditionsOf(in, r)) {
        SCOPED_TRACE(c.name);
        const PitchResponse given = pitchResponse(c.name, c.check.pitch, sea);
        EXPECT_LT(relative(given.significantPitch, c.check.significantPitch), 1e-12);
        EXPECT_LT(relative(given.maxPitch3h, c.check.maxPitch3h), 1e-12);
        EXPECT_LT(relative(given.raoAtNaturalFrequency, c.check.pitchRaoAtNaturalFrequency), 1e-15);
        const double m0 = std::pow(c.check.significantPitch / 2 / kDegreesPerRadian, 2);
        EXPECT_LT(relative(c.check.maxPitch3h / kDegreesPerRadian,
                           std::sqrt(2 * m0 * std::log(10800 / c.check.pitchZeroCrossingPeriod))),
                  1e-12);
        EXPECT_GT(c.check.maxPitch3h, c.check.significantPitch);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, EveryHull, ::testing::ValuesIn(kDesigns));

TEST(PitchResponseTest, RefusesASeaOfAnotherGrid)
{
    const DesignCheckResult r = resultOf(inputsOf(kDesigns[0]));
    const std::vector<double> shorter(kFrequencyPoints - 1, 1.0);
    EXPECT_THROW(pitchResponse("ballast", r.ballast.pitch, shorter), std::invalid_argument);
}

// No restoring moment, no roll: a KG above the metacentre leaves the roll
// period empty and says so; the pitch still has its waterplane.
TEST(Stability, NoRollPeriodWithoutAPositiveGm)
{
    struct GmCase {
        const char* label;
        double kgAboveMetacentre; // m, KG - KM of the ballast condition
        bool rollPeriod;
    };
    const GmCase cases[] = {{"just below", -0.01, true}, {"at the metacentre", 0.0, false}, {"above", 5.0, false}};
    const DesignCheckInputs base = inputsOf(kDesigns[0]);
    const DesignCheckResult estimated = resultOf(base);
    const double km = estimated.ballast.gm + estimated.ballast.kg;
    for (const GmCase& c : cases) {
        SCOPED_TRACE(c.label);
        const Stability s = stability("ballast", base.length, base.beam, estimated.ballast.heave.draft,
                                      km + c.kgAboveMetacentre, false, estimated.sea.peakPeriod);
        EXPECT_EQ(s.rollPeriod.has_value(), c.rollPeriod);
        EXPECT_EQ(s.rollPeriodRatio.has_value(), c.rollPeriod);
    }
    DesignCheckInputs in = base;
    in.kg = km + 5;
    const DesignCheckResult r = resultOf(in);
    EXPECT_FALSE(r.ballast.rollPeriod);
    EXPECT_GT(r.ballast.pitchNaturalPeriod, 0.0);
}

// C1 rises to 10.75 at 300 m, holds to 350 m and falls to 9.75 at 500 m.
TEST(HullGirderRuleTest, WaveCoefficientAtItsBreakpoints)
{
    struct C1Case {
        double length;
        std::optional<double> c1;
    };
    const C1Case cases[] = {
        {90, 10.75 - std::pow(2.1, 1.5)},
        {200, 9.75},
        {300, 10.75},
        {325, 10.75},
        {350, 10.75},
        {425, 10.75 - std::pow(0.5, 1.5)},
        {500, 9.75},
        {89.99, std::nullopt},
        {500.01, std::nullopt},
        {0, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const C1Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::optional<double> c1 = waveCoefficient(c.length);
        ASSERT_EQ(c1.has_value(), c.c1.has_value());
        if (c1) {
            EXPECT_LT(std::fabs(*c1 - *c.c1), 1e-14);
        }
    }
    EXPECT_LT(std::fabs(*waveCoefficient(90) - 7.70681), 1e-5);
    EXPECT_FALSE(hullGirderCheck(80, 15, 8, 1000, 1e4));
}

// A box of 300 m by 50 m by 30 m (C1 = 10.75) with 40,000 t of steel: the
// rule's moments and modulus, and which of the three governs.
TEST(HullGirderRuleTest, RequiredModulusIsTheLargestOfTheRulesThree)
{
    const double L = 300;
    const double B = 50;
    const double D = 30;
    const double c1L2B = 10.75 * L * L * B; // 48,375,000
    struct GirderCase {
        const char* label;
        double stillWater; // kN m
        double required;   // m3
    };
    const GirderCase cases[] = {
        {"no still-water moment: the minimum", 0, c1L2B * 1.7e-6},
        {"a small one: still the minimum", 1e6, c1L2B * 1.7e-6},
        {"a large one: hogging", 2e7, (2e7 + 0.19 * c1L2B) / 175000},
    };
    // t = 0.6 WS / (7.85 L) / (2 (B + D)) = 0.0637 m; Z = t (B D + D^2 / 3) = 114.6 m3.
    const double thickness = 0.6 * 40000 / (7.85 * L) / (2 * (B + D));
    const double modulus = thickness * (B * D + D * D / 3);
    for (const GirderCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto h = hullGirderCheck(L, B, D, 40000, c.stillWater);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->waveCoefficient, 10.75);
        EXPECT_LT(relative(h->waveMomentHogging, 0.19 * c1L2B), 1e-15);
        EXPECT_LT(relative(h->waveMomentSagging, -0.11 * c1L2B * 1.7), 1e-15);
        EXPECT_LT(relative(h->minSectionModulus, c1L2B * 1.7e-6), 1e-15);
        EXPECT_EQ(h->stillWaterMoment, c.stillWater);
        EXPECT_LT(relative(h->requiredSectionModulus, c.required), 1e-15);
        EXPECT_LT(relative(h->estimatedSectionModulus, modulus), 1e-14);
        EXPECT_LT(relative(h->utilisation, c.required / modulus), 1e-14);
    }
    EXPECT_NEAR(modulus, 114.65, 0.01);
}

// The check's strength is the rule's check of the shown L, B, D, WS and vBM,
// or none for a hull outside the rule's lengths.
TEST(HullGirderRuleTest, TheCheckTakesTheShownFigures)
{
    const DesignCheckInputs in = inputsOf(kDesigns[0]);
    const DesignCheckResult r = resultOf(in);
    ASSERT_TRUE(r.strength);
    EXPECT_EQ(r.strength->stillWaterMoment, in.shownBendingMoment);
    EXPECT_EQ(in.shownBendingMoment, 900889.94);
    EXPECT_EQ(r.strength->utilisation,
              hullGirderCheck(in.length, in.beam, in.mouldedDepth, in.steelWeight, in.shownBendingMoment)->utilisation);
    const DesignCheckInputs small = inputsOf(kDesigns[6]);
    ASSERT_LT(small.length, 90.0);
    EXPECT_FALSE(resultOf(small).strength);
}

// The statements that close the hull notes of a design inside the rule's lengths.
const char* const kEnvelopeNote = "The still-water moment is combined with both wave moments, hogging and sagging, "
                                  "as a conservative envelope, and the box's block coefficient is 1.";
const char* const kStabilityAssumptions =
    "The double bottom and the wing ballast tanks are taken as pressed full, with no free surface, and every cargo "
    "tank holding liquid as slack; no downflooding angle is known, so the areas under the GZ curve are taken to 40 "
    "deg; the weather criterion is not computed, as it needs the windage area.";

bool hasNoteStartingWith(const std::vector<std::string>& notes, const std::string& start)
{
    return std::any_of(notes.begin(), notes.end(), [&](const std::string& n) { return n.starts_with(start); });
}

// The heave check's notes stay as they were; the new ones come apart.
TEST(HullCheckNotes, StandApartFromTheHeaveNotes)
{
    const DesignCheckResult r = resultOf(inputsOf(kDesigns[0]));
    ASSERT_EQ(r.notes.size(), 3U);
    EXPECT_TRUE(r.notes[0].starts_with("Draft Loaded shows"));
    ASSERT_EQ(r.hullNotes.size(), 3U);
    EXPECT_EQ(r.hullNotes[0],
              "The shown bending moment vBM of 900,889.94 (labelled KN, taken as kN m) stands beside the rule's wave "
              "bending moment of 3,987,253.22 kN m hogging and -3,924,296.59 kN m sagging: the empirical "
              "still-water moment is 22.6 % of the hogging wave moment.");
    EXPECT_EQ(r.hullNotes[1], kEnvelopeNote);
    EXPECT_EQ(r.hullNotes[2], kStabilityAssumptions);
    for (std::size_t i = 0; i < r.hullNotes.size(); ++i)
        EXPECT_FALSE(isHullWarningNote(i, r.hullNotes.size(), true)) << r.hullNotes[i];
}

TEST(HullCheckNotes, SayWhatIsAssumedAndWhereTheRuleLeavesTheHull)
{
    // A given free surface is said as given.
    DesignCheckInputs in = inputsOf(kDesigns[0]);
    in.freeSurface = 0.4;
    DesignCheckResult r = resultOf(in);
    ASSERT_FALSE(r.hullNotes.empty());
    EXPECT_EQ(r.hullNotes.back(),
              "The free-surface correction of 0.40 m is taken as given for both conditions; no downflooding angle is "
              "known, so the areas under the GZ curve are taken to 40 deg; the weather criterion is not computed, as "
              "it needs the windage area.");

    // L/B at or below 5, or B/D at or above 2.5: special consideration, a
    // warning before the statements; a slender hull has none.
    struct Case {
        double length, beam, depth;
        bool special;
    };
    for (const Case& c : {Case{250.0, 50.0, 25.0, true}, Case{250.0, 49.0, 25.0, false}, Case{300.0, 50.0, 20.0, true},
                          Case{300.0, 50.0, 20.5, false}}) {
        SCOPED_TRACE(std::to_string(c.length) + " x " + std::to_string(c.beam) + " x " + std::to_string(c.depth));
        in = inputsOf(kDesigns[0]);
        in.length = c.length;
        in.beam = c.beam;
        in.mouldedDepth = c.depth;
        r = resultOf(in);
        ASSERT_TRUE(r.strength);
        const auto special = std::find_if(r.hullNotes.begin(), r.hullNotes.end(), [](const std::string& note) {
            return note.find("UR S11 leaves to special consideration") != std::string::npos;
        });
        EXPECT_EQ(special != r.hullNotes.end(), c.special);
        if (special != r.hullNotes.end()) {
            const auto index = static_cast<std::size_t>(special - r.hullNotes.begin());
            EXPECT_TRUE(isHullWarningNote(index, r.hullNotes.size(), true)) << *special;
        }
    }
    in = inputsOf(kDesigns[0]);
    in.length = 250.0;
    in.beam = 50.0;
    in.mouldedDepth = 25.0;
    EXPECT_TRUE(hasNoteStartingWith(resultOf(in).hullNotes,
                                    "With L/B 5.00 and B/D 2.00, the hull is one UR S11 leaves to special "
                                    "consideration (L/B <= 5 or B/D >= 2.5): the rule's wave moments are no more "
                                    "than a first guide for it."));
}

TEST(HullCheckNotes, NameInstabilityResonanceAndTheGirder)
{
    struct NoteCase {
        const char* label;
        DesignCase design;
        std::optional<double> kg;
        double steelFactor;             // the shown WS scaled, to starve the girder
        std::vector<std::string> notes; // the starts of the hull notes, in order
    };
    // The 500 kbbl design of arrangement 40: the ballast KM is 21.82 m, the loaded 18.90 m.
    const NoteCase cases[] = {
        {"as designed",
         kDesigns[0],
         std::nullopt,
         1.0,
         {"The shown bending moment vBM of 900,889.94", kEnvelopeNote, kStabilityAssumptions}},
        {"unstable in both",
         kDesigns[0],
         25.0,
         1.0,
         {"The ballast condition has a fluid GM of -3.91 m (KG 25.00 m, as given, FSC 0.73 m): the hull is unstable "
          "and has no roll period.",
          "The loaded condition has a fluid GM of -6.58 m", "The shown bending moment", kEnvelopeNote,
          kStabilityAssumptions}},
        {"loaded GM below the code's minimum",
         kDesigns[0],
         18.3,
         1.0,
         {"The loaded condition has a fluid GM of 0.12 m (KG 18.30 m, as given, FSC 0.48 m), below the intact "
          "stability code's minimum of 0.15 m.",
          "The shown bending moment", kEnvelopeNote, kStabilityAssumptions}},
        // KG 15.5 m: fluid GM 5.59 m and 2.92 m, roll periods of 13.62 s and 17.57 s against Tp 15.82 s.
        {"roll resonance",
         kDesigns[0],
         15.5,
         1.0,
         {"The roll period of the ballast condition, 13.62 s, lies within 20 % of the peak period of 15.82 s "
          "(T_roll/Tp 0.86): roll resonance in this sea.",
          "The roll period of the loaded condition, 17.57 s", "The shown bending moment", kEnvelopeNote,
          kStabilityAssumptions}},
        {"steel short of the rule",
         kDesigns[0],
         std::nullopt,
         0.5,
         {"The hull girder needs a section modulus of 35.68 m3 where the estimated steel allows 28.73 m3 "
          "(utilisation 1.24): the estimated steel does not carry the rule's bending moment.",
          "The shown bending moment", kEnvelopeNote, kStabilityAssumptions}},
        {"shorter than the rule",
         kDesigns[6],
         std::nullopt,
         1.0,
         {"The roll period of the ballast condition, 4.40 s", "The roll period of the loaded condition, 4.97 s",
          "The pitch natural period of the ballast condition, 4.42 s, lies within 20 % of the peak period of 5.00 s",
          "The pitch natural period of the loaded condition",
          "The length of 79.84 m lies outside the 90 to 500 m of the rule's wave coefficient, so the hull girder is "
          "not checked against the rule.",
          "The oil does not fit the double-hulled box: the cargo tanks would need 1.50 of the length, so the loaded "
          "condition has no intact stability figures.",
          kStabilityAssumptions}},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.label);
        DesignCheckInputs in = inputsOf(c.design, c.kg);
        in.steelWeight *= c.steelFactor;
        // Bow-quartering seas, which roll the hull: head seas would not.
        in.motions.heading = 150.0;
        const DesignCheckResult r = resultOf(in);
        ASSERT_EQ(r.hullNotes.size(), c.notes.size()) << (r.hullNotes.empty() ? "" : r.hullNotes.front());
        for (std::size_t i = 0; i < c.notes.size(); ++i)
            EXPECT_TRUE(r.hullNotes[i].starts_with(c.notes[i])) << r.hullNotes[i];
    }
}

TEST(HullCheckNotes, WriteTheirNumbersWithTheRegionalSeparators)
{
    const DesignCheckResult r = resultOf(inputsOf(kDesigns[0], 25.0), Separators{",", "."});
    EXPECT_TRUE(hasNoteStartingWith(r.hullNotes, "The ballast condition has a fluid GM of -3,91 m (KG 25,00 m"));
    EXPECT_TRUE(hasNoteStartingWith(r.hullNotes, "The shown bending moment vBM of 900.889,94"));
}

TEST(HullCheckErrors, AreTheChecksOwnAndNameTheStep)
{
    struct ErrorCase {
        const char* label;
        std::optional<double> kg;
        std::optional<double> steelWeight; // none: as shown
        ErrorKind kind;
        const char* at;
    };
    const ErrorCase cases[] = {
        {"KG above the longitudinal metacentre", 1000.0, std::nullopt, ErrorKind::InvalidArgument,
         "the pitch natural frequency of the ballast condition"},
        {"KG not a number", std::nan(""), std::nullopt, ErrorKind::Overflow,
         "the centre of gravity of the ballast condition"},
        {"KG whose weight moment leaves the double range", 1e308, std::nullopt, ErrorKind::Overflow,
         "the pitch stiffness of the ballast condition"},
        {"no steel: no section modulus", std::nullopt, 0.0, ErrorKind::DivisionByZero, "the hull girder's utilisation"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.label);
        DesignCheckInputs in = inputsOf(kDesigns[0], c.kg);
        in.steelWeight = c.steelWeight.value_or(in.steelWeight);
        const DesignCheckOutcome outcome = runDesignCheck(in);
        EXPECT_FALSE(outcome.result.has_value()) << "no partial result";
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->kind(), c.kind) << outcome.error->what();
        EXPECT_EQ(outcome.error->at(), c.at);
    }
}

// Waves along the hull have no slope across it: a roll period near their
// peak is a resonance only at a heading that rolls the hull.
TEST(HullCheckNotes, RollResonanceOnlyWhereTheHeadingRollsTheHull)
{
    // KG 15.5 m: roll periods of 13.62 s and 17.57 s against Tp 15.82 s.
    const struct {
        double heading;
        bool rolls;
    } cases[] = {{180.0, false}, {0.0, false}, {360.0, false}, {90.0, true}, {150.0, true}, {270.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        DesignCheckInputs in = inputsOf(kDesigns[0], 15.5);
        in.motions.heading = c.heading;
        const DesignCheckResult r = resultOf(in);
        const bool noted = std::any_of(r.hullNotes.begin(), r.hullNotes.end(),
                                       [](const std::string& n) { return n.starts_with("The roll period of the"); });
        EXPECT_EQ(noted, c.rolls);
    }
}

} // namespace
} // namespace dravelin::check
