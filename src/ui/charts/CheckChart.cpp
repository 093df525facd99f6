#include "ui/charts/CheckChart.h"

#include "core/check/CheckCurves.h"
#include "ui/charts/AxisTicks.h"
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

QLineSeries* addCurve(QChart* chart, const QString& name, QValueAxis* axisX, QValueAxis* axisY, const QColor& colour,
                      Qt::PenStyle style = Qt::SolidLine)
{
    auto* series = new QLineSeries;
    series->setName(name);
    chart->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    QPen pen = series->pen();
    pen.setColor(colour);
    pen.setStyle(style);
    pen.setWidthF(style == Qt::SolidLine ? 2.0 : 1.5);
    series->setPen(pen);
    return series;
}

} // namespace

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
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisSea_, Qt::AlignLeft);
    chart->addAxis(axisSpectrum_, Qt::AlignRight);
    chart->addAxis(axisRao_, Qt::AlignRight);

    // Made once: a new damping ratio only replaces the points, so the chart
    // keeps its layout and repaints within a frame.
    waveSpectrum_ = addCurve(chart, QStringLiteral("Wave spectrum"), axisX_, axisSea_, kSeaColour);
    ballastResponse_ = addCurve(chart, QStringLiteral("Response, ballast"), axisX_, axisSpectrum_, kBallastColour);
    loadedResponse_ = addCurve(chart, QStringLiteral("Response, loaded"), axisX_, axisSpectrum_, kLoadedColour);
    ballastRao_ = addCurve(chart, QStringLiteral("RAO, ballast"), axisX_, axisRao_, kBallastColour, Qt::DashLine);
    loadedRao_ = addCurve(chart, QStringLiteral("RAO, loaded"), axisX_, axisRao_, kLoadedColour, Qt::DashLine);
    peakMark_ = addCurve(chart, QStringLiteral("\u03c9p"), axisX_, axisSea_, kSeaColour, Qt::DotLine);
    ballastMark_ = addCurve(chart, QStringLiteral("\u03c9n, ballast"), axisX_, axisSea_, kBallastColour, Qt::DotLine);
    loadedMark_ = addCurve(chart, QStringLiteral("\u03c9n, loaded"), axisX_, axisSea_, kLoadedColour, Qt::DotLine);
}

void CheckChart::showCheck(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result)
{
    // The frequency axis reaches over the whole sea, in steps of 0.2 rad/s
    // up to 2 rad/s and of 0.5 rad/s beyond; the curves keep 200 points per
    // rad/s however far it reaches.
    const double band = check::seaBandTop(inputs);
    axisX_->setRange(0.0, band);
    axisX_->setTickCount(band > 2.0 ? static_cast<int>(std::lround(band / 0.5)) + 1 : 11);
    fixTickDecimals(axisX_);
    const check::CheckCurves curves =
        check::checkCurves(inputs, result, band, static_cast<int>(std::lround(band * 200.0)));
    const auto points = [&](const std::vector<double>& y) {
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(y.size()));
        for (std::size_t i = 0; i < y.size(); ++i)
            list.append(QPointF(curves.frequency[i], y[i]));
        return list;
    };
    waveSpectrum_->replace(points(curves.waveSpectrum));
    ballastResponse_->replace(points(curves.ballastResponse));
    loadedResponse_->replace(points(curves.loadedResponse));
    ballastRao_->replace(points(curves.ballastRao));
    loadedRao_->replace(points(curves.loadedRao));

    const auto top = [](const std::vector<double>& values) {
        return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    };
    const auto fit = [](QValueAxis* axis, double highest) {
        axis->setRange(0.0, std::max(highest, 1e-6) * 1.05);
        axis->applyNiceNumbers();
        fixTickDecimals(axis);
    };
    fit(axisSea_, top(curves.waveSpectrum));
    fit(axisSpectrum_, std::max(top(curves.ballastResponse), top(curves.loadedResponse)));
    fit(axisRao_, std::max(top(curves.ballastRao), top(curves.loadedRao)));

    // The frequencies that decide resonance, as vertical marks over the
    // spectra: where the sea peaks, and where each condition heaves most.
    const double markTop = axisSea_->max();
    const auto mark = [markTop, band](QLineSeries* series, double frequency) {
        if (frequency > 0.0 && frequency < band)
            series->replace({QPointF(frequency, 0.0), QPointF(frequency, markTop)});
        else
            series->clear();
    };
    mark(peakMark_, result.sea.peakFrequency);
    mark(ballastMark_, result.ballast.heave.naturalFrequency);
    mark(loadedMark_, result.loaded.heave.naturalFrequency);
    for (QAbstractSeries* series : this->series())
        series->setVisible(true);
    for (QAbstractAxis* axis : this->axes())
        axis->setVisible(true);
}

void CheckChart::showNothing()
{
    for (QAbstractSeries* each : series())
        each->setVisible(false);
    for (QAbstractAxis* axis : axes())
        axis->setVisible(false);
}

} // namespace dravelin
