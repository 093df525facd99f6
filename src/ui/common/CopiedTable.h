#pragma once

#include "core/hull/PlainCaption.h"

#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// A table as a window copies it to the clipboard, ready to paste into a
// spreadsheet: one line per row, each ending in '\n', its cells separated by
// tabs. A row opens with its caption; the cells after it are the values as
// the window shows them.
//
// Captions lose their layout: the runs of blanks that line units up under a
// window's font mean nothing in a spreadsheet cell, so each caption is made
// plain (the core's plainCaption): trimmed, each run of blanks one space. Cells are written exactly as
// given; a cell holding a tab or a line break would split across cells or
// rows, which the values of a window never do.
//
// Plain UTF-8 text, no Qt: a window converts once at the clipboard.
//
//   CopiedTable table;
//   table.addRow("Beam        (m)", {"40.36"});
//   table.addRow("Ballast (cu.m)", {"38,000.00", "48,000.00"});
//   table.text() == "Beam (m)\t40.36\nBallast (cu.m)\t38,000.00\t48,000.00\n"
class CopiedTable {
  public:
    // Appends one row: the caption made plain, then each cell after a tab.
    // A row without cells is the caption alone.
    void addRow(std::string_view caption, const std::vector<std::string>& cells);

    // Every row so far, in the order added; empty for a table without rows.
    const std::string& text() const noexcept { return text_; }

  private:
    std::string text_;
};

} // namespace dravelin
