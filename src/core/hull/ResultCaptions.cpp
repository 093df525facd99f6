#include "core/hull/ResultCaptions.h"

namespace dravelin {

namespace {

// The captions are exact, runs of blanks and spellings included: the blanks
// line the units up under the label font of each window, which is why they
// differ between the windows.
constexpr std::array<ResultCaption, 12> kCub40Captions{{
    {ResultField::LengthBetweenPerpendiculars, "Length between perpendiculars   (m)"},
    {ResultField::Beam, "Beam                                            (m)"},
    {ResultField::MouldedDepth, "Moulded Depth                            (m)"},
    {ResultField::MaximumDesignDraught, "Maximum Design Draught            (m)"},
    {ResultField::SteelWeight, "Calculation of Steel                      (tonnes)"},
    {ResultField::LightshipDraft, "Draft Ligthship                             (m)"},
    {ResultField::LoadedDraft, "Draft Loaded                               (m)"},
    {ResultField::HeaveNaturalPeriod, "Heave Natural periods of motions"},
    {ResultField::NaturalFrequency, "Natural frequency (wn)                (rad/sec)"},
    {ResultField::LoadedNaturalFrequency, "Natural Frequency Loaded          (rad/sec)"},
    {ResultField::BendingMoment, "Bendingmoment      BM                (KN)"},
    {ResultField::ShearForce, "Shear Force             SF                  (KN)"},
}};

// The first caption ends in a blank, and the bending moment's unit has one inside its parentheses.
// splitCaption drops the trailing blank, giving "(m)", but only shortens runs within the text, so
// the other unit comes out as "( KN)".
constexpr std::array<ResultCaption, 12> kCub50Captions{{
    {ResultField::LengthBetweenPerpendiculars, "Length between perpendiculars   (m) "},
    {ResultField::Beam, "Beam                                            (m)"},
    {ResultField::MouldedDepth, "Moulded Depth                             (m)"},
    {ResultField::MaximumDesignDraught, "Maximum Design Draught             (m)"},
    {ResultField::SteelWeight, "Calculation of Steel                       (tonnes)"},
    {ResultField::LightshipDraft, "Draft Ligthship                               (m)"},
    {ResultField::LoadedDraft, "Draft Loaded                                 (m)"},
    {ResultField::HeaveNaturalPeriod, "Heave Natural periods of motions"},
    {ResultField::NaturalFrequency, "Natural frequency (wn)                   (rad/sec)"},
    {ResultField::LoadedNaturalFrequency, "Natural Frequency Loaded             (rad/sec)"},
    {ResultField::BendingMoment, "Bendingmoment      BM                  ( KN)"},
    {ResultField::ShearForce, "Shear Force             SF                  (KN)"},
}};

// The size is fixed at twelve: a thirteenth row does not compile, but a dropped one does, leaving
// a last entry with the field CubicNumber and an empty caption.
constexpr std::array<ResultCaption, 12> kCubic60Captions{{
    {ResultField::LengthBetweenPerpendiculars, "Length between perpendiculars     (m)"},
    {ResultField::Beam, "Beam                                              (m)"},
    {ResultField::MouldedDepth, "Moulded Depth                               (m)"},
    {ResultField::MaximumDesignDraught, "Maximum Design Draught               (m)"},
    {ResultField::SteelWeight, "Calculation of Steel                         (tonnes)"},
    {ResultField::LightshipDraft, "Draft Ligthship                                 (m)"},
    {ResultField::LoadedDraft, "Draft Loaded                                   (m)"},
    {ResultField::HeaveNaturalPeriod, "Heave Natural periods of motions"},
    {ResultField::NaturalFrequency, "Natural frequency (wn)                    (rad/sec)"},
    {ResultField::LoadedNaturalFrequency, "Natural Frequency Loaded              (rad/sec)"},
    {ResultField::BendingMoment, "Bendingmoment      BM                   (KN)"},
    {ResultField::ShearForce, "Shear Force             SF                   ( KN)"},
}};

} // namespace

const std::array<ResultCaption, 12>& resultCaptions(const ArrangementRow& arrangement)
{
    switch (arrangement.arrangement) {
    case Arrangement::CubicNumber40:
        return kCub40Captions;
    case Arrangement::CubicNumber50:
        return kCub50Captions;
    case Arrangement::CubicNumber60:
        break;
    }
    return kCubic60Captions;
}

} // namespace dravelin
