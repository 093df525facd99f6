#include "core/check/DesignCheck.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/CheckNotes.h"
#include "core/check/CheckNumberText.h"
#include "core/check/FreeSurface.h"
#include "core/check/LiquidLoads.h"
#include "core/check/SeaOnGrid.h"
#include "core/check/TextbookSpectrum.h"
#include "core/check/WeightItems.h"
#include "core/numeric/internal/Exponential.h"
#include "core/numeric/internal/WideLoop.h"
#include "core/sea/SeaState.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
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

// The wave's phase at the hull's ends at one point, sin(kL/2) and cos(kL/2).
struct WavePhase {
    double sine;
    double cosine;
};

WavePhase wavePhase(const GridPoint& p, double halfLength) noexcept
{
    const double x = p.k * halfLength;
    return {std::sin(x), std::cos(x)};
}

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
};

struct ConditionSums {
    ResponseSums heave, pitch;
};

struct GridSums {
    double sea = 0.0;
    ConditionSums ballast, loaded;
};

// The grid's columns the response needs, each in an array of its own, so
// that the loop over the points works on several points at once.
struct GridColumns {
    std::vector<double> w, w2, twoOverK, inverseK;
    std::vector<double> minusK; // -k, the decay's factor of the draft (a negation is exact)
};

const GridColumns& gridColumns()
{
    static const GridColumns columns = [] {
        GridColumns c;
        for (const GridPoint& p : frequencyGrid()) {
            c.w.push_back(p.w);
            c.w2.push_back(p.w2);
            c.twoOverK.push_back(p.twoOverK);
            c.inverseK.push_back(p.inverseK);
            c.minusK.push_back(-p.k);
        }
        return c;
    }();
    return columns;
}

// One condition's library values over the grid (its decay and the phase at
// the ends), and then its response terms, RAO^2 S of heave and of pitch.
struct ConditionColumns {
    std::vector<double> decay;
    std::vector<double> heave, pitch;

    explicit ConditionColumns(std::size_t points)
        : decay(points)
        , heave(points)
        , pitch(points)
    {
    }
};

// The condition's numbers the response terms take, as plain values.
struct TermFactors {
    double forceScale, length, stiffness, mass, damping, pitchStiffness, pitchMass, pitchDamping;
};

// The arrays of the response terms, which do not overlap.
struct TermArrays {
    const double* w;
    const double* w2;
    const double* twoOverK;
    const double* inverseK;
    const double* s;
    const double* decay;
    const double* sine;
    const double* cosine;
    double* heave;
    double* pitch;
};

// The response terms of one condition at every point, RAO^2 S of heave and
// of pitch. RAO^2 is the exciting force (or moment) squared over the squared
// denominator: the response spectra need only the squares, so no square
// root is taken. Heave and pitch share the bottom pressure's decay e^(-kT)
// and the phase kL/2 of the wave at the ends, both given, so the loop makes
// no call and no sum; each term is the double it is alone, whether the
// compiler takes it with its neighbour in one instruction or not.
//
// The loop's time is its four IEEE divisions a point. A processor with AVX2
// divides four doubles an instruction in about the time SSE2 divides two,
// so the loop is built for both (DRAVELIN_WIDE_LOOP), the same doubles on
// either.
DRAVELIN_WIDE_LOOP
void responseTerms(const TermFactors f, const TermArrays a, const std::size_t points) noexcept
{
    const double* __restrict const w = a.w;
    const double* __restrict const w2 = a.w2;
    const double* __restrict const twoOverK = a.twoOverK;
    const double* __restrict const inverseK = a.inverseK;
    const double* __restrict const s = a.s;
    const double* __restrict const decay = a.decay;
    const double* __restrict const sine = a.sine;
    const double* __restrict const cosine = a.cosine;
    double* __restrict const heave = a.heave;
    double* __restrict const pitch = a.pitch;
    // Heave and pitch in loops of their own: g++ 12 takes two points a step
    // in each, not in one loop that does both. pressure is the same product
    // in both.
    for (std::size_t i = 0; i < points; ++i) {
        const double pressure = f.forceScale * decay[i];
        const double force = pressure * twoOverK[i] * sine[i];
        const double spring = f.stiffness - f.mass * w2[i];
        const double damper = f.damping * w[i];
        heave[i] = force * force / (spring * spring + damper * damper) * s[i];
    }
    for (std::size_t i = 0; i < points; ++i) {
        const double pressure = f.forceScale * decay[i];
        // (2 / k^2) sin(kL/2) - (L / k) cos(kL/2), from the same sine and cosine.
        const double moment = pressure * ((twoOverK[i] * sine[i] - f.length * cosine[i]) * inverseK[i]);
        const double pitchSpring = f.pitchStiffness - f.pitchMass * w2[i];
        const double pitchDamper = f.pitchDamping * w[i];
        pitch[i] = moment * moment / (pitchSpring * pitchSpring + pitchDamper * pitchDamper) * s[i];
    }
}

// The phase kL/2 of the wave at the hull's ends, sin and cos at every grid
// point, for one half length. A study steps the payload inside each
// capacity, and the hull's dimensions follow from the capacity alone, so
// the designs of a capacity have the same length to the bit and share these
// 5000 sines and cosines: a thread keeps the columns of the last lengths it
// met. The values are those that wavePhase gives at each point, for the
// same argument, so sharing them changes no double.
struct HullPhase {
    std::uint64_t halfLengthBits = 0;
    bool formed = false;
    std::vector<double> sine, cosine;
};

const HullPhase& hullPhase(double halfLength)
{
    // Two lengths: a study that alternates between two hulls (a carpet's
    // two sides, or both conditions of a hull whose lengths differed)
    // still finds both.
    thread_local std::array<HullPhase, 2> kept;
    thread_local std::size_t next = 0;
    const auto bits = std::bit_cast<std::uint64_t>(halfLength);
    for (const HullPhase& h : kept)
        if (h.formed && h.halfLengthBits == bits)
            return h;
    HullPhase& h = kept[next];
    next = (next + 1) % kept.size();
    const std::vector<GridPoint>& grid = frequencyGrid();
    h.sine.resize(grid.size());
    h.cosine.resize(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const WavePhase phase = wavePhase(grid[i], halfLength);
        h.sine[i] = phase.sine;
        h.cosine[i] = phase.cosine;
    }
    h.halfLengthBits = bits;
    h.formed = true;
    return h;
}

void responseTerms(const MotionTerms& m, const SpectrumOnGrid& spectrum, const HullPhase& phase,
                   ConditionColumns& c) noexcept
{
    const GridColumns& g = gridColumns();
    responseTerms(
        {m.forceScale, m.length, m.stiffness, m.mass, m.damping, m.pitchStiffness, m.pitchMass, m.pitchDamping},
        {g.w.data(), g.w2.data(), g.twoOverK.data(), g.inverseK.data(), spectrum.data(), c.decay.data(),
         phase.sine.data(), phase.cosine.data(), c.heave.data(), c.pitch.data()},
        spectrum.size());
}

// The trapezoid sum of the sea's spectrum, as the grid's loop adds it: half
// the first point, every inner point, half the last, in order. It depends on
// the sea alone, so a thread keeps it for the last spectrum it summed (held,
// so that no other spectrum can take its address).
double seaSum(const std::shared_ptr<const SpectrumOnGrid>& spectrum) noexcept
{
    thread_local std::shared_ptr<const SpectrumOnGrid> summed;
    thread_local double sum = 0.0;
    if (summed != spectrum) {
        const SpectrumOnGrid& s = *spectrum;
        double total = 0.0;
        total += 0.5 * s[0];
        for (std::size_t i = 1; i + 1 < s.size(); ++i)
            total += s[i];
        total += 0.5 * s[s.size() - 1];
        summed = spectrum;
        sum = total;
    }
    return sum;
}

// Every moment over the grid. The spectrum S of the check's sea (on the
// grid, shared by every check in that sea) serves both conditions and both
// motions. Both conditions are the one hull at two drafts, so they share its
// length and with it the phase kL/2 at every point: one sine and cosine a
// point serve both (and every design of that length), and each condition
// adds its own decay e^(-kT).
//
// Three passes: the decays for the whole grid; each condition's response
// terms (no calls, no sums); then the sums, over the points in order. Every
// term and every sum is the double it was when one loop did it all: the
// passes change what the processor can overlap, not an operation. The sums
// are unchecked; a term that overflows makes its sum infinite or NaN, which
// the caller tests.
GridSums integrateGrid(const std::shared_ptr<const SpectrumOnGrid>& spectrumShared, const MotionTerms& ballast,
                       const MotionTerms& loaded)
{
    const SpectrumOnGrid& spectrum = *spectrumShared;
    const std::vector<GridPoint>& grid = frequencyGrid();
    // A thread's checks reuse its columns (400 KB), so a check allocates
    // nothing here after its thread's first.
    thread_local ConditionColumns ballastColumns(grid.size());
    thread_local ConditionColumns loadedColumns(grid.size());
    {
        // The bottom pressure's decay over each condition's draft, e^(-kT),
        // through plain pointers that stay in registers across the calls.
        const double* const minusK = gridColumns().minusK.data();
        double* const ballastDecay = ballastColumns.decay.data();
        double* const loadedDecay = loadedColumns.decay.data();
        const double ballastDraft = ballast.draft;
        const double loadedDraft = loaded.draft;
        const std::size_t points = grid.size();
        for (std::size_t i = 0; i < points; ++i) {
            ballastDecay[i] = exponential(minusK[i] * ballastDraft);
            loadedDecay[i] = exponential(minusK[i] * loadedDraft);
        }
    }
    // kL/2 is the same double for both conditions when their lengths are,
    // so its sine is too; a pair of lengths that differed would take a
    // phase each.
    const HullPhase& ballastPhase = hullPhase(ballast.halfLength);
    const HullPhase& loadedPhase =
        ballast.halfLength == loaded.halfLength ? ballastPhase : hullPhase(loaded.halfLength);
    responseTerms(ballast, spectrum, ballastPhase, ballastColumns);
    responseTerms(loaded, spectrum, loadedPhase, loadedColumns);

    GridSums sums;
    sums.sea = seaSum(spectrumShared);
    // The eight sums run in order over the points, each a chain of additions
    // that cannot be reordered. The two conditions' sums of one kind go side
    // by side in one register (ballast, loaded): each lane is its own chain,
    // added exactly as a scalar would, so the sums are the same doubles and
    // the processor takes two chains an instruction.
    using Pair = double __attribute__((vector_size(16)));
    Pair heaveM0{0.0, 0.0}, heaveM2{0.0, 0.0}, pitchM0{0.0, 0.0}, pitchM2{0.0, 0.0};
    const double* const ballastHeave = ballastColumns.heave.data();
    const double* const loadedHeave = loadedColumns.heave.data();
    const double* const ballastPitch = ballastColumns.pitch.data();
    const double* const loadedPitch = loadedColumns.pitch.data();
    auto endPoint = [&](std::size_t i) {
        // The trapezoid's half weight at the two ends.
        const Pair z{ballastHeave[i], loadedHeave[i]};
        const Pair theta{ballastPitch[i], loadedPitch[i]};
        const double w2 = grid[i].w2;
        heaveM0 += 0.5 * z;
        heaveM2 += 0.5 * (w2 * z);
        pitchM0 += 0.5 * theta;
        pitchM2 += 0.5 * (w2 * theta);
    };
    endPoint(0);
    for (std::size_t i = 1; i + 1 < grid.size(); ++i) {
        const Pair z{ballastHeave[i], loadedHeave[i]};
        const Pair theta{ballastPitch[i], loadedPitch[i]};
        const double w2 = grid[i].w2;
        heaveM0 += z;
        heaveM2 += w2 * z;
        pitchM0 += theta;
        pitchM2 += w2 * theta;
    }
    endPoint(grid.size() - 1);
    sums.ballast.heave = {heaveM0[0], heaveM2[0]};
    sums.loaded.heave = {heaveM0[1], heaveM2[1]};
    sums.ballast.pitch = {pitchM0[0], pitchM2[0]};
    sums.loaded.pitch = {pitchM0[1], pitchM2[1]};
    return sums;
}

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
};

ConditionState conditionState(const char* name, const HeaveCondition& heave, double liquidMass,
                              const LiquidLoad& liquids, const CargoTanks& tanks, const DesignCheckInputs& in,
                              std::optional<double> givenKg, double peakPeriod)
{
    ConditionState c{name, heave, {}, {}, {}};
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
    return c;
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
DesignCheckResult check(const DesignCheckInputs& in, const Separators& separators,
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
    const GridSums sums =
        integrateGrid(spectrum, MotionTerms(ballast.heave, ballast.pitch), MotionTerms(loaded.heave, loaded.pitch));
    sea.hsFromSpectrum =
        computing("the check's wave spectrum", [&] { return 4 * squareRoot(finite(sums.sea * kFrequencyStep)); });

    DesignCheckResult result;
    result.sea = sea;
    result.ballast = respond(ballast, sums.ballast, sea);
    result.loaded = respond(loaded, sums.loaded, sea);
    result.tanks = tanks;
    result.topsidesVcg = in.topsidesVcg;
    result.strength = hullGirderCheck(in.length, in.beam, in.mouldedDepth, in.steelWeight, in.shownBendingMoment);
    // The site is a part of its own: a sea state or a design life it cannot
    // work out takes nothing from the drafts, the heave in the typed sea, the
    // stability or the strength.
    if (in.scatter) {
        try {
            result.site = siteCheck(ballast.heave, loaded.heave, *in.scatter, in.site);
        } catch (const ArithmeticError& error) {
            siteError = error;
        }
    }
    if (in.notes) {
        result.notes = designCheckNotes(in, result.sea, result.ballast, result.loaded, separators);
        if (std::optional<std::string> note = gridNote(in, result.sea, separators))
            result.notes.push_back(std::move(*note));
        result.hullNotes = hullCheckNotes(in, result, separators);
    }
    return result;
}

} // namespace

DesignCheckOutcome runDesignCheck(const DesignCheckInputs& inputs, const Separators& separators)
{
    DesignCheckOutcome outcome;
    std::optional<ArithmeticError> siteError;
    try {
        DesignCheckResult result = check(inputs, separators, siteError);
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
