/*
 * Parses a table of sea states from delimited text into periods, heights and a row-by-row list of
 * occurrences, or into one error that names its place. A Reader walks the text once: nextLine()
 * finds a table line, split() cuts it into cells_, and checkCorner() and number() interpret those
 * cells, so split() must come first. The header line settles the separator for every row below it.
 * A failed check throws a Fault, which read() turns into the outcome's error. The file entry point
 * loads the whole file and hands its text to the same parser.
 */
#include "core/sea/ScatterDiagram.h"

#include "core/numeric/SystemErrorText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace dravelin {

namespace {

// '\n' is absent because nextLine() already cuts there; '\r' is present so that CRLF line ends
// disappear in the trimming.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A cell as the message quotes it: at most 40 characters, the rest elided,
// so a long line does not flood the message.
std::string quoted(std::string_view cell)
{
    constexpr std::size_t kShown = 40;
    std::string text(cell.substr(0, kShown));
    if (cell.size() > kShown)
        text += "...";
    return "\"" + text + "\"";
}

// Good for one pass, since position_ only moves forward. text_ and cells_ are views into the
// caller's text, which must outlive the Reader.
class Reader {
  public:
    explicit Reader(std::string_view text)
        : text_(text)
    {
        // A spreadsheet may begin its export with a UTF-8 byte order mark.
        if (text_.starts_with("\xEF\xBB\xBF"))
            text_.remove_prefix(3);
    }

    ScatterOutcome read();

  private:
    // Carries a finished error from any helper straight out to read().
    struct Fault {
        ScatterError error;
    };

    [[noreturn]] void fail(std::size_t column, const std::string& what) const
    {
        throw Fault{
            {line_, column, "line " + std::to_string(line_) + ", column " + std::to_string(column) + ": " + what}};
    }
    // Column 0 marks an error of the line as a whole; the cells count from 1.
    [[noreturn]] void failLine(const std::string& what) const
    {
        throw Fault{{line_, 0, "line " + std::to_string(line_) + ": " + what}};
    }

    bool nextLine(std::string_view& line);
    // Gives the count split() would produce, without storing a cell: n separators make n + 1
    // cells, so "2;;5;" has 4.
    std::size_t cellCount(std::string_view line) const
    {
        return static_cast<std::size_t>(std::count(line.begin(), line.end(), separator_)) + 1;
    }
    void split(std::string_view line);
    ScatterPeriod checkCorner() const;
    double number(std::size_t column, std::string_view what);

    std::string_view text_;
    std::size_t position_ = 0;
    // Counts comment and blank lines too, so a message gives the line number an editor shows.
    std::size_t line_ = 0;
    char separator_ = ',';
    std::vector<std::string_view> cells_;
    // Backs the view that number() parses after replacing a decimal comma; the next such cell
    // overwrites it.
    std::string buffer_;
};

// The next line that is neither a comment nor blank; false at the end.
bool Reader::nextLine(std::string_view& line)
{
    while (position_ < text_.size()) {
        const std::size_t end = text_.find('\n', position_);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
        line = text_.substr(position_, stop - position_);
        // After a last line without '\n' this is one past the end of the text, which the loop
        // condition stops before any further substr().
        position_ = stop + 1;
        ++line_;
        const std::string_view content = trimmed(line);
        if (!content.empty() && content.front() != '#')
            return true;
    }
    return false;
}

void Reader::split(std::string_view line)
{
    cells_.clear();
    std::size_t from = 0;
    // Empty cells are kept, including one after a trailing separator, so each cell's index still
    // matches its column.
    for (;;) {
        const std::size_t at = line.find(separator_, from);
        if (at == std::string_view::npos) {
            cells_.push_back(trimmed(line.substr(from)));
            return;
        }
        cells_.push_back(trimmed(line.substr(from, at - from)));
        from = at + 1;
    }
}

// The kind of period the corner cell (the first of cells_) names.
ScatterPeriod Reader::checkCorner() const
{
    // Blanks inside the cell and letter case are ignored: "HS / Tp" becomes "hs/tp".
    std::string corner;
    for (char c : cells_.front())
        if (!isBlank(c))
            corner += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (corner == "hs/tp")
        return ScatterPeriod::Peak;
    if (corner == "hs/tz")
        return ScatterPeriod::ZeroCrossing;
    fail(1, "expected the corner cell \"Hs/Tp\" or \"Hs/Tz\", found " + quoted(cells_.front()));
}

// The cell at `column` (1-based) as a finite number; `what` names what was
// expected there. The whole cell must be the number: "12 m" is not one.
double Reader::number(std::size_t column, std::string_view what)
{
    std::string_view cell = cells_[column - 1];
    // Under ';' a comma can only be a decimal one: "0,5" is read as 0.5. "1,2,3" becomes "1.2.3",
    // where parsing stops at the second point and the whole-cell test below refuses it.
    if (separator_ == ';' && cell.find(',') != std::string_view::npos) {
        // A decimal comma, or a decimal point, but not both.
        if (cell.find('.') != std::string_view::npos)
            fail(column, "expected " + std::string(what) + ", found " + quoted(cell));
        buffer_.assign(cell);
        for (char& c : buffer_)
            if (c == ',')
                c = '.';
        cell = buffer_;
    }
    double value = 0.0;
    const char* first = cell.data();
    const char* last = first + cell.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // "inf" and "nan" parse successfully, hence the finite test. An out-of-range number such as
    // "1e999" leaves value at 0 and end at last, so it passes here and gets its own message below.
    if (cell.empty() || error == std::errc::invalid_argument || end != last || !std::isfinite(value))
        fail(column, "expected " + std::string(what) + ", found " + quoted(cells_[column - 1]));
    if (error == std::errc::result_out_of_range)
        fail(column, "the number " + quoted(cells_[column - 1]) + " is outside the double range");
    return value;
}

ScatterOutcome Reader::read()
{
    ScatterOutcome outcome;
    try {
        ScatterDiagram diagram;
        std::string_view line;
        if (!nextLine(line))
            throw Fault{{0, 0,
                         "no corner cell: the file holds no table (expected a line \"Hs/Tp\" or \"Hs/Tz\" "
                         "followed by the periods)"}};
        // One ';' anywhere in the header decides it, so in "Hs/Tp;5,5;6,5" the commas belong to
        // the numbers.
        if (line.find(';') != std::string_view::npos)
            separator_ = ';';
        // Counted before the line is cut into cells, so a line of millions
        // of cells is refused without holding them.
        const std::size_t headerCells = cellCount(line);
        if (headerCells - 1 > kMaxSeaStates) {
            // Only the corner is cut out and checked first, so a long line that is no table header
            // is reported for its corner, not its size.
            split(line.substr(0, line.find(separator_)));
            checkCorner();
            failLine("more than " + std::to_string(kMaxSeaStates) + " sea states (" + std::to_string(headerCells - 1) +
                     " periods)");
        }
        split(line);

        diagram.periodKind = checkCorner();
        if (cells_.size() < 2)
            failLine("expected the periods after the corner cell, found none");
        for (std::size_t c = 2; c <= cells_.size(); ++c) {
            const double period = number(c, "a period in s (a number)");
            if (!(period > 0.0))
                fail(c, "the period " + quoted(cells_[c - 1]) + " is not above 0");
            diagram.periods.push_back(period);
        }

        const std::size_t columns = diagram.periods.size() + 1;
        double total = 0.0;
        while (nextLine(line)) {
            split(line);
            if (cells_.size() != columns)
                failLine("expected " + std::to_string(columns) + " cells (an Hs and " + std::to_string(columns - 1) +
                         " occurrences), found " + std::to_string(cells_.size()));
            // Tested before the row is added, so occurrences never grows past the limit. Each row
            // adds one value per period, which puts row r, period c (both from 0) at r *
            // periods.size() + c.
            if (diagram.occurrences.size() + diagram.periods.size() > kMaxSeaStates)
                failLine("more than " + std::to_string(kMaxSeaStates) + " sea states");
            const double height = number(1, "a significant wave height Hs in m (a number)");
            if (!(height > 0.0))
                fail(1, "the significant wave height " + quoted(cells_.front()) + " is not above 0");
            diagram.heights.push_back(height);
            for (std::size_t c = 2; c <= columns; ++c) {
                // An empty cell counts as 0, but an empty Hs or period is an error.
                const double p = cells_[c - 1].empty() ? 0.0 : number(c, "an occurrence (a number)");
                if (p < 0.0)
                    fail(c, "the occurrence " + quoted(cells_[c - 1]) + " is negative");
                total += p;
                diagram.occurrences.push_back(p);
            }
            // Each occurrence is finite, yet their sum can still overflow to infinity.
            if (!std::isfinite(total))
                failLine("the occurrences add up beyond the double range");
        }
        if (diagram.heights.empty())
            throw Fault{{0, 0, "no occurrence at all: the table has periods but no row of Hs"}};
        if (!(total > 0.0))
            throw Fault{{0, 0, "no occurrence at all: every cell of the table is 0 or empty"}};
        // Set only after every check has passed, so a fault never leaves a partly filled diagram
        // in the outcome.
        outcome.diagram = std::move(diagram);
    } catch (Fault& fault) {
        outcome.error = std::move(fault.error);
    }
    return outcome;
}

} // namespace

ScatterOutcome readScatterDiagram(std::string_view text)
{
    return Reader(text).read();
}

ScatterOutcome readScatterFile(const std::string& path)
{
    // With an error code the query does not throw; a missing path gives false and is reported by
    // the open below. Folders are caught first because some platforms let one be opened and fail
    // only on reading.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        ScatterOutcome outcome;
        outcome.error = ScatterError{0, 0, "cannot read " + path + ": it is a folder, not a file"};
        return outcome;
    }
    // Cleared so that a value left by an earlier call is not reported as the reason here.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Copied at once, before building the message can change errno.
        const int error = errno;
        ScatterOutcome outcome;
        outcome.error = ScatterError{0, 0,
                                     "cannot read " + path + ": " +
                                         (error != 0 ? systemErrorText(error) : std::string("it does not open"))};
        return outcome;
    }
    std::ostringstream text;
    // An empty file sets the fail state of text, not of file, so it goes on to the parser and is
    // reported as holding no table.
    text << file.rdbuf();
    if (file.bad()) {
        ScatterOutcome outcome;
        outcome.error = ScatterError{0, 0, "cannot read " + path + ": the read failed"};
        return outcome;
    }
    return readScatterDiagram(text.str());
}

} // namespace dravelin
