#pragma once

#include "core/check/DesignCheck.h"

#include <QChartView>

class QLineSeries;
class QValueAxis;

namespace dravelin {

// The check's pitch on a chart of its own over 0-2 rad/s: each condition's
// pitch response spectrum on the left axis (deg^2 s) and its pitch RAO on
// the right (deg/m, dashed), with both pitch natural frequencies marked. A
// chart apart from the heave, because degrees per metre and metres per
// metre share no axis that reads; its title says it is pitch, so its curves
// carry the short names of the heave chart's.
class PitchChart : public QChartView {
    Q_OBJECT

  public:
    explicit PitchChart(QWidget* parent = nullptr);

    void showPitch(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result);
    // No check to show: every curve and axis hidden.
    void clear();

  private:
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisResponse_ = nullptr;
    QValueAxis* axisRao_ = nullptr;
    QLineSeries* ballastResponse_ = nullptr;
    QLineSeries* loadedResponse_ = nullptr;
    QLineSeries* ballastRao_ = nullptr;
    QLineSeries* loadedRao_ = nullptr;
    QLineSeries* ballastMark_ = nullptr;
    QLineSeries* loadedMark_ = nullptr;
};

} // namespace dravelin
