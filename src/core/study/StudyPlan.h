#pragma once

#include "core/hull/ArrangementRow.h"
#include "core/hull/DesignInputTable.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/study/InputRange.h"
#include "core/study/StudyAxis.h"
#include "core/study/StudyGrid.h"
#include "core/study/StudyQuantity.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dravelin {

// The input a study varies: one of the design inputs, whose table names it.
using StudyInput = DesignInput;

// A study as the window's controls hold it: texts as typed.
struct StudyRequest {
    StudyInput varied = StudyInput::Capacity;
    std::string from, to, step;
    // The three inputs; the varied ones are not read.
    DesignInputs inputs;
    std::vector<int> arrangements;       // 40, 50, 60, in that order
    std::vector<std::string> quantities; // keys of studyQuantities(), one or two
    // The check's sea, site and KG for every design; a quantity of the site
    // needs its scatter diagram. The diagram is shared, read once.
    check::CheckChoices checkChoices{};
    // A second varied input for a carpet of curves, one curve per value of
    // it, over its own FROM:TO:STEP; nothing for a study of one input.
    std::optional<StudyInput> curves = std::nullopt;
    std::string curveFrom = {}, curveTo = {}, curveStep = {};
};

// A study that reads: one input over a range (and, for a carpet, a second
// one over a range of its own, one curve per value), the others as typed,
// the arrangements and the quantities to plot.
//
// Its designs are those of the grid, in the grid's order (capacity
// outermost), so a design's rows and CSV are dravelin-calc's for the same
// texts; valueOf, curveOf and designOf tell where a design sits on the
// varied input's axis and on which curve.
struct StudyPlan {
    // The most values one study of the window computes: a chart of a hundred
    // thousand points is already far denser than a screen, and the rows of
    // three arrangements stay some tens of megabytes.
    static constexpr std::uint64_t kMaxValues = 100'000;
    // The most curves of a carpet: beyond a score, neither the colours nor
    // the legend tell the curves apart.
    static constexpr std::uint64_t kMaxCurves = 20;

    StudyInput varied;
    InputRange range;
    std::string rangeText; // FROM:TO:STEP as typed, as dravelin-calc takes it
    DesignInputs inputs;   // the varied one holds rangeText
    std::vector<const ArrangementRow*> arrangements;
    std::vector<const StudyQuantity*> quantities;
    check::CheckChoices checkChoices{};
    // The carpet's second input and its range, or nothing.
    std::optional<StudyInput> curves = std::nullopt;
    std::optional<InputRange> curveRange = std::nullopt;

    // The values of the varied input.
    std::uint64_t values() const noexcept { return static_cast<std::uint64_t>(range.count()); }
    // The curves of a carpet; 1 for a study of one input.
    std::uint64_t curveCount() const noexcept
    {
        return curveRange ? static_cast<std::uint64_t>(curveRange->count()) : 1;
    }
    std::uint64_t designs() const noexcept { return values() * curveCount(); }
    // Which value of the varied input design `design` takes, and on which
    // curve it lies (0 without a carpet).
    std::uint64_t valueOf(std::uint64_t design) const noexcept;
    std::uint64_t curveOf(std::uint64_t design) const noexcept;
    // The design of value `value` on curve `curve`.
    std::uint64_t designOf(std::uint64_t value, std::uint64_t curve) const noexcept;
    // The grid of the study, the same for every arrangement: the varied
    // input's axis is the range, the others their text as typed, exactly as
    // dravelin-calc builds it from the same texts.
    StudyGrid grid() const;
    bool needsCheck() const noexcept;
};

// One input of a study as typed: one number, or a range split into its parts.
struct StudyInputText {
    std::string_view text;                  // the whole text, for one number
    std::optional<InputRange::Parts> parts; // FROM, TO and STEP, for a range
};

// Why the inputs of a study do not read: the input concerned and either the
// part of it that is not a number (none: the whole single text) or the
// problem of its range.
struct StudyInputProblem {
    StudyInput input;
    std::optional<InputRange::Problem::Part> notANumber; // From or To of a range
    std::optional<InputRange::Problem> range;            // set when the numbers read but the range does not
};

// The axes of a study, capacity, payload and wave height, from its inputs, as
// the command line and the study window both read them: first the numeric
// test in the main window's order (capacity, payload, wave height; of a range
// its FROM and then its TO), then each range in the same order, so a bad STEP
// is found only once every number reads.
using StudyAxes = std::array<StudyAxis, 3>;
[[nodiscard]] std::variant<StudyAxes, StudyInputProblem> readStudyAxes(const std::array<StudyInputText, 3>& inputs,
                                                                       const NumberText& numbers);

// Reads `request` the way dravelin-calc reads the same texts: the numeric
// test of capacity, payload and wave height in that order (of a varied
// input, FROM and TO), then the ranges. A plan, or the first problem in
// words ("STEP is zero."; of the carpet's range, with its input named:
// "Curves of payload: STEP is zero."; "Operability, ballast (site) needs the
// site's scatter diagram." for a quantity of the site in a study without
// one).
[[nodiscard]] std::variant<StudyPlan, std::string> readStudyRequest(const StudyRequest& request,
                                                                    const NumberText& numbers);

// FROM, TO and STEP of a study around one value, as plain texts under
// `numbers`' separators: half the value to twice it in 30 steps of a
// twentieth of it (500: "250", "1000", "25"), so the design sits in the
// study with room on both sides; around 0, 0 to 30 in steps of 1. Nothing
// for a text that is not a number or lies beyond the number model.
struct RangeTexts {
    std::string from, to, step;
};
[[nodiscard]] std::optional<RangeTexts> rangeAround(std::string_view value, const NumberText& numbers);
// FROM, TO and STEP of a carpet's curves around one value: half the value to
// one and a half times it in steps of a quarter (900: "450", "1350",
// "225"), five curves with the design on the middle one; around 0, 0 to 4 in
// steps of 1. Nothing where rangeAround gives nothing.
[[nodiscard]] std::optional<RangeTexts> curveRangeAround(std::string_view value, const NumberText& numbers);

// "Capacity", "Payload", "Wave height Hs": the caption of the design input.
inline std::string_view studyInputName(StudyInput input)
{
    return designInputRow(input).caption;
}
// "1000 bbls", "tonnes", "m".
inline std::string_view studyInputUnit(StudyInput input)
{
    return designInputRow(input).unit;
}

} // namespace dravelin
