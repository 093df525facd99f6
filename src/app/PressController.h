#pragma once

#include "app/Form1.h"
#include "charts/ChartWindows.h"
#include "hull/ResultsWindow.h"
#include "numeric/NumberText.h"

#include <QObject>
#include <QPointer>

#include <array>

namespace dravelin {

class ArithmeticError;
class TimeSource;

// Owns the windows of one session and runs an accepted press of a variant
// button: the spectrum into txtwave and Form2, then the variant's results
// window, created and computed only if it does not exist.
//
// A press is atomic. The spectrum and, where the results window must be
// created, its whole load are computed before any window is touched. If
// either stops at an arithmetic error, the error is reported in a message
// box and nothing changes: txtwave, the chart windows and the results
// windows keep what they showed, the failed window is not created, and the
// program goes on.
class PressController : public QObject {
    Q_OBJECT

  public:
    PressController(NumberText numbers, const TimeSource& time);
    ~PressController() override;

    // Creates and shows the main window.
    Form1& showMainWindow();

    Form1* mainWindow() const { return form1_.data(); }
    ChartWindows& charts() { return charts_; }
    // The results window of 40, 50 or 60 if it exists.
    ResultsWindow* resultsWindow(int percent) const;
    // How many loads of the variant have been shown since the start.
    int loadCount(int percent) const;

  public slots:
    // The numeric test has passed for all three inputs.
    void press(int percent);

  private:
    static std::size_t slotOf(int percent);
    ResultsWindow* createResultsWindow(int percent);
    static void bringToFront(QWidget& window);
    void reportError(const ArithmeticError& error);

    NumberText numbers_;
    const TimeSource& time_;
    QPointer<Form1> form1_;
    ChartWindows charts_;
    std::array<QPointer<ResultsWindow>, 3> results_;
    std::array<int, 3> loads_{};
};

} // namespace dravelin
