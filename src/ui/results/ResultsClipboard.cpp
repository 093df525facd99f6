#include "ui/results/ResultsClipboard.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace dravelin {

ResultsClipboard::ResultsClipboard(QWidget* window)
    : QObject(window)
    , window_(window)
{
    // The background, the captions and the status bar pass their context
    // menu and their keys on to the window, so they all end up here.
    window->installEventFilter(this);
}

void ResultsClipboard::addRow(std::string_view caption, const std::vector<QLineEdit*>& fields)
{
    for (QLineEdit* box : fields) {
        box->setAccessibleDescription(
            QStringLiteral("Ctrl+C copies the selected text, or all results of the window when nothing is selected"));
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& pos) {
            QMenu* menu = createContextMenu(box);
            menu->exec(box->mapToGlobal(pos));
            delete menu;
        });
        box->installEventFilter(this);
    }
    rows_.push_back({std::string(caption), fields});
}

void ResultsClipboard::setHeading(CopiedTable heading)
{
    heading_ = std::move(heading);
}

QString ResultsClipboard::table() const
{
    CopiedTable table = heading_;
    for (const Row& row : rows_) {
        std::vector<std::string> cells;
        cells.reserve(row.fields.size());
        for (const QLineEdit* box : row.fields)
            cells.push_back(box->text().toStdString());
        table.addRow(row.caption, cells);
    }
    return QString::fromStdString(table.text());
}

void ResultsClipboard::copy() const
{
    QGuiApplication::clipboard()->setText(table());
}

QMenu* ResultsClipboard::createContextMenu(QLineEdit* box)
{
    QMenu* menu = box ? box->createStandardContextMenu() : new QMenu;
    auto* copyAll = new QAction(QStringLiteral("Copy results"), menu);
    copyAll->setObjectName(QStringLiteral("copyResults"));
    connect(copyAll, &QAction::triggered, this, &ResultsClipboard::copy);
    // Ctrl+C copies the whole table wherever nothing is selected, so that is
    // where the menu shows it; beside a selection it belongs to "Copy".
    if (!box || !box->hasSelectedText())
        copyAll->setShortcut(QKeySequence::Copy);
    QAction* before = nullptr;
    if (box) {
        // The standard menu's Copy: named "edit-copy" in newer Qt, and
        // before that known by the Ctrl+C it carries in its (translated) text.
        const QString copyKey = QLatin1Char('\t') + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
        const QList<QAction*> actions = menu->actions();
        for (qsizetype i = 0; i + 1 < actions.size(); ++i) {
            if (actions[i]->objectName() == QLatin1String("edit-copy") || actions[i]->text().endsWith(copyKey)) {
                before = actions[i + 1];
                break;
            }
        }
    }
    menu->insertAction(before, copyAll);
    if (!designActions_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(designActions_);
    }
    return menu;
}

bool ResultsClipboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::ContextMenu) {
            QMenu* menu = createContextMenu();
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            delete menu;
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            copy();
            return true;
        }
        return false;
    }
    // A field copies its selection as any text box does. With nothing
    // selected its own Copy would do nothing at all, so Ctrl+C copies the
    // whole window instead: clicking into a field and pressing Ctrl+C is the
    // quickest way to take every result at once.
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !box->hasSelectedText()) {
            copy();
            return true;
        }
    }
    return false;
}

} // namespace dravelin
