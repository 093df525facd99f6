#pragma once

#include "hull/DesignVariant.h"
#include "hull/LoadSequence.h"
#include "numeric/ArithmeticError.h"
#include "numeric/Curve.h"
#include "numeric/NumberText.h"

#include <optional>

namespace dravelin::cli {

// What one press of a variant button computes, done headlessly: the
// spectrum first and then the results window's load, as in the desktop
// application. A spectrum error stops the press before the load starts.
struct Calculation {
    const DesignVariant* variant = nullptr;
    std::optional<Curve> spectrum;        // present when the spectrum completed
    Design design;                        // empty when the spectrum failed
    std::optional<ArithmeticError> error; // the first error, from the spectrum or the load

    bool complete() const noexcept { return !error.has_value(); }
};

// Runs the spectrum and the load of `variant` on inputs that have passed the
// numeric test. Never throws ArithmeticError.
Calculation calculate(const DesignVariant& variant, const DesignInputs& inputs, const NumberText& numbers);

// The name of the first input that fails the numeric test, in the order in
// which the main window tests them (capacity, payload, wave height), or
// nullptr when all three are numbers. The names are the option names.
const char* firstNonNumericInput(const DesignInputs& inputs, const NumberText& numbers);

} // namespace dravelin::cli
