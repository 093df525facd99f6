#pragma once

#include "core/check/FroudeKrylov.h"
#include "core/check/HeaveCondition.h"
#include "core/check/PitchResponse.h"
#include "core/check/ResponseStatistics.h"
#include "core/check/RollResponse.h"
#include "core/check/WaveHeading.h"

#include <complex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dravelin::check {

// The motions of one loading condition in a wave of unit amplitude, as
// complex amplitudes: each motion a linear mass-spring-damper driven by its
// Froude-Krylov force (see FroudeKrylov), uncoupled from the others,
//
//   eta3 = F3 / (C33 - w^2 (M + A)   + i w b33)       m per m
//   eta5 = M5 / (C55 - w^2 (I55 + A55) + i w b55)     rad per m, bow down
//   eta4 = M4 / (C44 - w^2 I44       + i w b44)       rad per m, starboard down
//
// with the springs and masses of HeaveCondition, PitchCondition and
// RollCondition. b33 and b55 are the strip radiation damping at each
// frequency (see RadiationDamping) unless the engineer gives a ratio of
// critical, which then holds at every frequency as the conditions' own
// `damping`; b44 is always the roll condition's. The response amplitude
// operator is |eta| and its phase arg(eta), the lag of the motion behind
// the wave's crest at midships taken negative.
//
// The amplitude is formed as |F| / sqrt(spring^2 + damper^2), the
// denominator's parts squared and added as the check's heave and pitch
// RAOs form theirs, so with a given ratio at head seas the heave and pitch
// amplitudes are heaveRao and pitchRao to the bit.

// One motion at one frequency: its excitation, the real and imaginary
// parts of its denominator, and the motion they give.
struct MotionAtFrequency {
    std::complex<double> excitation; // kN or kN m per m
    double spring = 0.0;             // C - w^2 M
    double damper = 0.0;             // w b
    std::complex<double> motion;     // eta = excitation / (spring + i damper)
    double amplitude = 0.0;          // |eta|
};

// The motion of `excitation` on a spring, a mass (with its added mass) and
// a damping at w (w2 = w^2). Unchecked.
MotionAtFrequency motionAt(std::complex<double> excitation, double stiffness, double mass, double damping, double w,
                           double w2) noexcept;

// The phase of a motion, arg(eta) in degrees, -180 ... 180: 0 for a motion
// in phase with the wave's crest at midships, below 0 for one that lags it.
double phaseInDegrees(std::complex<double> motion) noexcept;

// What the grid's loop takes of one condition.
struct MotionCondition {
    HeaveCondition heave;
    PitchCondition pitch;
    std::optional<RollCondition> roll; // none where GM_fluid <= 0
    double kg = 0.0;                   // KG, m
    double freeSurface = 0.0;          // FSC, m
    bool radiationDamping = true;      // false: heave and pitch damped at the conditions' constant ratio
};

// The Froude-Krylov hull of a condition.
FroudeKrylovHull froudeKrylovHull(const MotionCondition& condition) noexcept;

// One motion over the grid: the complex amplitude and |eta| at each point.
struct MotionOnGrid {
    std::vector<std::complex<double>> motion;
    std::vector<double> amplitude;
};

// The three motions of a condition on the grid, kept so that the points on
// the hull (see HullPoints) and the statistics need no second pass.
// `roll` is empty where the condition has no roll.
struct MotionsOnGrid {
    MotionOnGrid heave, pitch, roll;
    std::vector<double> heaveDamping; // b33 at each point, kN s/m
    std::vector<double> pitchDamping; // b55 at each point, kN m s/rad
};

// What the wave at one heading makes of one hull at every grid point,
// whatever its draft: the phases at its ends and sides, sin(k B / 2) of
// the radiated waves and the forces' span factors. Both conditions of a
// hull share it.
struct HullOnGrid {
    double length = 0.0;
    double beam = 0.0;
    std::vector<HullPhases> phases;
    std::vector<double> sineHalfBeam; // sin(k B / 2)
    std::vector<SpanFactors> factors; // the forces' quotients over the ends and sides
};

HullOnGrid hullOnGrid(const WaveHeading& heading, double length, double beam);

// The same, given sin and cos of k (L/2) at every grid point (`sine`,
// `cosine`, as the check's kernel forms them): in head seas the phase at
// the ends, k_x L/2 = -k L/2, is that phase with its sign turned, so its
// sine is -sine and its cosine the cosine (sin and cos are odd and even to
// the bit), and the wave meets the sides in phase, sin 0 = 0 and cos 0 = 1.
// At any other heading, or with spans of another length than the grid,
// every phase is formed as hullOnGrid forms it.
HullOnGrid hullOnGrid(const WaveHeading& heading, double length, double beam, std::span<const double> sine,
                      std::span<const double> cosine);

// The motions at every point of the check's grid (see CheckGrid) at
// `heading`, the bottom's decay e^(-kT) of each point given (`decay`, one
// value a point) as the check forms it once for both motions, and the
// hull's phases (`hull`, formed at the same heading for the condition's L
// and B). Unchecked: a term beyond the double range is infinite or NaN,
// which the sums of the statistics show. Throws std::invalid_argument for
// a decay or phases of another length than the grid, or phases of another
// hull.
MotionsOnGrid motionsOnGrid(const MotionCondition& condition, const WaveHeading& heading, std::span<const double> decay,
                            const HullOnGrid& hull);

// The same into `into`, whose vectors keep their room: a thread that works
// out one check after another fills the vectors of the check before.
void motionsOnGrid(MotionsOnGrid& into, const MotionCondition& condition, const WaveHeading& heading,
                   std::span<const double> decay, const HullOnGrid& hull);

// The same, the hull's phases formed here.
MotionsOnGrid motionsOnGrid(const MotionCondition& condition, const WaveHeading& heading,
                            std::span<const double> decay);

// The damping of heave and pitch as ratios of critical at their natural
// frequencies, b / (2 sqrt(C (M + A))): with the radiation damping, b33 and
// b55 at wn and wn5; with a ratio given, that ratio. ArithmeticError as
// equivalentDampingRatio, at() "the heave damping ratio of the ballast
// condition" or "the pitch damping ratio of ...".
struct DampingRatios {
    double heave = 0.0;
    double pitch = 0.0;
};

DampingRatios dampingRatios(std::string_view name, const MotionCondition& condition);

// A condition's motions in the sea on the grid: the short-term statistics
// of heave (m), pitch and roll (rad) and their RAOs' largest values (m/m,
// rad/m) with their periods; roll's none where the condition has no roll.
// A motion the heading does not excite at all (pitch in beam seas, roll in
// head and following seas) has figures of 0, its zero-crossing period
// included, and its RAO's peak is 0 at the grid's first point.
// ArithmeticError as shortTermStatistics, at() "the significant heave of
// the ballast condition", "the roll zero-crossing period of ...", "the
// largest pitch in three hours of ...".
struct MotionStatistics {
    ShortTermStatistics heave, pitch;
    std::optional<ShortTermStatistics> roll;
    RaoPeak heavePeak, pitchPeak;
    std::optional<RaoPeak> rollPeak;
};

MotionStatistics motionStatistics(std::string_view name, const MotionsOnGrid& motions,
                                  std::span<const double> seaSpectrum);

// The decay e^(-kT) at every point of the grid for a draft T.
std::vector<double> decayOnGrid(double draft);

} // namespace dravelin::check
