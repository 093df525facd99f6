#pragma once

// The shared fixture of the window tests: a settable clock, a watchdog for
// modal boxes, and a whole session of windows on fixed inputs.

#include "core/numeric/Curve.h"
#include "core/numeric/NumberText.h"
#include "ui/common/TimeSource.h"
#include "ui/main/PressController.h"

#include <QDateTime>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QChartView;
class QLineEdit;

namespace dravelin {
class ChartWindow;
}

namespace dravelin::test {

class FakeTimeSource final : public TimeSource {
  public:
    QDateTime now() const override { return now_; }
    void set(const QDateTime& now) { now_ = now; }

  private:
    QDateTime now_{QDate(2024, 3, 15), QTime(10, 20, 30)};
};

// A message box as it was shown.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Closes every modal window that opens while it runs, so a test cannot hang
// on one. Message boxes are recorded and answered with their first button;
// a test that expects one takes it with take(), and whatever is left counts
// as unexpected.
class ModalWatchdog : public QObject {
    Q_OBJECT

  public:
    ModalWatchdog();
    QList<SeenBox> take();
    bool clean() const { return seen_.isEmpty(); }

  private:
    void poll();

    QTimer timer_;
    QList<SeenBox> seen_;
};

// The application as it starts: the controller and the main window shown,
// on the given number text ("." and "," unless told otherwise).
struct GuiSession {
    explicit GuiSession(NumberText numbers = {});
    ~GuiSession();

    void type(const QString& capacity, const QString& payload, const QString& waveHeight);
    // Clicks the button of that object name.
    void click(const char* button);
    // Closes a window and lets its deferred deletion run.
    static void closeAndDelete(QWidget* window);

    FakeTimeSource time;
    NumberText numbers;
    std::unique_ptr<PressController> controller;
    MainWindow* form1 = nullptr;
};

// The text of a field of a window, found by its object name.
QString fieldText(QWidget* window, const char* name);

// The values a chart window plots, in point order (none for no window), and
// the values of a computed curve, for comparing the two.
QList<double> chartValues(ChartWindow* window);
QList<double> curveValues(const Curve& curve);

// What a person would see wrong with the captions of a window: a label
// whose caption is cut (its text, on one line or wrapped as the label
// wraps, does not lie within the label), that sticks out of the window, or
// whose text runs into a text box or a button. One line per problem, naming
// the label; empty when every caption reads whole.
QStringList captionProblems(const QWidget* window);

// What a person would see cut off in a chart: every text the chart draws
// (title, axis titles and tick labels, legend entries, notes) that does not
// lie wholly within the part of `view` that `window` shows, or, for the
// chart's own notes, that runs out of the plot. One line per problem, with
// the text; empty when every text reads whole.
QStringList chartTextProblems(const QChartView* view, const QWidget* window);

} // namespace dravelin::test
