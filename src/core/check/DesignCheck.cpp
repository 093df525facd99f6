#include "core/check/DesignCheck.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/CheckNotes.h"
#include "core/check/TextbookSpectrum.h"
#include "core/sea/SeaState.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dravelin::check {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The moments a condition needs of its response spectrum, as sums of the
// trapezoid rule before the step is applied.
struct ResponseSums {
    double m0 = 0.0;
    double m2 = 0.0;
};

// The squared RAOs of a condition at one point of the grid.
struct RaoSquares {
    double heave; // (m/m)^2
    double pitch; // (rad/m)^2
};

// What the frequency loop keeps of one condition: its force factor and
// draft, and the spring, mass and damper of its denominators in heave and
// in pitch.
struct MotionTerms {
    double forceScale; // rho g B
    double draft;
    double length;
    double halfLength;
    double stiffness;
    double mass;
    double damping;
    double pitchStiffness;
    double pitchMass;
    double pitchDamping;

    MotionTerms(const HeaveCondition& c, const PitchCondition& p)
        : forceScale(kWaterDensity * kGravity * c.beam)
        , draft(c.draft)
        , length(c.length)
        , halfLength(c.length / 2)
        , stiffness(c.stiffness)
        , mass(c.displacement + c.addedMass)
        , damping(c.damping)
        , pitchStiffness(p.stiffness)
        , pitchMass(p.inertia + p.addedInertia)
        , pitchDamping(p.damping)
    {
    }

    // RAO^2 at a point, the exciting force (or moment) squared over the
    // squared denominator: the response spectra need only the squares, so
    // no square root is taken. Heave and pitch share the bottom pressure's
    // decay e^(-kT) and the phase kL/2 of the wave at the ends, so a
    // condition costs one exponential and one sine and cosine of the same
    // argument a point.
    RaoSquares raoSquared(const GridPoint& p) const noexcept
    {
        const double pressure = forceScale * std::exp(-p.k * draft);
        const double x = p.k * halfLength;
        const double sine = std::sin(x);
        const double cosine = std::cos(x);
        const double force = pressure * p.twoOverK * sine;
        const double spring = stiffness - mass * p.w2;
        const double damper = damping * p.w;
        // (2 / k^2) sin(kL/2) - (L / k) cos(kL/2), from the same sine and cosine.
        const double moment = pressure * ((p.twoOverK * sine - length * cosine) * p.inverseK);
        const double pitchSpring = pitchStiffness - pitchMass * p.w2;
        const double pitchDamper = pitchDamping * p.w;
        return {force * force / (spring * spring + damper * damper),
                moment * moment / (pitchSpring * pitchSpring + pitchDamper * pitchDamper)};
    }
};

struct ConditionSums {
    ResponseSums heave, pitch;
};

struct GridSums {
    double sea = 0.0;
    ConditionSums ballast, loaded;
};

// Every moment over the grid in one pass: the spectrum, S(point) of the
// check's sea, is shared by both conditions and both motions, and each point
// costs the spectrum's exponentials, two more and two sines and cosines. The
// sums are unchecked; a term that overflows makes its sum infinite or NaN,
// which the caller tests.
template <typename Spectrum>
GridSums integrateGrid(const Spectrum& spectrum, const MotionTerms& ballast, const MotionTerms& loaded) noexcept
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    GridSums sums;
    auto addCondition = [](ConditionSums& to, const RaoSquares& rao, const GridPoint& p, double s, double weight) {
        const double z = rao.heave * s;
        const double theta = rao.pitch * s;
        to.heave.m0 += weight * z;
        to.heave.m2 += weight * (p.w2 * z);
        to.pitch.m0 += weight * theta;
        to.pitch.m2 += weight * (p.w2 * theta);
    };
    auto add = [&](const GridPoint& p, double weight) {
        const double s = spectrum(p);
        sums.sea += weight * s;
        addCondition(sums.ballast, ballast.raoSquared(p), p, s, weight);
        addCondition(sums.loaded, loaded.raoSquared(p), p, s, weight);
    };
    add(grid.front(), 0.5);
    for (std::size_t i = 1; i + 1 < grid.size(); ++i)
        add(grid[i], 1.0);
    add(grid.back(), 0.5);
    return sums;
}

// One condition before the sea: its heave, its stability (KG given or
// estimated from its liquid mass) and its pitch.
struct ConditionState {
    const char* name;
    HeaveCondition heave;
    Stability stability;
    PitchCondition pitch;
};

ConditionState conditionState(const char* name, const HeaveCondition& heave, double liquidMass,
                              const DesignCheckInputs& in, double peakPeriod)
{
    ConditionState c{name, heave, {}, {}};
    const std::string of = std::string(" of the ") + name + " condition";
    const double kg = in.kg ? *in.kg : computing("the centre of gravity" + of, [&] {
        return estimatedKg(in.steelWeight, in.payload, liquidMass, in.mouldedDepth, heave.draft, heave.displacement);
    });
    c.stability = stability(name, in.length, in.beam, c.heave.draft, kg, !in.kg.has_value(), peakPeriod);
    c.pitch = pitchCondition(name, c.heave, c.stability.kg, in.dampingRatio);
    return c;
}

ConditionCheck respond(const ConditionState& state, const ConditionSums& sums, const SeaCheck& sea)
{
    const HeaveCondition& heave = state.heave;
    const std::string of = std::string(" of the ") + state.name + " condition";
    ConditionCheck c;
    c.heave = heave;
    const double m0 =
        computing("the heave response spectrum" + of, [&] { return finite(sums.heave.m0 * kFrequencyStep); });
    const double m2 =
        computing("the heave response spectrum" + of, [&] { return finite(sums.heave.m2 * kFrequencyStep); });
    c.raoAtNaturalFrequency = computing("the RAO at the natural frequency" + of,
                                        [&] { return finite(heaveRao(heave, heave.naturalFrequency)); });
    c.significantHeave = computing("the significant heave" + of, [&] { return 2 * squareRoot(m0); });
    c.zeroCrossingPeriod =
        computing("the zero-crossing period" + of, [&] { return finite(kTwoPi * squareRoot(quotient(m0, m2))); });
    c.maxHeave3h = computing("the largest heave in three hours" + of, [&] {
        return squareRoot(finite(2 * m0 * naturalLog(quotient(kStormDuration, c.zeroCrossingPeriod))));
    });
    c.periodRatio = computing("the period ratio" + of, [&] { return quotient(heave.naturalPeriod, sea.peakPeriod); });

    c.kg = state.stability.kg;
    c.kgEstimated = state.stability.kgEstimated;
    c.gm = state.stability.gm;
    c.rollPeriod = state.stability.rollPeriod;
    c.rollPeriodRatio = state.stability.rollPeriodRatio;

    c.pitch = state.pitch;
    c.pitchNaturalPeriod = state.pitch.naturalPeriod;
    c.pitchPeriodRatio =
        computing("the pitch period ratio" + of, [&] { return quotient(state.pitch.naturalPeriod, sea.peakPeriod); });
    const PitchResponse pitch =
        pitchResponse(state.name, state.pitch, sums.pitch.m0 * kFrequencyStep, sums.pitch.m2 * kFrequencyStep);
    c.pitchRaoAtNaturalFrequency = pitch.raoAtNaturalFrequency;
    c.significantPitch = pitch.significantPitch;
    c.pitchZeroCrossingPeriod = pitch.zeroCrossingPeriod;
    c.maxPitch3h = pitch.maxPitch3h;
    return c;
}

DesignCheckResult check(const DesignCheckInputs& in, const Separators& separators)
{
    computing("the damping ratio", [&] {
        if (!(in.dampingRatio > 0.0 && in.dampingRatio < 1.0))
            throw ArithmeticError(ErrorKind::InvalidArgument, "damping ratio outside 0 < zeta < 1");
    });

    SeaCheck sea;
    std::optional<SeaState> seaState;
    if (in.peakPeriod) {
        seaState = computing("the sea state", [&] {
            SeaStateOutcome made = makeSeaState(in.waveHeight, *in.peakPeriod, in.peakedness);
            if (made.error)
                throw ArithmeticError(ErrorKind::InvalidArgument, *made.error);
            return *made.seaState;
        });
        // The sea state's peak is where its period puts it, Tp as given.
        sea.peakPeriod = seaState->peakPeriod;
        sea.peakFrequency =
            computing("the peak frequency of the sea", [&] { return quotient(kTwoPi, sea.peakPeriod); });
    } else {
        sea.peakFrequency =
            computing("the peak frequency of the sea", [&] { return textbookPeakFrequency(in.waveHeight); });
        sea.peakPeriod = computing("the peak period of the sea", [&] { return quotient(kTwoPi, sea.peakFrequency); });
    }

    const BoxHull hull{in.length, in.beam, in.mouldedDepth, in.maxDraught};
    const double ballastLiquid = computing("the displacement of the ballast condition",
                                           [&] { return finite(kWaterDensity * in.ballastCapacity); });
    const double ballastMass = computing("the displacement of the ballast condition",
                                         [&] { return finite(finite(in.steelWeight + in.payload) + ballastLiquid); });
    const double loadedLiquid = computing("the displacement of the loaded condition", [&] {
        return finite(finite(finite(in.capacity * 1000.0) * kBarrelVolume) * kOilDensity);
    });
    const double loadedMass = computing("the displacement of the loaded condition",
                                        [&] { return finite(finite(in.steelWeight + in.payload) + loadedLiquid); });
    const HeaveCondition ballastHeave = heaveCondition("ballast", ballastMass, hull, in.dampingRatio);
    const HeaveCondition loadedHeave = heaveCondition("loaded", loadedMass, hull, in.dampingRatio);
    const ConditionState ballast = conditionState("ballast", ballastHeave, ballastLiquid, in, sea.peakPeriod);
    const ConditionState loaded = conditionState("loaded", loadedHeave, loadedLiquid, in, sea.peakPeriod);

    GridSums sums;
    if (seaState) {
        const JonswapSpectrum spectrum(*seaState);
        sums = integrateGrid([&](const GridPoint& p) { return spectrum.at(p.w, p.inverseW4, p.inverseW5); },
                             MotionTerms(ballast.heave, ballast.pitch), MotionTerms(loaded.heave, loaded.pitch));
    } else {
        const double a = kSpectrumA * (kGravity * kGravity);
        const double b = kSpectrumB / (in.waveHeight * in.waveHeight);
        sums = integrateGrid([&](const GridPoint& p) { return a * p.inverseW5 * std::exp(-b * p.inverseW4); },
                             MotionTerms(ballast.heave, ballast.pitch), MotionTerms(loaded.heave, loaded.pitch));
    }
    sea.hsFromSpectrum =
        computing("the check's wave spectrum", [&] { return 4 * squareRoot(finite(sums.sea * kFrequencyStep)); });

    DesignCheckResult result;
    result.sea = sea;
    result.ballast = respond(ballast, sums.ballast, sea);
    result.loaded = respond(loaded, sums.loaded, sea);
    result.strength = hullGirderCheck(in.length, in.beam, in.mouldedDepth, in.steelWeight, in.shownBendingMoment);
    if (in.scatter)
        result.site = siteCheck(ballast.heave, loaded.heave, *in.scatter, in.site);
    result.notes = designCheckNotes(in, result.sea, result.ballast, result.loaded, separators);
    result.hullNotes = hullCheckNotes(in, result, separators);
    return result;
}

} // namespace

DesignCheckOutcome runDesignCheck(const DesignCheckInputs& inputs, const Separators& separators)
{
    DesignCheckOutcome outcome;
    try {
        outcome.result = check(inputs, separators);
    } catch (const ArithmeticError& error) {
        outcome.error = error;
    }
    return outcome;
}

std::optional<DesignCheckOutcome> checkDesign(const Design& design, const DesignInputs& inputs,
                                              const NumberText& numbers, double dampingRatio)
{
    return checkDesign(design, inputs, numbers, dampingRatio, CheckChoices{});
}

std::optional<DesignCheckOutcome> checkDesign(const Design& design, const DesignInputs& inputs,
                                              const NumberText& numbers, double dampingRatio,
                                              const CheckChoices& choices)
{
    std::optional<DesignCheckInputs> checkInputs;
    try {
        checkInputs = designCheckInputs(design, inputs, numbers, dampingRatio);
    } catch (const ArithmeticError& error) {
        DesignCheckOutcome outcome;
        outcome.error = error;
        return outcome;
    }
    if (!checkInputs)
        return std::nullopt;
    applyCheckChoices(*checkInputs, choices);
    return runDesignCheck(*checkInputs, numbers.separators());
}

} // namespace dravelin::check
