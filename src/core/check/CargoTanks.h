#pragma once

#include <optional>

namespace dravelin::check {

// The cargo tanks of the box hull: a double bottom and double sides around a
// block of cargo tanks that is as long as the oil needs. The box stands for
// an FPSO's hull, whose oil is carried inside a double hull, well above the
// keel; where the oil sits decides the loaded KG, and the width of its tanks
// the free surface.
//
//   h   = max(min(B / 15, 2.0), 1.0)       double bottom height, m, unless given
//   w   = 2.0                              double side width, m, unless given
//   L_c = V_oil / (0.98 (B - 2 w) (D - h)) cargo block length, m: the oil at 98 % fill
//   L_c / L                                the cargo block fraction
//
// h and w are the least double bottom and double side of MARPOL Annex I,
// regulation 19, for a large tanker (B / 15 between 1 and 2 m, and 2 m). The
// cargo tanks stand on the inner bottom between the inner sides, n_across of
// them across the inner beam B - 2 w, each the length of the block and
// reaching the deck. Above a fraction of 0.80 little length is left for the
// machinery, the peaks and the turret; above 1 the oil does not fit the
// double-hulled box.

inline constexpr double kDefaultDoubleSide = 2.0;  // w, m
inline constexpr int kDefaultTanksAcross = 3;      // n_across
inline constexpr double kCargoFill = 0.98;         // the oil's share of a full cargo tank
inline constexpr double kCrowdedCargoBlock = 0.80; // a cargo block fraction above this leaves little room

// The double bottom height of MARPOL's rule, h = max(min(B / 15, 2.0), 1.0), m.
// ArithmeticError: Overflow beyond the double range.
double ruleDoubleBottom(double beam);

struct CargoTanks {
    double doubleBottom = 0.0; // h, m
    double doubleSide = 0.0;   // w, m
    int tanksAcross = 0;       // n_across
    double innerBeam = 0.0;    // B - 2 w, m: the breadth of the cargo tanks together
    double cargoDepth = 0.0;   // D - h, m: the height of a cargo tank
    // L_c and L_c / L; none where the double hull leaves no room inside
    // (B - 2 w or D - h not above 0).
    std::optional<double> cargoBlockLength;
    std::optional<double> cargoBlockFraction;

    // The oil fits the double-hulled box: a cargo block no longer than the
    // hull (and no negative volume of oil, which has no tank).
    bool oilFits() const
    {
        return cargoBlockFraction.has_value() && *cargoBlockFraction >= 0.0 && *cargoBlockFraction <= 1.0;
    }
};

// The cargo tanks of a box of `length`, `beam` and `mouldedDepth` that carry
// `oilVolume` m3 at 98 % fill, with a double bottom of `doubleBottom` m, double
// sides of `doubleSide` m and `tanksAcross` tanks across (at least 1; the
// caller checks the options). ArithmeticError: DivisionByZero for L = 0,
// Overflow beyond the double range.
CargoTanks cargoTanks(double length, double beam, double mouldedDepth, double oilVolume, double doubleBottom,
                      double doubleSide, int tanksAcross);

} // namespace dravelin::check
