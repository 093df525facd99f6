#include "PaintWatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace dravelin::bench {

PaintWatch::PaintWatch()
{
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    qApp->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the widget paints; the wait below returns only once the
    // event loop is back, so with the whole paint done.
    if (event->type() == QEvent::Paint && watched->isWidgetType())
        painted_.insert(static_cast<QWidget*>(watched)->window());
    return false;
}

bool PaintWatch::waitForPaint(int windows, const QWidget* except, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        int shown = 0;
        bool all = true;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == except || !window->isVisible())
                continue;
            ++shown;
            all = all && painted_.contains(window);
        }
        if (all && shown >= windows)
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
}

} // namespace dravelin::bench
