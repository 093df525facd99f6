#pragma once

#include "core/check/DesignCheck.h"
#include "core/numeric/NumberText.h"

#include <QGroupBox>

#include <optional>

class QChartView;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;

namespace dravelin {

class GzChart;

// The "Stability and strength" part of the check window: the KG the check
// works with (the engineer's, or empty for each condition's own estimate,
// said as such); the intact stability: the tank inputs in force, each
// condition's KG, free-surface correction and fluid GM, both fluid GZ
// curves on one chart and the criteria of the intact stability code as a
// table, each value marked met or not met in words and a tint; then the
// hull girder against the rule's wave bending moment, and the notes of
// stability, roll, pitch and strength. GM, the roll period and the pitch
// figures are rows of the check's table. The whole scrolls inside the
// group when the page is smaller than it.
//
// A KG that does not read (not a number, not above 0) is told beside its
// box and nothing is chosen, so the window keeps what it showed.
class StabilityPanel : public QGroupBox {
    Q_OBJECT

  public:
    explicit StabilityPanel(NumberText numbers, QWidget* parent = nullptr);

    void showResult(const check::DesignCheckResult& result);
    void clear();
    // Tells a problem of the KG beside its box (empty: none).
    void showKgProblem(const QString& problem);

    QLineEdit* kgBox = nullptr;
    QLabel* kgLabel = nullptr;
    QLabel* kgProblemLabel = nullptr;
    QTableWidget* strengthTable = nullptr;
    QLabel* strengthLabel = nullptr;
    QLabel* notesLabel = nullptr;

    QScrollArea* scrollArea = nullptr;
    QLabel* tanksLabel = nullptr;
    QTableWidget* intactTable = nullptr;
    QChartView* gzChartView = nullptr;
    GzChart* gzChart = nullptr;
    QTableWidget* criteriaTable = nullptr;
    QLabel* intactNotesLabel = nullptr;

  signals:
    // A KG that reads, or empty for the estimate.
    void kgChosen(std::optional<double> kg);

  private:
    void readKg();
    void showIntactStability(const check::DesignCheckResult& result);

    NumberText numbers_;
};

} // namespace dravelin
