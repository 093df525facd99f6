#pragma once

#include "core/study/InputRange.h"

#include <string>
#include <string_view>

namespace dravelin {

// The wordings of a range that does not read, one for each place it is read.
enum class RangeWording {
    // A sentence under the study window's controls, the part named only:
    //   STEP is not a number.
    //   STEP must be positive to go up from FROM to TO.
    Sentence,
    // dravelin-calc's usage message, quoting the part concerned as typed,
    // cut to its start (valueExcerpt):
    //   STEP "x" is not a number
    //   STEP must be positive to go from FROM to TO
    Usage,
};

// "FROM", "TO", "STEP": a part of a range as the window's boxes and the
// command line's FROM:TO:STEP name it.
std::string_view rangePartName(InputRange::Problem::Part part);

// The problem of a range in words; `parts` are the texts it was read from.
[[nodiscard]] std::string describe(const InputRange::Problem& problem, const InputRange::Parts& parts,
                                   RangeWording wording);

} // namespace dravelin
