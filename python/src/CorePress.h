#pragma once

// The module's one door into the core. Everything the Python module asks of
// a design (the press, the numeric test, the check, the rows of a study)
// goes through these few functions, each of which hands the work to the
// core's own press, check and study, so the module computes and words
// nothing of its own.

#include "core/check/CheckQuantities.h"
#include "core/check/DesignCheck.h"
#include "core/check/DesignCheckInputs.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/press/DesignPress.h"
#include "core/sea/ScatterDiagram.h"
#include "core/study/StudyShard.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::python {

// One press of an arrangement's button (pressDesign), on inputs that have
// passed the numeric test, with the inputs and separators it was made of so
// that the check can be made of it later. The curves hold their values only;
// the module hands them on as numbers, not texts.
struct Press {
    PressOutcome outcome;
    DesignInputs inputs;
    NumberText numbers;
};

[[nodiscard]] Press press(Arrangement arrangement, DesignInputs inputs, const NumberText& numbers);

// The input that fails the main window's numeric test first (0 capacity,
// 1 payload, 2 wave height), or -1 when all three are numbers.
int firstNonNumericInput(const DesignInputs& inputs, const NumberText& numbers);

// The design check of a complete press at `dampingRatio`, in the sea, at the
// site and with the KG of `choices`; nothing for a press that stopped.
[[nodiscard]] std::optional<check::DesignCheckOutcome> checkPress(const Press& press, double dampingRatio,
                                                                  const check::CheckChoices& choices);

// A scatter diagram read from a file's text, or from the file at a path;
// the reader's error (its line, column and sentence) when it is none.
struct ScatterReading {
    std::shared_ptr<const ScatterDiagram> diagram;
    std::optional<ScatterError> error;
};
[[nodiscard]] ScatterReading readScatterText(const std::string& text);
[[nodiscard]] ScatterReading readScatterPath(const std::string& path);

// One input of a study: one text, a FROM:TO:STEP range text, or a list of
// texts taken in their order.
struct StudyInput {
    enum class Kind { Single, Range, Values } kind = Kind::Single;
    std::string text;                // Single and Range
    std::vector<std::string> values; // Values
};

// A study of every combination of three inputs (capacity outermost, then
// payload, then wave height), each design one press, with the check when a
// damping ratio is given. Its rows are those of the core's study, as
// dravelin-calc writes them in its CSV, split into their cells.
class StudyPress {
  public:
    // Throws std::invalid_argument with the message dravelin-calc would give
    // for a range that does not read or a study that is too large, and
    // NotANumber for a FROM, TO or single text that fails the numeric test.
    StudyPress(Arrangement arrangement, std::array<StudyInput, 3> inputs, NumberText numbers,
               std::optional<double> checkDampingRatio, check::CheckChoices checkChoices);
    ~StudyPress();
    StudyPress(const StudyPress&) = delete;
    StudyPress& operator=(const StudyPress&) = delete;

    struct NotANumber {
        int input; // 0 capacity, 1 payload, 2 wave height
    };

    std::uint64_t designs() const noexcept;
    // Part `number` of `parts` of the study's designs, as dravelin-calc's
    // --shard K/N divides them; 1 <= number <= parts <= the largest study.
    DesignRange shard(std::uint64_t number, std::uint64_t parts) const noexcept;
    // The CSV columns, in the CSV's order.
    const std::vector<std::string>& columns() const noexcept { return columns_; }
    // What a column holds: a number (an input, a field, a figure of the
    // check), the check's yes/no, or a text (an error's kind and place).
    enum class ColumnKind { Number, YesNo, Text };
    const std::vector<ColumnKind>& columnKinds() const noexcept { return kinds_; }
    // Whether a column is a figure (or a yes/no) of the design check.
    bool isCheckFigure(std::size_t column) const noexcept { return figures_[column].has_value(); }
    const NumberText& numbers() const noexcept;

    // The cells of design `design`'s CSV row, as the CSV has them unquoted,
    // into `cells` (one per column, reusing its storage). Thread-safe.
    void cells(std::uint64_t design, std::vector<std::string>& cells, std::string& scratch) const;
    // The same cells appended to `text` one after the other, the end of each
    // in `text` pushed onto `ends`: a block of rows in one buffer, without a
    // string per cell. Thread-safe.
    // `figures` (one per column) gets each check column's figure as the
    // check computed it, to the last bit of its double, which the cell shows
    // rounded to the check window's decimals: 1 or 0 for a yes/no, NaN where
    // the design or its check stopped or the check has no such figure, and
    // NaN in every column that is not the check's.
    void appendCells(std::uint64_t design, std::string& text, std::vector<std::uint32_t>& ends, std::string& scratch,
                     std::vector<double>& figures) const;

  private:
    // Design `design`'s CSV line, with its line feed, into `line`, and its
    // check's figures into `figures` (see appendCells; none when null).
    void row(std::uint64_t design, std::string& line, std::vector<double>* figures) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> columns_;
    std::vector<ColumnKind> kinds_;
    // The check's figure of each column; none for an input, a field or an
    // error column.
    std::vector<std::optional<check::CheckFigure>> figures_;
};

} // namespace dravelin::python
