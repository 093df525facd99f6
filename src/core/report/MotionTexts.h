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
