#include "core/sea/ScatterDiagram.h"

#include "core/numeric/SystemErrorText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// Bytes as a message shows them: a control byte (ESC, NUL, ...) or a byte
// that is no part of a UTF-8 character is written \xHH, so a file's bytes
// cannot move the terminal's cursor or change its colours, and a message is
// always valid UTF-8 for whoever decodes it.
std::string printable(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    const auto escape = [&text](unsigned char c) {
        constexpr char kHex[] = "0123456789ABCDEF";
        text += "\\x";
        text += kHex[c >> 4];
        text += kHex[c & 0xF];
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                escape(c);
            else
                text += static_cast<char>(c);
            ++i;
            continue;
        }
        // The length of the UTF-8 character this byte begins, and the least
        // first continuation byte and the most (no overlong forms, no
        // surrogates, nothing beyond U+10FFFF).
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        }
        bool whole = length != 0 && i + length <= bytes.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            whole = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        }
        if (!whole) {
            escape(c);
            ++i;
            continue;
        }
        text.append(bytes.substr(i, length));
        i += length;
    }
    return text;
}

// A cell as the message quotes it: at most 40 bytes, the rest elided, so a
// long line does not flood the message.
std::string quoted(std::string_view cell)
{
    constexpr std::size_t kShown = 40;
    std::string text = printable(cell.substr(0, kShown));
    if (cell.size() > kShown)
        text += "...";
    return "\"" + text + "\"";
}

// Where the reader's lines come from: the text in memory, or a file read a
// piece at a time so that no more than a line of it is held at once.
class LineFeed {
  public:
    enum class Result { Line, End, TooLong, TooLarge, Failed };
    virtual ~LineFeed() = default;
    // The next line without its '\n'; the view lasts until the next call.
    virtual Result next(std::string_view& line) = 0;
    int failure = 0; // errno of a failed read
};

class TextFeed final : public LineFeed {
  public:
    explicit TextFeed(std::string_view text)
        : text_(text)
    {
    }
    Result next(std::string_view& line) override
    {
        if (position_ >= text_.size())
            return Result::End;
        const std::size_t end = text_.find('\n', position_);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
        if (stop - position_ > kMaxScatterLineBytes)
            return Result::TooLong;
        line = text_.substr(position_, stop - position_);
        position_ = stop + 1;
        return Result::Line;
    }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

class FileFeed final : public LineFeed {
  public:
    explicit FileFeed(int descriptor)
        : descriptor_(descriptor)
    {
    }
    Result next(std::string_view& line) override
    {
        for (;;) {
            const std::size_t end = buffer_.find('\n', scanned_);
            if (end != std::string::npos) {
                if (end - start_ > kMaxScatterLineBytes)
                    return Result::TooLong;
                line = std::string_view(buffer_).substr(start_, end - start_);
                start_ = end + 1;
                scanned_ = start_;
                return Result::Line;
            }
            scanned_ = buffer_.size();
            if (buffer_.size() - start_ > kMaxScatterLineBytes)
                return Result::TooLong;
            if (ended_) {
                if (start_ >= buffer_.size())
                    return Result::End;
                line = std::string_view(buffer_).substr(start_);
                start_ = buffer_.size();
                scanned_ = start_;
                return Result::Line;
            }
            // The lines handed out are done with: keep only the one begun.
            buffer_.erase(0, start_);
            scanned_ -= start_;
            start_ = 0;
            constexpr std::size_t kPiece = std::size_t{64} * 1024;
            const std::size_t held = buffer_.size();
            buffer_.resize(held + kPiece);
            const ssize_t got = ::read(descriptor_, buffer_.data() + held, kPiece);
            if (got < 0) {
                buffer_.resize(held);
                if (errno == EINTR)
                    continue;
                failure = errno;
                return Result::Failed;
            }
            buffer_.resize(held + static_cast<std::size_t>(got));
            read_ += static_cast<std::size_t>(got);
            // A file that grew past the bound since it was measured.
            if (read_ > kMaxScatterFileBytes)
                return Result::TooLarge;
            if (got == 0)
                ended_ = true;
        }
    }

  private:
    int descriptor_;
    std::string buffer_;
    std::size_t start_ = 0;   // where the next line begins in buffer_
    std::size_t scanned_ = 0; // how far buffer_ is known to hold no '\n'
    std::size_t read_ = 0;
    bool ended_ = false;
};

// The message of a file beyond the bound, with its size where it is known
// (a file that grows while it is read is stopped at the bound).
std::string tooLarge(std::optional<std::uint64_t> size)
{
    std::string text =
        "the file is larger than " + std::to_string(kMaxScatterFileBytes / (std::size_t{1024} * 1024)) + " MiB";
    if (size)
        text += " (" + std::to_string(*size) + " bytes)";
    return text + ", the most a scatter diagram may be";
}

class Reader {
  public:
    // `source` begins the message of a file that stops reading midway
    // ("cannot read site.csv: ").
    Reader(LineFeed& feed, std::string source)
        : feed_(feed)
        , source_(std::move(source))
    {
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

    LineFeed& feed_;
    std::string source_;
    std::size_t line_ = 0;
    // The decimal mark the file's numbers take, once one shows, and where
    // it first showed; with semicolons a decimal comma or a decimal point,
    // never both, since "12.586" beside "0,5" may be twelve thousand.
    char decimalMark_ = 0;
    std::size_t markLine_ = 0, markColumn_ = 0;
    char separator_ = ',';
    std::vector<std::string_view> cells_;
    // Backs the view that number() parses after replacing a decimal comma; the next such cell
    // overwrites it.
    std::string buffer_;
};

// The next line that is neither a comment nor blank; false at the end.
bool Reader::nextLine(std::string_view& line)
{
    for (;;) {
        const LineFeed::Result got = feed_.next(line);
        if (got == LineFeed::Result::End)
            return false;
        ++line_;
        if (got == LineFeed::Result::TooLong)
            failLine("longer than " + std::to_string(kMaxScatterLineBytes) + " bytes, the most a line may hold");
        if (got == LineFeed::Result::TooLarge)
            throw Fault{{0, 0, source_ + tooLarge(std::nullopt)}};
        if (got == LineFeed::Result::Failed)
            throw Fault{{0, 0, source_ + systemErrorText(feed_.failure)}};
        // A spreadsheet may begin its export with a UTF-8 byte order mark.
        if (line_ == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        const std::string_view content = trimmed(line);
        if (!content.empty() && content.front() != '#')
            return true;
    }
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
    if (separator_ == ';') {
        const bool comma = cell.find(',') != std::string_view::npos;
        const bool point = cell.find('.') != std::string_view::npos;
        // A decimal comma, or a decimal point, but not both.
        if (comma && point)
            fail(column, "expected " + std::string(what) + ", found " + quoted(cell));
        if (comma || point) {
            const char mark = comma ? ',' : '.';
            if (decimalMark_ == 0) {
                decimalMark_ = mark;
                markLine_ = line_;
                markColumn_ = column;
            } else if (mark != decimalMark_) {
                const auto name = [](char m) { return m == ',' ? "a decimal comma" : "a decimal point"; };
                fail(column, "the number " + quoted(cell) + " has " + name(mark) + ", but line " +
                                 std::to_string(markLine_) + ", column " + std::to_string(markColumn_) + " has " +
                                 name(decimalMark_) + ": a file's numbers take one decimal mark");
            }
        }
    }
    if (separator_ == ';' && cell.find(',') != std::string_view::npos) {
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
    TextFeed feed(text);
    return Reader(feed, {}).read();
}

namespace {

ScatterOutcome unreadable(const std::string& path, const std::string& why)
{
    ScatterOutcome outcome;
    outcome.error = ScatterError{0, 0, "cannot read " + printable(path) + ": " + why};
    return outcome;
}

// Why a file of this kind is not read; empty for a regular file. A named
// pipe with no writer would block the reading for ever, a device such as
// /dev/zero never ends: only a regular file is a scatter diagram.
std::string notAFile(const struct stat& seen)
{
    if (S_ISREG(seen.st_mode))
        return {};
    if (S_ISDIR(seen.st_mode))
        return "it is a folder, not a file";
    if (S_ISCHR(seen.st_mode) || S_ISBLK(seen.st_mode))
        return "Is a device, not a regular file";
    if (S_ISFIFO(seen.st_mode))
        return "Is a named pipe (FIFO), not a regular file";
    if (S_ISSOCK(seen.st_mode))
        return "Is a socket, not a regular file";
    return "Is not a regular file";
}

} // namespace

ScatterOutcome readScatterFile(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        return unreadable(path, "the name holds a NUL byte");
    // The kind is seen before the file is opened, since opening some
    // devices does something of its own (a tape rewinds), and again on
    // what was opened, in case the name changed in between.
    struct stat seen {};
    if (::stat(path.c_str(), &seen) != 0)
        return unreadable(path, systemErrorText(errno));
    if (std::string why = notAFile(seen); !why.empty())
        return unreadable(path, why);
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return unreadable(path, systemErrorText(errno));
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    if (::fstat(descriptor, &seen) != 0)
        return unreadable(path, systemErrorText(errno));
    if (std::string why = notAFile(seen); !why.empty())
        return unreadable(path, why);
    if (static_cast<std::uint64_t>(seen.st_size) > kMaxScatterFileBytes)
        return unreadable(path, tooLarge(static_cast<std::uint64_t>(seen.st_size)));
    FileFeed feed(descriptor);
    return Reader(feed, "cannot read " + printable(path) + ": ").read();
}

} // namespace dravelin
