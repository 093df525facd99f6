#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimer>

class QTime;

namespace dravelin {

class PanelStatusBar;
class TimeSource;

// The clock of a window's status bar: the time with seconds in panel 3 and
// the short date in panel 4, both in the regional formats.
//
// The panels only need to change when the second does, so instead of a
// fast-running timer one single-shot timer is re-armed for the next second
// boundary after every tick: the clock stays on time and an idle program
// does not wake up in between. The first tick comes as soon as the event
// loop runs, so the panels fill right after their window is shown.
class StatusClock : public QObject {
    Q_OBJECT

  public:
    StatusClock(PanelStatusBar& bar, const TimeSource& time, const QLocale& locale = QLocale::system(),
                QObject* parent = nullptr);

    // The time to panel 3.
    void showTime();
    // The date to panel 4.
    void showDate();

    // Milliseconds from `time` to the start of its next second (1 ... 1000).
    static int msecsToNextSecond(const QTime& time);
    // The locale's long time format (which has the seconds) without its time
    // zone, which would not fit a panel and says nothing at a glance.
    static QString timeFormatWithSeconds(const QLocale& locale);

    // The interval the clock is armed with now, for tests.
    int armedInterval() const { return timer_.interval(); }
    bool isArmed() const { return timer_.isActive(); }

  public slots:
    // Both panels, then the timer re-armed for the next second.
    void tick();

  private:
    PanelStatusBar& bar_;
    const TimeSource& time_;
    QLocale locale_;
    QString timeFormat_;
    QTimer timer_;
};

} // namespace dravelin
