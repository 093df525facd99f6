#pragma once

#include <QMenu>
#include <QString>

#include <functional>

class QChartView;

namespace dravelin {

// The context menu of a chart window, for any QChartView: "Copy data",
// "Copy image" and "Save image…" (object names copyData, copyImage and
// saveImage). The image entries export what is seen of the view through
// ChartExport; "Copy data" puts the text the view's owner gives for its
// points on the clipboard.
//
// A window gives its chart view the menu with one call:
//
//     ChartContextMenu::attachTo(view, [this] { return pointsTable(); });
//
// or builds one with the constructor where it shows menus itself.
class ChartContextMenu : public QMenu {
    Q_OBJECT

  public:
    // The chart's points as text for a spreadsheet, read when "Copy data" is
    // chosen, so the copy holds the points drawn at that moment.
    using DataTable = std::function<QString()>;

    // The menu for `view`; without a `dataTable` it has no "Copy data". The
    // entries act only while the view lives: chosen after it is gone, they
    // do nothing.
    explicit ChartContextMenu(QChartView* view, DataTable dataTable = {}, QWidget* parent = nullptr);

    // Shows a new ChartContextMenu for `view` wherever the user asks for a
    // context menu on it (right click, menu key), and deletes it once it
    // closes. It replaces the view's own context menu policy.
    static void attachTo(QChartView* view, DataTable dataTable = {});
};

} // namespace dravelin
