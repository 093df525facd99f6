#pragma once

#include "core/study/InputRange.h"

#include <string>

namespace dravelin::cli {

// The usage message of a range that does not read, e.g.
//   STEP "x" is not a number
//   STEP must be positive to go from FROM to TO
// quoting the part concerned as typed, cut to its start (valueExcerpt).
std::string rangeProblemText(const InputRange::Problem& problem, const InputRange::Parts& parts);

} // namespace dravelin::cli
