#pragma once

#include "core/hull/ArrangementRow.h"
#include "core/hull/DesignInputTable.h"
#include "core/hull/ResultField.h"
#include "core/numeric/ArithmeticError.h"
#include "core/numeric/CY.h"
#include "core/numeric/Curve.h"
#include "core/numeric/Double.h"
#include "core/numeric/NumberText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// One result field as its window shows it.
struct ShownField {
    std::string_view name;                        // the field's control name: "CN40", "BC1", ... "vSF"
    std::string text;                             // the display text, e.g. "1,234.57"
    ResultField field = ResultField::CubicNumber; // which field it is
};

// The values the load holds from step to step, as held (not as shown). A
// value the load did not reach before an error stays 0. The 50 arrangement
// holds its cubic number in a Variant; CN is that Variant's CY.
struct HeldValues {
    CY Pay, OSC, Hs;
    CY CN;
    CY BC1, BC2;
    CY LBP, Beam, MD1, MDD1;
    Double WS; // the steel weight stays a double, never rounded while held
    CY Draft, Draft2;
    CY Cm, Th, waveAmp;
    CY naturalFrequency, loadedNaturalFrequency; // shown as txtwn, txtwnl
    CY bendingMoment, shearForce;                // shown as vBM, vSF
};

// Everything one results window's load computes, in load order, or as far
// as it got before an arithmetic error.
struct [[nodiscard]] Design {
    // Written out rather than left implicit: with the implicit constructor
    // the compiler clears the whole object, the storage of both curves
    // included (24 KB), where a design without curves needs a few words set.
    Design() noexcept {}

    const ArrangementRow* arrangementRow = nullptr;
    // CN40|CN50|CN60, BC1, BC2, LBP, Beam, MD1, MDD1, WS, Draft, Draft2, Th,
    // txtwn, txtwnl, then (after both curves) vBM, vSF: only those complete.
    std::vector<ShownField> fields;
    std::optional<Curve> force;           // heave exciting force (the Form3 curve), when complete
    std::optional<Curve> heave;           // heave amplitude in metres (the Form5 curve), when complete
    std::optional<ArithmeticError> error; // what stopped the load, if anything
    HeldValues held;                      // the held values behind the fields

    bool complete() const noexcept { return !error.has_value(); }
    // The field, or nullptr if the load did not reach it.
    const ShownField* field(ResultField field) const noexcept;
    // The field of that control name ("CN40", "BC1", ... "vSF"), or nullptr
    // if the load did not reach it or no field has that name.
    const ShownField* field(std::string_view name) const noexcept;
};

// Runs the whole load sequence of one arrangement on the three input texts,
// reading and writing number text with `numbers`' separators. Never throws
// ArithmeticError: an error ends the sequence and is returned in Design::error.
//
// Order: read Pay, OSC, Hs (each text to CY); the cubic number; BC1, BC2;
// LBP, Beam, MD1, MDD1; WS; Draft, Draft2; the added-mass coefficient; Th;
// the wave amplitude Hs / 2; the natural frequencies txtwn, txtwnl; the
// force curve; the heave curve; the bending moment vBM and the shear force
// vSF. Each field's text is formed as soon as its value is known.
//
// Three kinds of value go on as shown, read back from the field's text at
// two decimals: the cubic number of the 40 and 50 arrangements (read again
// for each of the four dimensions), the beam for the added mass, and the
// moulded depth for the two natural frequencies. Everything else goes on as
// held.
//
// Errors name what was being computed: "the payload", "the capacity" or "the
// wave height" for an input that is not a number (TypeMismatch) or lies
// beyond the CY range (Overflow); then "the cubic number", "the lower ballast
// capacity", "the upper ballast capacity", "the length between
// perpendiculars", "the beam", "the moulded depth", "the maximum design
// draught", "the steel weight", "the lightship draft", "the loaded draft",
// "the heave added-mass coefficient", "the heave natural period", "the wave
// amplitude", "the natural frequency", "the loaded natural frequency", "the
// heave exciting force at point <i>", "the heave amplitude at point <i>",
// "the bending moment", "the shear force". Design::fields then holds the
// fields complete before the error, and a curve is present only if it was
// complete.
//
// With CurveTexts::Skipped the two curves hold their values only (see
// Curve.h); every field text is formed all the same.
//
// With LoadCurves::Dropped the design holds neither curve: the two sweeps
// are run only for the errors they can raise (verifyHeaveSweeps, which skips
// a sweep that provably cannot fail), so the fields, the error and the
// point it names are those of the load that keeps its curves.
enum class LoadCurves { Kept, Dropped };
[[nodiscard]] Design runLoadSequence(const ArrangementRow& arrangement, const DesignInputs& inputs,
                                     const NumberText& numbers, CurveTexts curveTexts = CurveTexts::Written,
                                     LoadCurves curves = LoadCurves::Kept);

// The same load into `design`, a Design as its default constructor leaves it,
// for a caller that keeps the design inside a larger outcome: a design with
// both curves is 24 KB, and moving one copies their values.
void runLoadSequence(Design& design, const ArrangementRow& arrangement, const DesignInputs& inputs,
                     const NumberText& numbers, CurveTexts curveTexts, LoadCurves curves);

} // namespace dravelin
