/*
 * Holds the fixed measurements and texts of three chart windows as compile-time constants, each
 * handed out by reference through its own function. The constants last as long as the program, so
 * a ChartWindow can keep the reference it is given.
 */
#include "ui/charts/ChartWindowLayout.h"

namespace dravelin {

namespace {

constexpr ChartWindowLayout kForm2{
    .name = "Form2",
    .caption = "Pierson - Moscowitz Spectrum",
    .clientWidth = 11880,
    .clientHeight = 8190,
    .chartWidth = 11895,
    .chartHeight = 8655,
    .texts = kSpectrumChartTexts,
    .statesSeaState = true,
};

// The chart is 45 twips narrower than the client area, so ChartWindow widens only the bottom
// margin, for the 435 twips cut off there.
constexpr ChartWindowLayout kForm3{
    .name = "Form3",
    .caption = "Heave responce",
    .clientWidth = 11940,
    .clientHeight = 8220,
    .chartWidth = 11895,
    .chartHeight = 8655,
    .texts = kExcitingForceChartTexts,
    .statesSeaState = false,
};

// Both the caption and the chart title of Form5 end in a blank.
constexpr ChartWindowLayout kForm5{
    .name = "Form5",
    .caption = "Heave in meters ",
    .clientWidth = 11925,
    .clientHeight = 8220,
    .chartWidth = 12135,
    .chartHeight = 8775,
    .texts = kHeaveChartTexts,
    .statesSeaState = false,
};

} // namespace

const ChartWindowLayout& spectrumChartLayout()
{
    return kForm2;
}

const ChartWindowLayout& excitingForceChartLayout()
{
    return kForm3;
}

const ChartWindowLayout& heaveChartLayout()
{
    return kForm5;
}

} // namespace dravelin
