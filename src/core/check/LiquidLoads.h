#pragma once

#include "core/check/CargoTanks.h"

#include <optional>
#include <vector>

namespace dravelin::check {

// Where the liquids of a condition stand in the tanks of CargoTanks, and so
// their centroid above the keel. Each tank group is filled from its bottom
// up as one layer over its whole plan; its liquid's centroid is the middle
// of that layer.
//
// Loaded, the oil V_oil = OSC 1000 0.158987294928 m3 fills the cargo block
// to 0.98 (D - h) above the inner bottom:
//   z_oil = h + 0.49 (D - h)
// In ballast, the water, BC2 m3 of mass rho BC2, goes in this order:
//   1. the double bottom over the whole length, L B h m3:
//        z = h / 2 when full, t / 2 for a layer t = V / (L B) when not;
//   2. both wing tanks over the whole length, width w each side, from the
//      inner bottom up, 2 w L (D - h) m3:
//        z = h + t / 2 for a layer t = V / (2 w L), up to t = D - h;
//   3. the rest in the cargo tanks from the inner bottom up, over
//      L_c (B - 2 w), up to D - h:
//        z = h + t / 2 for a layer t = V / (L_c (B - 2 w)).
// Each part's mass is its volume times the liquid's density; the moment is
// the sum of mass times centroid over the parts, in their order. Liquid that
// has no room left (the oil of a cargo block longer than the hull, ballast
// beyond every tank) does not fit, and its centroid means nothing.

enum class TankGroup {
    DoubleBottom, // pressed full or filled from the keel up: no free surface counted
    WingTanks,    // the same
    CargoTanks,   // slack in service: the free surface of FreeSurface
};

struct LiquidLayer {
    TankGroup tanks = TankGroup::CargoTanks;
    double volume = 0.0;   // m3
    double mass = 0.0;     // t
    double height = 0.0;   // the layer's depth in its tanks, m
    double centroid = 0.0; // above the keel, m
};

struct LiquidLoad {
    double density = 0.0;            // t/m3
    std::vector<LiquidLayer> layers; // in the order they are filled
    double moment = 0.0;             // sum of m_i z_i, t m
    std::optional<double> centroid;  // moment / mass of the layers, m; none without liquid
    bool fits = true;                // every cubic metre found its tank
    bool inCargoTanks() const;       // some liquid stands in the cargo tanks (which are slack)
};

// The loaded condition's oil: `oilVolume` m3 of density 0.87 t/m3 in the
// cargo block of `tanks`. The layer's mass is the check's oil mass,
// oilVolume 0.87. Does not fit where the oil does not (CargoTanks::oilFits).
// ArithmeticError: Overflow beyond the double range.
LiquidLoad oilLoad(const CargoTanks& tanks, double oilVolume);

// The ballast condition's water: `ballastVolume` m3 of sea water in the
// double bottom, the wings and the cargo tanks of a box of `length` and
// `beam`, in that order. ArithmeticError: DivisionByZero for a hull of no
// length or beam holding water, Overflow beyond the double range.
LiquidLoad ballastLoad(double length, double beam, const CargoTanks& tanks, double ballastVolume);

} // namespace dravelin::check
