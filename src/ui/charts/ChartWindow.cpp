#include "ui/charts/ChartWindow.h"

#include "core/numeric/Curve.h"
#include "ui/charts/PointChart.h"
#include "ui/common/QtText.h"
#include "ui/common/ToolWindow.h"
#include "ui/common/Twips.h"

#include <QChart>
#include <QCloseEvent>

#include <cstdint>

namespace dravelin {

ChartWindow::ChartWindow(const ChartWindowLayout& layout, NumberText numbers, QWidget* parent)
    : QWidget(parent)
    , layout_(layout)
{
    setObjectName(qText(layout.name));
    setWindowTitle(qText(layout.caption));
    setAttribute(Qt::WA_DeleteOnClose);

    const Twips twips = Twips::forScreen();
    const QSize client = twips.size(layout.clientWidth, layout.clientHeight);
    const QSize chartSize = twips.size(layout.chartWidth, layout.chartHeight);
    setFixedSize(client);

    chart = new PointChart(layout.texts, std::move(numbers), this);
    chart->setGeometry(QRect(QPoint(0, 0), chartSize));
    chart->setShowsSeaState(layout.statesSeaState);

    // The chart is larger than the client area. Its plot is laid out within
    // the part that is seen: the strips cut off at the bottom and the right
    // are added to the chart's margins, so the x axis, its labels and its
    // title stay in view.
    QMargins margins = chart->chart()->margins();
    margins.setBottom(margins.bottom() + std::max(0, chartSize.height() - client.height()));
    margins.setRight(margins.right() + std::max(0, chartSize.width() - client.width()));
    chart->chart()->setMargins(margins);
}

void ChartWindow::feed(const Curve& curve)
{
    for (int i = 1; i <= Curve::Points; ++i) {
        chart->setPointIndex(static_cast<std::int16_t>(i));
        chart->setPointValue(curve.values[static_cast<std::size_t>(i - 1)]);
    }
}

void ChartWindow::showChart()
{
    chart->draw();
    bringToFront(*this);
}

void ChartWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace dravelin
