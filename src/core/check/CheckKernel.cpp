#include "core/check/CheckKernel.h"

#include "core/check/CheckGrid.h"
#include "core/numeric/internal/Exponential.h"
#include "core/numeric/internal/WideLoop.h"

#include <bit>
#include <cmath>

namespace dravelin::check {

namespace {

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

// The grid's columns the response needs, each in an array of its own, so
// that the loop over the points works on several points at once. They
// depend on the grid alone, so every thread reads the one copy.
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
// so the loop is built for both where the platform can pick one at load
// time (DRAVELIN_WIDE_LOOP), the same doubles on either.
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

} // namespace

void CheckWorkspace::ConditionColumns::form(std::size_t points)
{
    decay.resize(points);
    heave.resize(points);
    pitch.resize(points);
}

CheckWorkspace::CheckWorkspace() = default;

CheckWorkspace& CheckWorkspace::ofThisThread()
{
    // The one workspace of each thread that does not bring its own: a
    // thread's checks reuse its columns, so a check allocates nothing after
    // its thread's first.
    thread_local CheckWorkspace workspace;
    return workspace;
}

CheckWorkspace::KeptPhase CheckWorkspace::keptPhase(double halfLength) const noexcept
{
    const auto bits = std::bit_cast<std::uint64_t>(halfLength);
    for (const HullPhase& h : phases_)
        if (h.formed && h.halfLengthBits == bits)
            return {h.sine, h.cosine};
    return {};
}

const CheckWorkspace::HullPhase& CheckWorkspace::hullPhase(double halfLength)
{
    const auto bits = std::bit_cast<std::uint64_t>(halfLength);
    for (std::size_t kept = 0; kept < phases_.size(); ++kept) {
        const HullPhase& h = phases_[kept];
        if (h.formed && h.halfLengthBits == bits) {
            // The phase just met is the last to be replaced: a check whose
            // two conditions took a phase each must not have its first
            // overwritten by its second.
            nextPhase_ = (kept + 1) % phases_.size();
            return h;
        }
    }
    HullPhase& h = phases_[nextPhase_];
    nextPhase_ = (nextPhase_ + 1) % phases_.size();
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

double CheckWorkspace::seaSum(const std::shared_ptr<const SpectrumOnGrid>& spectrum) noexcept
{
    if (summedSea_ != spectrum) {
        const SpectrumOnGrid& s = *spectrum;
        double total = 0.0;
        total += 0.5 * s[0];
        for (std::size_t i = 1; i + 1 < s.size(); ++i)
            total += s[i];
        total += 0.5 * s[s.size() - 1];
        summedSea_ = spectrum;
        seaSum_ = total;
    }
    return seaSum_;
}

namespace {

void responseTerms(const MotionTerms& m, const SpectrumOnGrid& spectrum, const std::vector<double>& sine,
                   const std::vector<double>& cosine, const std::vector<double>& decay, std::vector<double>& heave,
                   std::vector<double>& pitch) noexcept
{
    const GridColumns& g = gridColumns();
    responseTerms(
        {m.forceScale, m.length, m.stiffness, m.mass, m.damping, m.pitchStiffness, m.pitchMass, m.pitchDamping},
        {g.w.data(), g.w2.data(), g.twoOverK.data(), g.inverseK.data(), spectrum.data(), decay.data(), sine.data(),
         cosine.data(), heave.data(), pitch.data()},
        spectrum.size());
}

} // namespace

// The spectrum S of the check's sea (on the grid, shared by every check in
// that sea) serves both conditions and both motions. Both conditions are
// the one hull at two drafts, so they share its length and with it the
// phase kL/2 at every point: one sine and cosine a point serve both (and
// every design of that length), and each condition adds its own decay
// e^(-kT).
//
// Three passes: the decays for the whole grid; each condition's response
// terms (no calls, no sums); then the sums, over the points in order. Every
// term and every sum is the double it was when one loop did it all: the
// passes change what the processor can overlap, not an operation.
GridSums integrateGrid(CheckWorkspace& workspace, const std::shared_ptr<const SpectrumOnGrid>& spectrumShared,
                       const MotionTerms& ballast, const MotionTerms& loaded)
{
    const SpectrumOnGrid& spectrum = *spectrumShared;
    const std::vector<GridPoint>& grid = frequencyGrid();
    CheckWorkspace::ConditionColumns& ballastColumns = workspace.ballast_;
    CheckWorkspace::ConditionColumns& loadedColumns = workspace.loaded_;
    if (ballastColumns.decay.size() != grid.size()) {
        ballastColumns.form(grid.size());
        loadedColumns.form(grid.size());
    }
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
    const CheckWorkspace::HullPhase& ballastPhase = workspace.hullPhase(ballast.halfLength);
    const CheckWorkspace::HullPhase& loadedPhase =
        ballast.halfLength == loaded.halfLength ? ballastPhase : workspace.hullPhase(loaded.halfLength);
    responseTerms(ballast, spectrum, ballastPhase.sine, ballastPhase.cosine, ballastColumns.decay, ballastColumns.heave,
                  ballastColumns.pitch);
    responseTerms(loaded, spectrum, loadedPhase.sine, loadedPhase.cosine, loadedColumns.decay, loadedColumns.heave,
                  loadedColumns.pitch);

    GridSums sums;
    sums.sea = workspace.seaSum(spectrumShared);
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

} // namespace dravelin::check
