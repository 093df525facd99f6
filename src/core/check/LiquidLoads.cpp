#include "core/check/LiquidLoads.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"

#include <algorithm>

namespace dravelin::check {

namespace {

// The sum of m_i z_i and the centroid over the layers, once they are set.
void takeMoments(LiquidLoad& load)
{
    double mass = 0.0;
    double moment = 0.0;
    for (const LiquidLayer& layer : load.layers) {
        mass = finite(mass + layer.mass);
        moment = finite(moment + finite(layer.mass * layer.centroid));
    }
    load.moment = moment;
    if (mass > 0.0)
        load.centroid = quotient(moment, mass);
}

// A layer of `volume` m3 over a plan of `plan` m2 whose floor is `floor` m
// above the keel, in tanks `depth` m deep; the rest that finds no room in
// them is returned.
double fillLayer(LiquidLoad& load, TankGroup tanks, double volume, double plan, double floor, double depth)
{
    if (!(volume > 0.0) || !(plan > 0.0) || !(depth > 0.0))
        return volume;
    const double capacity = finite(plan * depth);
    LiquidLayer layer;
    layer.tanks = tanks;
    if (volume >= capacity) {
        layer.volume = capacity;
        layer.height = depth;
    } else {
        layer.volume = volume;
        layer.height = quotient(volume, plan);
    }
    layer.mass = finite(load.density * layer.volume);
    layer.centroid = finite(floor + layer.height / 2);
    load.layers.push_back(layer);
    return volume >= capacity ? finite(volume - capacity) : 0.0;
}

} // namespace

bool LiquidLoad::inCargoTanks() const
{
    return std::any_of(layers.begin(), layers.end(),
                       [](const LiquidLayer& layer) { return layer.tanks == TankGroup::CargoTanks; });
}

LiquidLoad oilLoad(const CargoTanks& tanks, double oilVolume)
{
    LiquidLoad load;
    load.density = kOilDensity;
    load.fits = tanks.oilFits();
    if (!(oilVolume > 0.0))
        return load;
    LiquidLayer layer;
    layer.tanks = TankGroup::CargoTanks;
    layer.volume = oilVolume;
    layer.mass = finite(oilVolume * kOilDensity);
    layer.height = finite(kCargoFill * tanks.cargoDepth);
    // The middle of the 98 % layer: h + 0.49 (D - h).
    layer.centroid = finite(tanks.doubleBottom + finite(0.49 * tanks.cargoDepth));
    load.layers.push_back(layer);
    takeMoments(load);
    return load;
}

LiquidLoad ballastLoad(double length, double beam, const CargoTanks& tanks, double ballastVolume)
{
    LiquidLoad load;
    load.density = kWaterDensity;
    double rest = ballastVolume;
    rest = fillLayer(load, TankGroup::DoubleBottom, rest, finite(length * beam), 0.0, tanks.doubleBottom);
    rest = fillLayer(load, TankGroup::WingTanks, rest, finite(finite(2 * tanks.doubleSide) * length),
                     tanks.doubleBottom, tanks.cargoDepth);
    if (tanks.cargoBlockLength)
        rest = fillLayer(load, TankGroup::CargoTanks, rest, finite(*tanks.cargoBlockLength * tanks.innerBeam),
                         tanks.doubleBottom, tanks.cargoDepth);
    load.fits = !(rest > 0.0);
    takeMoments(load);
    return load;
}

} // namespace dravelin::check
