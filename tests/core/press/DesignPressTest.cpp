// The one press of the core: what it computes, in which order, and where it
// stops.

#include "core/press/DesignPress.h"
#include "core/check/DesignCheck.h"
#include "core/hull/LoadSequence.h"
#include "core/sea/ScatterDiagram.h"
#include "core/sea/WaveSpectrum.h"

#include <gtest/gtest.h>

#include <memory>

namespace dravelin {
namespace {

const NumberText kNumbers{Separators{".", ","}};
const DesignInputs kDesign{"500", "900", "10"};

TEST(DesignPress, EachArrangementPressesItsOwnVariantAsTheStepsWould)
{
    for (const Arrangement arrangement : kArrangements) {
        const ArrangementRow& variant = arrangementRow(arrangement);
        SCOPED_TRACE(variant.percent);
        const PressOutcome press = pressDesign(arrangement, kDesign, kNumbers, {});
        ASSERT_TRUE(press.complete());
        EXPECT_EQ(press.arrangementRow, &variant);
        const SpectrumOutcome spectrum = computeWaveSpectrum(kDesign.waveHeight, kNumbers);
        ASSERT_TRUE(press.spectrum);
        EXPECT_EQ(press.spectrum->texts, spectrum.curve->texts);
        EXPECT_EQ(press.seaWaveHeight, spectrum.waveHeight);
        const Design design = runLoadSequence(variant, kDesign, kNumbers);
        ASSERT_EQ(press.design.fields.size(), design.fields.size());
        for (std::size_t i = 0; i < design.fields.size(); ++i)
            EXPECT_EQ(press.design.fields[i].text, design.fields[i].text);
        EXPECT_EQ(press.design.heave->texts, design.heave->texts);
        EXPECT_FALSE(press.check); // not asked for
    }
}

TEST(DesignPress, ASpectrumErrorStopsBeforeTheHull)
{
    // A wave height beyond the 32-bit metres stops the spectrum.
    const PressOutcome press =
        pressDesign(Arrangement::CubicNumber40, {"500", "900", "99999999999"}, kNumbers, {.checkDampingRatio = 0.05});
    ASSERT_TRUE(press.error);
    EXPECT_FALSE(press.spectrum);
    EXPECT_TRUE(press.design.fields.empty());
    EXPECT_FALSE(press.check);
}

TEST(DesignPress, TheCheckRunsOnACompleteDesignOnlyAndKeepsItsErrorToItself)
{
    const PressOptions withCheck{.checkDampingRatio = 0.1};
    const PressOutcome whole = pressDesign(Arrangement::CubicNumber50, kDesign, kNumbers, withCheck);
    ASSERT_TRUE(whole.check);
    const auto expected = check::checkDesign(whole.design, kDesign, kNumbers, 0.1);
    ASSERT_TRUE(whole.check->result);
    EXPECT_EQ(whole.check->result->loaded.significantHeave, expected->result->loaded.significantHeave);

    // A payload that outweighs the hull: the fields complete, the check
    // stops at a negative mass.
    const PressOutcome light = pressDesign(Arrangement::CubicNumber50, {"500", "-100000", "10"}, kNumbers, withCheck);
    EXPECT_TRUE(light.complete());
    ASSERT_TRUE(light.check && light.check->error);
    EXPECT_EQ(light.check->error->at(), "the displacement of the ballast condition");

    // A design that stops has no check.
    const PressOutcome stopped = pressDesign(Arrangement::CubicNumber50, {"0", "900", "10"}, kNumbers, withCheck);
    EXPECT_FALSE(stopped.complete());
    EXPECT_FALSE(stopped.check);
}

TEST(DesignPress, TheChecksSeaSiteAndKgAreTheOptions)
{
    const ScatterOutcome scatter = readScatterDiagram("Hs/Tz, 6, 9\n2, 70, 20\n5, , 10\n");
    ASSERT_TRUE(scatter.diagram);
    PressOptions options{.checkDampingRatio = 0.05};
    options.checkChoices.peakPeriod = 11.0;
    options.checkChoices.peakedness = 2.5;
    options.checkChoices.kg = 13.0;
    options.checkChoices.heaveLimit = 2.0;
    options.checkChoices.years = 20.0;
    options.checkChoices.scatter = std::make_shared<const ScatterDiagram>(*scatter.diagram);
    const PressOutcome press = pressDesign(Arrangement::CubicNumber40, kDesign, kNumbers, options);
    ASSERT_TRUE(press.check && press.check->result);
    const check::DesignCheckResult& result = *press.check->result;

    // The same check made by hand from the design's inputs.
    auto in = check::designCheckInputs(press.design, kDesign, kNumbers, 0.05);
    ASSERT_TRUE(in);
    in->peakPeriod = 11.0;
    in->peakedness = 2.5;
    in->kg = 13.0;
    in->scatter = options.checkChoices.scatter;
    in->site = {2.5, 2.0, 20.0};
    const check::DesignCheckOutcome expected = check::runDesignCheck(*in, kNumbers.separators());
    ASSERT_TRUE(expected.result);
    EXPECT_EQ(result.sea.peakPeriod, 11.0);
    EXPECT_EQ(result.loaded.kg, 13.0);
    EXPECT_FALSE(result.loaded.kgEstimated);
    EXPECT_EQ(result.loaded.significantPitch, expected.result->loaded.significantPitch);
    ASSERT_TRUE(result.site);
    EXPECT_EQ(result.site->settings.peakedness, 2.5);
    EXPECT_EQ(result.site->loaded.longTermHeave, expected.result->site->loaded.longTermHeave);
    EXPECT_EQ(result.site->ballast.operability, expected.result->site->ballast.operability);
}

TEST(DesignPress, OptionsLeaveTheLoadOrItsCurveTextsOut)
{
    const PressOutcome spectrumOnly =
        pressDesign(Arrangement::CubicNumber60, kDesign, kNumbers, {.load = false, .checkDampingRatio = 0.05});
    EXPECT_TRUE(spectrumOnly.complete());
    EXPECT_TRUE(spectrumOnly.spectrum);
    EXPECT_TRUE(spectrumOnly.design.fields.empty());
    EXPECT_FALSE(spectrumOnly.check);

    const PressOutcome valuesOnly = pressDesign(Arrangement::CubicNumber60, kDesign, kNumbers,
                                                {.spectrumTexts = CurveTexts::Written,
                                                 .loadTexts = CurveTexts::Skipped,
                                                 .load = true,
                                                 .checkDampingRatio = std::nullopt});
    EXPECT_FALSE(valuesOnly.spectrum->texts.front().empty());
    ASSERT_TRUE(valuesOnly.design.heave);
    EXPECT_TRUE(valuesOnly.design.heave->texts.front().empty());
    EXPECT_EQ(valuesOnly.design.fields.size(), 15u);
}

TEST(DesignPress, AKnownSpectrumErrorStopsThePressAfterIt)
{
    const ArithmeticError known(ErrorKind::Overflow, "CY product", "the spectrum at point 1");
    const PressOutcome press = pressDesignAfterSpectrum(Arrangement::CubicNumber40, kDesign, kNumbers, {}, known);
    ASSERT_TRUE(press.error);
    EXPECT_EQ(press.error->at(), "the spectrum at point 1");
    EXPECT_TRUE(press.design.fields.empty());

    const PressOutcome after = pressDesignAfterSpectrum(Arrangement::CubicNumber40, kDesign, kNumbers, {}, {});
    EXPECT_TRUE(after.complete());
    EXPECT_FALSE(after.spectrum);
    EXPECT_EQ(after.design.fields.size(), 15u);
}

TEST(Arrangement, OnlyFortyFiftyAndSixtyNameAnArrangement)
{
    for (const Arrangement arrangement : kArrangements) {
        EXPECT_EQ(arrangementOf(percentOf(arrangement)), arrangement);
        EXPECT_EQ(arrangementRow(arrangement).percent, percentOf(arrangement));
        EXPECT_EQ(arrangementRow(arrangement).arrangement, arrangement);
    }
    for (const int other : {0, 45, 59, 61, -60, 400})
        EXPECT_EQ(arrangementOf(other), std::nullopt) << other;
}

} // namespace
} // namespace dravelin
