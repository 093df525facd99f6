#include "ui/charts/RollChart.h"

#include "ui/charts/AxisTicks.h"
#include "ui/charts/ChartCurve.h"
#include "ui/common/RegionalNumbers.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <utility>

namespace dravelin {

namespace {

constexpr double kLeastRoll = 0.1; // deg/m and deg^2 s

// The conditions in the heave chart's colours, so that a condition reads
// the same on every page.
const QColor kSeaColour(70, 70, 70);
const QColor kBallastColour(31, 119, 180);
const QColor kLoadedColour(214, 95, 0);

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

RollChart::RollChart(const Separators& separators, QWidget* parent)
    : QChartView(new QChart, parent)
{
    setObjectName(QStringLiteral("rollChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(480, 280);
    QChart* chart = this->chart();
    chart->setTitle(QStringLiteral("Roll in the sea: response and RAO"));
    chart->legend()->setAlignment(Qt::AlignRight);
    // Tick labels in the regional format, as the heave chart's.
    chart->setLocalizeNumbers(true);
    chart->setLocale(localeWriting(separators));

    axisX_ = new QValueAxis;
    axisX_->setTitleText(QStringLiteral("Wave frequency \u03c9 (rad/s)"));
    axisX_->setRange(0.0, 2.0);
    axisX_->setTickCount(11);
    fixTickDecimals(axisX_);
    axisResponse_ = new QValueAxis;
    axisResponse_->setTitleText(QStringLiteral("Roll spectrum (deg\u00b2 s)"));
    axisSea_ = new QValueAxis;
    axisSea_->setTitleText(QStringLiteral("Wave spectrum (m\u00b2 s)"));
    axisRao_ = new QValueAxis;
    axisRao_->setTitleText(QStringLiteral("Roll RAO (deg/m)"));
    // The sea on the left as on the heave chart, the roll on the right.
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisSea_, Qt::AlignLeft);
    chart->addAxis(axisResponse_, Qt::AlignRight);
    chart->addAxis(axisRao_, Qt::AlignRight);
    for (QValueAxis* axis : {axisSea_, axisResponse_, axisRao_})
        fixTickDecimals(axis);

    sea_ = addChartCurve(chart, QStringLiteral("Wave spectrum"), axisX_, axisSea_, kSeaColour, Qt::DotLine);
    ballastResponse_ = addChartCurve(chart, QStringLiteral("Response, ballast"), axisX_, axisResponse_, kBallastColour);
    loadedResponse_ = addChartCurve(chart, QStringLiteral("Response, loaded"), axisX_, axisResponse_, kLoadedColour);
    ballastRao_ = addChartCurve(chart, QStringLiteral("RAO, ballast"), axisX_, axisRao_, kBallastColour, Qt::DashLine);
    loadedRao_ = addChartCurve(chart, QStringLiteral("RAO, loaded"), axisX_, axisRao_, kLoadedColour, Qt::DashLine);
    ballastMark_ =
        addChartCurve(chart, QStringLiteral("\u03c9n4, ballast"), axisX_, axisResponse_, kBallastColour, Qt::DotLine);
    loadedMark_ =
        addChartCurve(chart, QStringLiteral("\u03c9n4, loaded"), axisX_, axisResponse_, kLoadedColour, Qt::DotLine);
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
    // A hull in head seas does not roll: its flat lines get an axis of a
    // tenth of a degree, which reads, not one of a billionth.
    const AxisRange response =
        niceRangeFromZero(axisResponse_, std::max(top(curves.ballastResponse), top(curves.loadedResponse)), kLeastRoll);
    const AxisRange rao =
        niceRangeFromZero(axisRao_, std::max(top(curves.ballastRao), top(curves.loadedRao)), kLeastRoll);
    const AxisRange sea = niceRangeFromZero(axisSea_, top(curves.waveSpectrum), 1e-6);
    for (QAbstractSeries* each : chart()->series()) {
        if (auto* line = qobject_cast<QXYSeries*>(each))
            line->clear();
    }
    for (const auto& [axis, range] :
         {std::pair{axisResponse_, response}, std::pair{axisRao_, rao}, std::pair{axisSea_, sea}})
        if (applyRange(axis, range))
            fixTickDecimals(axis);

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
