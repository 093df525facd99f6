#pragma once

#include "hull/DesignVariant.h"
#include "numeric/ArithmeticError.h"
#include "numeric/Curve.h"
#include "numeric/NumberText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// The three design inputs, as the user typed them into the main window.
struct DesignInputs {
    std::string capacity;   // txtOSC, thousands of barrels
    std::string payload;    // txtPay, tonnes
    std::string waveHeight; // txtHs, metres
};

// One result field as its window shows it.
struct ShownField {
    std::string_view name; // the field's control name: "CN40", "BC1", ... "vSF"
    std::string text;      // the display text, e.g. "1,234.57"
};

// Everything one results window's load computes, in load order, or as far
// as it got before an arithmetic error.
struct Design {
    const DesignVariant* variant = nullptr;
    // CN40|CN50|CN60, BC1, BC2, LBP, Beam, MD1, MDD1, WS, Draft, Draft2, Th,
    // txtwn, txtwnl, then (after both curves) vBM, vSF: only those complete.
    std::vector<ShownField> fields;
    std::optional<Curve> force; // heave exciting force (the Form3 curve), when complete
    std::optional<Curve> heave; // heave amplitude in metres (the Form5 curve), when complete
    std::optional<ArithmeticError> error; // what stopped the load, if anything

    bool complete() const noexcept { return !error.has_value(); }
    // The field of that name, or nullptr if the load did not reach it.
    const ShownField* field(std::string_view name) const noexcept;
};

// Runs the whole load sequence of one variant on the three input texts,
// reading and writing number text with `numbers`' separators. Never throws
// ArithmeticError: an error ends the sequence and is returned in Design::error.
Design runLoadSequence(const DesignVariant& variant, const DesignInputs& inputs, const NumberText& numbers);

} // namespace dravelin
