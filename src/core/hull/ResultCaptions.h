#pragma once

#include "core/hull/ArrangementRow.h"
#include "core/hull/PlainCaption.h"
#include "core/hull/ResultField.h"

#include <array>
#include <string>
#include <string_view>

namespace dravelin {

// The caption of one result row, as the results window and dravelin-calc
// show it. Captions are exact, runs of blanks included; where a window puts
// its label is up to the window.
struct ResultCaption {
    ResultField field;        // the length between perpendiculars ... the shear force
    std::string_view caption; // e.g. "Length between perpendiculars   (m)"
};

// The twelve result rows of the arrangement (LBP ... vSF), top to bottom:
// rows 3 to 14 of its results window.
const std::array<ResultCaption, 12>& resultCaptions(const ArrangementRow& arrangement);

// The label beside BC1, and the one between BC1 and BC2.
inline constexpr std::string_view kBallastCaption = "Ballast Capasity between (cu.m)";
inline constexpr std::string_view kBallastAndCaption = "And";

} // namespace dravelin
