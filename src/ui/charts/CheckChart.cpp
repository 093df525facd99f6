#include "ui/charts/CheckChart.h"

#include "core/check/CheckCurves.h"
#include "ui/charts/AxisTicks.h"
#include "ui/charts/ChartCurve.h"
#include "ui/common/RegionalNumbers.h"

#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dravelin {

namespace {

// The colours of the chart: the sea in a dark grey, each condition in a
// colour of its own that its RAO, its response and its natural frequency
// share, so that a line's colour says which hull it is and its style what
// it is (a response solid, an RAO dashed, a frequency mark dotted).
const QColor kSeaColour(70, 70, 70);
const QColor kBallastColour(31, 119, 180);
const QColor kLoadedColour(214, 95, 0);

// The largest a removed point may lie off the line that is drawn instead,
// as a fraction of its axis' range: half a pixel on a plot 2,000 px high,
// so that no screen and no page of the report shows the difference.
constexpr double kDrawnTolerance = 1.0 / 4000.0;

// The least top of an axis from zero, for a curve that is empty or flat.
constexpr double kLeastTop = 1e-6;

} // namespace

QList<QPointF> drawnLine(const std::vector<double>& x, const std::vector<double>& y, double tolerance)
{
    const std::size_t n = std::min(x.size(), y.size());
    std::vector<char> keep(n, 0);
    if (n == 0)
        return {};
    // Douglas-Peucker on the vertical distance: a stretch between two kept
    // points keeps its point farthest above or below the straight line
    // between them when that point lies `tolerance` or more off it, and is
    // split there. The polyline through the kept points then differs from
    // the full one by less than `tolerance` everywhere (the difference of
    // two polylines is largest at a vertex), vertically and so in any
    // direction. The highest point is kept whatever, so a peak reads its
    // true height.
    keep[0] = 1;
    keep[n - 1] = 1;
    keep[static_cast<std::size_t>(std::max_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n)) -
                                  y.begin())] = 1;
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    for (std::size_t from = 0, i = 1; i < n; ++i) {
        if (keep[i]) {
            stretches.emplace_back(from, i);
            from = i;
        }
    }
    while (!stretches.empty()) {
        const auto [from, to] = stretches.back();
        stretches.pop_back();
        if (to - from < 2)
            continue;
        const double slope = (y[to] - y[from]) / (x[to] - x[from]);
        double farthest = -1.0;
        std::size_t at = from;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double off = std::abs(y[i] - (y[from] + slope * (x[i] - x[from])));
            if (off > farthest) {
                farthest = off;
                at = i;
            }
        }
        // Not finite (a slope over a zero step) keeps the point too.
        if (!(farthest < tolerance)) {
            keep[at] = 1;
            stretches.emplace_back(from, at);
            stretches.emplace_back(at, to);
        }
    }
    QList<QPointF> line;
    for (std::size_t i = 0; i < n; ++i) {
        if (keep[i])
            line.append(QPointF(x[i], y[i]));
    }
    return line;
}

// A short piece of `series`' line, crisp and two pixels thick so that a dot
// of a dotted line reads as a dot, for the legend beside the chart.
QPixmap CheckChart::lineSample(const QLineSeries* series, int height)
{
    QPixmap sample(height * 2, height);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    QPen pen = series->pen();
    pen.setCapStyle(Qt::FlatCap);
    pen.setWidthF(2.0);
    painter.setPen(pen);
    painter.drawLine(QPointF(0.0, height / 2.0), QPointF(sample.width(), height / 2.0));
    return sample;
}

// What a line's style says, for a screen reader.
QString CheckChart::styleName(Qt::PenStyle style)
{
    switch (style) {
    case Qt::DashLine:
        return QStringLiteral("dashed line");
    case Qt::DotLine:
        return QStringLiteral("dotted line");
    default:
        return QStringLiteral("solid line");
    }
}

CheckChart::CheckChart(const Separators& separators)
{
    setTitle(QStringLiteral("Heave in the sea: spectra and response"));
    // The legend is the window's own: Qt's draws each line as a square of
    // its colour only, and cuts the names short where they do not fit
    // beside the plot. lineSample() draws a line for one.
    legend()->hide();
    // Tick labels in the regional format, groups included, as the table.
    setLocalizeNumbers(true);
    setLocale(localeWriting(separators));
    QChart* chart = this;
    axisX_ = new QValueAxis;
    axisX_->setTitleText(QStringLiteral("Wave frequency \u03c9 (rad/s)"));
    axisX_->setRange(0.0, 2.0);
    axisX_->setTickCount(11);
    fixTickDecimals(axisX_);
    // The sea on an axis of its own: beside a response of lightly damped
    // hull it would otherwise lie flat along the bottom.
    axisSea_ = new QValueAxis;
    axisSea_->setTitleText(QStringLiteral("Wave spectrum (m\u00b2\u00b7s)"));
    axisSea_->setLinePenColor(kSeaColour);
    axisSpectrum_ = new QValueAxis;
    axisSpectrum_->setTitleText(QStringLiteral("Heave response (m\u00b2\u00b7s)"));
    axisRao_ = new QValueAxis;
    axisRao_->setTitleText(QStringLiteral("RAO (m/m)"));
    for (QValueAxis* axis : {axisSea_, axisSpectrum_, axisRao_})
        fixTickDecimals(axis);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisSea_, Qt::AlignLeft);
    chart->addAxis(axisSpectrum_, Qt::AlignRight);
    chart->addAxis(axisRao_, Qt::AlignRight);

    // Made once: a new damping ratio only replaces the points, so the chart
    // keeps its layout and repaints within a frame.
    waveSpectrum_ = addChartCurve(chart, QStringLiteral("Wave spectrum"), axisX_, axisSea_, kSeaColour);
    ballastResponse_ = addChartCurve(chart, QStringLiteral("Response, ballast"), axisX_, axisSpectrum_, kBallastColour);
    loadedResponse_ = addChartCurve(chart, QStringLiteral("Response, loaded"), axisX_, axisSpectrum_, kLoadedColour);
    ballastRao_ = addChartCurve(chart, QStringLiteral("RAO, ballast"), axisX_, axisRao_, kBallastColour, Qt::DashLine);
    loadedRao_ = addChartCurve(chart, QStringLiteral("RAO, loaded"), axisX_, axisRao_, kLoadedColour, Qt::DashLine);
    peakMark_ = addChartCurve(chart, QStringLiteral("\u03c9p"), axisX_, axisSea_, kSeaColour, Qt::DotLine);
    ballastMark_ =
        addChartCurve(chart, QStringLiteral("\u03c9n, ballast"), axisX_, axisSea_, kBallastColour, Qt::DotLine);
    loadedMark_ = addChartCurve(chart, QStringLiteral("\u03c9n, loaded"), axisX_, axisSea_, kLoadedColour, Qt::DotLine);
}

void CheckChart::showCheck(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result)
{
    // Every axis range and every series' points are set once a change: an
    // axis' new range re-lays every series on it, and a series' new points
    // re-lay that series, each a pass over the points and a new outline of
    // the line. So the lines are emptied first (an empty line re-lays for
    // nothing), the axes get their final ranges, worked out beforehand, and
    // only then does each line get its points, in one replace() each.
    //
    // The frequency axis reaches over the whole sea, in steps of 0.2 rad/s
    // up to 2 rad/s and of 0.5 rad/s beyond; the curves keep 200 points per
    // rad/s however far it reaches.
    const double band = check::seaBandTop(inputs);
    curves_ = check::checkCurves(inputs, result, band, static_cast<int>(std::lround(band * 200.0)));

    const auto top = [](const std::vector<double>& values) {
        return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    };
    const AxisRange sea = niceRangeFromZero(axisSea_, top(curves_.waveSpectrum), kLeastTop);
    const AxisRange spectrum = niceRangeFromZero(
        axisSpectrum_, std::max(top(curves_.ballastResponse), top(curves_.loadedResponse)), kLeastTop);
    const AxisRange rao =
        niceRangeFromZero(axisRao_, std::max(top(curves_.ballastRao), top(curves_.loadedRao)), kLeastTop);

    for (QAbstractSeries* each : this->series()) {
        if (auto* line = qobject_cast<QXYSeries*>(each))
            line->clear();
    }
    // An axis whose range stays (the frequencies, the sea, for a new damping
    // ratio) is left alone, its labels too.
    const auto apply = [](QValueAxis* axis, const AxisRange& range) {
        if (applyRange(axis, range))
            fixTickDecimals(axis);
    };
    apply(axisX_, {0.0, band, band > 2.0 ? static_cast<int>(std::lround(band / 0.5)) + 1 : 11});
    apply(axisSea_, sea);
    apply(axisSpectrum_, spectrum);
    apply(axisRao_, rao);

    const auto draw = [this](QLineSeries* series, const std::vector<double>& values, const AxisRange& range) {
        series->replace(drawnLine(curves_.frequency, values, (range.max - range.min) * kDrawnTolerance));
    };
    draw(waveSpectrum_, curves_.waveSpectrum, sea);
    draw(ballastResponse_, curves_.ballastResponse, spectrum);
    draw(loadedResponse_, curves_.loadedResponse, spectrum);
    draw(ballastRao_, curves_.ballastRao, rao);
    draw(loadedRao_, curves_.loadedRao, rao);

    // The frequencies that decide resonance, as vertical marks over the
    // spectra: where the sea peaks, and where each condition heaves most.
    const double markTop = sea.max;
    const auto mark = [markTop, band](QLineSeries* series, double frequency) {
        if (frequency > 0.0 && frequency < band)
            series->replace({QPointF(frequency, 0.0), QPointF(frequency, markTop)});
    };
    mark(peakMark_, result.sea.peakFrequency);
    mark(ballastMark_, result.ballast.heave.naturalFrequency);
    mark(loadedMark_, result.loaded.heave.naturalFrequency);
    // Shown again after a check that stopped; a no-op otherwise.
    for (QAbstractSeries* series : this->series())
        series->setVisible(true);
    for (QAbstractAxis* axis : this->axes())
        axis->setVisible(true);
}

void CheckChart::showNothing()
{
    curves_ = {};
    for (QAbstractSeries* each : series())
        each->setVisible(false);
    for (QAbstractAxis* axis : axes())
        axis->setVisible(false);
}

} // namespace dravelin
