#pragma once

#include <string_view>

namespace dravelin::check {

// The damping the box hull earns from the waves it radiates as it heaves
// and pitches, in the two-dimensional strip form: each section of the box,
// heaving in still water, sends out waves whose amplitude ratio to its
// motion is, for a rectangle of beam B and draft T on deep water,
//
//   A_bar = 2 sin(k B / 2) e^(-k T)
//
// (by the Haskind relation in two dimensions, k / (rho g) times the
// Froude-Krylov force per metre of a wave on the section,
// rho g e^(-kT) (2 / k) sin(k B / 2)), and the energy they carry away to
// both sides, 2 (1/2) rho g (A_bar |eta|)^2 g / (2 w), balances the work of
// the damping, (1/2) b w^2 |eta|^2: the damping per metre is
// rho g^2 A_bar^2 / w^3. Over the
// length, and for pitch with the sections' levers x^2 averaged over L,
//
//   b33(w) = rho g^2 A_bar^2 L / w^3        kN s/m
//   b55(w) = b33(w) L^2 / 12                kN m s/rad
//
// with rho in t/m3 and g in m/s2, at every frequency of the grid. The
// damping falls to 0 in long waves (like w) and in short ones (like the
// decay e^(-2kT)), and peaks where the beam is near half a wavelength.
//
// The strip damping is about twice the three-dimensional radiation damping
// a panel method finds for the same boxes, and the Froude-Krylov heave
// force about twice the full exciting force near the heave natural
// frequency; the two cancel in the response (see docs/model.md), so the
// ratio of critical below is not the hull's true radiation damping.
//
// The equivalent ratio of critical of a damping b on a spring C and a mass
// M (with its added mass) is b / (2 sqrt(C M)), the figure to set beside a
// constant ratio; the check takes it at each natural frequency.

// b33 at w > 0, given sin(k B / 2) and e^(-k T) of its grid point. Unchecked.
double heaveRadiationDamping(double length, double frequency, double sineHalfBeam, double decay) noexcept;

// b55 = b33 L^2 / 12. Unchecked.
double pitchRadiationDamping(double heaveDamping, double length) noexcept;

// b33 at w > 0 with k = w^2 / g, every factor formed afresh. Unchecked.
double heaveRadiationDampingOfBox(double length, double beam, double draft, double frequency) noexcept;

// b / (2 sqrt(C M)). ArithmeticError, at() naming the step and the
// condition ("the heave damping ratio of the ballast condition"):
// InvalidArgument for C M below 0, DivisionByZero for C M = 0, Overflow
// beyond the double range.
double equivalentDampingRatio(std::string_view what, std::string_view name, double damping, double stiffness,
                              double mass);

} // namespace dravelin::check
