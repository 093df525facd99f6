#pragma once

#include "core/check/CheckConstants.h"
#include "core/check/HeaveCondition.h"
#include "core/check/PitchResponse.h"
#include "core/check/SeaOnGrid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace dravelin::check {

// The check's numeric kernel: the loops over the frequency grid that turn
// both conditions and the sea's spectrum into the sums of the moments, and
// nothing else. The scalar steps around it (the conditions, the checked
// quotients and roots of the moments, the notes) are DesignCheck's.
//
// What a check costs is almost all here: 5000 points, two exponentials and
// four IEEE divisions a point, and a sine and a cosine a point for a hull
// length not met just before. The loops keep every operation of the
// formulas in its grouping and every sum in the points' order, so the
// moments are the doubles of one plain loop over the points; they differ
// from it only in what the processor can do at once.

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

// The moments a condition needs of its response spectrum, as sums of the
// trapezoid rule before the step is applied.
struct ResponseSums {
    double m0 = 0.0;
    double m2 = 0.0;
};

struct ConditionSums {
    ResponseSums heave, pitch;
};

// The sums of one check: the sea's spectrum and both conditions' heave and
// pitch. They are unchecked; a term that overflows makes its sum infinite
// or NaN, which the caller tests.
struct GridSums {
    double sea = 0.0;
    ConditionSums ballast, loaded;
};

// The room the kernel works in, owned by its caller: each condition's
// columns over the grid, and what one check leaves for the next, the phase
// of the last hull lengths and the sum of the last sea. Reusing one
// workspace is what keeps a study's checks from allocating (400 KB) and
// from forming again what its designs share; a fresh one gives the same
// doubles, only later.
//
// A workspace serves one check at a time: a thread keeps its own
// (ofThisThread), or a caller that runs checks on threads of its own gives
// each of them one.
class CheckWorkspace {
  public:
    // An empty workspace, cheap to make: its columns are formed at its
    // first check, after that check's sea. (Formed before the sea, the
    // arrays sat where the loops measured a few per cent slower.)
    CheckWorkspace();

    // This thread's workspace, made at its first check and kept until the
    // thread ends: what runDesignCheck uses unless it is given one.
    static CheckWorkspace& ofThisThread();

    CheckWorkspace(const CheckWorkspace&) = delete;
    CheckWorkspace& operator=(const CheckWorkspace&) = delete;

    // The decay e^(-kT) of each condition's draft at every grid point, as
    // the last integrateGrid formed it (bottomDecay's doubles): the motions
    // of the same check take it from here. Empty before the first check.
    std::span<const double> ballastDecay() const noexcept { return ballast_.decay; }
    std::span<const double> loadedDecay() const noexcept { return loaded_.decay; }

    // sin and cos of the phase k L/2 at every grid point for a half length
    // the workspace keeps (wavePhase's doubles), or empty spans: the motions
    // of a hull in head seas take their phases at the ends from here.
    struct KeptPhase {
        std::span<const double> sine, cosine;
    };
    KeptPhase keptPhase(double halfLength) const noexcept;

  private:
    friend GridSums integrateGrid(CheckWorkspace& workspace, const std::shared_ptr<const SpectrumOnGrid>& spectrum,
                                  const MotionTerms& ballast, const MotionTerms& loaded);

    // The phase kL/2 of the wave at the hull's ends at every grid point,
    // sin and cos, for one half length. A study steps the payload inside
    // each capacity, and the hull's dimensions follow from the capacity
    // alone, so the designs of a capacity have the same length to the bit
    // and share these 5000 sines and cosines. The values are those of sin
    // and cos at each point for the same argument, so sharing them changes
    // no double.
    struct HullPhase {
        std::uint64_t halfLengthBits = 0;
        bool formed = false;
        std::vector<double> sine, cosine;
    };

    // One condition's library values over the grid (its decay and the
    // phase at the ends), and then its response terms, RAO^2 S of heave and
    // of pitch.
    struct ConditionColumns {
        std::vector<double> decay;
        std::vector<double> heave, pitch;

        // Room for `points` grid points in each column.
        void form(std::size_t points);
    };

    // The phase of `halfLength`, kept or formed now. Two lengths are kept,
    // so a study that alternates between two hulls (a carpet's two sides,
    // or both conditions of a hull whose lengths differed) still finds
    // both; a third replaces the one met less lately.
    const HullPhase& hullPhase(double halfLength);

    // The trapezoid sum of the sea's spectrum, as the grid's loop adds it:
    // half the first point, every inner point, half the last, in order. It
    // depends on the sea alone, so the last spectrum summed is kept with its
    // sum (held, so that no other spectrum can take its address).
    double seaSum(const std::shared_ptr<const SpectrumOnGrid>& spectrum) noexcept;

    ConditionColumns ballast_, loaded_;
    std::array<HullPhase, 2> phases_;
    std::size_t nextPhase_ = 0;
    std::shared_ptr<const SpectrumOnGrid> summedSea_;
    double seaSum_ = 0.0;
};

// Every moment over the grid for a check of two conditions of one hull in
// the sea of `spectrum` (see DesignCheck.h for the formulas), in `workspace`.
GridSums integrateGrid(CheckWorkspace& workspace, const std::shared_ptr<const SpectrumOnGrid>& spectrum,
                       const MotionTerms& ballast, const MotionTerms& loaded);

} // namespace dravelin::check
