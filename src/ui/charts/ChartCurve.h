#pragma once

#include <QColor>
#include <QString>
#include <Qt>

#include <optional>

class QChart;
class QLineSeries;
class QValueAxis;

namespace dravelin {

// A new line of `chart` on the axes `axisX` and `axisY`: 2 px solid, or
// 1.5 px in another `style` (an RAO dashed, a frequency mark dotted), in
// `colour` or the chart theme's next colour.
QLineSeries* addChartCurve(QChart* chart, const QString& name, QValueAxis* axisX, QValueAxis* axisY,
                           std::optional<QColor> colour, Qt::PenStyle style = Qt::SolidLine);

} // namespace dravelin
