#pragma once

#include "core/numeric/NumberText.h"
#include "core/study/StudyEvaluation.h"
#include "core/study/StudyGrid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dravelin {

// Every row of a study, one per design and arrangement, as the study window
// tables it: the arrangement, the three inputs, each plotted quantity as
// shown, and what stopped the row. Sorting by any column keeps rows without
// a value last, whichever the order, so a sorted table opens with results.
//
// The table holds the study's numbers and one index a row, never a text: a
// cell's text is made when it is asked for, so a study of a million rows
// costs a few megabytes here. A window lays it out (QAbstractTableModel);
// the texts, the order and the CSV are made here, without Qt.
class StudyTable {
  public:
    // A row of the study: arrangement by arrangement, in design order; side
    // by side, a design.
    using Entry = std::uint32_t;

    explicit StudyTable(NumberText numbers);

    // The study shown; none for an empty table.
    void setResult(std::shared_ptr<const StudyResult> result);
    const std::shared_ptr<const StudyResult>& result() const noexcept { return result_; }
    // The arrangements side by side: one row per value of the varied input
    // (of a carpet, per pair of values, the curves' input beside it), then
    // a group of columns per arrangement (its quantities and its error,
    // headed "40: Steel weight (tonnes)"), instead of a row per arrangement
    // and value.
    void setSideBySide(bool sideBySide);
    bool sideBySide() const noexcept { return sideBySide_; }

    int rows() const noexcept { return static_cast<int>(entries_.size()); }
    int columns() const;
    // The column of "Error" (side by side, the first arrangement's).
    int errorColumn() const;
    // Whether `column` holds a row's error (of any arrangement, side by side).
    bool isErrorColumn(int column) const;
    // Side by side, whether `column` is an input shared by the arrangements.
    bool isSharedInputColumn(int column) const;

    // The heading of a column: "Capacity (1000 bbls)", "40: Error".
    std::string heading(int column) const;
    // The text of a cell, row in the shown (sorted) order.
    std::string cellText(int row, int column) const;
    // The check's limits the cell's row breaks (kLoadedDraftBeyondMax ...):
    // its arrangement's; of a shared input column, those of any arrangement.
    std::uint8_t limitsOf(int row, int column) const;
    // What row `row` (shown order) breaks, in words, or empty.
    std::string limitsText(int row) const;
    // What `broken` says, in words, or empty.
    static std::string limitsText(std::uint8_t broken);

    // Sorts the rows by `column`, equal values in design order, empty cells
    // last.
    void sort(int column, bool ascending);
    // The row that shown row `row` is, for following a row through a sort.
    Entry entry(int row) const { return entries_[static_cast<std::size_t>(row)]; }

    // The whole table as CSV, as shown (headings first, in the shown order),
    // under the delimiter dravelin-calc uses with the same separators; empty
    // without a study.
    std::string csv() const;

  private:
    // A shown cell as a cell of the stacked table: which arrangement and
    // design, and the column there (arrangement, three inputs, quantities,
    // error).
    struct Cell {
        std::size_t arrangement;
        std::uint64_t design;
        int column;
    };
    Cell cellOf(Entry entry, int column) const;
    int quantities() const;
    // Side by side, the input columns before the arrangements' groups.
    int leadingColumns() const;
    // The number a cell sorts by, or nothing for an empty cell.
    std::optional<double> sortValue(const Cell& cell) const;
    std::string text(const Cell& cell) const;
    void lay();

    NumberText numbers_;
    std::shared_ptr<const StudyResult> result_;
    std::optional<StudyGrid> grid_;
    std::vector<Entry> entries_; // in the shown order
    bool sideBySide_ = false;
};

} // namespace dravelin
