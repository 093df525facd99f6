#include "ui/results/ResultsWindowLayout.h"

#include <stdexcept>

namespace dravelin {

namespace {

constexpr ResultsWindowLayout kCub40{
    .arrangement = Arrangement::CubicNumber40,
    .windowName = "Cub40",
    .cubicNumberEditable = false,
    .clientWidth = 6675,
    .clientHeight = 7395,
    .placed = true,
    .clientLeft = 240,
    .clientTop = 525,
    .rowBase = 120,
    .descriptionLeft = 120,
    .descriptionWidth = 2295,
    .statusHeight = 255,
    .resultLabels = {{{ResultField::LengthBetweenPerpendiculars, 2775},
                      {ResultField::Beam, 2895},
                      {ResultField::MouldedDepth, 2895},
                      {ResultField::MaximumDesignDraught, 2775},
                      {ResultField::SteelWeight, 3015},
                      {ResultField::LightshipDraft, 3135},
                      {ResultField::LoadedDraft, 2895},
                      {ResultField::HeaveNaturalPeriod, 2655},
                      {ResultField::NaturalFrequency, 3375},
                      {ResultField::LoadedNaturalFrequency, 3375},
                      {ResultField::BendingMoment, 2775},
                      {ResultField::ShearForce, 3015}}},
};

// The 50 window's title bar reads "Form4", unlike the other two, and the
// windowing system places it.
constexpr ResultsWindowLayout kCub50{
    .arrangement = Arrangement::CubicNumber50,
    .windowName = "Cub50",
    .cubicNumberEditable = false,
    .clientWidth = 6600,
    .clientHeight = 7290,
    .placed = false,
    .clientLeft = 0,
    .clientTop = 0,
    .rowBase = 0,
    .descriptionLeft = 120,
    .descriptionWidth = 2295,
    .statusHeight = 255,
    .resultLabels = {{{ResultField::LengthBetweenPerpendiculars, 3735},
                      {ResultField::Beam, 3855},
                      {ResultField::MouldedDepth, 3735},
                      {ResultField::MaximumDesignDraught, 3735},
                      {ResultField::SteelWeight, 3735},
                      {ResultField::LightshipDraft, 3735},
                      {ResultField::LoadedDraft, 3255},
                      {ResultField::HeaveNaturalPeriod, 2655},
                      {ResultField::NaturalFrequency, 3375},
                      {ResultField::LoadedNaturalFrequency, 3375},
                      {ResultField::BendingMoment, 3015},
                      {ResultField::ShearForce, 3015}}},
};

constexpr ResultsWindowLayout kCubic60{
    .arrangement = Arrangement::CubicNumber60,
    .windowName = "cubic60",
    .cubicNumberEditable = true,
    .clientWidth = 6675,
    .clientHeight = 7635,
    .placed = true,
    .clientLeft = 5190,
    .clientTop = 255,
    .rowBase = 360,
    .descriptionLeft = 0,
    .descriptionWidth = 3855,
    .statusHeight = 270,
    .resultLabels = {{{ResultField::LengthBetweenPerpendiculars, 3495},
                      {ResultField::Beam, 3735},
                      {ResultField::MouldedDepth, 3495},
                      {ResultField::MaximumDesignDraught, 3255},
                      {ResultField::SteelWeight, 3255},
                      {ResultField::LightshipDraft, 3135},
                      {ResultField::LoadedDraft, 2895},
                      {ResultField::HeaveNaturalPeriod, 2655},
                      {ResultField::NaturalFrequency, 3375},
                      {ResultField::LoadedNaturalFrequency, 3375},
                      {ResultField::BendingMoment, 3015},
                      {ResultField::ShearForce, 3015}}},
};

// A constant left out of this array is not found, and resultsWindowLayout() throws for its
// percent. The array's size is part of the accessor's return type, so another window changes the
// header as well.
constexpr std::array<ResultsWindowLayout, 3> kLayouts{kCub40, kCub50, kCubic60};

} // namespace

const std::array<ResultsWindowLayout, 3>& resultsWindowLayouts()
{
    return kLayouts;
}

const ResultsWindowLayout& resultsWindowLayout(const ArrangementRow& arrangement)
{
    for (const ResultsWindowLayout& layout : kLayouts)
        if (layout.arrangement == arrangement.arrangement)
            return layout;
    throw std::out_of_range("no results window for this arrangement");
}

} // namespace dravelin
