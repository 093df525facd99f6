#pragma once

#include "core/check/WaveHeading.h"

#include <complex>

namespace dravelin::check {

// The Froude-Krylov forces of a wave of unit amplitude on the box hull
// (L x B, draft T, block coefficient 1) at zero speed on deep water: the
// pressure of the undisturbed wave, rho g e^(k (z - T)) times its phase
// e^(-i (k_x x + k_y y)) (see WaveHeading for the axes), integrated over the
// wetted surface. Complex amplitudes in kN and kN m per metre of wave
// amplitude, the real part in phase with the wave's crest at midships.
// Diffraction, the waves the hull itself scatters, is left out.
//
// With S(u) = sin u / u (1 at u = 0) and
//   P(a, l) = (2 / a^2) sin(a l / 2) - (l / a) cos(a l / 2)   (0 at a = 0),
// the first moment of the phase over a span, i P(a, l) being the integral
// of x e^(-i a x) from -l/2 to l/2 with its sign turned:
//
//   heave, up:
//     F3 = rho g e^(-kT) L B S(k_x L/2) S(k_y B/2)
//   pitch, positive bow down, about midships:
//     M5 = i rho g e^(-kT) B S(k_y B/2) P(k_x, L)
//   roll, positive starboard down, about G at the height KG:
//     M4 = -i rho g L S(k_x L/2) [e^(-kT) P(k_y, B)
//                                 + 2 sin(k_y B/2) (Z1 - (KG - T) Z0)]
//          + i g displacement FSC k_y S(k_x L/2)
//     Z0 = (1 - e^(-kT)) / k,  Z1 = -1/k^2 + e^(-kT) (T/k + 1/k^2)
//
// Z0 and Z1 are the integrals of e^(ks) and s e^(ks) over the sides' depth,
// s = z - T from -T to 0: the sides' pressure, acting across the hull at
// the lever z - KG, rolls it as the bottom's does. The last term is the
// slack tanks' free surface following the wave's slope, so that in long
// beam waves M4 -> -i k C44 with C44 = g displacement (GM - FSC): the hull
// follows the slope. In long waves F3 -> rho g L B (the heave stiffness)
// and M5 -> i rho g B k_x L^3 / 12, the waterplane's part of the pitch
// stiffness times the slope; the ends' pressure is not in M5, so the pitch
// RAO in long waves is k |cos beta| times the ratio of the waterplane's
// part of C55 to the whole, rather than the whole slope: 1.01 to 1.03 for
// the check's hulls, whose weight's lever g displacement (T/2 - KG) is
// negative for a KG above T/2.
//
// At head seas the forces are the check's heave force and pitch moment to
// the bit: F3 is formed as rho g B e^(-kT) (2 / k_x) sin(k_x L/2) S(k_y B/2),
// which is the same product, and S(0) = 1, k_x = -k and sin(-x) = -sin x
// are exact.
struct FroudeKrylovHull {
    double length = 0.0;       // L, m
    double beam = 0.0;         // B, m
    double draft = 0.0;        // T, m
    double kg = 0.0;           // KG, m above the keel
    double displacement = 0.0; // t
    double freeSurface = 0.0;  // FSC of the slack tanks, m
};

// The wave at one frequency as the forces take it: the wave number, the
// numbers along and across the hull, the bottom's decay e^(-kT) and the
// phases at the hull's ends and sides, each formed once by the caller.
struct WaveOnHull {
    double k = 0.0; // w^2 / g, rad/m
    WaveNumbers numbers;
    double decay = 1.0; // e^(-kT)
    HullPhases phases;
};

// The wave at wave number k and `heading` on `hull`, every factor formed
// afresh.
WaveOnHull waveOnHull(double k, const WaveHeading& heading, const FroudeKrylovHull& hull) noexcept;

// S(u) = sin u / u given sin u; 1 at u = 0.
double spanSinc(double u, double sine) noexcept;

// P(a, l) given sin(a l / 2) and cos(a l / 2); 0 at a = 0.
double spanLever(double a, double span, double sine, double cosine) noexcept;

// The factors of the forces that depend on the hull's length and beam and
// the wave alone, not on the draft: the quotients of S and P over the ends
// and the sides, 2 / k_x, and 1 / k^2 of the sides' moments. Both
// conditions of a hull share them, so the check forms them once a hull
// (see HullOnGrid); each is the double the forces below would form.
struct SpanFactors {
    double twoOverAlong = 0.0;    // 2 / k_x (unused where k_x = 0)
    double sincAlong = 1.0;       // S(k_x L/2)
    double leverAlong = 0.0;      // P(k_x, L)
    double sincSides = 1.0;       // S(k_y B/2)
    double leverSides = 0.0;      // P(k_y, B)
    double inverseKSquared = 0.0; // 1 / k^2
};

// The factors of `wave` on a hull of `length` and `beam`.
SpanFactors spanFactors(const WaveOnHull& wave, double length, double beam) noexcept;

// F3, kN per m of wave amplitude. Unchecked.
std::complex<double> heaveExcitingForce(const FroudeKrylovHull& hull, const WaveOnHull& wave) noexcept;

// M5, kN m per m of wave amplitude. Unchecked.
std::complex<double> pitchExcitingMoment(const FroudeKrylovHull& hull, const WaveOnHull& wave) noexcept;

// The same, the span factors given (`f`, of this wave on this hull's length
// and beam).
std::complex<double> heaveExcitingForce(const FroudeKrylovHull& hull, const WaveOnHull& wave,
                                        const SpanFactors& f) noexcept;
std::complex<double> pitchExcitingMoment(const FroudeKrylovHull& hull, const WaveOnHull& wave,
                                         const SpanFactors& f) noexcept;

// M4, kN m per m of wave amplitude, for k > 0. Unchecked. Z1 is formed as
// written, a difference of terms of order 1/k^2 whose sum is of order T^2,
// so it keeps about 16 + 2 log10(kT) digits: 12 at the grid's first point
// (w = 0.001 rad/s), where the roll RAO is of order 1e-7 rad/m and the sea
// holds no energy.
std::complex<double> rollExcitingMoment(const FroudeKrylovHull& hull, const WaveOnHull& wave) noexcept;
std::complex<double> rollExcitingMoment(const FroudeKrylovHull& hull, const WaveOnHull& wave,
                                        const SpanFactors& f) noexcept;

} // namespace dravelin::check
