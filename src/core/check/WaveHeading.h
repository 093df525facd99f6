#pragma once

#include <complex>

namespace dravelin::check {

// The direction the waves travel in, relative to the hull, and what a
// direction makes of the wave at a point. Axes: x forward from midships,
// y to port from the centreline, z up from the keel. A wave of amplitude
// 1 m travelling at the heading beta from the x axis has the elevation
//
//   zeta = Re{ e^(i (w t - k (x cos beta + y sin beta))) },  k = w^2 / g
//
// on deep water, so beta = 180 degrees is head seas (the waves come from
// ahead) and beta = 90 degrees beam seas from starboard. Along the hull the
// wave numbers are
//
//   k_x = k cos beta,  k_y = k sin beta                     rad/m
//
// and the phases of the wave at the hull's ends and sides, sin and cos of
// k_x L/2 and of k_y B/2, are what the exciting forces of the box take.
// They depend on the hull's length and beam and on the grid alone, so the
// check forms them once for every condition of a hull and hands them in.
struct WaveHeading {
    double degrees = 180.0; // beta, degrees
    double cosine = -1.0;   // cos beta
    double sine = 0.0;      // sin beta
};

// The heading of `degrees` (any finite angle; it is taken modulo 360). At
// the quarter turns (0, 90, 180, 270 degrees) cos and sin are the exact
// 0, 1 and -1: a hull in head or following seas then feels no roll moment
// at all, not one of the size of pi's rounding error (sin of the double
// nearest pi is 1.2e-16). ArithmeticError InvalidArgument for an angle
// that is not finite.
WaveHeading waveHeading(double degrees);

// The wave numbers along and across the hull at wave number k.
struct WaveNumbers {
    double alongHull = 0.0;  // k_x = k cos beta, rad/m
    double acrossHull = 0.0; // k_y = k sin beta, rad/m
};

WaveNumbers waveNumbers(double k, const WaveHeading& heading) noexcept;

// sin and cos of k_x L/2 and of k_y B/2, the wave's phase at the hull's
// ends (x = +-L/2) and sides (y = +-B/2).
struct HullPhases {
    double sineAtEnds = 0.0;   // sin(k_x L / 2)
    double cosineAtEnds = 1.0; // cos(k_x L / 2)
    double sineAtSides = 0.0;  // sin(k_y B / 2)
    double cosineAtSides = 1.0;
};

HullPhases hullPhases(const WaveNumbers& numbers, double length, double beam) noexcept;

// The decay of the wave's pressure down to the bottom of a box of draft T,
// e^(-k T): the pressure of the undisturbed wave at height z is
// rho g e^(k (z - T)) times the wave's phase.
double bottomDecay(double k, double draft) noexcept;

// The undisturbed wave at the point (x, y) for a unit amplitude, as the
// complex amplitude of its elevation: e^(-i k (x cos beta + y sin beta)).
std::complex<double> incidentWave(double k, const WaveHeading& heading, double x, double y) noexcept;

} // namespace dravelin::check
