#include "ui/charts/PointChart.h"

#include "core/numeric/ArithmeticError.h"
#include "core/sea/SeaStateNote.h"
#include "ui/charts/AxisTicks.h"
#include "ui/charts/ChartContextMenu.h"
#include "ui/common/QtText.h"
#include "ui/common/RegionalNumbers.h"

#include <QChart>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointF>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace dravelin {

namespace {

// The highest frequency charted, Columns * FrequencyStep.
constexpr double kTopFrequency = 1.5;

// `text` broken at blanks into lines no wider than `width` under `metrics`;
// a single word wider than that stands on a line of its own.
QString wrappedToWidth(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QString wrapped;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            wrapped += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return wrapped + line;
}

} // namespace

PointChart::PointChart(const ChartTexts& texts, NumberText numbers, QWidget* parent)
    // Constructed with its chart: a view made without one makes a default
    // chart of its own, which setChart would not delete.
    : QChartView(new QChart, parent)
    , numbers_(std::move(numbers))
    , rowLabel_(qText(texts.series))
    , quantity_(qText(texts.quantity))
    , unit_(qText(texts.unit))
    , series_(new QLineSeries)
    , axisX_(new QValueAxis)
    , axisY_(new QValueAxis)
{
    setObjectName(QStringLiteral("MSChart1"));
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    QChart* chart = this->chart();
    chart->setTitle(qText(texts.title));
    setAccessibleName(chart->title().simplified());
    chart->setBackgroundRoundness(0);
    // The chart fills its whole control; only the margins keep the plot in.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Tick labels with the regional separators, groups included, as every
    // other number: the locale follows the number text the chart was given,
    // so a report written for another region than the session's reads as
    // its tables do.
    chart->setLocalizeNumbers(true);
    chart->setLocale(localeWriting(numbers_.separators()));
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    chart->setTitleFont(titleFont);

    series_->setName(rowLabel_);
    chart->addSeries(series_);

    // The frequency axis keeps its stored title; its ticks read in rad/s,
    // every 0.25 from 0 to 1.5, with no minor ticks. Minor ticks are two
    // dozen more line items in every chart, each laid out, bounded and
    // painted whenever a chart window is made: about an eighth of a click
    // that opens the windows. The grid every 0.25 is enough to read a
    // frequency against, and the hover readout gives each point's exact one.
    axisX_->setTitleText(qText(texts.axisX));
    axisX_->setRange(0.0, kTopFrequency);
    axisX_->setTickCount(7);
    axisX_->setMinorTickCount(0);
    fixTickDecimals(axisX_);
    axisY_->setTitleText(qText(texts.axisY));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);

    chart->legend()->setAlignment(Qt::AlignRight);

    // The point under the mouse, ringed in the curve's colour.
    hoverMarker_ = new QGraphicsEllipseItem(-4.5, -4.5, 9.0, 9.0, chart);
    hoverMarker_->setPen(QPen(series_->color(), 2.0));
    hoverMarker_->setBrush(Qt::white);
    hoverMarker_->setZValue(100);
    hoverMarker_->hide();

    connect(chart, &QChart::plotAreaChanged, this, [this] { placeSeaState(); });
    draw();
}

PointChart::~PointChart() = default;

void PointChart::setPointIndex(std::int16_t index)
{
    selected_ = (index >= 1 && index <= Columns) ? index : 0;
}

void PointChart::setPointValue(std::string_view text)
{
    if (selected_ == 0)
        return;
    try {
        values_[static_cast<std::size_t>(selected_ - 1)] = numbers_.toCY(text);
    } catch (const ArithmeticError&) {
        // Not a number: the point keeps its value.
    }
}

void PointChart::setPointValue(CY value)
{
    if (selected_ == 0)
        return;
    values_[static_cast<std::size_t>(selected_ - 1)] = value;
}

void PointChart::draw()
{
    QList<QPointF> points;
    points.reserve(Columns);
    double low = 0.0;
    double high = 0.0;
    for (int i = 1; i <= Columns; ++i) {
        const double y = value(i);
        points.append(QPointF(frequency(i), y));
        low = std::min(low, y);
        high = std::max(high, y);
    }
    series_->replace(points);

    // The value axis always shows zero, so a curve of negative values reads
    // as negative at a glance.
    if (low == high)
        high = low + 1.0;
    axisY_->setRange(low, high);
    // Round numbers at about six ticks, however small or large the curve.
    axisY_->setTickCount(7);
    axisY_->applyNiceNumbers();
    fixTickDecimals(axisY_);

    hideHover();
    if (seaState_) {
        seaNote_ = seaStateText();
        setAccessibleDescription(seaNote_);
    }
    placeSeaState();
}

double PointChart::value(int index) const
{
    if (index < 1 || index > Columns)
        return 0.0;
    return values_[static_cast<std::size_t>(index - 1)].toDouble();
}

QString PointChart::columnLabel(int index) const
{
    if (index < 1 || index > Columns)
        return {};
    if (index == 4)
        return QStringLiteral("S(w)");
    return QStringLiteral("C%1").arg(index);
}

QString PointChart::frequencyText(int index) const
{
    // In thousandths of a rad/s the frequency is a whole number, so its text
    // is exact: no 0.015000000000000001.
    const int thousandths = index * 5;
    return QStringLiteral("%1%2%3")
        .arg(thousandths / 1000)
        .arg(qText(numbers_.separators().decimal))
        .arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
}

QString PointChart::pointText(int index) const
{
    if (index < 1 || index > Columns)
        return {};
    // The value as the axis beside it writes its ticks, grouped and in the
    // regional format, with two decimals more than the ticks so that it
    // reads finer than the grid; the points themselves hold four.
    const int decimals = std::min(4, tickDecimals(axisY_->min(), axisY_->max(), axisY_->tickCount()) + 2);
    return QStringLiteral("Point %1\n\u03c9: %2 rad/s\n%3: %4 %5")
        .arg(index)
        .arg(frequencyText(index), quantity_, chart()->locale().toString(value(index), 'f', decimals), unit_);
}

int PointChart::pointIndexAt(QPointF position) const
{
    const QPointF inChart = chart()->mapFromScene(mapToScene(position.toPoint()));
    if (!chart()->plotArea().contains(inChart))
        return 0;
    const double omega = chart()->mapToValue(inChart, series_).x();
    return std::clamp(static_cast<int>(std::lround(omega / FrequencyStep)), 1, Columns);
}

QString PointChart::dataTable() const
{
    QString table = QStringLiteral("Point\tFrequency (rad/s)\t%1 (%2)\n").arg(quantity_, unit_);
    for (int i = 1; i <= Columns; ++i) {
        table += QStringLiteral("%1\t%2\t%3\n")
                     .arg(i)
                     .arg(frequencyText(i), qText(numbers_.text(values_[static_cast<std::size_t>(i - 1)])));
    }
    return table;
}

void PointChart::setShowsSeaState(bool shown)
{
    seaStateShown_ = shown;
    if (shown && !seaState_) {
        seaState_ = new QGraphicsSimpleTextItem(chart());
        QFont font = axisX_->labelsFont();
        font.setPointSizeF(font.pointSizeF() * 1.15);
        seaState_->setFont(font);
        seaState_->setBrush(QColor(60, 60, 60));
        seaState_->setZValue(50);
    }
    if (seaState_) {
        seaState_->setVisible(shown);
        seaNote_ = seaStateText();
        setAccessibleDescription(shown ? seaNote_ : QString());
    }
    placeSeaState();
}

QString PointChart::seaStateText() const
{
    std::array<double, Columns> values{};
    for (int i = 1; i <= Columns; ++i)
        values[static_cast<std::size_t>(i - 1)] = value(i);
    return qText(seaStateNote(values, seaWaveHeight_, numbers_));
}

void PointChart::placeSeaState()
{
    if (!seaState_)
        return;
    // Inside the plot, in the top corner away from the spectrum's peak: a
    // high sea peaks at the left and leaves the right free, a low sea the
    // other way round. The note of a sea partly outside the band is long, so
    // it is broken between words into lines that fit the plot's width.
    const QRectF plot = chart()->plotArea();
    const QFontMetricsF metrics(seaState_->font());
    const qreal pad = metrics.height() * 0.5;
    seaState_->setText(wrappedToWidth(seaNote_, metrics, plot.width() - 2.0 * pad));
    const QRectF text = seaState_->boundingRect();
    int peak = 1;
    for (int i = 2; i <= Columns; ++i) {
        if (value(i) > value(peak))
            peak = i;
    }
    const bool peakOnTheRight = frequency(peak) > kTopFrequency / 2.0;
    const qreal x = peakOnTheRight ? plot.left() + pad : plot.right() - text.width() - pad;
    seaState_->setPos(x, plot.top() + pad);
}

QMenu* PointChart::createContextMenu()
{
    return new ChartContextMenu(this, [this] { return dataTable(); });
}

void PointChart::contextMenuEvent(QContextMenuEvent* event)
{
    hideHover();
    QMenu* menu = createContextMenu();
    menu->exec(event->globalPos());
    delete menu;
}

void PointChart::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    // Anywhere over the plot, not only on the thin line itself: the point
    // nearest in frequency is the one the user is looking at.
    const int index = pointIndexAt(event->position());
    if (index == 0) {
        hideHover();
        return;
    }
    if (index != hoverIndex_) {
        hoverIndex_ = index;
        hoverMarker_->setPos(chart()->mapToPosition(QPointF(frequency(index), value(index)), series_));
        hoverMarker_->show();
    }
    QToolTip::showText(event->globalPosition().toPoint(), pointText(index), this);
}

void PointChart::leaveEvent(QEvent* event)
{
    hideHover();
    QChartView::leaveEvent(event);
}

void PointChart::hideHover()
{
    // Only a tooltip of this chart's own is taken down.
    if (hoverIndex_ != 0)
        QToolTip::hideText();
    hoverIndex_ = 0;
    if (hoverMarker_)
        hoverMarker_->hide();
}

} // namespace dravelin
