#pragma once

#include "core/hull/DesignVariant.h"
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

// The twelve result rows of the variant (LBP ... vSF), top to bottom: rows 3
// to 14 of its results window.
const std::array<ResultCaption, 12>& resultCaptions(const DesignVariant& variant);

// The label beside BC1, and the one between BC1 and BC2.
inline constexpr std::string_view kBallastCaption = "Ballast Capasity between (cu.m)";
inline constexpr std::string_view kBallastAndCaption = "And";

// A caption without its layout: the runs of blanks that line units up under
// a window's font mean nothing in a table cell, a report or a screen reader's
// words, so the leading and trailing blanks go and each run inside is one
// space, as QString::simplified() makes it. The blanks are ASCII: space,
// tab, line feed, vertical tab, form feed and carriage return; other bytes,
// UTF-8 sequences included, are kept.
// "Beam    (m) " -> "Beam (m)".
std::string plainCaption(std::string_view caption);

} // namespace dravelin
