#include "ui/charts/ChartWindowLayout.h"

namespace dravelin {

namespace {

constexpr ChartWindowLayout kForm2{
    "Form2", "Pierson - Moscowitz Spectrum", 11880, 8190, 11895, 8655, kSpectrumChartTexts, true};

constexpr ChartWindowLayout kForm3{"Form3", "Heave responce",         11940, 8220, 11895,
                                   8655,    kExcitingForceChartTexts, false};

// Both the caption and the chart title of Form5 end in a blank.
constexpr ChartWindowLayout kForm5{"Form5", "Heave in meters ", 11925, 8220, 12135, 8775, kHeaveChartTexts, false};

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
