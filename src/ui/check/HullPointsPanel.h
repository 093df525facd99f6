#pragma once

#include "core/check/DesignCheck.h"
#include "core/numeric/NumberText.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace dravelin {

// The "Points" page of the check window: the engineer's points on the hull
// (the turret, the riser hang-off), each a name and x, y, z in the hull's
// axes (m: x forward from midships, y to port, z up from the keel), in an
// editable table of up to kMaxHullPoints rows with buttons to add and
// remove one; beside it the bow's row, which the check always works out and
// which cannot be edited; below both, each point's motions in the check's
// sea, in both conditions.
//
// A cell that does not read (a coordinate that is no number under the
// regional separators, a name left empty, given twice or "bow") is marked
// and named on the page, and nothing is chosen: the check keeps what it
// showed. Points that all read are chosen at once.
class HullPointsPanel : public QWidget {
    Q_OBJECT

  public:
    explicit HullPointsPanel(NumberText numbers, QWidget* parent = nullptr);

    // The engineer's points into the table, without choosing them.
    void setPoints(const std::vector<check::HullPoint>& points);
    // The bow's row of the hull of `inputs`, and the points' motions of
    // `result`.
    void showResult(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result);
    void clear();
    // A problem with the points (the check stopped at them), told on the
    // page; empty: none.
    void showProblem(const QString& problem);

    QTableWidget* pointsTable = nullptr;  // the engineer's points
    QTableWidget* bowTable = nullptr;     // the bow's one row, read-only
    QTableWidget* resultsTable = nullptr; // every point's motions
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QLabel* problemLabel = nullptr;

  signals:
    // Every row reads: the points in the table's order.
    void pointsChosen(const std::vector<check::HullPoint>& points);

  private:
    void addPoint();
    void removePoint();
    void readPoints();
    void setRow(int row, const check::HullPoint& point);
    void updateButtons();

    NumberText numbers_;
    double mouldedDepth_ = 0.0;
};

} // namespace dravelin
