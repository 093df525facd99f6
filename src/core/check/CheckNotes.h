#pragma once

#include "core/check/DesignCheck.h"
#include "core/numeric/Separators.h"

#include <string>
#include <vector>

namespace dravelin::check {

// The notes of a check, one sentence each with its numbers (written with
// `separators`), in this order:
//   - the loaded draft beyond the maximum design draught, when it is;
//   - for each condition, ballast first, a freeboard not above 0;
//   - for each condition, a natural period within 20 % of the peak period
//     (|Tn / Tp - 1| <= 0.2): resonance in this sea;
//   - always, the three shown figures beside the check's own: Draft Loaded
//     and the loaded draft, Natural frequency (wn) and the ballast wn, Heave
//     Natural periods of motions and the ballast Tn, each with the reason
//     they differ.
std::vector<std::string> designCheckNotes(const DesignCheckInputs& inputs, const SeaCheck& sea,
                                          const ConditionCheck& ballast, const ConditionCheck& loaded,
                                          const Separators& separators);

// The notes of stability, roll, pitch and the hull girder, one sentence
// each with its numbers (written with `separators`), in this order:
//   - for each condition, ballast first, a fluid GM (the solid GM where the
//     liquids find no room in the tanks) not above 0 (unstable, no roll
//     period), or below the intact stability code's 0.15 m;
//   - for each condition, a roll period within 20 % of the peak period;
//   - for each condition, a pitch natural period within 20 % of the peak
//     period;
//   - a length outside the rule's 90 ... 500 m (no hull girder check), or,
//     inside it, a utilisation above 1 (the estimated steel does not carry
//     the rule's moment), and a hull of L/B <= 5 or B/D >= 2.5, which UR
//     S11 leaves to special consideration;
//   - the tanks' notes (see tankNotes);
// then the statements, which warn of nothing (see isHullWarningNote):
//   - where the rule applies, the shown vBM beside the rule's wave moment,
//     and how the rule is taken: the still-water moment combined with both
//     wave moments as a conservative envelope, the box's block coefficient 1;
//   - the stability's assumptions, in one sentence: the double bottom and
//     the wing ballast tanks pressed full and the cargo tanks slack (or the
//     correction given); no downflooding angle known, so the areas are
//     taken to 40 degrees; the weather criterion not computed, for want of
//     the windage area.
// Kept apart from designCheckNotes, whose list stays as it was.
std::vector<std::string> hullCheckNotes(const DesignCheckInputs& inputs, const DesignCheckResult& result,
                                        const Separators& separators);

} // namespace dravelin::check
