#pragma once

#include "core/hull/LoadSequence.h"
#include "core/press/DesignPress.h"

namespace dravelin {

// One design of a study, computed as one press (pressDesign): its three
// input texts and what the press came to. A study computes the spectrum of
// each wave height once, so a row holds no spectrum curve. In a study made
// with the design check, a complete design also carries the check's outcome
// (a result or the check's own error); otherwise `check` is empty.
struct StudyRow : PressOutcome {
    DesignInputs inputs;
};

} // namespace dravelin
