#include "charts/ChartWindow.h"

#include "app/Twips.h"
#include "charts/PointChart.h"
#include "numeric/Curve.h"

#include <QChart>
#include <QCloseEvent>

#include <cstdint>

namespace dravelin {

ChartWindow::ChartWindow(const ChartWindowSpec& spec, NumberText numbers, QWidget* parent)
    : QWidget(parent)
    , spec_(spec)
{
    setObjectName(QString::fromUtf8(spec.name.data(), static_cast<qsizetype>(spec.name.size())));
    setWindowTitle(QString::fromUtf8(spec.caption.data(), static_cast<qsizetype>(spec.caption.size())));
    setAttribute(Qt::WA_DeleteOnClose);

    const Twips twips = Twips::forScreen();
    const QSize client = twips.size(spec.clientWidth, spec.clientHeight);
    const QSize chart = twips.size(spec.chartWidth, spec.chartHeight);
    setFixedSize(client);

    MSChart1 = new PointChart(spec.texts, std::move(numbers), this);
    MSChart1->setGeometry(QRect(QPoint(0, 0), chart));
    MSChart1->setShowsSeaState(spec.statesSeaState);

    // The chart is larger than the client area. Its plot is laid out within
    // the part that is seen: the strips cut off at the bottom and the right
    // are added to the chart's margins, so the x axis, its labels and its
    // title stay in view.
    QMargins margins = MSChart1->chart()->margins();
    margins.setBottom(margins.bottom() + std::max(0, chart.height() - client.height()));
    margins.setRight(margins.right() + std::max(0, chart.width() - client.width()));
    MSChart1->chart()->setMargins(margins);
}

void ChartWindow::feed(const Curve& curve)
{
    for (int i = 1; i <= Curve::Points; ++i) {
        MSChart1->SetPointIndex(static_cast<std::int16_t>(i));
        MSChart1->SetPointValue(curve.texts[static_cast<std::size_t>(i - 1)]);
    }
}

void ChartWindow::showChart()
{
    MSChart1->draw();
    if (isVisible()) {
        // A minimised window comes back as it was.
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
    } else {
        show();
    }
    activateWindow();
}

void ChartWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

} // namespace dravelin
