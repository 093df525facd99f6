#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace dravelin::bench {

// Watches every paint event of the application and remembers which
// top-level windows have been painted since the last reset(), so a scene can
// wait until the windows it has just shown are on the screen.
class PaintWatch : public QObject {
    Q_OBJECT

  public:
    PaintWatch();
    ~PaintWatch() override;

    void reset() { painted_.clear(); }
    bool painted(const QWidget* window) const { return painted_.contains(window); }

    // Runs the event loop until every visible top-level window except
    // `except` has been painted since reset() and there are at least
    // `windows` of them. False if that takes longer than `timeoutMs`.
    bool waitForPaint(int windows, const QWidget* except = nullptr, int timeoutMs = 10000);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QSet<const QWidget*> painted_;
};

} // namespace dravelin::bench
