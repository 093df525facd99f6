#pragma once

#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace dravelin {

class PanelStatusBar;
class ResultsClipboard;
class StatusClock;
class TimeSource;

// A results window (Cub40, Cub50 or cubic60): the description of its
// arrangement, the cubic number, the ballast range and twelve result rows of a
// caption and a field, with the clock in its status bar. The three windows
// share this class; the table of their layouts (ResultsWindowLayout) and the
// caption table make the difference. Closing the window destroys it.
//
// The whole window copies as a tab-separated table, ready to paste into a
// spreadsheet (ResultsClipboard: "Copy results" in the context menus, and
// Ctrl+C wherever no text is selected). Each field is announced to a screen
// reader by its caption.
class ResultsWindow : public QWidget {
    Q_OBJECT

  public:
    ResultsWindow(const ArrangementRow& arrangement, const TimeSource& time, QWidget* parent = nullptr);

    const ArrangementRow& arrangement() const { return arrangement_; }

    // Shows a completed load: each field's text in load order. The two heave
    // curves come between the natural frequencies and the bending moment;
    // `showCurves` is called at that point, so the caller can show the chart
    // windows in the order of the calculation. The window itself is not
    // shown.
    void showDesign(const Design& design, const std::function<void()>& showCurves = {});

    // Names the design the window shows: the three inputs it was computed
    // from and when. The window keeps its design while it is open (a press
    // only brings it to the front), so this is how a user tells an older
    // design from the inputs typed since. It goes into the window's tooltip
    // and accessible description, and heads the copied table.
    void setDesignOrigin(const DesignInputs& inputs, const QDateTime& computedAt);
    // "Capacity 500 (1000 bbls), payload 900 t, Hs 10 m; computed 22/12/2026 08:15:03", or empty.
    QString designOrigin() const { return origin_; }

    // The field of that control name ("CN40", "BC1", ... "vSF"), or nullptr.
    QLineEdit* field(std::string_view name) const;

    // The window as a table, one line per row of the window, top to bottom,
    // each ending in a newline: the caption with its blanks collapsed, a tab,
    // and the field's text as shown. Once the design's origin is set, four
    // lines come first: "Capacity (1000 bbls)", "Payload (tonnes)", "Wave
    // height Hs (m)", each with the text typed, and "Computed" with the date
    // and time. Then the description with the cubic number, the ballast
    // caption with BC1 and BC2, and the result rows.
    QString resultsTable() const;
    // Puts resultsTable() on the clipboard.
    void copyResults() const;
    // The context menu of the window (box null) or of one of its fields: the
    // field's standard edit menu with "Copy results" after its "Copy". The
    // caller owns the menu.
    QMenu* createContextMenu(QLineEdit* box = nullptr);
    // Adds an action on the whole design to every context menu of the window,
    // its shortcut working anywhere in the window. The window owns nothing of
    // what the action opens: whoever shows windows connects it.
    void addDesignAction(QAction* action);

    PanelStatusBar* statusBar = nullptr; // its object name is status1
    StatusClock* clock = nullptr;

  signals:
    // The window was closed and is about to be destroyed.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // `roomEnd` is where the free space around the label ends: the left edge
    // of the next control on its right and the top of the next row below.
    QLabel* addLabel(const QString& name, std::string_view caption, QRect geometry, QPoint roomEnd);
    // `label` is the caption beside the field; `accessibleName` what a screen
    // reader announces for it.
    QLineEdit* addField(std::string_view name, QRect geometry, const QColor* colour, bool readOnly, QLabel* label,
                        const QString& accessibleName);

    const ArrangementRow& arrangement_;
    std::vector<std::pair<std::string_view, QLineEdit*>> fields_;
    ResultsClipboard* clipboard_;
    QString origin_;
    QList<QAction*> designActions_;
};

} // namespace dravelin
