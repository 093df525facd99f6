#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// Appends `text` as one CSV field: as it stands, or, when it holds the
// delimiter, a double quote, a carriage return or a line feed, in double
// quotes with each double quote doubled (RFC 4180). Shown texts hold group
// separators, so "200,000.00" needs its quotes under a "," delimiter.
void appendCsvField(std::string& out, std::string_view text, char delimiter);

} // namespace dravelin
