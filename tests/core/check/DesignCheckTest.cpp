// The design check pinned by closed forms of its physics, not by its own
// code: the long-wave limit of the RAO, the natural period of a box in heave,
// the peak and the area of the Pierson-Moskowitz spectrum, the response at
// resonance; then its notes and its errors.

#include "core/check/DesignCheck.h"
#include "core/check/CheckCurves.h"

#include "core/check/CheckConstants.h"
#include "core/check/TextbookSpectrum.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace dravelin::check {
namespace {

constexpr double kPi = std::numbers::pi;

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

// Designs across the arrangements, small to very large, light to heavy.
const DesignCase kDesigns[] = {
    {40, "500", "900", "10"},
    {50, "500", "900", "10"},
    {60, "500", "900", "10"},
    {40, "50", "100", "3"},
    {50, "1200", "25000", "7"},
    {60, "2000", "5000", "14"},
    {40, "873.45665", "12345.678", "4.5"},
    {60, "10", "0", "1"},
    {50, "3000", "-20000", "20"},
};

DesignCheckInputs inputsOf(const DesignCase& c, double damping = kDefaultDampingRatio)
{
    const NumberText numbers;
    const DesignInputs typed{c.capacity, c.payload, c.waveHeight};
    const Design design = runLoadSequence(*findArrangementRow(c.variant), typed, numbers);
    EXPECT_TRUE(design.complete());
    auto in = designCheckInputs(design, typed, numbers, damping);
    EXPECT_TRUE(in.has_value());
    // These cases pin the heave at a given ratio of critical, which takes
    // the place of the radiation damping.
    if (in)
        in->motions.radiationDamping = false;
    return in.value_or(DesignCheckInputs{});
}

DesignCheckResult resultOf(const DesignCheckInputs& in)
{
    const DesignCheckOutcome outcome = runDesignCheck(in);
    if (outcome.error)
        ADD_FAILURE() << outcome.error->what() << " at " << outcome.error->at();
    return outcome.result.value_or(DesignCheckResult{});
}

double relative(double a, double b)
{
    return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}

class EveryDesign : public ::testing::TestWithParam<DesignCase> {};

// Tn = 2 pi sqrt((Delta + A) / C) with Delta = rho L B T and A = rho (pi/8) B^2 L
// is 2 pi sqrt((T + pi B / 8) / g), whatever the hull's length.
TEST_P(EveryDesign, NaturalPeriodIsThatOfABoxInHeave)
{
    const DesignCheckInputs in = inputsOf(GetParam());
    const DesignCheckResult r = resultOf(in);
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        const double T = c->heave.draft;
        const double expected = 2 * kPi * std::sqrt((T + kPi * in.beam / 8) / 9.81);
        EXPECT_LT(relative(c->heave.naturalPeriod, expected), 1e-12) << c->heave.naturalPeriod << " vs " << expected;
        EXPECT_LT(relative(c->heave.naturalFrequency * c->heave.naturalPeriod, 2 * kPi), 1e-15);
    }
}

// The drafts and freeboards are those of a box: Delta / (rho L B) and D - T.
TEST_P(EveryDesign, DraftsAreThoseOfABoxOfBlockCoefficientOne)
{
    const DesignCheckInputs in = inputsOf(GetParam());
    const DesignCheckResult r = resultOf(in);
    const double waterplaneMass = 1.025 * in.length * in.beam;
    const double cargo = in.capacity * 1000 * 0.158987294928 * 0.87;
    EXPECT_LT(
        relative(r.ballast.heave.draft * waterplaneMass, in.steelWeight + in.payload + 1.025 * in.ballastCapacity),
        1e-14);
    EXPECT_LT(relative(r.loaded.heave.draft * waterplaneMass, in.steelWeight + in.payload + cargo), 1e-14);
    EXPECT_DOUBLE_EQ(r.loaded.heave.freeboard + r.loaded.heave.draft, in.mouldedDepth);
    EXPECT_EQ(r.loaded.heave.exceedsMaxDraft, r.loaded.heave.draft > in.maxDraught);
}

// In a wave much longer than the ship the hull follows the surface: the
// exciting force tends to the waterplane stiffness and the RAO to 1.
TEST_P(EveryDesign, RaoTendsToOneInLongWaves)
{
    const DesignCheckResult r = resultOf(inputsOf(GetParam()));
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        EXPECT_NEAR(heaveRao(c->heave, 1e-4), 1.0, 1e-6);
        EXPECT_NEAR(excitingForce(c->heave, 1e-4) / c->heave.stiffness, 1.0, 1e-6);
        // Further from the limit the deviation grows like w^2.
        EXPECT_GT(std::fabs(heaveRao(c->heave, 0.05) - 1.0), std::fabs(heaveRao(c->heave, 0.005) - 1.0));
    }
}

// At w = wn the spring and the mass cancel, so RAO(wn) = |F(wn)| / (b wn) =
// |F(wn)| / (2 zeta C): a smaller damping gives the larger peak.
TEST_P(EveryDesign, RaoAtTheNaturalFrequencyIsBoundByDamping)
{
    for (const double zeta : {0.02, 0.05, 0.3}) {
        const DesignCheckResult r = resultOf(inputsOf(GetParam(), zeta));
        for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
            const double force = std::fabs(excitingForce(c->heave, c->heave.naturalFrequency));
            EXPECT_LT(relative(c->raoAtNaturalFrequency, force / (2 * zeta * c->heave.stiffness)), 1e-9) << zeta;
        }
    }
}

// The three-hour largest heave is the Rayleigh mode sqrt(2 m0 ln N) with
// N = 10800 / Tz; with m0 = (Hz / 2)^2 it follows from the other results.
TEST_P(EveryDesign, LargestHeaveIsTheRayleighModeOfTheStorm)
{
    const DesignCheckResult r = resultOf(inputsOf(GetParam()));
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        const double m0 = std::pow(c->significantHeave / 2, 2);
        EXPECT_LT(relative(c->maxHeave3h, std::sqrt(2 * m0 * std::log(10800 / c->zeroCrossingPeriod))), 1e-12);
        EXPECT_GT(c->maxHeave3h, c->significantHeave);
        EXPECT_LT(relative(c->periodRatio * r.sea.peakPeriod, c->heave.naturalPeriod), 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, EveryDesign, ::testing::ValuesIn(kDesigns));

// dS/dw = 0 at wp = (4 B / (5 Hs^2))^(1/4): S falls away on both sides.
TEST(TextbookSpectrum, PeaksAtThePeakFrequency)
{
    for (const double hs : {0.5, 1.0, 2.5, 10.0, 17.3, 40.0}) {
        SCOPED_TRACE(hs);
        const double wp = textbookPeakFrequency(hs);
        const double peak = textbookSpectrum(hs, wp);
        for (const double factor : {0.999, 1.001, 0.9, 1.1})
            EXPECT_LT(textbookSpectrum(hs, wp * factor), peak);
        // At the peak the exponent is -5/4: S(wp) = A g^2 / wp^5 exp(-1.25).
        EXPECT_LT(relative(peak, 0.0081 * 9.81 * 9.81 / std::pow(wp, 5) * std::exp(-1.25)), 1e-14);
    }
}

// The area of S from 0 to infinity is A g^2 Hs^2 / (4 B), so 4 sqrt(m0) is
// 1.0013 Hs; where the grid of 0.001 to 5 rad/s holds the spectrum (Hs from
// about 1 m up), the check gives back the typed height within 0.5 %.
TEST(TextbookSpectrum, GridGivesBackTheTypedWaveHeight)
{
    DesignCheckInputs in = inputsOf(kDesigns[0]);
    for (const double hs : {1.0, 2.0, 3.5, 7.0, 10.0, 15.0, 25.0, 40.0, -10.0}) {
        SCOPED_TRACE(hs);
        in.waveHeight = hs;
        const DesignCheckResult r = resultOf(in);
        EXPECT_LT(relative(r.sea.hsFromSpectrum, std::fabs(hs)), 0.005);
        EXPECT_LT(relative(r.sea.peakPeriod, 2 * kPi / textbookPeakFrequency(hs)), 1e-15);
    }
}

// Damping changes the heave near resonance only: the RAO at the natural
// frequency falls as 1 / zeta, the hydrostatics not at all.
TEST(DesignCheck, DampingActsOnTheResponseOnly)
{
    const DesignCheckResult light = resultOf(inputsOf(kDesigns[0], 0.02));
    const DesignCheckResult heavy = resultOf(inputsOf(kDesigns[0], 0.2));
    EXPECT_EQ(light.ballast.heave.draft, heavy.ballast.heave.draft);
    EXPECT_EQ(light.ballast.heave.naturalPeriod, heavy.ballast.heave.naturalPeriod);
    EXPECT_NEAR(light.ballast.raoAtNaturalFrequency / heavy.ballast.raoAtNaturalFrequency, 10.0, 1e-9);
    EXPECT_GT(light.ballast.significantHeave, heavy.ballast.significantHeave);
}

bool hasNoteStartingWith(const DesignCheckResult& r, const std::string& start)
{
    return std::any_of(r.notes.begin(), r.notes.end(), [&](const std::string& n) { return n.starts_with(start); });
}

TEST(DesignCheckNotes, AlwaysSetTheThreeShownFiguresBesideTheCheck)
{
    const DesignCheckResult r = resultOf(inputsOf(kDesigns[0]));
    ASSERT_EQ(r.notes.size(), 3U);
    EXPECT_EQ(r.notes[0], "Draft Loaded shows 2.28 m where the check's loaded draft is 9.64 m: the shown draft counts "
                          "0.1383 t of cargo per thousand barrels, the check 138.32 t (oil of 0.87 t/m3 in barrels of "
                          "0.159 m3).");
    EXPECT_TRUE(r.notes[1].starts_with(
        "Natural frequency (wn) shows 0.26 (labelled rad/sec) where the check's ballast natural frequency "
        "is 0.648 rad/s:"))
        << r.notes[1];
    EXPECT_TRUE(r.notes[2].starts_with("Heave Natural periods of motions shows 11.13 s where the check's ballast "
                                       "natural period is 9.70 s:"))
        << r.notes[2];
}

TEST(DesignCheckNotes, NameAnOverloadedHullAndResonance)
{
    struct NoteCase {
        const char* label;
        double payload;                 // t, set on the 500 kbbl design of arrangement 40
        double waveHeight;              // m
        std::vector<std::string> notes; // the starts of the notes before the three comparisons
    };
    const NoteCase cases[] = {
        {"as designed", 900, 10, {}},
        {"loaded beyond Tmax",
         60000,
         10,
         {"The loaded draft of 15.95 m exceeds the maximum design draught of 14.10 m"}},
        {"both submerged",
         200000,
         10,
         {"The loaded draft of 30.88 m exceeds", "The ballast condition has a freeboard of -6.90 m",
          "The loaded condition has a freeboard of -9.03 m", "The natural period of the ballast condition, 13.40 s",
          "The natural period of the loaded condition, 13.71 s"}},
        // Tp = 2 pi / (12.44 / (5 Hs^2))^(1/4) is 9.70 s at Hs 3.76 m, the ballast Tn.
        {"resonance",
         900,
         3.76,
         {"The natural period of the ballast condition, 9.70 s, lies within 20 % of the peak period of 9.70 s",
          "The natural period of the loaded condition, 10.13 s, lies within 20 %"}},
        // Tp = 7.9 s at Hs 2.5 m: the loaded Tn of 10.13 s is 28 % above it, the ballast Tn 23 %.
        {"outside the band", 900, 2.5, {}},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.label);
        DesignCheckInputs in = inputsOf(kDesigns[0]);
        in.payload = c.payload;
        in.waveHeight = c.waveHeight;
        const DesignCheckResult r = resultOf(in);
        ASSERT_EQ(r.notes.size(), c.notes.size() + 3) << (r.notes.empty() ? "" : r.notes.front());
        for (std::size_t i = 0; i < c.notes.size(); ++i)
            EXPECT_TRUE(r.notes[i].starts_with(c.notes[i])) << r.notes[i];
        EXPECT_TRUE(hasNoteStartingWith(r, "Draft Loaded shows"));
    }
}

TEST(DesignCheckNotes, WriteTheirNumbersWithTheRegionalSeparators)
{
    DesignCheckInputs in = inputsOf(kDesigns[0]);
    in.payload = 200000;
    const DesignCheckOutcome outcome = runDesignCheck(in, Separators{",", "."});
    ASSERT_TRUE(outcome.result);
    EXPECT_TRUE(outcome.result->notes[0].starts_with("The loaded draft of 30,88 m"));
    EXPECT_TRUE(hasNoteStartingWith(*outcome.result, "Draft Loaded shows 2,28 m"));
}

TEST(DesignCheckNotes, LeftOutTheyChangeNoFigure)
{
    // A study's rows write no sentence: their check goes without its notes,
    // and every figure stays the one the window's check shows.
    DesignCheckInputs in = inputsOf(kDesigns[0]);
    in.payload = 200000; // an overloaded hull, so the notes have something to say
    const DesignCheckResult with = resultOf(in);
    in.notes = false;
    const DesignCheckResult without = resultOf(in);
    EXPECT_FALSE(with.notes.empty());
    EXPECT_FALSE(with.hullNotes.empty());
    EXPECT_TRUE(without.notes.empty());
    EXPECT_TRUE(without.hullNotes.empty());
    for (const auto& [a, b] : {std::pair{&with.ballast, &without.ballast}, std::pair{&with.loaded, &without.loaded}}) {
        EXPECT_EQ(a->significantHeave, b->significantHeave);
        EXPECT_EQ(a->maxHeave3h, b->maxHeave3h);
        EXPECT_EQ(a->significantPitch, b->significantPitch);
        EXPECT_EQ(a->gm, b->gm);
    }
}

TEST(DesignCheckErrors, AreTheChecksOwnAndNameTheStep)
{
    struct ErrorCase {
        const char* label;
        double payload, waveHeight, damping;
        ErrorKind kind;
        const char* at;
    };
    const ErrorCase cases[] = {
        {"Hs of 0", 900, 0, 0.05, ErrorKind::DivisionByZero, "the peak frequency of the sea"},
        {"a negative ballast mass", -100000, 10, 0.05, ErrorKind::InvalidArgument,
         "the displacement of the ballast condition"},
        {"a negative mass", -1e9, 10, 0.05, ErrorKind::InvalidArgument, "the displacement of the ballast condition"},
        {"no damping", 900, 10, 0, ErrorKind::InvalidArgument, "the damping ratio"},
        {"critical damping", 900, 10, 1, ErrorKind::InvalidArgument, "the damping ratio"},
        {"damping not a number", 900, 10, std::nan(""), ErrorKind::InvalidArgument, "the damping ratio"},
        {"a mass beyond the double range", 1e308, 10, 0.05, ErrorKind::Overflow,
         "the heave damping of the ballast condition"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.label);
        DesignCheckInputs in = inputsOf(kDesigns[0]);
        in.payload = c.payload;
        in.waveHeight = c.waveHeight;
        in.dampingRatio = c.damping;
        const DesignCheckOutcome outcome = runDesignCheck(in);
        EXPECT_FALSE(outcome.complete());
        EXPECT_FALSE(outcome.result.has_value()) << "no partial result";
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->kind(), c.kind);
        EXPECT_EQ(outcome.error->at(), c.at);
    }
}

// A hull without a waterplane has no draft: the ballast condition, checked
// first, names the step.
TEST(DesignCheckErrors, ZeroBeamStopsAtTheDraft)
{
    DesignCheckInputs in = inputsOf(kDesigns[0]);
    in.beam = 0;
    const DesignCheckOutcome outcome = runDesignCheck(in);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind(), ErrorKind::DivisionByZero);
    EXPECT_EQ(outcome.error->at(), "the draft of the ballast condition");
}

TEST(DesignCheckInputsTest, AreTheShownAndTypedTextsUnderTheirSeparators)
{
    const NumberText english;
    const NumberText german(Separators{",", "."});
    const DesignInputs typedEnglish{"873.45665", "12,345.678", "4.5"};
    const DesignInputs typedGerman{"873,45665", "12.345,678", "4,5"};
    const ArrangementRow& variant = *findArrangementRow(50);
    const Design a = runLoadSequence(variant, typedEnglish, english);
    const Design b = runLoadSequence(variant, typedGerman, german);
    const auto inA = designCheckInputs(a, typedEnglish, english);
    const auto inB = designCheckInputs(b, typedGerman, german);
    ASSERT_TRUE(inA && inB);
    EXPECT_EQ(inA->steelWeight, english.toDouble(a.field("WS")->text).value());
    EXPECT_GT(inA->steelWeight, 1000.0) << "the group separator is read";
    EXPECT_EQ(inA->payload, 12345.678);
    EXPECT_EQ(inA->capacity, 873.45665) << "the typed text, not its four-decimal value";
    for (auto member : {&DesignCheckInputs::length, &DesignCheckInputs::beam, &DesignCheckInputs::mouldedDepth,
                        &DesignCheckInputs::maxDraught, &DesignCheckInputs::steelWeight,
                        &DesignCheckInputs::ballastCapacity, &DesignCheckInputs::capacity, &DesignCheckInputs::payload,
                        &DesignCheckInputs::waveHeight, &DesignCheckInputs::shownLoadedDraft,
                        &DesignCheckInputs::shownNaturalFrequency, &DesignCheckInputs::shownNaturalPeriod})
        EXPECT_EQ((*inA).*member, (*inB).*member);
}

TEST(DesignCheckInputsTest, NoneForADesignThatStopped)
{
    const NumberText numbers;
    const DesignInputs typed{"0", "900", "10"}; // division by zero at the steel weight
    const Design design = runLoadSequence(*findArrangementRow(40), typed, numbers);
    ASSERT_FALSE(design.complete());
    EXPECT_FALSE(designCheckInputs(design, typed, numbers));
    EXPECT_FALSE(checkDesign(design, typed, numbers));
}

// The chart's frequency axis reaches where the sea has fallen to 1 % of its
// peak: a storm's sea lies well inside 2 rad/s, a small sea reaches beyond.
TEST(SeaBandTop, CoversTheSeaAndNeverLessThanTwo)
{
    struct Row {
        double waveHeight;
        double least;
        double most;
    };
    for (const Row& row : {Row{10.0, 2.0, 2.0}, Row{5.0, 2.0, 2.0}, Row{1.0, 3.0, 5.0}, Row{0.5, 5.0, 7.0}}) {
        DesignCheckInputs in = inputsOf(kDesigns[0]);
        in.waveHeight = row.waveHeight;
        const double top = seaBandTop(in);
        EXPECT_GE(top, row.least) << "Hs " << row.waveHeight;
        EXPECT_LE(top, row.most) << "Hs " << row.waveHeight;
        // At the top the sea has fallen below 1 % of its peak.
        const CheckCurves curves = checkCurves(in, resultOf(in), top, 800);
        const double peak = *std::max_element(curves.waveSpectrum.begin(), curves.waveSpectrum.end());
        EXPECT_LT(curves.waveSpectrum.back(), 0.01 * peak) << "Hs " << row.waveHeight;
    }
}

} // namespace
} // namespace dravelin::check
