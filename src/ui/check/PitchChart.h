#pragma once

#include "core/check/DesignCheck.h"
#include "core/check/PitchCurves.h"

#include <QChartView>

#include <optional>

class QLineSeries;
class QValueAxis;

namespace dravelin {

// The check's pitch on a chart of its own over 0-2 rad/s: each condition's
// pitch response spectrum on the left axis (deg^2 s) and its pitch RAO on
// the right (deg/m, dashed), with both pitch natural frequencies marked. A
// chart apart from the heave, because degrees per metre and metres per
// metre share no axis that reads; its title says it is pitch, so its curves
// carry the short names of the heave chart's.
//
// It sits on a tab of its own beside the heave chart and is mostly out of
// view while the damping or the sea changes; Qt Charts lays a chart out
// again for every new range and line whether it is in view or not. So a
// chart that has drawn a check and is hidden keeps the newest check's curves
// aside and draws them when it comes into view.
class PitchChart : public QChartView {
    Q_OBJECT

  public:
    explicit PitchChart(QWidget* parent = nullptr);

    void showPitch(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result);
    // No check to show: every curve and axis hidden.
    void clear();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // What a check draws: its curves and both pitch natural frequencies.
    struct Pitch {
        check::PitchCurves curves;
        double ballastNaturalFrequency = 0.0;
        double loadedNaturalFrequency = 0.0;
    };
    void draw(const Pitch& pitch);

    bool drawn_ = false;         // a check drawn since the chart was made or cleared
    std::optional<Pitch> newer_; // a check that came while the chart was hidden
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
