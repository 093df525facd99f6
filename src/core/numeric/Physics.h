#pragma once

namespace dravelin {

// The physical constants of the hull and sea formulas. Each is a plain
// double, the same double its literal would be, so Double(kGravity) is
// Double(9.81) to the last bit; a formula decides by how it writes the
// constant which kind it takes part as.

// Sea water, t/m^3.
inline constexpr double kSeawaterDensity = 1.025;

// Gravitational acceleration, m/s^2.
inline constexpr double kGravity = 9.81;

// Pi is 3.14 in this model, by choice: the empirical figures of the hull
// and heave formulas were fitted with 3.14, so they hold only with it. 2 pi
// is written as 2 x 3.14 inside each formula, in that formula's grouping, and
// kept as no constant of its own: the grouping is the order of the roundings.
inline constexpr double kPi = 3.14;

} // namespace dravelin
