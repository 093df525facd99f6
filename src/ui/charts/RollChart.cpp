#include "ui/charts/RollChart.h"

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

QList<QPointF> pointsOf(const std::vector<double>& x, const std::vector<double>& y)
{
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(y.size()));
    for (std::size_t i = 0; i < y.size() && i < x.size(); ++i)
        list.append(QPointF(x[i], y[i]));
    return list;
}

} // namespace

RollChart::RollChart(QWidget* parent)
    : QChartView(new QChart, parent)
{
    setObjectName(QStringLiteral("rollChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(480, 280);
    QChart* chart = this->chart();
    chart->setTitle(QStringLiteral("Roll in the sea: response and RAO"));
    chart->legend()->setAlignment(Qt::AlignRight);

    axisX_ = new QValueAxis;
    axisX_->setTitleText(QStringLiteral("Wave frequency \u03c9 (rad/s)"));
    axisX_->setRange(0.0, 2.0);
    axisX_->setTickCount(11);
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    axisResponse_ = new QValueAxis;
    axisResponse_->setTitleText(QStringLiteral("Roll spectrum (deg\u00b2 s)"));
    axisSea_ = new QValueAxis;
    axisSea_->setTitleText(QStringLiteral("Wave spectrum (m\u00b2 s)"));
    axisRao_ = new QValueAxis;
    axisRao_->setTitleText(QStringLiteral("Roll RAO (deg/m)"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisResponse_, Qt::AlignLeft);
    chart->addAxis(axisSea_, Qt::AlignLeft);
    chart->addAxis(axisRao_, Qt::AlignRight);

    sea_ = addChartCurve(chart, QStringLiteral("Sea"), axisX_, axisSea_, QColor(110, 110, 110), Qt::DotLine);
    ballastResponse_ = addChartCurve(chart, QStringLiteral("Response, ballast"), axisX_, axisResponse_, std::nullopt);
    loadedResponse_ = addChartCurve(chart, QStringLiteral("Response, loaded"), axisX_, axisResponse_, std::nullopt);
    ballastRao_ = addChartCurve(chart, QStringLiteral("RAO, ballast"), axisX_, axisRao_, std::nullopt, Qt::DashLine);
    loadedRao_ = addChartCurve(chart, QStringLiteral("RAO, loaded"), axisX_, axisRao_, std::nullopt, Qt::DashLine);
    ballastMark_ =
        addChartCurve(chart, QStringLiteral("\u03c9n4, ballast"), axisX_, axisResponse_, std::nullopt, Qt::DotLine);
    loadedMark_ =
        addChartCurve(chart, QStringLiteral("\u03c9n4, loaded"), axisX_, axisResponse_, std::nullopt, Qt::DotLine);
}

void RollChart::showRoll(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result)
{
    Roll roll{rollCurves(inputs, result), std::nullopt, std::nullopt};
    if (result.ballast.roll)
        roll.ballastNaturalFrequency = result.ballast.roll->naturalFrequency;
    if (result.loaded.roll)
        roll.loadedNaturalFrequency = result.loaded.roll->naturalFrequency;
    curves_ = roll.curves;
    if (drawn_ && !isVisible()) {
        newer_ = std::move(roll);
        return;
    }
    newer_.reset();
    draw(roll);
}

void RollChart::showEvent(QShowEvent* event)
{
    if (newer_) {
        draw(*newer_);
        newer_.reset();
    }
    QChartView::showEvent(event);
}

void RollChart::draw(const Roll& roll)
{
    // Each axis' range first, set once, then each line's points once, as
    // the pitch chart does.
    const RollCurves& curves = roll.curves;
    const AxisRange response =
        niceRangeFromZero(axisResponse_, std::max(top(curves.ballastResponse), top(curves.loadedResponse)), 1e-9);
    const AxisRange rao = niceRangeFromZero(axisRao_, std::max(top(curves.ballastRao), top(curves.loadedRao)), 1e-9);
    const AxisRange sea = niceRangeFromZero(axisSea_, top(curves.waveSpectrum), 1e-9);
    for (QAbstractSeries* each : chart()->series()) {
        if (auto* line = qobject_cast<QXYSeries*>(each))
            line->clear();
    }
    applyRange(axisResponse_, response);
    applyRange(axisRao_, rao);
    applyRange(axisSea_, sea);

    sea_->replace(pointsOf(curves.frequency, curves.waveSpectrum));
    ballastResponse_->replace(pointsOf(curves.frequency, curves.ballastResponse));
    loadedResponse_->replace(pointsOf(curves.frequency, curves.loadedResponse));
    ballastRao_->replace(pointsOf(curves.frequency, curves.ballastRao));
    loadedRao_->replace(pointsOf(curves.frequency, curves.loadedRao));

    const double markTop = response.max;
    const auto mark = [markTop](QLineSeries* series, const std::optional<double>& frequency) {
        if (frequency && *frequency > 0.0 && *frequency < 2.0)
            series->replace({QPointF(*frequency, 0.0), QPointF(*frequency, markTop)});
    };
    mark(ballastMark_, roll.ballastNaturalFrequency);
    mark(loadedMark_, roll.loadedNaturalFrequency);
    for (QAbstractSeries* series : chart()->series())
        series->setVisible(true);
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(true);
    drawn_ = true;
}

void RollChart::clear()
{
    drawn_ = false;
    newer_.reset();
    curves_ = {};
    for (QAbstractSeries* series : chart()->series())
        series->setVisible(false);
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(false);
}

} // namespace dravelin
