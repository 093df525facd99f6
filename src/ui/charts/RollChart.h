#pragma once

#include "core/check/DesignCheck.h"
#include "core/numeric/Separators.h"
#include "core/report/RollCurves.h"

#include <QChartView>

#include <optional>

class QLineSeries;
class QValueAxis;

namespace dravelin {

// The check's roll on a chart of its own over 0-2 rad/s, as the pitch has
// its own: each condition's roll response spectrum on the left axis
// (deg^2 s), its roll RAO on the right (deg/m, dashed), the sea's wave
// spectrum on a left axis of its own (m^2 s, dotted) and both roll natural
// frequencies marked. A condition without roll has no line. It is the check
// window's "Roll" page and the report's roll chart.
//
// Like the pitch chart it is mostly out of view while the check changes,
// and a hidden chart that has drawn a check keeps the newest check's curves
// aside until it comes into view.
class RollChart : public QChartView {
    Q_OBJECT

  public:
    // Its ticks are written with `separators`.
    explicit RollChart(const Separators& separators, QWidget* parent = nullptr);

    void showRoll(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result);
    // No check to show: every curve and axis hidden.
    void clear();

    // What was drawn last (for a copy of the chart's data and for tests).
    const RollCurves& curves() const { return curves_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Roll {
        RollCurves curves;
        std::optional<double> ballastNaturalFrequency;
        std::optional<double> loadedNaturalFrequency;
    };
    void draw(const Roll& roll);

    bool drawn_ = false;
    std::optional<Roll> newer_;
    RollCurves curves_;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisSea_ = nullptr;
    QValueAxis* axisResponse_ = nullptr;
    QValueAxis* axisRao_ = nullptr;
    QLineSeries* sea_ = nullptr;
    QLineSeries* ballastResponse_ = nullptr;
    QLineSeries* loadedResponse_ = nullptr;
    QLineSeries* ballastRao_ = nullptr;
    QLineSeries* loadedRao_ = nullptr;
    QLineSeries* ballastMark_ = nullptr;
    QLineSeries* loadedMark_ = nullptr;
};

} // namespace dravelin
