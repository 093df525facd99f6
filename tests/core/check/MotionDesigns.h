#pragma once

// The designs the motion tests work on: each arrangement at a small, a
// middling and a large capacity, checked as the program checks them, and
// each condition made into the motions' inputs.

#include "core/check/ComplexResponse.h"
#include "core/check/DesignCheck.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace dravelin::check::motions {

struct MotionDesign {
    int variant;
    const char* capacity; // kbbl
};

inline void PrintTo(const MotionDesign& d, std::ostream* os)
{
    *os << "Cubic " << d.variant << ", " << d.capacity << " kbbl";
}

inline const MotionDesign kMotionDesigns[] = {
    {40, "500"},  {50, "500"},  {60, "500"},  {40, "1300"}, {50, "1300"},
    {60, "1300"}, {40, "2000"}, {50, "2000"}, {60, "2000"},
};

// The check of the design at a payload of 20,000 t in the Hs 10 m sea,
// heave and pitch damped at `dampingRatio`.
inline DesignCheckResult checkedDesign(const MotionDesign& d, double dampingRatio = kDefaultDampingRatio)
{
    const NumberText numbers;
    const DesignInputs typed{d.capacity, "20000", "10"};
    const Design design = runLoadSequence(*findArrangementRow(d.variant), typed, numbers);
    EXPECT_TRUE(design.complete());
    // The ratio given, as the check takes it in place of the radiation damping.
    CheckChoices constantRatio;
    constantRatio.motions.radiationDamping = false;
    const auto outcome = checkDesign(design, typed, numbers, dampingRatio, constantRatio);
    EXPECT_TRUE(outcome.has_value());
    if (!outcome)
        return {};
    if (outcome->error)
        ADD_FAILURE() << outcome->error->what() << " at " << outcome->error->at();
    return outcome->result.value_or(DesignCheckResult{});
}

// A condition of the check as the motions take it, rolling at the default
// radius and damping where its fluid GM is above 0.
inline MotionCondition motionCondition(const char* name, const ConditionCheck& c, bool radiationDamping)
{
    MotionCondition m;
    m.heave = c.heave;
    m.pitch = c.pitch;
    m.kg = c.kg;
    m.freeSurface = c.freeSurfaceCorrection.value_or(0.0);
    m.roll = rollCondition(name, c.heave.displacement, c.heave.beam, c.gmFluid.value_or(c.gm));
    m.radiationDamping = radiationDamping;
    return m;
}

struct NamedCondition {
    std::string name;
    MotionCondition condition;
};

inline std::vector<NamedCondition> motionConditions(const DesignCheckResult& r, bool radiationDamping = true)
{
    return {{"ballast", motionCondition("ballast", r.ballast, radiationDamping)},
            {"loaded", motionCondition("loaded", r.loaded, radiationDamping)}};
}

} // namespace dravelin::check::motions
