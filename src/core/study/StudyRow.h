#pragma once

#include "core/check/DesignCheck.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/ArithmeticError.h"

#include <optional>

namespace dravelin {

// One design of a study, computed as one press: its three input texts, the
// load (empty when the spectrum failed, so the press stopped before it) and
// the first error, from the spectrum or from the load. In a study made with
// the design check, a complete design also carries the check's outcome (a
// result or the check's own error); otherwise `check` is empty.
struct StudyRow {
    DesignInputs inputs;
    Design design;
    std::optional<ArithmeticError> error;
    std::optional<check::DesignCheckOutcome> check;

    bool complete() const noexcept { return !error.has_value(); }
};

} // namespace dravelin
