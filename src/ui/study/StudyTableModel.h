#pragma once

#include "core/numeric/NumberText.h"
#include "core/study/StudyEvaluation.h"
#include "core/study/StudyTable.h"

#include <QAbstractTableModel>

#include <memory>

namespace dravelin {

// The study's table (StudyTable) for a QTableView: the texts, the order and
// the limits are the table's; the model only hands them to the view, tints
// a row that breaks one of the check's limits and says which in its
// tooltip, and keeps the selection on its rows through a sort.
class StudyTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit StudyTableModel(NumberText numbers, QObject* parent = nullptr);

    void setResult(std::shared_ptr<const StudyResult> result);
    // The arrangements side by side (StudyTable::setSideBySide).
    void setSideBySide(bool sideBySide);
    bool sideBySide() const { return table_.sideBySide(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The column of "Error" (side by side, the first arrangement's).
    int errorColumn() const { return table_.errorColumn(); }
    // The text of a cell, row in the shown (sorted) order.
    QString cellText(int row, int column) const;

    // What row `row` (shown order) breaks, in words, or empty.
    QString limitsText(int row) const;

    // The table itself, for its CSV and its copy.
    const StudyTable& table() const noexcept { return table_; }

  private:
    StudyTable table_;
};

} // namespace dravelin
