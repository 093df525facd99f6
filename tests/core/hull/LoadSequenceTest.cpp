#include "core/hull/LoadSequence.h"

#include "core/hull/HeaveNaturalPeriod.h"
#include "core/hull/LongitudinalStrength.h"
#include "core/hull/PrincipalDimensions.h"
#include "core/numeric/CYPrinter.h"
#include "core/response/FrequencySweep.h"
#include "core/response/HeaveAmplitude.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravelin {
namespace {

// Default separators: a comma groups thousands and a point marks decimals, as in 400,000.00.
const NumberText kEnglish;
// Capacity, payload and wave height, in that order, as the user would type them.
const DesignInputs kTypical{"1000", "5000", "10"};

const ArrangementRow& variant(int percent)
{
    return *findArrangementRow(percent);
}

std::vector<std::string> fieldNames(const Design& design)
{
    std::vector<std::string> names;
    for (const ShownField& field : design.fields)
        names.emplace_back(field.name);
    return names;
}

std::vector<std::string> loadOrder(const ArrangementRow& v)
{
    return {std::string(v.cubicField),
            "BC1",
            "BC2",
            "LBP",
            "Beam",
            "MD1",
            "MDD1",
            "WS",
            "Draft",
            "Draft2",
            "Th",
            "txtwn",
            "txtwnl",
            "vBM",
            "vSF"};
}

CY cy(const char* text)
{
    return kEnglish.toCY(text);
}

class EveryVariant : public ::testing::TestWithParam<int> {};

TEST_P(EveryVariant, FillsEveryFieldInLoadOrderAndBothCurves)
{
    const ArrangementRow& v = variant(GetParam());
    const Design design = runLoadSequence(v, kTypical, kEnglish);
    ASSERT_TRUE(design.complete()) << design.error->what() << " at " << design.error->at();
    EXPECT_EQ(design.arrangementRow, &v);
    EXPECT_EQ(fieldNames(design), loadOrder(v));
    EXPECT_TRUE(design.force);
    EXPECT_TRUE(design.heave);
    EXPECT_EQ(design.field("nothing"), nullptr);
}

TEST_P(EveryVariant, ShowsEachHeldValueInTheDisplayFormat)
{
    const ArrangementRow& v = variant(GetParam());
    const Design design = runLoadSequence(v, kTypical, kEnglish);
    const HeldValues& h = design.held;
    const std::pair<const char*, CY> shown[] = {{"BC1", h.BC1},
                                                {"BC2", h.BC2},
                                                {"LBP", h.LBP},
                                                {"Beam", h.Beam},
                                                {"MD1", h.MD1},
                                                {"MDD1", h.MDD1},
                                                {"Draft", h.Draft},
                                                {"Draft2", h.Draft2},
                                                {"Th", h.Th},
                                                {"txtwn", h.naturalFrequency},
                                                {"txtwnl", h.loadedNaturalFrequency},
                                                {"vBM", h.bendingMoment},
                                                {"vSF", h.shearForce}};
    for (const auto& [name, value] : shown)
        EXPECT_EQ(design.field(name)->text, kEnglish.format(value)) << name;
    EXPECT_EQ(design.field(v.cubicField)->text, kEnglish.format(h.CN));
    // The steel weight is shown from the double, not from a four-decimal CY.
    EXPECT_EQ(design.field("WS")->text, kEnglish.format(h.WS));
}

TEST_P(EveryVariant, StrengthIsAMagnitudeWhateverTheNetLoad)
{
    // Payloads on both sides of the one that balances buoyancy and weight:
    // a negative lightship weight makes the net load positive.
    bool positiveNetLoad = false;
    // These two flags prove that the payload list really spans both signs for the variant under
    // test. If a changed formula put the whole list on one side, the sign checks would still pass
    // while covering half of the cases.
    bool negativeNetLoad = false;
    for (const char* payload : {"-200000", "0", "5000", "200000", "400000"}) {
        const Design design = runLoadSequence(variant(GetParam()), {"1000", payload, "10"}, kEnglish);
        ASSERT_TRUE(design.complete()) << payload << ": " << design.error->at();
        const HeldValues& h = design.held;
        // Worked out again from the held values because the sign is lost in the results: the
        // moment and the force are held as magnitudes. A net load of exactly zero counts as
        // positive here.
        const CY n = netLoad(h.Beam, h.Draft, h.BC2, h.WS, h.Pay);
        (n.isNegative() ? negativeNetLoad : positiveNetLoad) = true;
        EXPECT_FALSE(design.held.bendingMoment.isNegative()) << payload;
        EXPECT_FALSE(design.held.shearForce.isNegative()) << payload;
        EXPECT_EQ(design.field("vBM")->text.find('-'), std::string::npos) << payload;
        EXPECT_EQ(design.field("vSF")->text.find('-'), std::string::npos) << payload;
        // Same net load: the moment over the force is about a quarter length.
        EXPECT_NEAR(design.held.bendingMoment.toDouble() / design.held.shearForce.toDouble(),
                    design.held.LBP.toDouble() / 4, 0.01);
    }
    EXPECT_TRUE(positiveNetLoad);
    EXPECT_TRUE(negativeNetLoad);
}

TEST_P(EveryVariant, RegionalSeparatorsChangeOnlyTheTexts)
{
    const NumberText german(Separators{",", "."});
    const Design english = runLoadSequence(variant(GetParam()), kTypical, kEnglish);
    // With these separators 1.000 is one thousand, the same capacity as in the English load.
    const Design local = runLoadSequence(variant(GetParam()), {"1.000", "5000", "10"}, german);
    ASSERT_TRUE(local.complete());
    for (const ShownField& field : english.fields) {
        const ShownField* other = local.field(field.name);
        ASSERT_NE(other, nullptr) << field.name;
        // Each text is parsed with the separators it was written with, so only the numbers are
        // compared.
        EXPECT_EQ(german.toCY(other->text), kEnglish.toCY(field.text)) << field.name;
    }
    // Later steps read Beam and MD1 back from their texts. A load that parsed those with the wrong
    // separators would compute with other numbers, and the curves would no longer match exactly.
    EXPECT_EQ(local.force->values, english.force->values);
    EXPECT_EQ(local.heave->values, english.heave->values);
}

// Each percentage runs the four tests above, twelve runs in total.
INSTANTIATE_TEST_SUITE_P(Variants, EveryVariant, ::testing::Values(40, 50, 60));

// The expected texts can be followed by ratio: the cubic number is 400 times the capacity, BC1 is
// 0.19 and BC2 is 0.24 of it, so 400,000 gives 76,000 and 96,000.
TEST(LoadSequence, TypicalFortyDesignCheckedByHand)
{
    const Design design = runLoadSequence(variant(40), kTypical, kEnglish);
    EXPECT_EQ(design.field("CN40")->text, "400,000.00");
    EXPECT_EQ(design.field("BC1")->text, "76,000.00");
    EXPECT_EQ(design.field("BC2")->text, "96,000.00");
    // 11.865 x (400000 ^ (1/3)) ^ 0.725 and 0.577 x (...) ^ 1.044.
    EXPECT_EQ(design.held.LBP, cy("267.9779"));
    EXPECT_EQ(design.held.Beam, cy("51.368"));
    EXPECT_EQ(design.held.MD1, cy("29.0446"));
    EXPECT_EQ(design.held.MDD1, cy("19.1554"));
    // Half of the wave height typed in, 10 / 2.
    EXPECT_EQ(design.held.waveAmp, cy("5"));
}

TEST(LoadSequence, SixtyHoldsItsCubicNumberWithFourDecimals)
{
    const Design design = runLoadSequence(variant(60), kTypical, kEnglish);
    EXPECT_EQ(design.held.CN, cy("266666.6667"));
    EXPECT_EQ(design.field("CN60")->text, "266,666.67");
    // Tells the held cubic number from the shown one: 0.19 x 266,666.6667 rounds to 50,666.6667,
    // whereas 0.19 x 266,666.67 would give 50,666.6673.
    EXPECT_EQ(design.held.BC1, cy("50666.6667"));
}

// A tiny capacity makes the cubic number small enough that its third and
// fourth decimals move the dimensions: 0.0041 kbbl gives CN50 = 1.312
// (shown 1.31) and CN60 = 1.0933 (shown 1.09).
TEST(LoadSequence, FiftySizesFromTheShownCubicNumber)
{
    const Design design = runLoadSequence(variant(50), {"0.0041", "0", "10"}, kEnglish);
    ASSERT_EQ(design.held.CN, cy("1.312"));
    ASSERT_EQ(design.field("CN50")->text, "1.31");
    for (const DimensionRule& rule : kPrincipalDimensions) {
        const CY fromShown = principalDimension(rule, Double(1.31));
        // Guards the test itself: if both cubic numbers led to the same dimension, the comparison
        // below could not tell which one the load had used.
        ASSERT_NE(fromShown, principalDimension(rule, Double(1.312))) << rule.what;
        EXPECT_EQ(design.field(rule.field)->text, kEnglish.format(fromShown)) << rule.what;
    }
    // The text alone is too coarse for the length. It comes to about 12.665 from 1.31 and about
    // 12.670 from 1.312, and both show as 12.67, so the held value is compared too.
    EXPECT_EQ(design.held.LBP, principalDimension(kPrincipalDimensions[0], Double(1.31)));
}

TEST(LoadSequence, SixtySizesFromTheHeldCubicNumber)
{
    const Design design = runLoadSequence(variant(60), {"0.0041", "0", "10"}, kEnglish);
    ASSERT_EQ(design.held.CN, cy("1.0933"));
    ASSERT_EQ(design.field("CN60")->text, "1.09");
    // Listed in the order of kPrincipalDimensions, because the loop pairs the two by index; a rule
    // added or moved there needs the same change here.
    const CY* held[] = {&design.held.LBP, &design.held.Beam, &design.held.MD1, &design.held.MDD1};
    for (std::size_t d = 0; d < kPrincipalDimensions.size(); ++d) {
        const DimensionRule& rule = kPrincipalDimensions[d];
        const CY fromHeld = principalDimension(rule, Double(1.0933));
        ASSERT_NE(fromHeld, principalDimension(rule, Double(1.09))) << rule.what;
        // Compared as held and not as text, since two decimals could hide the difference between
        // 1.0933 and 1.09.
        EXPECT_EQ(*held[d], fromHeld) << rule.what;
    }
}

TEST(LoadSequence, AddedMassTakesTheBeamAsShown)
{
    const Design design = runLoadSequence(variant(60), {"0.0041", "0", "10"}, kEnglish);
    const HeldValues& h = design.held;
    // Only the beam is read back from its field; MDD1 goes in as held. At this size the beam is
    // about 0.5952 and shows as 0.60, a gap wide enough to change the coefficient.
    const CY fromShown = addedMassCoefficient(kEnglish.toDouble(design.field("Beam")->text), h.MDD1);
    ASSERT_NE(fromShown, addedMassCoefficient(Double(h.Beam), h.MDD1));
    EXPECT_EQ(h.Cm, fromShown);
}

TEST(LoadSequence, NaturalFrequenciesTakeTheDepthAsShown)
{
    const Design design = runLoadSequence(variant(60), {"0.0041", "0", "10"}, kEnglish);
    const HeldValues& h = design.held;
    // One shown depth serves both frequencies, which differ only in the draft they take. The
    // length, the beam and the drafts go in as held, even though the added mass step reads the
    // beam from its text.
    const CY shownDepth = kEnglish.toCY(design.field("MD1")->text);
    ASSERT_NE(shownDepth, h.MD1);
    const CY lightship = naturalFrequency(h.LBP, h.Beam, h.Cm, shownDepth, h.Draft);
    const CY loaded = naturalFrequency(h.LBP, h.Beam, h.Cm, shownDepth, h.Draft2);
    // Without this the test would also pass for a load that used the held depth, whenever the
    // rounding made no difference to the result.
    ASSERT_NE(lightship, naturalFrequency(h.LBP, h.Beam, h.Cm, h.MD1, h.Draft));
    EXPECT_EQ(h.naturalFrequency, lightship);
    EXPECT_EQ(h.loadedNaturalFrequency, loaded);
}

TEST(LoadSequence, CurvesUseTheSameForce)
{
    const Design design = runLoadSequence(variant(40), kTypical, kEnglish);
    ASSERT_TRUE(design.complete());
    EXPECT_EQ(design.force->texts[0], kEnglish.text(design.force->values[0]));
    EXPECT_EQ(design.heave->texts[299], "0");

    // Every heave point is the amplitude of the force charted at that point,
    // with the held values the load computed.
    const HeldValues& h = design.held;
    const HeaveHull hull{h.MDD1, h.Beam, h.LBP, h.Cm, h.waveAmp};
    std::vector<Double> omega;
    // The frequencies are collected from the sweep itself and not rebuilt from the point number,
    // because the amplitudes below are compared for exact equality.
    sweepFrequencies("the test", [&](int, Double w, Double) { omega.push_back(w); });
    ASSERT_EQ(omega.size(), design.heave->values.size());
    std::size_t peak = 0;
    for (std::size_t i = 0; i < omega.size(); ++i) {
        EXPECT_EQ(design.heave->values[i], heaveAmplitude(hull, design.force->values[i], omega[i], h.naturalFrequency))
            << "point " << i + 1;
        if (design.heave->values[i] > design.heave->values[peak])
            peak = i;
    }
    // The check has teeth: near the resonance a force one per cent off gives
    // another amplitude, so a heave curve built from another force fails it.
    const CY force = design.force->values[peak];
    EXPECT_NE(heaveAmplitude(hull, force + toCY(force / 100), omega[peak], h.naturalFrequency),
              design.heave->values[peak]);
}

// An error stops the load at the step that fails; the fields complete
// before it are kept, and so is a curve only if it was complete.
struct LoadFailure {
    // Chooses the variant, and through it the name of the first field in the expected order.
    int percent;
    DesignInputs inputs;
    ErrorKind kind;
    const char* at;
    // How many names of loadOrder() were written before the stop: 3 ends at BC2, 7 at MDD1, 10 at
    // Draft2 and 13 at txtwnl, just before the curves.
    std::size_t fieldsComplete;
    bool forceComplete;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe the
// parameter. It must therefore stay in the same namespace as LoadFailure.
void PrintTo(const LoadFailure& c, std::ostream* os)
{
    *os << c.percent << " [" << c.inputs.capacity << ", " << c.inputs.payload << ", " << c.inputs.waveHeight << "] -> "
        << c.at;
}

class LoadSequenceFailure : public ::testing::TestWithParam<LoadFailure> {};

TEST_P(LoadSequenceFailure, StopsAtTheFailingStepAndKeepsWhatWasComplete)
{
    const LoadFailure& c = GetParam();
    const ArrangementRow& v = variant(c.percent);
    const Design design = runLoadSequence(v, c.inputs, kEnglish);
    ASSERT_TRUE(design.error);
    EXPECT_FALSE(design.complete());
    EXPECT_EQ(design.error->kind(), c.kind) << design.error->what();
    EXPECT_EQ(design.error->at(), c.at);
    const std::vector<std::string> order = loadOrder(v);
    EXPECT_EQ(fieldNames(design),
              std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(c.fieldsComplete)));
    EXPECT_EQ(design.force.has_value(), c.forceComplete);
    EXPECT_FALSE(design.heave);
}

// The cases follow the load from reading the inputs to the heave curve. The size of a number
// decides where it stops: a capacity of 1e14 can still be read, but 400 times that is 4e16 and the
// cubic number overflows, while 1e300 already fails as an input. In the last case the sweep
// reaches 1.03 at point 206, which fits a step of 0.005.
INSTANTIATE_TEST_SUITE_P(
    Inputs, LoadSequenceFailure,
    ::testing::Values(
        // Inputs that are not numbers, named in reading order.
        LoadFailure{40, {"1000", "", "10"}, ErrorKind::TypeMismatch, "the payload", 0, false},
        LoadFailure{40, {"lots", "5000", "10"}, ErrorKind::TypeMismatch, "the capacity", 0, false},
        LoadFailure{50, {"1000", "5000", "10 m"}, ErrorKind::TypeMismatch, "the wave height", 0, false},
        // Numbers beyond the CY range.
        LoadFailure{60, {"1e300", "5000", "10"}, ErrorKind::Overflow, "the capacity", 0, false},
        LoadFailure{40, {"1000", "-1e15", "10"}, ErrorKind::Overflow, "the payload", 0, false},
        // A capacity far beyond any hull: its cubic number leaves the range.
        LoadFailure{40, {"1e14", "5000", "10"}, ErrorKind::Overflow, "the cubic number", 0, false},
        LoadFailure{50, {"1e14", "5000", "10"}, ErrorKind::Overflow, "the cubic number", 0, false},
        LoadFailure{60, {"1e14", "5000", "10"}, ErrorKind::Overflow, "the cubic number", 0, false},
        // A negative capacity has no real cube root.
        LoadFailure{
            40, {"-5", "5000", "10"}, ErrorKind::InvalidArgument, "the length between perpendiculars", 3, false},
        LoadFailure{
            50, {"-5", "5000", "10"}, ErrorKind::InvalidArgument, "the length between perpendiculars", 3, false},
        LoadFailure{
            60, {"-5", "5000", "10"}, ErrorKind::InvalidArgument, "the length between perpendiculars", 3, false},
        // A capacity of 0 gives dimensions of 0, and the steel weight 0 / 0.
        LoadFailure{40, {"0", "5000", "10"}, ErrorKind::DivisionByZero, "the steel weight", 7, false},
        LoadFailure{60, {"0", "5000", "10"}, ErrorKind::DivisionByZero, "the steel weight", 7, false},
        // A strongly negative payload floats the hull out: no heave period.
        LoadFailure{40, {"1000", "-1e9", "10"}, ErrorKind::InvalidArgument, "the heave natural period", 10, false},
        // A sea so high that the force leaves the range at the first point.
        LoadFailure{
            40, {"1000", "5000", "1e14"}, ErrorKind::Overflow, "the heave exciting force at point 1", 13, false},
        // A natural frequency of exactly 1.03 meets the running sweep
        // frequency at point 206: the force curve is complete, the heave
        // curve is not.
        LoadFailure{
            40, {"1000", "562975", "10"}, ErrorKind::DivisionByZero, "the heave amplitude at point 206", 13, true}));

} // namespace
} // namespace dravelin
