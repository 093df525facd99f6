#pragma once

#include "hull/DesignVariant.h"

#include <array>
#include <string_view>

namespace dravelin {

// The caption of one result row of a results window, with its label width
// in twips. Captions are exact, runs of blanks included.
struct ResultCaption {
    std::string_view field;   // "LBP", "Beam", ... "vSF"
    std::string_view caption; // e.g. "Length between perpendiculars   (m)"
    int labelWidthTwips;
};

// Rows 3 to 14 (LBP ... vSF) of the variant's results window, top to bottom.
const std::array<ResultCaption, 12>& resultCaptions(const DesignVariant& variant);

// The label beside BC1, and the one between BC1 and BC2.
inline constexpr std::string_view kBallastCaption = "Ballast Capasity between (cu.m)";
inline constexpr std::string_view kBallastAndCaption = "And";

} // namespace dravelin
