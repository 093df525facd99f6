#pragma once

#include "core/numeric/Separators.h"

#include <optional>
#include <string>

namespace dravelin::check {

// A number of the check as a reader sees it: `decimals` decimals (0 to 6),
// rounded from the double's exact binary value, with the decimal and group
// separators given, and "-" for a negative value: 20361.554 with 2 decimals
// is "20,361.55". A value that rounds to zero shows no sign. The check's
// numbers are estimates, so unlike the fields they are not held in the
// decimal model and any finite double can be written; a value that is not
// finite is written "-".
std::string checkNumberText(double value, int decimals, const Separators& separators);

// The same for a figure the check may not have (a roll period of a hull
// with GM <= 0): an empty text for none.
std::string checkNumberText(const std::optional<double>& value, int decimals, const Separators& separators);

} // namespace dravelin::check
