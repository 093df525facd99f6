/*
 * Writes the system's time and date into two labels once a second, from a single-shot timer that
 * each tick re-arms.
 */
#include "FloorClock.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

namespace dravelin::bench {

FloorClock::FloorClock(QLabel* timePanel, QLabel* datePanel, QObject* parent)
    : QObject(parent)
    , time_(timePanel)
    , date_(datePanel)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FloorClock::tick);
    timer_.start(0);
}

void FloorClock::tick()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    time_->setText(locale.toString(now.time(), QStringLiteral("HH:mm:ss")));
    date_->setText(locale.toString(now.date(), QLocale::ShortFormat));
    // Waits out the current second: at .250 that is 750 ms, so delays never add up to drift.
    timer_.start(1000 - now.time().msec());
}

} // namespace dravelin::bench
