#pragma once

#include "cli/Calculation.h"
#include "cli/TextOut.h"

#include <string>

namespace dravelin::cli {

// Writes the fields of a complete calculation as a readable table, one row
// per field in load order: the field name, its caption in the results
// window with its runs of blanks collapsed, the caption's unit (empty for a
// field without one) and the text it shows, aligned in columns.
//
// With the design check, a blank line and a "Design check" section follow:
// rows of a quantity, its unit and its value, aligned in the same way, the
// sea's three numbers first and then one column for the ballast and one for
// the loaded condition, then "Notes" with one "- " line per note. The
// numbers are rounded for reading (the JSON holds them whole) and written
// with the calculation's separators. When the check stopped, the section
// holds one line, "The check stopped: " and what stopped it.
//
// With Digits::Exact every number is written to the last bit of its double
// instead (check::exactNumberText): a field as the double of its shown value,
// a figure of the check as the check computed it.
enum class Digits { Shown, Exact };
void writeTableReport(TextOut& out, const Calculation& calculation, Digits digits = Digits::Shown);

} // namespace dravelin::cli
