#include "core/check/DesignCheck.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/CheckKernel.h"
#include "core/check/CheckMotions.h"
#include "core/check/CheckNotes.h"
#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/check/FreeSurface.h"
#include "core/check/LiquidLoads.h"
#include "core/check/RollResponse.h"
#include "core/check/SeaOnGrid.h"
#include "core/check/SiteNotes.h"
#include "core/check/TextbookSpectrum.h"
#include "core/check/WeightItems.h"
#include "core/sea/SeaState.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dravelin::check {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// One condition's intact stability: its liquids' centroid, the free surface
// of its slack cargo tanks, its fluid GM, its GZ curve and the criteria.
struct IntactState {
    std::optional<double> freeSurface;
    std::optional<double> gmFluid;
    std::optional<double> liquidCentroid;
    std::optional<std::vector<GzPoint>> gzCurve;
    std::optional<IntactStability> criteria;
};

// One condition before the sea: its heave, its stability (KG given or by
// items from where its liquids stand) and its pitch.
struct ConditionState {
    const char* name;
    HeaveCondition heave;
    Stability stability;
    IntactState intact;
    PitchCondition pitch;
    std::optional<RollCondition> roll;
    double freeSurface = 0.0; // FSC the stability took, m
};

ConditionState conditionState(const char* name, const HeaveCondition& heave, double liquidMass,
                              const LiquidLoad& liquids, const CargoTanks& tanks, const DesignCheckInputs& in,
                              std::optional<double> givenKg, double peakPeriod)
{
    ConditionState c{name, heave, {}, {}, {}, {}, 0.0};
    const double kg = givenKg ? *givenKg : computingOf("the centre of gravity", name, [&] {
        if (!liquids.fits) // no tank to stand in: the liquids are taken at half the draft
            return estimatedKg(in.steelWeight, in.payload, liquidMass, in.mouldedDepth, heave.draft,
                               heave.displacement);
        return kgByItems(in.steelWeight, in.payload, in.mouldedDepth, in.topsidesVcg, liquids.moment,
                         heave.displacement);
    });
    // Only the cargo tanks are slack; the double bottom and the wings are
    // pressed full. A correction the engineer gives stands for both.
    const double freeSurface =
        in.freeSurface ? *in.freeSurface
        : !liquids.fits || !liquids.inCargoTanks()
            ? 0.0
            : computingOf("the free-surface correction", name, [&] {
                  return freeSurfaceCorrection(liquids.density, *tanks.cargoBlockLength, tanks.innerBeam,
                                               tanks.tanksAcross, heave.displacement);
              });
    c.stability = stability(name, in.length, in.beam, c.heave.draft, kg, !givenKg.has_value(), peakPeriod, freeSurface);
    c.freeSurface = freeSurface;
    if (liquids.fits) {
        IntactState& s = c.intact;
        s.freeSurface = freeSurface;
        s.gmFluid = c.stability.gmFluid;
        s.liquidCentroid = liquids.centroid;
        s.gzCurve = computingOf("the GZ curve", name, [&] {
            return gzCurve(in.beam, in.mouldedDepth, c.heave.draft, c.stability.kg, freeSurface);
        });
        if (s.gzCurve)
            s.criteria = computingOf("the intact stability criteria", name,
                                     [&] { return intactStability(*s.gzCurve, c.stability.gmFluid); });
    }
    c.pitch = pitchCondition(name, c.heave, c.stability.kg, in.dampingRatio);
    // Roll takes the fluid GM, which the free surface of the slack tanks
    // lowers; a hull that lolls has no roll to work out.
    c.roll = rollCondition(name, heave.displacement, in.beam, c.stability.gmFluid, in.motions.rollRadius,
                           in.motions.rollDamping);
    return c;
}

MotionCondition motionCondition(const ConditionState& state, const DesignCheckInputs& in)
{
    return {state.heave, state.pitch, state.roll, state.stability.kg, state.freeSurface, in.motions.radiationDamping};
}

// The motions' figures of a condition, in the units the check shows them
// in: pitch and roll in degrees. Where the motions damp heave and pitch
// otherwise than the kernel does (by their radiated waves) or meet the hull
// at another heading than head seas, the heave and pitch figures in the sea
// are theirs too.
void takeMotions(ConditionCheck& c, const ConditionState& state, ConditionMotions&& m, bool kernelFigures)
{
    const MotionStatistics& s = m.statistics;
    if (!kernelFigures) {
        c.raoAtNaturalFrequency = m.heaveRaoAtNaturalFrequency;
        c.significantHeave = s.heave.significantAmplitude;
        c.zeroCrossingPeriod = s.heave.zeroCrossingPeriod;
        c.maxHeave3h = s.heave.largestInStorm;
        c.pitchRaoAtNaturalFrequency = m.pitchRaoAtNaturalFrequency * kDegreesPerRadian;
        c.significantPitch = s.pitch.significantAmplitude * kDegreesPerRadian;
        c.pitchZeroCrossingPeriod = s.pitch.zeroCrossingPeriod;
        c.maxPitch3h = s.pitch.largestInStorm * kDegreesPerRadian;
    }
    c.heaveDampingRatio = m.damping.heave;
    c.pitchDampingRatio = m.damping.pitch;
    c.pitchRaoPeak = s.pitchPeak.value * kDegreesPerRadian;
    c.pitchRaoPeakPeriod = s.pitchPeak.period;
    c.roll = state.roll;
    if (state.roll && s.roll && s.rollPeak) {
        c.rollNaturalPeriod = state.roll->naturalPeriod;
        c.rollRaoPeak = s.rollPeak->value * kDegreesPerRadian;
        c.rollRaoPeakPeriod = s.rollPeak->period;
        c.significantRoll = s.roll->significantAmplitude * kDegreesPerRadian;
        c.rollZeroCrossingPeriod = s.roll->zeroCrossingPeriod;
        c.maxRoll3h = s.roll->largestInStorm * kDegreesPerRadian;
    }
    c.points = std::move(m.points);
    c.motions = std::move(m.motions);
}

ConditionCheck respond(const ConditionState& state, const ConditionSums& sums, const SeaCheck& sea)
{
    const HeaveCondition& heave = state.heave;
    ConditionCheck c;
    c.heave = heave;
    const double m0 =
        computingOf("the heave response spectrum", state.name, [&] { return finite(sums.heave.m0 * kFrequencyStep); });
    const double m2 =
        computingOf("the heave response spectrum", state.name, [&] { return finite(sums.heave.m2 * kFrequencyStep); });
    c.raoAtNaturalFrequency = computingOf("the RAO at the natural frequency", state.name,
                                          [&] { return finite(heaveRao(heave, heave.naturalFrequency)); });
    c.significantHeave = computingOf("the significant heave", state.name, [&] { return 2 * squareRoot(m0); });
    c.zeroCrossingPeriod = computingOf("the zero-crossing period", state.name,
                                       [&] { return finite(kTwoPi * squareRoot(quotient(m0, m2))); });
    c.maxHeave3h = computingOf("the largest heave in three hours", state.name, [&] {
        return squareRoot(finite(2 * m0 * naturalLog(quotient(kStormDuration, c.zeroCrossingPeriod))));
    });
    c.periodRatio =
        computingOf("the period ratio", state.name, [&] { return quotient(heave.naturalPeriod, sea.peakPeriod); });

    c.kg = state.stability.kg;
    c.kgEstimated = state.stability.kgEstimated;
    c.gm = state.stability.gm;
    c.rollPeriod = state.stability.rollPeriod;
    c.rollPeriodRatio = state.stability.rollPeriodRatio;
    c.freeSurfaceCorrection = state.intact.freeSurface;
    c.gmFluid = state.intact.gmFluid;
    c.liquidCentroid = state.intact.liquidCentroid;
    c.gzCurve = state.intact.gzCurve;
    c.intact = state.intact.criteria;

    c.pitch = state.pitch;
    c.pitchNaturalPeriod = state.pitch.naturalPeriod;
    c.pitchPeriodRatio = computingOf("the pitch period ratio", state.name,
                                     [&] { return quotient(state.pitch.naturalPeriod, sea.peakPeriod); });
    const PitchResponse pitch =
        pitchResponse(state.name, state.pitch, sums.pitch.m0 * kFrequencyStep, sums.pitch.m2 * kFrequencyStep);
    c.pitchRaoAtNaturalFrequency = pitch.raoAtNaturalFrequency;
    c.significantPitch = pitch.significantPitch;
    c.pitchZeroCrossingPeriod = pitch.zeroCrossingPeriod;
    c.maxPitch3h = pitch.maxPitch3h;
    return c;
}

// The wave's phases along a hull at a heading, kept by the thread for the
// next check: a study steps the payload inside each capacity, and the hull's
// length and beam follow from the capacity alone, so its designs share these
// 15,000 sines and cosines. They are the same doubles formed again.
const HullOnGrid& hullPhasesOf(const WaveHeading& heading, double length, double beam, const CheckWorkspace& workspace)
{
    thread_local std::optional<HullOnGrid> kept;
    thread_local WaveHeading keptHeading;
    if (!kept || kept->length != length || kept->beam != beam || keptHeading.cosine != heading.cosine ||
        keptHeading.sine != heading.sine) {
        const CheckWorkspace::KeptPhase phase = workspace.keptPhase(length / 2);
        kept = hullOnGrid(heading, length, beam, phase.sine, phase.cosine);
        keptHeading = heading;
    }
    return *kept;
}

// One condition's motions at the site: at each of the site's headings with
// its share, or at the check's heading alone. The check's own heading keeps
// the motions the check worked out; another is worked out here. Heave and
// pitch damped at a constant ratio in head seas hand the site the heave's
// RAO^2 as the heave-only site forms it, so that its figures stay those of
// that site to the bit.
SiteMotions conditionAtSite(const ConditionState& state, const ConditionCheck& c, const DesignCheckInputs& in,
                            const std::vector<HullPoint>& points)
{
    SiteMotions m;
    for (const HullPoint& point : points)
        m.points.push_back(point.name);
    m.bowFreeboard = state.heave.freeboard;
    if (state.roll)
        m.rollPeriod = state.roll->naturalPeriod;
    const MotionCondition condition = motionCondition(state, in);
    const std::vector<HeadingShare> headings =
        in.motions.headings.empty() ? std::vector<HeadingShare>{{in.motions.heading, 1.0}} : in.motions.headings;
    std::vector<double> decay;
    for (const HeadingShare& share : headings) {
        const WaveHeading heading = computing("the site's wave headings", [&] { return waveHeading(share.heading); });
        std::optional<MotionsOnGrid> own;
        if (share.heading != in.motions.heading || !c.motions) {
            if (decay.empty())
                decay = decayOnGrid(condition.heave.draft);
            own = motionsOnGrid(condition, heading, decay, hullOnGrid(heading, in.length, in.beam));
        }
        SiteHeadingRaos raos = siteHeadingRaos(own ? *own : *c.motions, share, points);
        if (!condition.radiationDamping && heading.cosine == -1.0 && heading.sine == 0.0)
            raos.heaveSquared = heaveRaoSquared(state.heave);
        m.headings.push_back(std::move(raos));
    }
    return m;
}

// How far a sea state's spectrum on the grid is from its Hs: the grid
// holds a spectrum when 4 sqrt(m0) on it is within 5 % of the Hs it is of.
constexpr double kHeldSpectrum = 0.05;

// 4 sqrt(m0) on the grid of the sea state of Hs 1 m, Tp and gamma, as the
// check sums the sea: the ratio to Hs of any sea state of that Tp and gamma,
// since S grows with Hs^2.
double gridHsPerMetre(double peakPeriod, double peakedness)
{
    const SeaStateOutcome made = makeSeaState(1.0, peakPeriod, peakedness);
    if (!made.seaState)
        return 0.0;
    const SpectrumOnGrid s = seaStateSpectrum(*made.seaState);
    double total = 0.5 * s[0];
    for (std::size_t i = 1; i + 1 < s.size(); ++i)
        total += s[i];
    total += 0.5 * s[s.size() - 1];
    return 4 * std::sqrt(total * kFrequencyStep);
}

bool heldOnGrid(double peakPeriod, double peakedness)
{
    return std::abs(gridHsPerMetre(peakPeriod, peakedness) - 1.0) <= kHeldSpectrum;
}

// The peak periods whose sea states of gamma the grid holds, found by
// bisection (in the logarithm of Tp) outwards from 10 s, which every gamma's
// spectrum fits well inside 0.001 ... 5 rad/s. A thread keeps the last
// gamma's, so a study in one such sea finds it once.
std::pair<double, double> heldPeakPeriods(double peakedness)
{
    thread_local double keptPeakedness = std::numeric_limits<double>::quiet_NaN();
    thread_local std::pair<double, double> kept;
    if (peakedness == keptPeakedness)
        return kept;
    const auto edge = [peakedness](double held, double lost) {
        for (int step = 0; step < 60; ++step) {
            const double middle = std::sqrt(held * lost);
            (heldOnGrid(middle, peakedness) ? held : lost) = middle;
        }
        return held;
    };
    kept = {edge(10.0, 1e-3), edge(10.0, 1e9)};
    keptPeakedness = peakedness;
    return kept;
}

// A note for a sea state the grid does not hold: its heave and pitch come
// from the part of its spectrum on the grid and are understated, which the
// figures alone would not say.
std::optional<std::string> gridNote(const DesignCheckInputs& in, const SeaCheck& sea, const Separators& separators)
{
    if (!in.peakPeriod || !(std::abs(sea.hsFromSpectrum - in.waveHeight) > kHeldSpectrum * in.waveHeight))
        return std::nullopt;
    auto number = [&](double value, int decimals) { return checkNumberText(value, decimals, separators); };
    const auto [shortest, longest] = heldPeakPeriods(in.peakedness);
    return "The sea state of Tp " + number(*in.peakPeriod, 2) + " s lies beyond the check's frequency grid (" +
           number(kFrequencyStep, 3) + " to " +
           number(kFrequencyStep * static_cast<double>(frequencyGrid().size()), 0) + " rad/s): its Hs on the grid is " +
           number(sea.hsFromSpectrum, 2) + " m against " + number(in.waveHeight, 2) +
           " m, so the heave and pitch in it are understated; at gamma " + number(in.peakedness, 2) +
           " the grid holds the sea states of Tp " + number(shortest, 2) + " s to " + number(longest, 2) + " s";
}

// The check, and the site's error where the site alone failed (the rest of
// the check is whole then, without its site).
DesignCheckResult check(const DesignCheckInputs& in, const Separators& separators, CheckWorkspace& workspace,
                        std::optional<ArithmeticError>& siteError)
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
    // The tanks, once the hull has floated: a box of no length or beam has
    // failed at its draft before it gets here.
    const double oilVolume =
        computing("the cargo tanks", [&] { return finite(finite(in.capacity * 1000.0) * kBarrelVolume); });
    const CargoTanks tanks = computing("the cargo tanks", [&] {
        return cargoTanks(in.length, in.beam, in.mouldedDepth, oilVolume,
                          in.doubleBottom ? *in.doubleBottom : ruleDoubleBottom(in.beam), in.doubleSide,
                          in.tanksAcross);
    });
    const LiquidLoad ballastWater = computingOf(
        "the liquids", "ballast", [&] { return ballastLoad(in.length, in.beam, tanks, in.ballastCapacity); });
    const LiquidLoad cargoOil = computingOf("the liquids", "loaded", [&] { return oilLoad(tanks, oilVolume); });
    const ConditionState ballast = conditionState("ballast", ballastHeave, ballastLiquid, ballastWater, tanks, in,
                                                  in.kgBallast ? in.kgBallast : in.kg, sea.peakPeriod);
    const ConditionState loaded = conditionState("loaded", loadedHeave, loadedLiquid, cargoOil, tanks, in,
                                                 in.kgLoaded ? in.kgLoaded : in.kg, sea.peakPeriod);

    const std::shared_ptr<const SpectrumOnGrid> spectrum = spectrumOnGrid(in.waveHeight, seaState);
    const GridSums sums = integrateGrid(workspace, spectrum, MotionTerms(ballast.heave, ballast.pitch),
                                        MotionTerms(loaded.heave, loaded.pitch));
    sea.hsFromSpectrum =
        computing("the check's wave spectrum", [&] { return 4 * squareRoot(finite(sums.sea * kFrequencyStep)); });

    DesignCheckResult result;
    result.sea = sea;
    result.ballast = respond(ballast, sums.ballast, sea);
    result.loaded = respond(loaded, sums.loaded, sea);
    result.motionChoices = in.motions;
    if (!in.motions.radiationDamping)
        result.dampingRatio = in.dampingRatio;

    const WaveHeading heading = computing("the wave heading", [&] { return waveHeading(in.motions.heading); });
    // The kernel's heave and pitch are those of the constant ratio in head
    // seas; the motions give the same doubles there, and the kernel's stay.
    const bool kernelFigures = !in.motions.radiationDamping && heading.cosine == -1.0 && heading.sine == 0.0;
    const HullOnGrid& phases = hullPhasesOf(heading, in.length, in.beam, workspace);
    const std::vector<HullPoint> points = checkPoints(in.length, in.mouldedDepth, in.motions.points);
    // The kernel has just formed each condition's decay e^(-kT) on the
    // grid; the motions take the same doubles from it.
    takeMotions(result.ballast, ballast,
                conditionMotions(ballast.name, motionCondition(ballast, in), heading, phases, workspace.ballastDecay(),
                                 *spectrum, in.points ? points : std::vector<HullPoint>{}),
                kernelFigures);
    takeMotions(result.loaded, loaded,
                conditionMotions(loaded.name, motionCondition(loaded, in), heading, phases, workspace.loadedDecay(),
                                 *spectrum, in.points ? points : std::vector<HullPoint>{}),
                kernelFigures);
    result.tanks = tanks;
    result.topsidesVcg = in.topsidesVcg;
    result.strength = hullGirderCheck(in.length, in.beam, in.mouldedDepth, in.steelWeight, in.shownBendingMoment);
    // The site is a part of its own: a sea state or a design life it cannot
    // work out takes nothing from the drafts, the heave in the typed sea, the
    // stability or the strength.
    if (in.scatter) {
        try {
            const SiteMotions ballastAtSite = conditionAtSite(ballast, result.ballast, in, points);
            const SiteMotions loadedAtSite = conditionAtSite(loaded, result.loaded, in, points);
            result.site = siteCheck(ballastAtSite, loadedAtSite, *in.scatter, in.site, in.siteLimits);
        } catch (const ArithmeticError& error) {
            siteError = error;
        }
    }
    if (in.notes) {
        result.notes = designCheckNotes(in, result.sea, result.ballast, result.loaded, separators);
        // The site's warnings stand with the check's others, before the
        // three sentences that set the shown figures beside the check's.
        if (result.site) {
            std::vector<std::string> warnings = siteNotes(*result.site, separators);
            result.notes.insert(result.notes.end() - static_cast<std::ptrdiff_t>(kComparisonNotes),
                                std::make_move_iterator(warnings.begin()), std::make_move_iterator(warnings.end()));
        }
        if (std::optional<std::string> note = gridNote(in, result.sea, separators))
            result.notes.push_back(std::move(*note));
        result.hullNotes = hullCheckNotes(in, result, separators);
    }
    return result;
}

} // namespace

DesignCheckOutcome runDesignCheck(const DesignCheckInputs& inputs, const Separators& separators)
{
    return runDesignCheck(inputs, separators, CheckWorkspace::ofThisThread());
}

DesignCheckOutcome runDesignCheck(const DesignCheckInputs& inputs, const Separators& separators,
                                  CheckWorkspace& workspace)
{
    DesignCheckOutcome outcome;
    std::optional<ArithmeticError> siteError;
    try {
        DesignCheckResult result = check(inputs, separators, workspace, siteError);
        if (siteError) {
            outcome.error = std::move(siteError);
            outcome.withoutSite = std::make_shared<const DesignCheckResult>(std::move(result));
        } else {
            outcome.result = std::move(result);
        }
    } catch (const ArithmeticError& error) {
        // The site's error came first, where there was one.
        outcome.error = siteError ? *siteError : error;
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
