#include "core/check/CargoTanks.h"

#include "core/check/CheckArithmetic.h"

#include <algorithm>

namespace dravelin::check {

double ruleDoubleBottom(double beam)
{
    return std::max(std::min(finite(beam / 15), 2.0), 1.0);
}

CargoTanks cargoTanks(double length, double beam, double mouldedDepth, double oilVolume, double doubleBottom,
                      double doubleSide, int tanksAcross)
{
    CargoTanks tanks;
    tanks.doubleBottom = doubleBottom;
    tanks.doubleSide = doubleSide;
    tanks.tanksAcross = tanksAcross;
    tanks.innerBeam = finite(beam - finite(2 * doubleSide));
    tanks.cargoDepth = finite(mouldedDepth - doubleBottom);
    if (!(tanks.innerBeam > 0.0) || !(tanks.cargoDepth > 0.0))
        return tanks; // the double hull fills the section: no cargo tanks at all
    tanks.cargoBlockLength = quotient(oilVolume, finite(finite(kCargoFill * tanks.innerBeam) * tanks.cargoDepth));
    tanks.cargoBlockFraction = quotient(*tanks.cargoBlockLength, length);
    return tanks;
}

} // namespace dravelin::check
