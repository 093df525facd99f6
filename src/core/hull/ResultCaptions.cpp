#include "core/hull/ResultCaptions.h"

namespace dravelin {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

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

const std::array<ResultCaption, 12>& resultCaptions(const DesignVariant& variant)
{
    switch (variant.percent) {
    case 50:
        return kCub50Captions;
    case 60:
        return kCubic60Captions;
    default:
        return kCub40Captions;
    }
}

std::string plainCaption(std::string_view caption)
{
    std::string plain;
    plain.reserve(caption.size());
    bool blankPending = false;
    for (const char c : caption) {
        if (isBlank(c)) {
            // A blank before the first word is dropped, and so is one after
            // the last: it is only written once a word follows it.
            blankPending = !plain.empty();
            continue;
        }
        if (blankPending)
            plain += ' ';
        blankPending = false;
        plain += c;
    }
    return plain;
}

} // namespace dravelin
