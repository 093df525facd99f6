#pragma once

#include <string_view>

namespace dravelin::check {

// The hull as the check sees it: a box of the shown principal dimensions
// (block coefficient 1), in metres.
struct BoxHull {
    double length = 0.0;       // L, LBP
    double beam = 0.0;         // B
    double mouldedDepth = 0.0; // D, MD1
    double maxDraught = 0.0;   // Tmax, MDD1
};

// One loading condition of the box hull in heave, as a linear mass-spring-
// damper with rho = 1.025 t/m3 and g = 9.81 m/s2 (masses in t, forces in kN):
//
//   T  = displacement / (rho L B)            draft, m
//   A  = rho (pi / 8) B^2 L                  added mass of a half-cylinder of the beam, 2-D, t
//   C  = rho g L B                           waterplane stiffness, kN/m
//   wn = sqrt(C / (displacement + A)),  Tn = 2 pi / wn
//   b  = 2 zeta sqrt(C (displacement + A))   linear damping, zeta of critical, kN s/m
//
// So Tn = 2 pi sqrt((T + pi B / 8) / g) whatever the hull's size.
struct HeaveCondition {
    double displacement = 0.0;     // the condition's mass, t
    double draft = 0.0;            // T, m
    double freeboard = 0.0;        // D - T, m
    bool exceedsMaxDraft = false;  // T > Tmax
    double addedMass = 0.0;        // A, t
    double stiffness = 0.0;        // C, kN/m
    double naturalFrequency = 0.0; // wn, rad/s
    double naturalPeriod = 0.0;    // Tn, s
    double damping = 0.0;          // b, kN s/m
    double length = 0.0;           // L, m, for the exciting force
    double beam = 0.0;             // B, m
};

// The condition of `displacement` tonnes on `hull`. ArithmeticError, its
// at() naming the step and the condition ("the natural frequency of the
// ballast condition"): InvalidArgument for a negative displacement (a mass
// below zero has no meaning, though the arithmetic could go on while the
// added mass outweighs it) or a negative displacement + A; DivisionByZero
// for L B = 0 or displacement + A = 0; Overflow beyond the double range.
HeaveCondition heaveCondition(std::string_view name, double displacement, const BoxHull& hull, double dampingRatio);

// The heave exciting force per metre of wave amplitude in head seas on deep
// water, the Froude-Krylov pressure integrated over the flat bottom at the
// draft (no diffraction), kN/m, for w > 0:
//   k = w^2 / g,  F = rho g B exp(-k T) (2 / k) sin(k L / 2)
// Unchecked: it tends to C = rho g L B as w -> 0.
double excitingForce(const HeaveCondition& condition, double frequency) noexcept;

// The heave response amplitude operator, m per m of wave amplitude:
//   RAO = |F| / sqrt((C - (displacement + A) w^2)^2 + (b w)^2)
// Unchecked; it tends to 1 as w -> 0 and peaks near wn.
double heaveRao(const HeaveCondition& condition, double frequency) noexcept;

} // namespace dravelin::check
