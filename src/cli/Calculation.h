#pragma once

#include "core/check/DesignCheck.h"
#include "core/hull/DesignVariant.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/ArithmeticError.h"
#include "core/numeric/Curve.h"
#include "core/numeric/NumberText.h"

#include <optional>
#include <string_view>

namespace dravelin::cli {

// What one press of a variant button computes, done headlessly: the
// spectrum first and then the results window's load, as in the desktop
// application. A spectrum error stops the press before the load starts.
struct Calculation {
    const DesignVariant* variant = nullptr;
    std::optional<Curve> spectrum;        // present when the spectrum completed
    Design design;                        // empty when the spectrum failed
    std::optional<ArithmeticError> error; // the first error, from the spectrum or the load
    // The design check, when asked for: run on a complete design only, so
    // empty when the press stopped. Its own error never touches `error`.
    bool checkRequested = false;
    Separators separators; // those of the texts, for the check's numbers in the table
    std::optional<check::DesignCheckOutcome> check;

    bool complete() const noexcept { return !error.has_value(); }
};

// Runs the spectrum and the load of `variant` on inputs that have passed the
// numeric test, and with `checkDamping` the design check of the complete
// design at that damping ratio. Never throws ArithmeticError. The curves'
// texts are written only with CurveTexts::Written: the JSON prints them, the
// table does not (the values, fields and errors are the same either way).
Calculation calculate(const DesignVariant& variant, const DesignInputs& inputs, const NumberText& numbers,
                      std::optional<double> checkDamping = std::nullopt, CurveTexts curveTexts = CurveTexts::Written);

// The damping ratio of --damping, read under the locale's separators, or
// nothing unless it is a number with 0 < Z < 1.
std::optional<double> readDampingRatio(std::string_view text, const NumberText& numbers);

// The name of the first input that fails the numeric test, in the order in
// which the main window tests them (capacity, payload, wave height), or
// nullptr when all three are numbers. The names are the option names.
const char* firstNonNumericInput(const DesignInputs& inputs, const NumberText& numbers);

} // namespace dravelin::cli
