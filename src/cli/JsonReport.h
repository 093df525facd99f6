#pragma once

#include "cli/Calculation.h"
#include "cli/TextOut.h"

#include <string>
#include <string_view>

namespace dravelin::cli {

// Writes one calculation as one JSON object, keys in this order:
//   {"variant": 40,
//    "fields": {"CN40": "200,000.00", ..., "vSF": "..."},   fields shown, in load order
//    "spectrum": ["0", ...], "force": [...], "heave": [...], 300 chart texts each, or null
//    "error": null | {"kind": "division by zero", "at": "the steel weight"},
//    "check": ...}                                     only when the check was asked for
// The check is null when the design did not complete (it is made on whole
// designs only), {"error": {"kind": ..., "at": ...}} when the check itself
// stopped, and otherwise
//   {"sea": {"hs_from_spectrum", "peak_frequency", "peak_period"},
//    "ballast": {...}, "loaded": {...}, "notes": ["...", ...]}
// with each condition's "displacement", "draft", "freeboard",
// "exceeds_max_draft" (true or false), "added_mass", "stiffness",
// "natural_frequency", "natural_period", "rao_at_natural_frequency",
// "significant_heave", "zero_crossing_period", "max_heave_3h" and
// "period_ratio" as JSON numbers of 17 significant digits, which read back
// as the very doubles of the check.
// Field texts are exactly what the fields show; curve texts are the plain
// texts the charts receive. A curve that did not complete is null.
void writeJsonReport(TextOut& out, const Calculation& calculation);

// `text` as a JSON string literal, quotes included. The text is UTF-8 and is
// passed through; quotes, backslashes and control characters are escaped.
std::string jsonString(std::string_view text);

} // namespace dravelin::cli
