#pragma once

#include "core/hull/DesignVariant.h"
#include "core/numeric/NumberText.h"
#include "core/report/DesignReport.h"
#include "ui/charts/ChartWindows.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/report/ReportPages.h"
#include "ui/results/ResultsWindow.h"
#include "ui/study/DesignStudyWindow.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <array>
#include <optional>
#include <utility>

namespace dravelin {

class ArithmeticError;
class TimeSource;

// Owns the windows of one session and runs an accepted press of a variant
// button: the spectrum into spectrumList and Form2, then the variant's results
// window, created and computed only if it does not exist.
//
// A press is atomic. The spectrum and, where the results window must be
// created, its whole load are computed before any window is touched. If
// either stops at an arithmetic error, the error is reported in a message
// box and nothing changes: spectrumList, the chart windows and the results
// windows keep what they showed, the failed window is not created, and the
// program goes on.
class PressController : public QObject {
    Q_OBJECT

  public:
    PressController(NumberText numbers, const TimeSource& time);
    ~PressController() override;

    // Creates the main window, sends its presses and its "Design study…"
    // here and shows it. It is deleted with the session if it is still open
    // then.
    MainWindow& showMainWindow();

    MainWindow* mainWindow() const { return mainWindow_.data(); }
    ChartWindows& charts() { return charts_; }
    // The results window of 40, 50 or 60 if it exists.
    ResultsWindow* resultsWindow(int percent) const;
    // How many loads of the variant have been shown since the start.
    int loadCount(int percent) const;
    // The "Design check" window of the results window of 40, 50 or 60, if
    // it is open.
    DesignCheckWindow* checkWindow(int percent) const;
    // The "Design study" window opened from the results window of 40, 50 or
    // 60, or with 0 the one opened from the main window, if it is open.
    DesignStudyWindow* studyWindow(int percent) const;

    // The design report of the results window of 40, 50 or 60, if it exists:
    // its design, inputs and time, and the check at the damping of its open
    // check window (the default otherwise).
    std::optional<ReportPages> designReport(int percent) const;

  public slots:
    // The numeric test has passed for all three inputs.
    void press(int percent);
    // Opens (or brings forward) the design check of the results window of
    // 40, 50 or 60, from the design that window shows.
    void showDesignCheck(int percent);
    // Opens (or brings forward) a design study around the design of the
    // results window of 40, 50 or 60; with 0, around the main window's three
    // inputs where they are numbers, else the study window's defaults.
    void showDesignStudy(int percent);
    // "Save report…" and "Print…" of the results window of 40, 50 or 60.
    void saveReport(int percent);
    void printReport(int percent);
    // "Print preview…": the report's pages in Qt's print preview.
    void previewReport(int percent);
    // The project, author and revision every report of the session prints
    // ("Report details…" of any results window).
    const ReportParticulars& reportParticulars() const { return particulars_; }
    void setReportParticulars(ReportParticulars particulars) { particulars_ = std::move(particulars); }

  private:
    // The slot of an arrangement's windows; nothing for a number that names
    // no arrangement, which then has no window.
    static std::size_t slotOf(Arrangement arrangement);
    static std::optional<std::size_t> slotOf(int percent);
    // 3 for the study of the main window's inputs (0), else slotOf.
    static std::optional<std::size_t> studySlotOf(int percent);
    ResultsWindow* createResultsWindow(Arrangement arrangement);
    static void bringToFront(QWidget& window);
    void reportError(const ArithmeticError& error);

    NumberText numbers_;
    ReportParticulars particulars_;
    const TimeSource& time_;
    QPointer<MainWindow> mainWindow_;
    ChartWindows charts_;
    std::array<QPointer<ResultsWindow>, 3> results_;
    // What each results window shows: its design and the inputs it was
    // computed from, for the windows opened from it.
    struct ShownDesign {
        Design design;
        DesignInputs inputs;
        QDateTime computedAt;
    };
    std::array<std::optional<ShownDesign>, 3> shown_;
    std::array<QPointer<DesignCheckWindow>, 3> checks_;
    std::array<QPointer<DesignStudyWindow>, 4> studies_; // 40, 50, 60, the main window's
    std::array<int, 3> loads_{};
};

} // namespace dravelin
