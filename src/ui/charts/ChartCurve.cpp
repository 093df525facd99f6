/*
 * Adds a styled line series to a chart and binds it to two axes.
 */
#include "ui/charts/ChartCurve.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

namespace dravelin {

QLineSeries* addChartCurve(QChart* chart, const QString& name, QValueAxis* axisX, QValueAxis* axisY,
                           std::optional<QColor> colour, Qt::PenStyle style)
{
    auto* series = new QLineSeries;
    series->setName(name);
    chart->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    // Read after addSeries(), where the theme assigns the series its colour; a pen taken earlier
    // would miss it when `colour` is empty.
    QPen pen = series->pen();
    if (colour)
        pen.setColor(*colour);
    pen.setStyle(style);
    pen.setWidthF(style == Qt::SolidLine ? 2.0 : 1.5);
    series->setPen(pen);
    return series;
}

} // namespace dravelin
