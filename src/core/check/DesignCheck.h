#pragma once

#include "core/check/DesignCheckInputs.h"
#include "core/check/HeaveCondition.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/ArithmeticError.h"
#include "core/numeric/NumberText.h"
#include "core/numeric/Separators.h"

#include <optional>
#include <string>
#include <vector>

namespace dravelin::check {

// The design check: the shown design worked through again with consistent
// hydrostatics and a linear heave response in the typed sea, in plain double
// arithmetic. It is an estimate for orders of magnitude and resonance, not
// the exact decimal model of the fields, and no substitute for a
// radiation-diffraction analysis or model tests.
//
// Assumptions:
//   - a box hull of the shown L, B and D, block coefficient 1;
//   - head seas on deep water;
//   - the heave exciting force is the Froude-Krylov force on the flat
//     bottom, without diffraction;
//   - the added mass is the 2-D half-cylinder of the beam, rho (pi/8) B^2 L,
//     without a 3-D correction;
//   - linear damping, a fraction zeta of critical (0.05 unless set);
//   - rho = 1.025 t/m3, g = 9.81 m/s2, the true pi, a barrel of
//     0.158987294928 m3, oil of 0.87 t/m3.
//
// Two conditions, each a HeaveCondition (see there for T, A, C, wn, b):
//   ballast  displacement = WS + Pay + rho BC2
//   loaded   displacement = WS + Pay + OSC 1000 0.158987294928 0.87
// The sea is the textbook Pierson-Moskowitz spectrum of the typed Hs (see
// TextbookSpectrum), the response spectrum S_z = RAO^2 S, and each moment
// m_n = integral of w^n f dw by the trapezoid rule on w_i = 0.001 i,
// i = 1 ... 5000 (0.001 to 5 rad/s).

// The sea as the check sees it.
struct SeaCheck {
    double hsFromSpectrum = 0.0; // 4 sqrt(m0) of S on the grid, m
    double peakFrequency = 0.0;  // wp = (4 * 3.11 / (5 Hs^2))^(1/4), rad/s
    double peakPeriod = 0.0;     // Tp = 2 pi / wp, s
};

// One condition and its heave in the sea.
struct ConditionCheck {
    HeaveCondition heave;
    double raoAtNaturalFrequency = 0.0; // RAO(wn), m/m
    double significantHeave = 0.0;      // 2 sqrt(m0) of S_z, m (amplitude)
    double zeroCrossingPeriod = 0.0;    // Tz = 2 pi sqrt(m0 / m2) of S_z, s
    double maxHeave3h = 0.0;            // sqrt(2 m0 ln(10800 / Tz)), most probable largest in three hours, m
    double periodRatio = 0.0;           // Tn / Tp
};

struct DesignCheckResult {
    SeaCheck sea;
    ConditionCheck ballast;
    ConditionCheck loaded;
    // One sentence each, with its numbers: the loaded draft beyond Tmax; a
    // freeboard not above 0; a natural period within 20 % of Tp; and always
    // the shown Draft Loaded, Natural frequency and Heave Natural period set
    // beside the check's loaded draft, ballast wn and ballast Tn (see
    // CheckNotes).
    std::vector<std::string> notes;
};

// The check's outcome: a whole result or the check's own error. The error is
// an ArithmeticError whose at() names the step ("the natural frequency of the
// ballast condition"); it says nothing about the design, which stands as it
// was computed.
struct [[nodiscard]] DesignCheckOutcome {
    std::optional<DesignCheckResult> result;
    std::optional<ArithmeticError> error;

    bool complete() const noexcept { return !error.has_value(); }
};

// The check of `inputs`, a pure function of them; the notes write their
// numbers with `separators`. Never throws ArithmeticError. Errors, by at():
//   "the damping ratio"                 InvalidArgument unless 0 < zeta < 1
//   "the peak frequency of the sea"     DivisionByZero for Hs = 0
//   "the displacement of the ballast condition" (and of "the loaded
//       condition"), "the draft of ...", "the natural frequency of ...",
//       ...: see heaveCondition; a strongly negative payload gives a
//       negative mass
//   "the check's wave spectrum", "the heave response spectrum of the
//       ballast condition": Overflow of a moment
//   "the zero-crossing period of ...", "the largest heave in three hours of
//       ...": a moment of 0, or a Tz beyond three hours
[[nodiscard]] DesignCheckOutcome runDesignCheck(const DesignCheckInputs& inputs, const Separators& separators = {});

// The check of a design as shown: its inputs read with `numbers`
// (designCheckInputs), then runDesignCheck under the same separators.
// Nothing for a design that did not complete. Never throws ArithmeticError.
[[nodiscard]] std::optional<DesignCheckOutcome> checkDesign(const Design& design, const DesignInputs& inputs,
                                                            const NumberText& numbers,
                                                            double dampingRatio = kDefaultDampingRatio);

} // namespace dravelin::check
