#pragma once

#include "core/check/DesignCheck.h"
#include "core/numeric/Separators.h"
#include "core/report/DesignReport.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dravelin {

// The intact stability of a check in words, as the check window's
// "Stability and strength" page and the report both show it, so that the
// two read alike:
//
//   - the tank inputs in force: the double bottom, the double sides, the
//     cargo tanks across, the cargo block's share of the length and the
//     topsides' centre above the deck;
//   - each condition's KG, free-surface correction, fluid GM, the liquids'
//     centroid, the largest GZ, its heel and the angle of vanishing
//     stability;
//   - the six criteria of the intact stability code on the fluid GZ curve,
//     each condition's value with "✓ met" or "✗ not met" after it (the mark
//     says it in words, not in a colour only), and the limit;
//   - a sentence for each condition that has no curve (its liquids do not
//     fit the tanks, or it has no freeboard), and the assumptions behind the
//     criteria.
//
// Figures a condition does not have are written "none".
struct IntactStabilityTables {
    std::string tanks;                                   // one sentence
    DesignReport::Table figures;                         // quantity; ballast, loaded, unit
    DesignReport::Table criteria;                        // criterion; ballast, loaded, limit
    std::vector<std::array<std::optional<bool>, 2>> met; // per criterion: ballast, loaded; none without a curve
    std::vector<std::string> notes;
};

// The mark after a criterion's value.
inline constexpr const char* kCriterionMet = "\u2713 met";
inline constexpr const char* kCriterionNotMet = "\u2717 not met";

IntactStabilityTables intactStabilityTables(const check::DesignCheckResult& result, const Separators& separators);

} // namespace dravelin
