#pragma once

#include "core/hull/ArrangementRow.h"
#include "core/hull/DesignInputTable.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/Curve.h"
#include "core/numeric/NumberText.h"
#include "core/numeric/Separators.h"
#include "core/press/DesignPress.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravelin::cli {

// What one press of a variant button computes, done headlessly (the core's
// pressDesign), with what the reports need to write it.
struct Calculation : PressOutcome {
    // Whether the design check was asked for: the JSON then has a "check"
    // member, null for a design that stopped.
    bool checkRequested = false;
    // Whether the JSON holds the check's RAOs too (--curves).
    bool checkCurves = false;
    Separators separators; // those of the texts, for the check's numbers in the table
};

// Runs the spectrum and the load of `variant` on inputs that have passed the
// numeric test, and with `checkDamping` the design check of the complete
// design at that damping ratio. Never throws ArithmeticError. The curves'
// texts are written only with CurveTexts::Written: the JSON prints them, the
// table does not (the values, fields and errors are the same either way).
// `choices` are the check's sea, site and KG.
[[nodiscard]] Calculation calculate(const ArrangementRow& variant, const DesignInputs& inputs,
                                    const NumberText& numbers, std::optional<double> checkDamping = std::nullopt,
                                    CurveTexts curveTexts = CurveTexts::Written,
                                    const check::CheckChoices& choices = {});

// The option of the first input that fails the numeric test, in the order in
// which the main window tests them (capacity, payload, wave height), or
// nothing when all three are numbers.
[[nodiscard]] std::optional<std::string> firstNonNumericOption(const DesignInputs& inputs, const NumberText& numbers);

// The option that gives a design input: "--capacity", "--payload", "--hs".
[[nodiscard]] std::string inputOption(DesignInput input);

} // namespace dravelin::cli
