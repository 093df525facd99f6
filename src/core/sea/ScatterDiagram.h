#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// A site's wave scatter diagram: how often each pair of significant wave
// height and period occurs, as a metocean report tabulates it. The periods
// are peak periods Tp or zero-crossing periods Tz, as the file says.
//
// The file is one CSV table:
//   - lines that start with '#' are comments, and blank lines are skipped;
//   - the first other line is the corner cell "Hs/Tp" or "Hs/Tz" (case and
//     blanks free) followed by the periods, s;
//   - every following line is an Hs, m, followed by one occurrence per
//     period; an empty cell is 0. Occurrences are on any scale (counts, per
//     cent, parts per thousand): only their ratios matter.
// Cells are separated by commas, or by semicolons; with semicolons a decimal
// comma is read too ("2,5"), as a regional spreadsheet writes it.
enum class ScatterPeriod { Peak, ZeroCrossing };

struct ScatterDiagram {
    ScatterPeriod periodKind = ScatterPeriod::Peak;
    std::vector<double> periods;     // the columns' Tp or Tz, s, each > 0
    std::vector<double> heights;     // the rows' Hs, m, each > 0
    std::vector<double> occurrences; // row by row, heights.size() * periods.size(), each >= 0

    std::size_t seaStates() const noexcept { return occurrences.size(); }
    double occurrence(std::size_t row, std::size_t column) const { return occurrences[row * periods.size() + column]; }
};

// The largest table a file may hold, in sea states (rows times periods).
inline constexpr std::size_t kMaxSeaStates = 10000;

// Why a file is no scatter diagram. `line` and `column` are 1-based; 0 where
// the fault is the file's or the whole table's (a file that cannot be read,
// no table, no occurrence at all), or, for the column, the whole line's (a
// row of the wrong length). `message` is the whole sentence, with the place:
// "line 4, column 3: expected an occurrence (a number), found \"x\"".
struct ScatterError {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;
};

// A scatter diagram, or the error that stops it: never a part of a table.
struct ScatterOutcome {
    std::optional<ScatterDiagram> diagram; // set exactly when error is empty
    std::optional<ScatterError> error;
};

// The diagram a file's text holds. Linear in the text's length; a table of
// more than kMaxSeaStates sea states is refused as soon as its size shows.
ScatterOutcome readScatterDiagram(std::string_view text);

// The diagram in the file at `path` ("cannot read <path>: <reason>" when the
// file does not open or read).
ScatterOutcome readScatterFile(const std::string& path);

} // namespace dravelin
