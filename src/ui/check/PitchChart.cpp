#include "ui/check/PitchChart.h"

#include "ui/charts/AxisTicks.h"
#include "ui/charts/ChartCurve.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace dravelin {

namespace {

double top(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

} // namespace

PitchChart::PitchChart(QWidget* parent)
    : QChartView(new QChart, parent)
{
    setObjectName(QStringLiteral("pitchChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(480, 280);
    QChart* chart = this->chart();
    chart->setTitle(QStringLiteral("Pitch in the sea: response and RAO"));
    // Beside the plot: below it, one row of six names is cut on a page of
    // this width.
    chart->legend()->setAlignment(Qt::AlignRight);

    axisX_ = new QValueAxis;
    axisX_->setTitleText(QStringLiteral("Wave frequency \u03c9 (rad/s)"));
    axisX_->setRange(0.0, 2.0);
    axisX_->setTickCount(11);
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    axisResponse_ = new QValueAxis;
    axisResponse_->setTitleText(QStringLiteral("Pitch spectrum (deg\u00b2 s)"));
    axisRao_ = new QValueAxis;
    axisRao_->setTitleText(QStringLiteral("Pitch RAO (deg/m)"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisResponse_, Qt::AlignLeft);
    chart->addAxis(axisRao_, Qt::AlignRight);

    ballastResponse_ = addChartCurve(chart, QStringLiteral("Response, ballast"), axisX_, axisResponse_, std::nullopt);
    loadedResponse_ = addChartCurve(chart, QStringLiteral("Response, loaded"), axisX_, axisResponse_, std::nullopt);
    ballastRao_ = addChartCurve(chart, QStringLiteral("RAO, ballast"), axisX_, axisRao_, std::nullopt, Qt::DashLine);
    loadedRao_ = addChartCurve(chart, QStringLiteral("RAO, loaded"), axisX_, axisRao_, std::nullopt, Qt::DashLine);
    ballastMark_ =
        addChartCurve(chart, QStringLiteral("\u03c9n5, ballast"), axisX_, axisResponse_, std::nullopt, Qt::DotLine);
    loadedMark_ =
        addChartCurve(chart, QStringLiteral("\u03c9n5, loaded"), axisX_, axisResponse_, std::nullopt, Qt::DotLine);
}

void PitchChart::showPitch(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result)
{
    Pitch pitch{check::pitchCurves(inputs, result), result.ballast.pitch.naturalFrequency,
                result.loaded.pitch.naturalFrequency};
    // The first check is drawn at once, so that the chart never comes into
    // view empty; a later one waits while the chart is out of view.
    if (drawn_ && !isVisible()) {
        newer_ = std::move(pitch);
        return;
    }
    newer_.reset();
    draw(pitch);
}

void PitchChart::showEvent(QShowEvent* event)
{
    if (newer_) {
        draw(*newer_);
        newer_.reset();
    }
    QChartView::showEvent(event);
}

void PitchChart::draw(const Pitch& pitch)
{
    // As the heave chart does: each axis' range is worked out first and set
    // once, and each line gets its points once, into an axis that already
    // has its final range. A range set on the chart's own axis (and
    // applyNiceNumbers() sets it a second time) re-lays every line on it
    // and lays its labels out again, and a line's new points re-lay the
    // line.
    const check::PitchCurves& curves = pitch.curves;
    const AxisRange response =
        niceRangeFromZero(axisResponse_, std::max(top(curves.ballastResponse), top(curves.loadedResponse)), 1e-9);
    const AxisRange rao = niceRangeFromZero(axisRao_, std::max(top(curves.ballastRao), top(curves.loadedRao)), 1e-9);
    for (QAbstractSeries* each : chart()->series()) {
        if (auto* line = qobject_cast<QXYSeries*>(each))
            line->clear();
    }
    applyRange(axisResponse_, response);
    applyRange(axisRao_, rao);

    const auto points = [&](const std::vector<double>& y) {
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(y.size()));
        for (std::size_t i = 0; i < y.size(); ++i)
            list.append(QPointF(curves.frequency[i], y[i]));
        return list;
    };
    ballastResponse_->replace(points(curves.ballastResponse));
    loadedResponse_->replace(points(curves.loadedResponse));
    ballastRao_->replace(points(curves.ballastRao));
    loadedRao_->replace(points(curves.loadedRao));

    // Where each condition pitches most, as a vertical mark.
    const double markTop = response.max;
    const auto mark = [markTop](QLineSeries* series, double frequency) {
        if (frequency > 0.0 && frequency < 2.0)
            series->replace({QPointF(frequency, 0.0), QPointF(frequency, markTop)});
    };
    mark(ballastMark_, pitch.ballastNaturalFrequency);
    mark(loadedMark_, pitch.loadedNaturalFrequency);
    // Shown again after a check that stopped; a no-op otherwise.
    for (QAbstractSeries* series : chart()->series())
        series->setVisible(true);
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(true);
    drawn_ = true;
}

void PitchChart::clear()
{
    drawn_ = false;
    newer_.reset();
    for (QAbstractSeries* series : chart()->series())
        series->setVisible(false);
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(false);
}

} // namespace dravelin
