#pragma once

#include "core/hull/ArrangementRow.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dravelin {

// The shown fields of a design, in the order the load fills them. Each has
// one control name (resultFieldName), which is the field's object name in its
// results window, its key in dravelin-calc's JSON and its CSV column; code
// names a field by this enum, so a mistyped field does not compile.
enum class ResultField : std::uint8_t {
    CubicNumber,                 // CN40, CN50 or CN60, m3
    LowerBallastCapacity,        // BC1, m3
    UpperBallastCapacity,        // BC2, m3
    LengthBetweenPerpendiculars, // LBP, m
    Beam,                        // Beam, m
    MouldedDepth,                // MD1, m
    MaximumDesignDraught,        // MDD1, m
    SteelWeight,                 // WS, t
    LightshipDraft,              // Draft, m
    LoadedDraft,                 // Draft2, m
    HeaveNaturalPeriod,          // Th, s
    NaturalFrequency,            // txtwn, labelled rad/sec
    LoadedNaturalFrequency,      // txtwnl, labelled rad/sec
    BendingMoment,               // vBM, labelled KN
    ShearForce,                  // vSF, labelled KN
};

// Every field, in load order.
inline constexpr std::array<ResultField, 15> kResultFields{
    ResultField::CubicNumber,
    ResultField::LowerBallastCapacity,
    ResultField::UpperBallastCapacity,
    ResultField::LengthBetweenPerpendiculars,
    ResultField::Beam,
    ResultField::MouldedDepth,
    ResultField::MaximumDesignDraught,
    ResultField::SteelWeight,
    ResultField::LightshipDraft,
    ResultField::LoadedDraft,
    ResultField::HeaveNaturalPeriod,
    ResultField::NaturalFrequency,
    ResultField::LoadedNaturalFrequency,
    ResultField::BendingMoment,
    ResultField::ShearForce,
};

// The control name of a field: "BC1", "LBP", ... "vSF". The cubic number's
// is the arrangement's own ("CN40", "CN50", "CN60").
std::string_view resultFieldName(ResultField field, const ArrangementRow& arrangement) noexcept;

// The field of a control name, any arrangement's cubic number included; nothing
// for a name that is no field's.
std::optional<ResultField> resultFieldNamed(std::string_view name) noexcept;

} // namespace dravelin
