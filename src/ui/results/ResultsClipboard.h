#pragma once

#include "ui/common/CopiedTable.h"

#include <QList>
#include <QObject>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace dravelin {

// How a results window copies itself: the whole window as a tab-separated
// table (see CopiedTable), offered as "Copy results" in the context menu of
// the window and of every field, and on Ctrl+C wherever no text is selected.
// In a field with a selection Ctrl+C copies just that, as in any text box.
//
// The table is read from the fields when it is copied, so it holds what the
// window shows at that moment, typed text included. The object lives as a
// child of its window and watches the window's and the fields' events.
class ResultsClipboard : public QObject {
    Q_OBJECT

  public:
    explicit ResultsClipboard(QWidget* window);

    // Appends a row of the table: the caption and the fields beside it, left
    // to right. Each field gets the context menu and Ctrl+C described above.
    void addRow(std::string_view caption, const std::vector<QLineEdit*>& fields);
    // The rows that come before the window's own, replacing any set before.
    void setHeading(CopiedTable heading);

    // The heading, then one line per row added.
    QString table() const;
    // Puts table() on the clipboard.
    void copy() const;
    // The context menu of the window (box null) or of one of its fields: the
    // field's standard edit menu with "Copy results" after its "Copy". The
    // caller owns the menu.
    QMenu* createContextMenu(QLineEdit* box = nullptr);
    // Actions on the whole design ("Check design…", ...) that every context
    // menu of the window offers after its copy entries. Not owned.
    void setDesignActions(QList<QAction*> actions) { designActions_ = std::move(actions); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        std::string caption;
        std::vector<QLineEdit*> fields;
    };

    QWidget* window_;
    CopiedTable heading_;
    std::vector<Row> rows_;
    QList<QAction*> designActions_;
};

} // namespace dravelin
