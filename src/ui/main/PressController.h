#pragma once

#include "core/hull/ArrangementRow.h"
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

// Owns the windows of one session and runs an accepted press of an
// arrangement's button: the spectrum into spectrumList and Form2, then the
// arrangement's results window, created and computed only if it does not
// exist.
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
    // The results window of the arrangement if it exists.
    ResultsWindow* resultsWindow(Arrangement arrangement) const;
    // How many loads of the arrangement have been shown since the start.
    int loadCount(Arrangement arrangement) const;
    // The "Design check" window of the arrangement's results window, if it
    // is open.
    DesignCheckWindow* checkWindow(Arrangement arrangement) const;
    // The "Design study" window opened from the arrangement's results
    // window, if it is open.
    DesignStudyWindow* studyWindow(Arrangement arrangement) const;
    // The "Design study" window opened from the main window, if it is open.
    DesignStudyWindow* inputsStudyWindow() const;

    // The design report of the arrangement's results window, if it exists:
    // its design, inputs and time, and the check at the damping, heading,
    // roll and points of its open check window (the defaults otherwise).
    std::optional<ReportPages> designReport(Arrangement arrangement) const;

  public slots:
    // The numeric test has passed for all three inputs.
    void press(Arrangement arrangement);
    // Opens (or brings forward) the design check of the arrangement's
    // results window, from the design that window shows.
    void showDesignCheck(Arrangement arrangement);
    // Opens (or brings forward) a design study around the design of the
    // arrangement's results window.
    void showDesignStudy(Arrangement arrangement);
    // Opens (or brings forward) a design study around the main window's
    // three inputs where they are numbers, else the study window's defaults.
    void showInputsStudy();
    // "Save report…" and "Print…" of the arrangement's results window.
    void saveReport(Arrangement arrangement);
    void printReport(Arrangement arrangement);
    // "Print preview…": the report's pages in Qt's print preview.
    void previewReport(Arrangement arrangement);
    // The project, author and revision every report of the session prints
    // ("Report details…" of any results window).
    const ReportParticulars& reportParticulars() const { return particulars_; }
    void setReportParticulars(ReportParticulars particulars)
    {
        particulars_ = std::move(particulars);
        particularsOffered_ = true;
    }

  private:
    // The slot of an arrangement's windows: its place among the main
    // window's buttons.
    static std::size_t slotOf(Arrangement arrangement);
    // The study of the main window's inputs, after the arrangements' own.
    static constexpr std::size_t kInputsStudySlot = 3;
    // Opens (or brings forward) the study in `slot` around `inputs`.
    void showStudy(std::size_t slot, const DesignInputs& inputs);
    ResultsWindow* createResultsWindow(Arrangement arrangement);
    static void bringToFront(QWidget& window);
    void reportError(const ArithmeticError& error);

    NumberText numbers_;
    ReportParticulars particulars_;
    // Whether this session has shown the form "Report details" (or been
    // given them): the first Save offers it otherwise.
    bool particularsOffered_ = false;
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
    std::array<QPointer<DesignStudyWindow>, 4> studies_; // the three arrangements', the main window's
    std::array<int, 3> loads_{};
};

} // namespace dravelin
