#pragma once

#include "cli/Calculation.h"

#include <ostream>
#include <string>
#include <string_view>

namespace dravelin::cli {

// Writes one calculation as one JSON object, keys in this order:
//   {"variant": 40,
//    "fields": {"CN40": "200,000.00", ..., "vSF": "..."},   fields shown, in load order
//    "spectrum": ["0", ...], "force": [...], "heave": [...], 300 chart texts each, or null
//    "error": null | {"kind": "division by zero", "at": "the steel weight"}}
// Field texts are exactly what the fields show; curve texts are the plain
// texts the charts receive. A curve that did not complete is null.
void writeJsonReport(std::ostream& out, const Calculation& calculation);

// `text` as a JSON string literal, quotes included. The text is UTF-8 and is
// passed through; quotes, backslashes and control characters are escaped.
std::string jsonString(std::string_view text);

} // namespace dravelin::cli
