// Linked into a start-up program: once the first window has been painted
// it prints CLOCK_MONOTONIC in nanoseconds ("first_paint_ns N") and ends the
// process at once. gui_figures starts the program, notes the same clock just before, and
// so measures process start to first paint from outside, for the application
// and for an empty Qt window alike.
//
// It hooks in through Q_COREAPP_STARTUP_FUNCTION, which runs as soon as the
// QApplication exists, so the program's own main() stays untouched.

#include "GuiBenchSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaintFilter : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            // The first widget to paint is the window's own background; its
            // children paint in the same pass, and the pass ends with the
            // flush to the window system. A queued call runs after all that.
            seen_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    std::printf("first_paint_ns %lld\n", dravelin::bench::monotonicNanoseconds());
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    bool seen_ = false;
};

void installFirstPaintFilter()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintFilter);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintFilter)
