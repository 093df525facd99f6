/*
 * Maps a variant's percent to one of three constant layouts, returned by reference.
 */
#include "hull/ResultsWindowLayout.h"

namespace dravelin {

namespace {

constexpr ResultsWindowLayout kCub40{6675, 7395, true, 240, 525, 120, 120, 2295, 255};
constexpr ResultsWindowLayout kCub50{6600, 7290, false, 0, 0, 0, 120, 2295, 255};
constexpr ResultsWindowLayout kCubic60{6675, 7635, true, 5190, 255, 360, 0, 3855, 270};

} // namespace

const ResultsWindowLayout& resultsWindowLayout(const DesignVariant& variant)
{
    switch (variant.percent) {
    case 40:
        return kCub40;
    case 50:
        return kCub50;
    // Any percent other than 40 or 50 lands here, so a new variant needs its own case.
    default:
        return kCubic60;
    }
}

} // namespace dravelin
