#pragma once

#include "core/check/DesignCheck.h"
#include "core/numeric/Separators.h"

#include <string>
#include <vector>

namespace dravelin::check {

// The notes of the tanks, one sentence each with its numbers (written with
// `separators`), in this order:
//   - a double hull that leaves no room for cargo tanks, or oil that does not
//     fit the double-hulled box (a cargo block fraction above 1, or a
//     negative volume of oil): the loaded condition has no intact stability
//     figures; or else a cargo block fraction above 0.80, which leaves little
//     of the length for the machinery, the peaks and the turret;
//   - ballast water beyond the double bottom, the wings and the cargo tanks:
//     the ballast condition has no intact stability figures.
// `oilVolume` is the loaded condition's V_oil, m3.
std::vector<std::string> tankNotes(const DesignCheckInputs& inputs, const DesignCheckResult& result, double oilVolume,
                                   const Separators& separators);

} // namespace dravelin::check
