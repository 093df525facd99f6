#include "ui/study/StudyChart.h"

#include "core/study/StudyQuantity.h"
#include "ui/charts/AxisTicks.h"
#include "ui/common/QtText.h"

#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsLayout>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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

// The colours of a carpet's curves, one per value of its input in order:
// distinct hues first, then darker ones, so neighbouring curves differ.
QColor curveColour(std::uint64_t curve)
{
    static const std::array<QColor, 10> kColours{
        QColor(31, 119, 180), QColor(217, 95, 2),    QColor(27, 158, 119),  QColor(214, 39, 40),  QColor(148, 103, 189),
        QColor(140, 86, 75),  QColor(227, 119, 194), QColor(127, 127, 127), QColor(188, 189, 34), QColor(23, 190, 207)};
    const QColor colour = kColours[curve % kColours.size()];
    return curve < kColours.size() ? colour : colour.darker(150);
}

// A carpet tells arrangements apart by the line: solid, dotted, dash-dotted.
Qt::PenStyle arrangementStyle(std::size_t arrangement)
{
    switch (arrangement) {
    case 0:
        return Qt::SolidLine;
    case 1:
        return Qt::DotLine;
    default:
        return Qt::DashDotLine;
    }
}

QString axisTitle(std::string_view name, std::string_view unit)
{
    return unit.empty() ? qText(name) : QStringLiteral("%1 (%2)").arg(qText(name), qText(unit));
}

// Markers on every design stay readable up to this many designs; beyond,
// they would merge into a thick line.
constexpr std::uint64_t kMostMarkedDesigns = 120;

// A run longer than this is drawn from fewer points: no screen shows more
// than a few thousand across, and every point costs the series memory and
// each repaint time.
constexpr qsizetype kMostDrawnPoints = 4000;

// The run as drawn: every point of a short run; of a long one, per bucket of
// consecutive designs its first, lowest, highest and last point in design
// order, so every peak and every step is still drawn where it is.
QList<QPointF> thinned(const QList<QPointF>& run)
{
    if (run.size() <= kMostDrawnPoints)
        return run;
    const qsizetype buckets = kMostDrawnPoints / 4;
    QList<QPointF> drawn;
    drawn.reserve(kMostDrawnPoints);
    for (qsizetype b = 0; b < buckets; ++b) {
        const qsizetype first = run.size() * b / buckets;
        const qsizetype last = run.size() * (b + 1) / buckets; // past the end
        qsizetype lowest = first;
        qsizetype highest = first;
        for (qsizetype i = first; i < last; ++i) {
            if (run[i].y() < run[lowest].y())
                lowest = i;
            if (run[i].y() > run[highest].y())
                highest = i;
        }
        for (const qsizetype i : {first, std::min(lowest, highest), std::max(lowest, highest), last - 1})
            if (drawn.isEmpty() || drawn.back() != run[i])
                drawn.append(run[i]);
    }
    return drawn;
}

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
    // Worked out beside the axis and set once: on the axis itself the
    // range, the tick count and applyNiceNumbers() would each lay its
    // labels out again.
    applyRange(axis, niceRange(7, low, high));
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
    setRubberBand(QChartView::RectangleRubberBand);
    setFocusPolicy(Qt::StrongFocus);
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
    // A new study is drawn on its own axes, not on the last one's zoom.
    resetZoom();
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

    // Each curve holds one point per value of the varied input.
    const bool marked = plan.values() <= kMostMarkedDesigns;
    // The axes first, each range set once: a series attached to an axis
    // that already has its range is laid out once, where a range set after
    // the series are attached lays every attached series out again.
    double lowX = std::numeric_limits<double>::infinity();
    double highX = -lowX;
    std::vector<double> low(2, lowX), high(2, highX);
    for (const double x : result_->xs) {
        lowX = std::min(lowX, x);
        highX = std::max(highX, x);
    }
    for (const ArrangementStudy& arrangement : result_->arrangements)
        for (std::size_t q = 0; q < plan.quantities.size() && q < 2; ++q)
            for (const double y : arrangement.values[q])
                if (!std::isnan(y)) {
                    low[q] = std::min(low[q], y);
                    high[q] = std::max(high[q], y);
                }
    if (lowX <= highX)
        fit(axisX_, lowX, highX);
    else
        fit(axisX_, 0.0, 1.0);
    for (std::size_t q = 0; q < plan.quantities.size() && q < 2; ++q) {
        axes[q]->setTitleText(axisTitle(plan.quantities[q]->name, plan.quantities[q]->unit));
        fit(axes[q], low[q], high[q]);
    }

    const bool carpet = plan.curves.has_value();
    const bool severalArrangements = result_->arrangements.size() > 1;
    // A carpet's legend is a column of values beside the plot: a row of
    // them under it would be cut short.
    chart->legend()->setAlignment(carpet ? Qt::AlignRight : Qt::AlignBottom);
    for (std::size_t a = 0; a < result_->arrangements.size(); ++a) {
        const ArrangementStudy& arrangement = result_->arrangements[a];
        for (std::size_t q = 0; q < plan.quantities.size() && q < 2; ++q) {
            for (std::uint64_t c = 0; c < plan.curveCount(); ++c) {
                const StudyQuantity& quantity = *plan.quantities[q];
                Curve curve;
                curve.name =
                    QStringLiteral("%1: %2").arg(arrangement.arrangementRow->percent).arg(qText(quantity.name));
                curve.percent = arrangement.arrangementRow->percent;
                curve.arrangement = a;
                curve.quantity = q;
                curve.curve = c;
                const QColor colour = carpet ? curveColour(c) : arrangementColour(curve.percent);
                QPen pen(colour, 2.0);
                // Cosmetic: the width is in pixels whatever the chart's transform,
                // which spares the stroker a scaled outline of every segment.
                pen.setCosmetic(true);
                if (carpet)
                    pen.setStyle(arrangementStyle(a));
                if (q == 1)
                    pen.setStyle(Qt::DashLine);
                // The legend names each arrangement once, by its colour; of a
                // carpet, each value of its input once, by its colour, and
                // the title says which line is which arrangement. The title
                // says which line is which quantity.
                if (q == 0 && (!carpet || a == 0))
                    curve.legend = carpet ? curveLabel(c) : QStringLiteral("Arrangement %1").arg(curve.percent);
                if (carpet)
                    curve.name += QStringLiteral(", ") + curveLabel(c);
                QList<QPointF> run;
                auto flush = [&] {
                    if (run.isEmpty())
                        return;
                    auto* series = new QLineSeries;
                    series->setName(curve.legend.isEmpty() ? curve.name : curve.legend);
                    series->setPen(pen);
                    // A lone design between two gaps is only seen as a marker.
                    series->setPointsVisible(marked || run.size() == 1);
                    series->replace(thinned(run));
                    chart->addSeries(series);
                    series->attachAxis(axisX_);
                    series->attachAxis(axes[q]);
                    if (!curve.segments.isEmpty() || curve.legend.isEmpty())
                        for (QLegendMarker* marker : chart->legend()->markers(series))
                            marker->setVisible(false);
                    curve.segments.append(series);
                    run.clear();
                };
                for (std::uint64_t k = 0; k < plan.values(); ++k) {
                    const std::uint64_t design = plan.designOf(k, c);
                    const std::optional<double> value = arrangement.value(q, design);
                    if (!value) {
                        flush();
                        continue;
                    }
                    run.append(QPointF(result_->xs[design], *value));
                    ++curve.points;
                }
                flush();
                auto* marker = new QGraphicsEllipseItem(-4.5, -4.5, 9.0, 9.0, chart);
                marker->setPen(QPen(colour, 2.0));
                marker->setBrush(Qt::white);
                marker->setZValue(100);
                marker->hide();
                markers_.push_back(marker);
                curves_.push_back(std::move(curve));
            }
        }
    }
    QString title = qText(plan.quantities[0]->name);
    if (plan.quantities.size() > 1)
        title += QStringLiteral(" (solid, left) and ") + qText(plan.quantities[1]->name) +
                 QStringLiteral(" (dashed, right)");
    if (carpet && severalArrangements) {
        QStringList styles;
        for (std::size_t a = 0; a < result_->arrangements.size(); ++a)
            styles << QStringLiteral("%1 %2")
                          .arg(result_->arrangements[a].arrangementRow->percent)
                          .arg(a == 0   ? QStringLiteral("solid")
                               : a == 1 ? QStringLiteral("dotted")
                                        : QStringLiteral("dash-dotted"));
        title += QStringLiteral("; arrangements ") + styles.join(QStringLiteral(", "));
    }
    chart->setTitle(title);
    setAccessibleName(chart->title());
    // Laid out now, with the axes, the lines and the legend as they are to
    // be drawn: a layout left to the event loop came after the window's
    // first paint of the new study and had the plot painted a second time.
    chart->layout()->activate();
}

std::optional<std::uint64_t> StudyChart::designAt(QPointF position) const
{
    if (!result_ || result_->arrangements.empty() || curves_.empty())
        return std::nullopt;
    const QPointF inChart = chart()->mapFromScene(mapToScene(position.toPoint()));
    if (!chart()->plotArea().contains(inChart))
        return std::nullopt;
    const QPointF at = chart()->mapToValue(inChart);
    const double x = at.x();
    // The values of a range rise or fall evenly: the nearest is found by
    // bisection, not by a walk over a million designs per mouse move.
    const StudyPlan& plan = result_->plan;
    const std::vector<double>& xs = result_->xs;
    const std::uint64_t values = plan.values();
    if (xs.empty() || values == 0)
        return std::nullopt;
    auto xOf = [&](std::uint64_t k) { return xs[plan.designOf(k, 0)]; };
    const bool rising = xOf(0) <= xOf(values - 1);
    std::uint64_t lo = 0;
    std::uint64_t hi = values; // the first value at or past x lies in [lo, hi]
    while (lo < hi) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        if (rising ? xOf(mid) < x : xOf(mid) > x)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::uint64_t nearest = lo;
    // Past the last value, or nearer the one before: that one.
    if (nearest == values || (nearest > 0 && std::abs(xOf(nearest - 1) - x) <= std::abs(xOf(nearest) - x)))
        --nearest;
    if (plan.curveCount() == 1)
        return plan.designOf(nearest, 0);
    // Of a carpet, the curve whose point there lies nearest the pointer on
    // the screen, over every curve drawn.
    std::optional<std::uint64_t> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Curve& curve : curves_) {
        if (curve.segments.isEmpty())
            continue;
        const std::uint64_t design = plan.designOf(nearest, curve.curve);
        const std::optional<double> value = result_->arrangements[curve.arrangement].value(curve.quantity, design);
        if (!value)
            continue;
        const QPointF point = chart()->mapToPosition(QPointF(xs[design], *value), curve.segments.front());
        const double distance = std::abs(point.y() - inChart.y());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = design;
        }
    }
    return best ? best : std::optional<std::uint64_t>(plan.designOf(nearest, 0));
}

QString StudyChart::curveLabel(std::uint64_t curve) const
{
    const StudyPlan& plan = result_->plan;
    if (!plan.curves || !plan.curveRange)
        return {};
    // The value under the regional format, its groups kept and its
    // decimals only as many as it has: "5,000", "2.5".
    QString value = QString::fromStdString(numbers_.format(plan.curveRange->value(curve)));
    const QString decimal = QString::fromStdString(numbers_.separators().decimal);
    if (value.contains(decimal)) {
        while (value.endsWith(QLatin1Char('0')))
            value.chop(1);
        if (value.endsWith(decimal))
            value.chop(decimal.size());
    }
    const QString unit = qText(studyInputUnit(*plan.curves));
    // A unit that starts with a figure ("1000 bbls") is set apart from the
    // value it follows.
    const QString shownUnit = !unit.isEmpty() && unit[0].isDigit() ? QStringLiteral("(%1)").arg(unit) : unit;
    return QStringLiteral("%1 %2 %3").arg(qText(studyInputName(*plan.curves)), value, shownUnit);
}

QString StudyChart::pointText(std::uint64_t design) const
{
    if (!result_ || result_->arrangements.empty() || design >= result_->plan.designs())
        return {};
    const StudyPlan& plan = result_->plan;
    const DesignInputs inputs = plan.grid().inputs(design, numbers_);
    QStringList lines;
    lines << QStringLiteral("%1: %2 %3")
                 .arg(qText(studyInputName(plan.varied)), QString::fromStdString(inputText(inputs, plan.varied)),
                      qText(studyInputUnit(plan.varied)));
    if (plan.curves)
        lines << QStringLiteral("%1: %2 %3")
                     .arg(qText(studyInputName(*plan.curves)), QString::fromStdString(inputText(inputs, *plan.curves)),
                          qText(studyInputUnit(*plan.curves)));
    for (const ArrangementStudy& arrangement : result_->arrangements) {
        for (std::size_t q = 0; q < plan.quantities.size() && q < 2; ++q) {
            const StudyQuantity& quantity = *plan.quantities[q];
            const std::optional<double> shown = arrangement.value(q, design);
            QString value =
                shown ? QString::fromStdString(studyValueText(quantity, *shown, numbers_)) : QStringLiteral("no value");
            if (shown && !quantity.unit.empty())
                value += QLatin1Char(' ') + qText(quantity.unit);
            lines << QStringLiteral("%1: %2: %3")
                         .arg(arrangement.arrangementRow->percent)
                         .arg(qText(quantity.name), value);
        }
        const std::string_view error = arrangement.error(design);
        if (!error.empty())
            lines << QStringLiteral("%1: %2").arg(arrangement.arrangementRow->percent).arg(QString::fromUtf8(error));
    }
    return lines.join(QLatin1Char('\n'));
}

void StudyChart::resetZoom()
{
    chart()->zoomReset();
    zoomed_ = false;
}

bool StudyChart::isZoomed() const
{
    return zoomed_;
}

void StudyChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        panFrom_ = event->position();
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton)
        hideHover();
    QChartView::mousePressEvent(event);
}

void StudyChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        panFrom_.reset();
        event->accept();
        return;
    }
    // The right button opens the chart's menu; the view's own zoom out on
    // it is left out.
    if (event->button() == Qt::RightButton) {
        const RubberBands bands = rubberBand();
        setRubberBand(QChartView::NoRubberBand);
        QChartView::mouseReleaseEvent(event);
        setRubberBand(bands);
        return;
    }
    const bool dragged = rubberBand() != QChartView::NoRubberBand && event->button() == Qt::LeftButton;
    const QRectF before = chart()->plotArea();
    const double lowBefore = axisX_->min();
    const double highBefore = axisX_->max();
    QChartView::mouseReleaseEvent(event);
    if (dragged && (axisX_->min() != lowBefore || axisX_->max() != highBefore || chart()->plotArea() != before))
        zoomed_ = true;
}

void StudyChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        resetZoom();
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

void StudyChart::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y();
    if (steps == 0 || !result_) {
        event->ignore();
        return;
    }
    // A notch in zooms in by a fifth about the point under the pointer, a
    // notch out by as much back, so in and out again return to the start.
    const double factor = steps > 0 ? 0.8 : 1.25;
    const QRectF plot = chart()->plotArea();
    QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (!plot.contains(at))
        at = plot.center();
    const QRectF zoomedTo(at.x() - (at.x() - plot.left()) * factor, at.y() - (at.y() - plot.top()) * factor,
                          plot.width() * factor, plot.height() * factor);
    chart()->zoomIn(zoomedTo);
    zoomed_ = true;
    event->accept();
}

void StudyChart::keyPressEvent(QKeyEvent* event)
{
    const QRectF plot = chart()->plotArea();
    const qreal stepX = plot.width() / 10.0;
    const qreal stepY = plot.height() / 10.0;
    switch (event->key()) {
    case Qt::Key_Left:
        chart()->scroll(-stepX, 0);
        break;
    case Qt::Key_Right:
        chart()->scroll(stepX, 0);
        break;
    case Qt::Key_Up:
        chart()->scroll(0, stepY);
        break;
    case Qt::Key_Down:
        chart()->scroll(0, -stepY);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        chart()->zoom(1.25);
        break;
    case Qt::Key_Minus:
        chart()->zoom(0.8);
        break;
    case Qt::Key_Home:
        resetZoom();
        event->accept();
        return;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    zoomed_ = true;
    event->accept();
}

void StudyChart::mouseMoveEvent(QMouseEvent* event)
{
    if (panFrom_) {
        const QPointF delta = event->position() - *panFrom_;
        panFrom_ = event->position();
        // The plot follows the pointer: dragging right shows what lies left.
        chart()->scroll(-delta.x(), delta.y());
        zoomed_ = true;
        hideHover();
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
    const std::optional<std::uint64_t> design = designAt(event->position());
    if (!design) {
        hideHover();
        return;
    }
    if (design != hovered_) {
        hovered_ = design;
        const StudyPlan& plan = result_->plan;
        const std::uint64_t onCurve = plan.curveOf(*design);
        for (std::size_t c = 0; c < curves_.size(); ++c) {
            const Curve& curve = curves_[c];
            QGraphicsEllipseItem* marker = markers_[c];
            const std::optional<double> value =
                curve.curve == onCurve ? result_->arrangements[curve.arrangement].value(curve.quantity, *design)
                                       : std::nullopt;
            if (!value || curve.segments.isEmpty()) {
                marker->hide();
                continue;
            }
            marker->setPos(chart()->mapToPosition(QPointF(result_->xs[*design], *value), curve.segments.front()));
            marker->show();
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
