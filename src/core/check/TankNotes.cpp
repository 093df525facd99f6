#include "core/check/TankNotes.h"

#include "core/check/CheckNumberText.h"

namespace dravelin::check {

std::vector<std::string> tankNotes(const DesignCheckInputs& inputs, const DesignCheckResult& result, double oilVolume,
                                   const Separators& separators)
{
    auto number = [&](double value, int decimals) { return checkNumberText(value, decimals, separators); };
    const CargoTanks& tanks = result.tanks;
    std::vector<std::string> notes;
    if (!tanks.cargoBlockFraction) {
        notes.push_back("The double bottom of " + number(tanks.doubleBottom, 2) + " m and the double sides of " +
                        number(tanks.doubleSide, 2) + " m leave no room for cargo tanks in the section of " +
                        number(inputs.beam, 2) + " by " + number(inputs.mouldedDepth, 2) +
                        " m, so the loaded condition has no intact stability figures.");
    } else if (*tanks.cargoBlockFraction < 0.0) {
        notes.push_back("The oil's volume of " + number(oilVolume, 0) +
                        " m3 is negative and has no tanks, so the loaded condition has no intact stability figures.");
    } else if (*tanks.cargoBlockFraction > 1.0) {
        notes.push_back("The oil does not fit the double-hulled box: the cargo tanks would need " +
                        number(*tanks.cargoBlockFraction, 2) +
                        " of the length, so the loaded condition has no intact stability figures.");
    } else if (*tanks.cargoBlockFraction > kCrowdedCargoBlock) {
        notes.push_back("With a cargo block fraction of " + number(*tanks.cargoBlockFraction, 2) +
                        ", the cargo tanks need " + number(*tanks.cargoBlockFraction, 2) + " of the length, leaving " +
                        number(1.0 - *tanks.cargoBlockFraction, 2) + " for the machinery, the peaks and the turret.");
    }
    if (!result.ballast.gmFluid)
        notes.push_back("The ballast water of " + number(inputs.ballastCapacity, 0) +
                        " m3 does not fit the double bottom, the wing tanks and the cargo tanks, so the ballast "
                        "condition has no intact stability figures.");
    return notes;
}

} // namespace dravelin::check
