#pragma once

#include "core/study/StudyEvaluation.h"

#include <QAbstractTableModel>

#include <memory>
#include <vector>

namespace dravelin {

// Every row of a study, one per design and arrangement, for a QTableView:
// the arrangement, the three inputs, each plotted quantity as shown, and
// what stopped the row. Sorting by any column keeps rows without a value
// last, whichever the order, so a sorted table opens with results.
class StudyTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit StudyTableModel(QObject* parent = nullptr);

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

  private:
    struct Entry {
        const ArrangementStudy* arrangement;
        const StudyPoint* point;
        std::size_t order; // arrangement by arrangement, in design order
    };
    // The number a cell sorts by, or nothing for an empty cell.
    std::optional<double> sortValue(const Entry& entry, int column) const;
    QString text(const Entry& entry, int column) const;

    std::shared_ptr<const StudyResult> result_;
    std::vector<Entry> entries_; // in the shown order
};

} // namespace dravelin
