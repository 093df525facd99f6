#pragma once

#include "hull/DesignVariant.h"

#include <optional>

namespace dravelin {

// What sets the three results windows apart, beyond their captions: client
// size, placement, the top of the first row and the first label, all in
// twips.
struct ResultsWindowLayout {
    int clientWidth;
    int clientHeight;
    bool placed;    // false: the windowing system's default position
    int clientLeft; // where the client area opens on the screen, if placed
    int clientTop;
    int rowBase; // the top of row 1; the other rows are offsets from it
    int descriptionLeft;
    int descriptionWidth;
    int statusHeight;
};

const ResultsWindowLayout& resultsWindowLayout(const DesignVariant& variant);

} // namespace dravelin
