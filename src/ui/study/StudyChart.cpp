#include "ui/study/StudyChart.h"

#include "core/study/StudyQuantity.h"
#include "ui/common/QtText.h"

#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravelin {

namespace {

QColor arrangementColour(int percent)
{
    switch (percent) {
    case 40:
        return QColor(31, 119, 180);
    case 50:
        return QColor(217, 95, 2);
    default:
        return QColor(27, 158, 119);
    }
}

QString axisTitle(std::string_view name, std::string_view unit)
{
    return unit.empty() ? qText(name) : QStringLiteral("%1 (%2)").arg(qText(name), qText(unit));
}

// Markers on every design stay readable up to this many designs; beyond,
// they would merge into a thick line.
constexpr std::uint64_t kMostMarkedDesigns = 120;

void fit(QValueAxis* axis, double low, double high)
{
    if (!(low <= high)) {
        low = 0.0;
        high = 1.0;
    }
    if (low == high) {
        const double pad = low == 0.0 ? 1.0 : std::abs(low) * 0.05;
        low -= pad;
        high += pad;
    }
    axis->setRange(low, high);
    axis->setTickCount(7);
    axis->applyNiceNumbers();
}

} // namespace

StudyChart::StudyChart(NumberText numbers, QWidget* parent)
    // Constructed with its chart: a view made without one makes a default
    // chart of its own, which setChart would not delete.
    : QChartView(new QChart, parent)
    , numbers_(std::move(numbers))
    , axisX_(new QValueAxis)
    , axisY_(new QValueAxis)
{
    setObjectName(QStringLiteral("studyChart"));
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    QChart* chart = this->chart();
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Tick labels with the regional decimal separator, as every other number.
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    for (QValueAxis* axis : {axisX_, axisY_})
        axis->setLabelFormat(QStringLiteral("%.6g"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
}

StudyChart::~StudyChart() = default;

void StudyChart::clear()
{
    hideHover();
    for (QGraphicsEllipseItem* marker : markers_)
        delete marker;
    markers_.clear();
    curves_.clear();
    chart()->removeAllSeries();
    if (axisY2_) {
        chart()->removeAxis(axisY2_);
        delete axisY2_;
        axisY2_ = nullptr;
    }
}

void StudyChart::showResult(std::shared_ptr<const StudyResult> result)
{
    clear();
    result_ = std::move(result);
    if (!result_)
        return;
    const StudyPlan& plan = result_->plan;
    QChart* chart = this->chart();
    if (plan.quantities.size() > 1) {
        axisY2_ = new QValueAxis;
        axisY2_->setLabelFormat(QStringLiteral("%.6g"));
        chart->addAxis(axisY2_, Qt::AlignRight);
    }
    axisX_->setTitleText(axisTitle(studyInputName(plan.varied), studyInputUnit(plan.varied)));
    std::vector<QValueAxis*> axes{axisY_, axisY2_};

    const std::uint64_t designs = plan.designs();
    const bool marked = designs <= kMostMarkedDesigns;
    double lowX = std::numeric_limits<double>::infinity();
    double highX = -lowX;
    std::vector<double> low(2, lowX), high(2, highX);
    for (const ArrangementStudy& arrangement : result_->arrangements) {
        for (std::size_t q = 0; q < plan.quantities.size() && q < 2; ++q) {
            const StudyQuantity& quantity = *plan.quantities[q];
            Curve curve;
            curve.name = QStringLiteral("%1: %2").arg(arrangement.variant->percent).arg(qText(quantity.name));
            curve.percent = arrangement.variant->percent;
            curve.quantity = q;
            QPen pen(arrangementColour(curve.percent), 2.0);
            if (q == 1)
                pen.setStyle(Qt::DashLine);
            QList<QPointF> run;
            auto flush = [&] {
                if (run.isEmpty())
                    return;
                auto* series = new QLineSeries;
                series->setName(QStringLiteral("Arrangement %1").arg(curve.percent));
                series->setPen(pen);
                // A lone design between two gaps is only seen as a marker.
                series->setPointsVisible(marked || run.size() == 1);
                series->replace(run);
                chart->addSeries(series);
                series->attachAxis(axisX_);
                series->attachAxis(axes[q]);
                // The legend names each arrangement once, by its colour; the
                // title says which line is which quantity.
                if (!curve.segments.isEmpty() || q > 0)
                    for (QLegendMarker* marker : chart->legend()->markers(series))
                        marker->setVisible(false);
                curve.segments.append(series);
                run.clear();
            };
            for (const StudyPoint& point : arrangement.points) {
                lowX = std::min(lowX, point.x);
                highX = std::max(highX, point.x);
                if (!point.values[q]) {
                    flush();
                    continue;
                }
                const double y = *point.values[q];
                low[q] = std::min(low[q], y);
                high[q] = std::max(high[q], y);
                run.append(QPointF(point.x, y));
                ++curve.points;
            }
            flush();
            auto* marker = new QGraphicsEllipseItem(-4.5, -4.5, 9.0, 9.0, chart);
            marker->setPen(QPen(arrangementColour(curve.percent), 2.0));
            marker->setBrush(Qt::white);
            marker->setZValue(100);
            marker->hide();
            markers_.push_back(marker);
            curves_.push_back(std::move(curve));
        }
    }
    if (lowX <= highX)
        fit(axisX_, lowX, highX);
    else
        fit(axisX_, 0.0, 1.0);
    for (std::size_t q = 0; q < plan.quantities.size() && q < 2; ++q) {
        axes[q]->setTitleText(axisTitle(plan.quantities[q]->name, plan.quantities[q]->unit));
        fit(axes[q], low[q], high[q]);
    }
    QString title = qText(plan.quantities[0]->name);
    if (plan.quantities.size() > 1)
        title += QStringLiteral(" (solid, left) and ") + qText(plan.quantities[1]->name) +
                 QStringLiteral(" (dashed, right)");
    chart->setTitle(title);
    setAccessibleName(chart->title());
}

std::optional<std::uint64_t> StudyChart::designAt(QPointF position) const
{
    if (!result_ || result_->arrangements.empty() || curves_.empty())
        return std::nullopt;
    const QPointF inChart = chart()->mapFromScene(mapToScene(position.toPoint()));
    if (!chart()->plotArea().contains(inChart))
        return std::nullopt;
    const double x = chart()->mapToValue(inChart).x();
    const std::vector<StudyPoint>& points = result_->arrangements.front().points;
    std::optional<std::uint64_t> nearest;
    double distance = std::numeric_limits<double>::infinity();
    for (std::size_t design = 0; design < points.size(); ++design) {
        const double d = std::abs(points[design].x - x);
        if (d < distance) {
            distance = d;
            nearest = design;
        }
    }
    return nearest;
}

QString StudyChart::pointText(std::uint64_t design) const
{
    if (!result_ || result_->arrangements.empty() || design >= result_->plan.designs())
        return {};
    const StudyPlan& plan = result_->plan;
    const StudyPoint& first = result_->arrangements.front().points[design];
    QStringList lines;
    lines << QStringLiteral("%1: %2 %3")
                 .arg(qText(studyInputName(plan.varied)), QString::fromStdString(inputText(first.inputs, plan.varied)),
                      qText(studyInputUnit(plan.varied)));
    for (const ArrangementStudy& arrangement : result_->arrangements) {
        const StudyPoint& point = arrangement.points[design];
        for (std::size_t q = 0; q < plan.quantities.size() && q < 2; ++q) {
            const StudyQuantity& quantity = *plan.quantities[q];
            QString value = point.values[q] ? QString::fromStdString(point.texts[q]) : QStringLiteral("no value");
            if (point.values[q] && !quantity.unit.empty())
                value += QLatin1Char(' ') + qText(quantity.unit);
            lines << QStringLiteral("%1: %2: %3").arg(arrangement.variant->percent).arg(qText(quantity.name), value);
        }
        if (!point.error.empty())
            lines
                << QStringLiteral("%1: %2").arg(arrangement.variant->percent).arg(QString::fromStdString(point.error));
    }
    return lines.join(QLatin1Char('\n'));
}

void StudyChart::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    const std::optional<std::uint64_t> design = designAt(event->position());
    if (!design) {
        hideHover();
        return;
    }
    if (design != hovered_) {
        hovered_ = design;
        const StudyPlan& plan = result_->plan;
        std::size_t c = 0;
        for (const ArrangementStudy& arrangement : result_->arrangements) {
            for (std::size_t q = 0; q < plan.quantities.size() && q < 2; ++q, ++c) {
                const StudyPoint& point = arrangement.points[*design];
                QGraphicsEllipseItem* marker = markers_[c];
                if (!point.values[q] || curves_[c].segments.isEmpty()) {
                    marker->hide();
                    continue;
                }
                marker->setPos(chart()->mapToPosition(QPointF(point.x, *point.values[q]), curves_[c].segments.front()));
                marker->show();
            }
        }
    }
    QToolTip::showText(event->globalPosition().toPoint(), pointText(*design), this);
}

void StudyChart::leaveEvent(QEvent* event)
{
    hideHover();
    QChartView::leaveEvent(event);
}

void StudyChart::hideHover()
{
    // Only a tooltip of this chart's own is taken down.
    if (hovered_)
        QToolTip::hideText();
    hovered_.reset();
    for (QGraphicsEllipseItem* marker : markers_)
        marker->hide();
}

} // namespace dravelin
