#pragma once

#include "core/check/CheckCurves.h"
#include "core/check/DesignCheck.h"
#include "core/check/DesignCheckInputs.h"
#include "core/numeric/Separators.h"

#include <QChart>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QString>

#include <vector>

class QLineSeries;
class QValueAxis;

namespace dravelin {

// The points of the line through (x[i], y[i]) that a chart needs to draw
// it: the first, the last, the highest and every point that lies
// `tolerance` or more (in y's units) off the straight line the others would
// draw in its place. Where a curve is flat or straight most points go; the
// drawn line moves by less than `tolerance` anywhere.
QList<QPointF> drawnLine(const std::vector<double>& x, const std::vector<double>& y, double tolerance);

// The chart of a design check, on Qt Charts: over the sea's band (at least
// 0-2 rad/s) the wave spectrum, both heave response spectra and both RAOs,
// each kind on a value axis of its own, with the peak frequency and both
// natural frequencies marked. A condition's lines share its colour and a
// line's style says what it is (response solid, RAO dashed, mark dotted).
// Ticks are in the regional format of `separators`. The check window shows
// it, and the report paints it; Qt's legend is hidden, since it shows
// colours only, and each shows its own from lineSample().
class CheckChart : public QChart {
    Q_OBJECT

  public:
    explicit CheckChart(const Separators& separators);

    // The curves of `result`, worked out from `inputs`.
    void showCheck(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result);
    // No curves and no axes: a check that stopped has nothing to draw.
    void showNothing();
    // The curves shown, every point of them: the lines drawn leave out the
    // points that would not move them by half a pixel (drawnLine()), so a
    // readout or a copy of the data reads these. Empty after showNothing().
    const check::CheckCurves& curves() const { return curves_; }

    // A short piece of `series`' line, `height` high and twice as long,
    // crisp and two pixels thick so that a dot of a dotted line reads as a
    // dot at a legend's size.
    static QPixmap lineSample(const QLineSeries* series, int height);
    // What a line's style says, for a screen reader: "dashed line".
    static QString styleName(Qt::PenStyle style);

  private:
    check::CheckCurves curves_;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisSea_ = nullptr;
    QValueAxis* axisSpectrum_ = nullptr;
    QValueAxis* axisRao_ = nullptr;
    QLineSeries* waveSpectrum_ = nullptr;
    QLineSeries* ballastResponse_ = nullptr;
    QLineSeries* loadedResponse_ = nullptr;
    QLineSeries* ballastRao_ = nullptr;
    QLineSeries* loadedRao_ = nullptr;
    QLineSeries* peakMark_ = nullptr;
    QLineSeries* ballastMark_ = nullptr;
    QLineSeries* loadedMark_ = nullptr;
};

} // namespace dravelin
