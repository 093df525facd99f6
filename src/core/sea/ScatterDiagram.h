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
// comma is read too ("2,5"), as a regional spreadsheet writes it, but a file
// whose numbers take both a decimal comma and a decimal point is refused at
// the first number of the other kind: "12.586" beside "0,5" is twelve
// thousand in the spreadsheet's eyes, and no reading of it is safe.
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
// The longest line, in bytes: a header of the most periods, each written
// with a hundred digits, is under it. The reader holds no more than a line.
inline constexpr std::size_t kMaxScatterLineBytes = std::size_t{1024} * 1024;
// The largest file, in bytes, some thousand times a real diagram's size.
inline constexpr std::size_t kMaxScatterFileBytes = std::size_t{16} * 1024 * 1024;

// Why a file is no scatter diagram. `line` and `column` are 1-based; 0 where
// the fault is the file's or the whole table's (a file that cannot be read,
// no table, no occurrence at all), or, for the column, the whole line's (a
// row of the wrong length). `message` is the whole sentence, with the place:
// "line 4, column 3: expected an occurrence (a number), found \"x\"". The
// file's bytes it quotes are shown with every control byte (ESC, NUL) and
// every byte that is no part of a UTF-8 character as \xHH, so a message is
// safe on a terminal and always valid UTF-8.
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
// more than kMaxSeaStates sea states or a line longer than
// kMaxScatterLineBytes is refused as soon as it shows.
ScatterOutcome readScatterDiagram(std::string_view text);

// The diagram in the file at `path` ("cannot read <path>: <reason>" when the
// file does not open or read). Only a regular file is read: a folder, a
// named pipe, a device or a socket is refused before it is read from, and a
// file of more than kMaxScatterFileBytes before its first byte; the file is
// read a piece at a time, its lines checked as they come, so the memory the
// reading takes is that of one line and the table.
ScatterOutcome readScatterFile(const std::string& path);

} // namespace dravelin
