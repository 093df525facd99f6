#pragma once

#include "core/check/DesignCheck.h"
#include "core/check/MotionChoices.h"
#include "core/numeric/NumberText.h"

#include <string>
#include <string_view>

namespace dravelin {

// How the check's motions are damped, in one word where no ratio is given:
// heave and pitch then take the damping of the waves the hull radiates
// (see RadiationDamping), which differs at every frequency and is no one
// ratio of critical. The check window's damping box shows it at its bottom,
// and the report's sentence on the motions says it.
inline constexpr std::string_view kRadiationDampingText = "radiation";

// What the radiation damping is and is not, said beside the damping's
// choice (the check window's damping box, the report's motions): the strip
// form is about twice the hull's three-dimensional radiation damping, and
// the Froude-Krylov force about twice the full exciting force near the
// heave resonance; the two cancel in the RAO, so the equivalent ratios are
// no measure of the hull's own damping.
inline constexpr std::string_view kRadiationDampingCaveat =
    "Radiation damping: the strip form's damping of heave and pitch, about twice the hull's three-dimensional "
    "radiation damping, with a Froude-Krylov force about twice the full exciting force near resonance; the two "
    "cancel in the RAO, whose peak comes within 5 to 10 % of a panel method's. Its ratios of critical are no "
    "measure of the hull's own radiation damping.";

// What decides roll, said beside the roll's figures (the check window's
// "Roll" page, the report's roll).
inline constexpr std::string_view kRollDampingCaveat =
    "The roll damping ratio stands for the viscous damping of the bilges and the bilge keels, which the hull's "
    "radiated waves (under 0.04 of critical) do not give: it is the main uncertainty of every roll figure.";

// The motions' choices in one sentence, as the report states them and the
// check window's points page heads its figures: the heading, the damping of
// heave and pitch ("radiation" or the ratio), the roll's damping ratio and
// radius of gyration, and the points besides the bow. `dampingRatio` is the
// ratio the check takes where the radiation damping is not chosen.
[[nodiscard]] std::string motionChoicesSentence(const check::MotionChoices& motions, double dampingRatio,
                                                const Separators& separators);

// Why the roll page or the report's roll chart has no curve or a flat one,
// one sentence a cause, or empty when both conditions roll: waves along the
// hull (head or following seas, sin beta = 0) excite none, and a condition
// whose fluid GM is not above 0 has no roll to show.
[[nodiscard]] std::string rollAbsenceNote(const check::DesignCheckResult& result, const Separators& separators);

} // namespace dravelin
