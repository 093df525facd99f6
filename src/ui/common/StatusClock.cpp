/*
 * Feeds two status-bar panels from one timer: the constructor arms it with 0, and each tick writes
 * both panels before arming the next. The bar and the time source are held by reference, so both
 * must outlive the clock.
 */
#include "ui/common/StatusClock.h"

#include "ui/common/PanelStatusBar.h"
#include "ui/common/TimeSource.h"

#include <QTime>

namespace dravelin {

StatusClock::StatusClock(PanelStatusBar& bar, const TimeSource& time, const QLocale& locale, QObject* parent)
    : QObject(parent)
    , bar_(bar)
    , time_(time)
    , locale_(locale)
    , timeFormat_(timeFormatWithSeconds(locale_))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StatusClock::tick);
    timer_.start(0);
}

void StatusClock::showTime()
{
    bar_.setPanelText(3, locale_.toString(time_.now().time(), timeFormat_));
}

void StatusClock::showDate()
{
    bar_.setPanelText(4, locale_.toString(time_.now().date(), QLocale::ShortFormat));
}

void StatusClock::tick()
{
    showTime();
    showDate();
    // Read again after both panels are written, so that work shortens the wait: at .250 the timer
    // gets 750 ms.
    timer_.start(msecsToNextSecond(time_.now().time()));
}

int StatusClock::msecsToNextSecond(const QTime& time)
{
    // At .000 this gives 1000, not 0; an invalid time, whose msec() is -1, counts as .000.
    return 1000 - (time.isValid() ? time.msec() : 0);
}

QString StatusClock::timeFormatWithSeconds(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        // A quoted t is literal text and stays; "HH:mm:ss t" loses its t here and the trailing
        // blank in simplified().
        if (!quoted && c == u't')
            continue;
        kept += c;
    }
    kept = kept.simplified();
    if (!kept.contains(u's'))
        return QStringLiteral("HH:mm:ss");
    return kept;
}

} // namespace dravelin
