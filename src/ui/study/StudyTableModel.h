#pragma once

#include "core/numeric/NumberText.h"
#include "core/study/StudyEvaluation.h"
#include "core/study/StudyGrid.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

namespace dravelin {

// Every row of a study, one per design and arrangement, for a QTableView:
// the arrangement, the three inputs, each plotted quantity as shown, and
// what stopped the row. Sorting by any column keeps rows without a value
// last, whichever the order, so a sorted table opens with results.
//
// The model holds the study's numbers and one index a row, never a text: a
// cell's text is made when the view asks for it, so a study of a million
// rows costs a few megabytes here. A row that breaks one of the check's
// limits has a tinted background and says which in its tooltip.
class StudyTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit StudyTableModel(NumberText numbers, QObject* parent = nullptr);

    void setResult(std::shared_ptr<const StudyResult> result);
    // The arrangements side by side: one row per value of the varied input
    // (of a carpet, per pair of values, the curves' input beside it), then
    // a group of columns per arrangement (its quantities and its
    // error, headed "40: Steel weight (tonnes)"), instead of a row per
    // arrangement and value.
    void setSideBySide(bool sideBySide);
    bool sideBySide() const { return sideBySide_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The column of "Error" (side by side, the first arrangement's).
    int errorColumn() const;
    // The text of a cell, row in the shown (sorted) order.
    QString cellText(int row, int column) const;

    // What row `row` (shown order) breaks, in words, or empty.
    QString limitsText(int row) const;

  private:
    // A row of the study: arrangement by arrangement, in design order; side
    // by side, a design.
    using Entry = std::uint32_t;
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
    QString text(const Cell& cell) const;
    QString limitsText(std::uint8_t broken) const;
    void lay();

    NumberText numbers_;
    std::shared_ptr<const StudyResult> result_;
    std::optional<StudyGrid> grid_;
    std::vector<Entry> entries_; // in the shown order
    bool sideBySide_ = false;
};

} // namespace dravelin
