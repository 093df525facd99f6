#include "ui/common/ToolWindow.h"

#include "ui/common/SiteFile.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

namespace dravelin {

void bringToFront(QWidget& window)
{
    if (window.isVisible()) {
        if (window.isMinimized())
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
    } else {
        window.show();
    }
    window.activateWindow();
}

QAction* addCloseKeys(QWidget& window)
{
    // Ctrl+W whatever the platform's own Close is.
    QList<QKeySequence> closeKeys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close))
        if (!closeKeys.contains(keys))
            closeKeys.append(keys);
    auto* close = new QAction(QStringLiteral("Close"), &window);
    close->setShortcuts(closeKeys);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
    return close;
}

void chooseSite(QWidget* parent, QString& folder, const std::function<void(const QString& path)>& open)
{
    const QString path = askForSiteFile(parent, folder);
    if (!path.isEmpty())
        open(path);
}

} // namespace dravelin
