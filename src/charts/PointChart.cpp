#include "charts/PointChart.h"

#include "numeric/ArithmeticError.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <QValueAxis>

#include <algorithm>

namespace dravelin {

namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PointChart::PointChart(const ChartTexts& texts, NumberText numbers, QWidget* parent)
    // Constructed with its chart: a view made without one makes a default
    // chart of its own, which setChart would not delete.
    : QChartView(new QChart, parent)
    , numbers_(std::move(numbers))
    , rowLabel_(qText(texts.series))
    , series_(new QLineSeries)
    , axisX_(new QValueAxis)
    , axisY_(new QValueAxis)
{
    setObjectName(QStringLiteral("MSChart1"));
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);

    QChart* chart = this->chart();
    chart->setTitle(qText(texts.title));
    chart->setBackgroundRoundness(0);
    // The chart fills its whole control; only the margins keep the plot in.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setAnimationOptions(QChart::NoAnimation);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    chart->setTitleFont(titleFont);

    series_->setName(rowLabel_);
    chart->addSeries(series_);

    axisX_->setTitleText(qText(texts.axisX));
    axisX_->setLabelFormat(QStringLiteral("%d"));
    axisX_->setRange(0, Columns);
    axisX_->setTickCount(7);
    axisY_->setTitleText(qText(texts.axisY));
    axisY_->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);

    chart->legend()->setAlignment(Qt::AlignRight);
    draw();
}

void PointChart::SetPointIndex(std::int16_t index)
{
    selected_ = (index >= 1 && index <= Columns) ? index : 0;
}

void PointChart::SetPointValue(std::string_view text)
{
    if (selected_ == 0)
        return;
    try {
        values_[static_cast<std::size_t>(selected_ - 1)] = numbers_.toCY(text).toDouble();
    } catch (const ArithmeticError&) {
        // Not a number: the point keeps its value.
    }
}

void PointChart::draw()
{
    QList<QPointF> points;
    points.reserve(Columns);
    for (int i = 0; i < Columns; ++i)
        points.append(QPointF(i + 1, values_[static_cast<std::size_t>(i)]));
    series_->replace(points);

    const auto [low, high] = std::minmax_element(values_.begin(), values_.end());
    // The value axis always shows zero, so a curve of negative values reads
    // as negative at a glance.
    double bottom = std::min(0.0, *low);
    double top = std::max(0.0, *high);
    if (bottom == top)
        top = bottom + 1.0;
    axisY_->setRange(bottom, top);
    // Round numbers at about six ticks, however small or large the curve.
    axisY_->setTickCount(7);
    axisY_->applyNiceNumbers();
}

double PointChart::value(int index) const
{
    if (index < 1 || index > Columns)
        return 0.0;
    return values_[static_cast<std::size_t>(index - 1)];
}

QString PointChart::columnLabel(int index) const
{
    if (index < 1 || index > Columns)
        return {};
    if (index == 4)
        return QStringLiteral("S(w)");
    return QStringLiteral("C%1").arg(index);
}

} // namespace dravelin
