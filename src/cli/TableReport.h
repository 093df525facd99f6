#pragma once

#include "cli/Calculation.h"

#include <ostream>
#include <string>

namespace dravelin::cli {

// Writes the fields of a complete calculation as a readable table, one row
// per field in load order: the field name, its caption in the results
// window and the text it shows, aligned in columns.
void writeTableReport(std::ostream& out, const Calculation& calculation);

// One line that says what stopped a calculation, e.g.
// "division by zero while computing the steel weight".
std::string describeError(const ArithmeticError& error);

} // namespace dravelin::cli
