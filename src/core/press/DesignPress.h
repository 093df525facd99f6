#pragma once

#include "core/check/DesignCheck.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/ArithmeticError.h"
#include "core/numeric/Curve.h"
#include "core/numeric/NumberText.h"

#include <cstdint>
#include <optional>

namespace dravelin {

// What a press computes besides the spectrum.
struct PressOptions {
    // Whether the curves' texts are written beside their values: the JSON
    // prints every curve's texts and the main window lists the spectrum's,
    // while the chart windows and a study read the values only.
    CurveTexts spectrumTexts = CurveTexts::Written;
    CurveTexts loadTexts = CurveTexts::Written; // the force and heave curves
    // false: the spectrum alone, for an arrangement whose results window is
    // open already and keeps the design it shows.
    bool load = true;
    // The design check at this damping ratio, run on a complete design only;
    // nothing for no check.
    std::optional<double> checkDampingRatio;
    // The check's sea, site and KG (the textbook sea of Hs, no site and the
    // estimated KG unless set).
    check::CheckChoices checkChoices{};
    // Whether the design keeps its force and heave curves. A study row writes
    // neither: with LoadCurves::Dropped the load runs a sweep only where it
    // might fail, and the design holds no curve (loadTexts then does nothing).
    LoadCurves loadCurves = LoadCurves::Kept;
};

// One press of an arrangement's button: the wave spectrum, then the results
// window's load, then (when asked for) the design check of the complete
// design. A spectrum error stops the press before the hull is computed; the
// check's own error never touches `error`, as the check says nothing about
// the design it was made of.
struct [[nodiscard]] PressOutcome {
    // Written out for the reason Design's is: an implicit one, or a braced
    // list, clears the storage of the spectrum and of both curves at every
    // press. A press fills the outcome in place, the spectrum and the design
    // included: a design with both curves is 24 KB and a spectrum 12 KB, and
    // moving either copies its values and texts.
    PressOutcome() noexcept {}

    const ArrangementRow* arrangementRow = nullptr;
    std::optional<Curve> spectrum;        // present when the spectrum completed
    std::int32_t seaWaveHeight = 0;       // whole metres the spectrum stands for
    Design design;                        // empty when the spectrum failed or no load was asked for
    std::optional<ArithmeticError> error; // the first error, from the spectrum or the load
    std::optional<check::DesignCheckOutcome> check;

    bool complete() const noexcept { return !error.has_value(); }
};

// The press of `arrangement` on inputs as typed, read and written under
// `numbers`' separators. Never throws ArithmeticError.
[[nodiscard]] PressOutcome pressDesign(Arrangement arrangement, const DesignInputs& inputs, const NumberText& numbers,
                                       const PressOptions& options = {});

// The same press for a caller that knows the spectrum's outcome already (a
// study computes the spectrum of each wave height once): `spectrumError` is
// that spectrum's error, or nothing when it completed; the outcome then holds
// no spectrum curve.
[[nodiscard]] PressOutcome pressDesignAfterSpectrum(Arrangement arrangement, const DesignInputs& inputs,
                                                    const NumberText& numbers, const PressOptions& options,
                                                    std::optional<ArithmeticError> spectrumError);

} // namespace dravelin
