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

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The column of "Error".
    int errorColumn() const;
    // The text of a cell, row in the shown (sorted) order.
    QString cellText(int row, int column) const;

    // What row `row` (shown order) breaks, in words, or empty.
    QString limitsText(int row) const;

  private:
    // A row of the study: arrangement by arrangement, in design order.
    using Entry = std::uint32_t;
    const ArrangementStudy& arrangementOf(Entry entry) const;
    std::uint64_t designOf(Entry entry) const;
    // The number a cell sorts by, or nothing for an empty cell.
    std::optional<double> sortValue(Entry entry, int column) const;
    QString text(Entry entry, int column) const;

    NumberText numbers_;
    std::shared_ptr<const StudyResult> result_;
    std::optional<StudyGrid> grid_;
    std::vector<Entry> entries_; // in the shown order
};

} // namespace dravelin
