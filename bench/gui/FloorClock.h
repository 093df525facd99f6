#pragma once

#include <QObject>
#include <QTimer>

class QLabel;

namespace dravelin::bench {

// The floor's status-bar clock: the time and the date in two panels, re-armed
// for each next second like the application's clock, so the floor windows
// wake up as often as the real ones.
class FloorClock : public QObject {
    Q_OBJECT

  public:
    FloorClock(QLabel* timePanel, QLabel* datePanel, QObject* parent);

  private:
    void tick();

    QLabel* time_;
    QLabel* date_;
    QTimer timer_;
};

} // namespace dravelin::bench
