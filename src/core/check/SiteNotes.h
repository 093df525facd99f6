#pragma once

#include "core/check/SiteCheck.h"
#include "core/numeric/Separators.h"

#include <string>
#include <vector>

namespace dravelin::check {

// The notes of a site worked out with the motions, one sentence each with
// its numbers (written with `separators`), in this order:
//   - for each condition, ballast first, where the scatter table's top Hs
//     row gives more than half of the exceedance at the long-term heave
//     (topRowShare > 0.5): the table ends too soon, and the long-term heave
//     is the top row's rather than the site's;
//   - for each condition whose roll the site's headings excite, where some
//     of the occurrence lies near roll resonance (rollResonanceShare > 0):
//     that share, with the roll period.
// A heave-only site (no motions) has none.
std::vector<std::string> siteNotes(const SiteCheck& site, const Separators& separators);

} // namespace dravelin::check
