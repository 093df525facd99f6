#pragma once

#include "core/check/DesignCheck.h"

#include <array>
#include <cstddef>

namespace dravelin::check {

// One row of the check's table as the design check window and the design
// report show it: the quantity, its unit, the decimals it is read to, and
// where each condition holds it.
struct CheckQuantity {
    const char* quantity;
    const char* unit;
    int decimals;
    double (*value)(const ConditionCheck& condition);
};

// The rows of the check's table, top to bottom.
const std::array<CheckQuantity, 12>& checkQuantities();

// designCheckNotes() ends with the three notes that set the shown figures
// beside the check's own; the notes before them are warnings about the design.
inline constexpr std::size_t kComparisonNotes = 3;

inline bool isWarningNote(std::size_t index, std::size_t notes) noexcept
{
    return index + kComparisonNotes < notes;
}

} // namespace dravelin::check
