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
// A figure of the check as the check window shows it: checkNumberText()
// with `decimals`, but a small value that would keep fewer than two
// significant figures there gets three (at most six decimals), so that a
// significant heave of 0.0312 m in a sea of 1 m reads "0.0312", not "0.03",
// and one of 0.004 m not "0.00". Zero stays "0.00".
std::string checkFigureText(double value, int decimals, const Separators& separators);
// The same for a figure the check may not have: an empty text for none.
std::string checkFigureText(const std::optional<double>& value, int decimals, const Separators& separators);

// A number to the last bit of its double: the shortest decimal that reads
// back as the same double (std::to_chars), under the decimal separator given
// and without group separators, so a reader gets the very double computed:
// 0.1 + 0.2 is "0.30000000000000004", 20361.55 is "20361.55", 400000 is
// "400000"; only a value from 1e21 up or below 1e-6 takes an exponent
// ("1e+21", "5e-07"). Not finite: "-".
std::string exactNumberText(double value, const Separators& separators);
// The same for a figure the check may not have: an empty text for none.
std::string exactNumberText(const std::optional<double>& value, const Separators& separators);

} // namespace dravelin::check
