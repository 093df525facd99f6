// The scatter file reader on any bytes: it returns a diagram or an error,
// never both and never a part of a table. A diagram holds only what a site
// may (periods and heights above 0, occurrences at or above 0 adding up to a
// finite, positive total, at most 10,000 sea states) and reads back the same
// when written out again as a comma table; an error names its place the way
// its line and column say.

#include "FuzzCheck.h"

#include "core/sea/ScatterDiagram.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace dravelin;
using dravelin::fuzz::check;

namespace {

void appendNumber(std::string& text, double x)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
    check(error == std::errc(), "a diagram's number could not be written");
    text.append(buffer, end);
}

std::string written(const ScatterDiagram& d)
{
    std::string text = d.periodKind == ScatterPeriod::Peak ? "Hs/Tp" : "Hs/Tz";
    for (double t : d.periods) {
        text += ',';
        appendNumber(text, t);
    }
    text += '\n';
    for (std::size_t r = 0; r < d.heights.size(); ++r) {
        appendNumber(text, d.heights[r]);
        for (std::size_t c = 0; c < d.periods.size(); ++c) {
            text += ',';
            appendNumber(text, d.occurrence(r, c));
        }
        text += '\n';
    }
    return text;
}

void checkDiagram(const ScatterDiagram& d, std::string_view text)
{
    check(!d.periods.empty() && !d.heights.empty(), "a diagram without periods or rows", text);
    check(d.occurrences.size() == d.periods.size() * d.heights.size(), "a table of the wrong size", text);
    check(d.seaStates() <= kMaxSeaStates, "more sea states than allowed", text);
    for (double t : d.periods)
        check(std::isfinite(t) && t > 0.0, "a period not above 0", text);
    for (double h : d.heights)
        check(std::isfinite(h) && h > 0.0, "an Hs not above 0", text);
    double total = 0.0;
    for (double p : d.occurrences) {
        check(std::isfinite(p) && p >= 0.0, "a negative or not finite occurrence", text);
        total += p;
    }
    check(std::isfinite(total) && total > 0.0, "no finite, positive total of occurrences", text);

    const ScatterOutcome again = readScatterDiagram(written(d));
    check(again.diagram.has_value() && !again.error, "a diagram written out does not read back", text);
    const ScatterDiagram& e = *again.diagram;
    check(e.periodKind == d.periodKind && e.periods == d.periods && e.heights == d.heights &&
              e.occurrences == d.occurrences,
          "a diagram written out reads back different", text);
}

void checkError(const ScatterError& error, std::string_view text)
{
    check(!error.message.empty(), "an error without a message", text);
    if (error.line == 0) {
        check(!error.message.starts_with("line "), "a file's error names a line", text);
        check(error.column == 0, "a column without a line", text);
        return;
    }
    std::string place = "line " + std::to_string(error.line);
    if (error.column > 0)
        place += ", column " + std::to_string(error.column);
    check(error.message.starts_with(place + ": "), "the message names another place than line and column", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ScatterOutcome outcome = readScatterDiagram(text);
    check(outcome.diagram.has_value() != outcome.error.has_value(), "not exactly one of a diagram and an error", text);
    if (outcome.diagram)
        checkDiagram(*outcome.diagram, text);
    else
        checkError(*outcome.error, text);
    return 0;
}
