#pragma once

#include "core/numeric/ValueExcerpt.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dravelin::cli {

// Number of characters of a UTF-8 text, which is its width on a terminal
// for the texts shown here: a group separator may be a multi-byte character
// such as a narrow no-break space.
std::size_t displayWidth(std::string_view text);

} // namespace dravelin::cli
