#pragma once

#include "hull/DesignVariant.h"
#include "hull/LoadSequence.h"

#include <QWidget>

#include <string_view>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;

namespace dravelin {

class ChartWindows;
class PanelStatusBar;
class StatusClock;
class TimeSource;

// A results window (Cub40, Cub50 or cubic60): the description of its
// variant, the cubic number, the ballast range and twelve result rows of a
// caption and a field, with the clock in its status bar. The three windows
// share this class; the table of their layouts and the caption table make
// the difference. Closing the window destroys it.
//
// The whole window copies as a tab-separated table, ready to paste into a
// spreadsheet: "Copy results" in the context menu of the window and of every
// field, or Ctrl+C wherever no text is selected. In a field with a selection
// Ctrl+C copies just that, as in any text box. Each field is announced to a
// screen reader by its caption.
class ResultsWindow : public QWidget {
    Q_OBJECT

  public:
    ResultsWindow(const DesignVariant& variant, const TimeSource& time, QWidget* parent = nullptr);

    static ResultsWindow* Cub40(const TimeSource& time);
    static ResultsWindow* Cub50(const TimeSource& time);
    static ResultsWindow* cubic60(const TimeSource& time);

    const DesignVariant& variant() const { return variant_; }

    // Shows a completed load: each field's text in load order, with the two
    // heave curves fed to Form3 and then Form5 (each shown) before the
    // bending moment and the shear force. The window itself is not shown.
    void Form_Load(const Design& design, ChartWindows& charts);

    // The field of that control name ("CN40", "BC1", ... "vSF"), or nullptr.
    QLineEdit* field(std::string_view name) const;

    // The window as a table, one line per row of the window, top to bottom,
    // each ending in a newline: the caption with its blanks collapsed, a tab,
    // and the field's text as shown. The first line is the description with
    // the cubic number, the second the ballast caption with BC1 and BC2.
    QString resultsTable() const;
    // Puts resultsTable() on the clipboard.
    void copyResults() const;
    // The context menu of the window (box null) or of one of its fields: the
    // field's standard edit menu with "Copy results" after its "Copy". The
    // caller owns the menu.
    QMenu* createContextMenu(QLineEdit* box = nullptr);

    PanelStatusBar* status1 = nullptr;
    StatusClock* clock = nullptr;

  signals:
    // The window was closed and is about to be destroyed.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One line of the copied table: a caption and the fields beside it.
    struct TableRow {
        QString caption;
        std::vector<QLineEdit*> boxes;
    };

    // `rightLimit` is where the next control on the label's right begins.
    QLabel* addLabel(const QString& name, std::string_view caption, QRect geometry, int rightLimit);
    // `label` is the caption beside the field; `accessibleName` what a screen
    // reader announces for it.
    QLineEdit* addField(std::string_view name, QRect geometry, const QColor* colour, bool readOnly, QLabel* label,
                        const QString& accessibleName);

    const DesignVariant& variant_;
    std::vector<std::pair<std::string_view, QLineEdit*>> fields_;
    std::vector<TableRow> table_;
};

} // namespace dravelin
