#include "ui/charts/ChartContextMenu.h"

#include "ui/charts/ChartExport.h"

#include <QAction>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>

namespace dravelin {

ChartContextMenu::ChartContextMenu(QChartView* view, DataTable dataTable, QWidget* parent)
    : QMenu(parent)
{
    // Each entry is connected with the view as its context, so an entry
    // chosen after the view is deleted reaches nothing.
    if (dataTable) {
        QAction* data = addAction(QStringLiteral("Copy data"));
        data->setObjectName(QStringLiteral("copyData"));
        connect(data, &QAction::triggered, view,
                [table = std::move(dataTable)] { QGuiApplication::clipboard()->setText(table()); });
    }
    QAction* picture = addAction(QStringLiteral("Copy image"));
    picture->setObjectName(QStringLiteral("copyImage"));
    connect(picture, &QAction::triggered, view, [view] { ChartExport::copyImage(view); });
    addSeparator();
    QAction* save = addAction(QStringLiteral("Save image\u2026"));
    save->setObjectName(QStringLiteral("saveImage"));
    connect(save, &QAction::triggered, view, [view] { ChartExport::saveImage(view); });
}

void ChartContextMenu::attachTo(QChartView* view, DataTable dataTable)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, view, [view, dataTable = std::move(dataTable)](QPoint at) {
        // A scroll area reports the request in its viewport's coordinates.
        ChartContextMenu menu(view, dataTable);
        menu.exec(view->viewport()->mapToGlobal(at));
    });
}

} // namespace dravelin
