#pragma once

#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/study/StudyPlan.h"

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace dravelin {
struct ScatterDiagram;
}

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;

namespace dravelin {

class StudyChart;
class StudyRunner;
class StudyTableModel;
struct StudyResult;

// The "Design study" window: one input of a design varied over FROM:TO:STEP
// with the other two fixed, for any of the three arrangements, one or two
// quantities charted over the varied input beside a table of every row. A
// second input may be varied over a range of its own for a carpet: one
// curve per value of it.
//
// It starts from the inputs of the design it was opened from, the capacity
// varied from half to twice its value. Every change of the controls starts
// the study again off the window thread (StudyRunner) and cancels the one
// running; the chart and the table change only when a study is complete, so
// a cancelled or refused study leaves the last complete one on screen. The
// rows come from the core's StudyRows, the same as dravelin-calc's, so "Save
// CSV…" writes the bytes dravelin-calc writes for the same texts and
// arrangement (with its --check columns where a charted quantity comes from
// the check, so the file holds every figure of the table), and "Copy table" copies the table as the results windows
// copy theirs. Closing the window stops its study and deletes it.
// "Site..." gives the study a site of its own, a scatter diagram read once
// for all its designs, so operability and the long-term heave can be plotted
// against the varied input; the study's site is its own, not a check
// window's, as a study is made of many designs and none of them is the one a
// check window shows. The site's gamma, heave limit and design life are the
// check's defaults.
class DesignStudyWindow : public QWidget {
    Q_OBJECT

  public:
    // `threads` workers, 0 for one per core.
    DesignStudyWindow(const DesignInputs& design, NumberText numbers, QWidget* parent = nullptr, unsigned threads = 0);
    ~DesignStudyWindow() override;

    // What the window starts from when the main window's inputs are not
    // numbers: the design of the manual's example, 500, 900 and 10.
    static DesignInputs defaultInputs();

    // Varies `input`, FROM, TO and STEP filled in around its fixed value.
    void setVariedInput(StudyInput input);
    StudyInput variedInput() const;
    // Draws one curve per value of `input` (a carpet), its FROM, TO and STEP
    // filled in around its fixed value; nothing for one curve per
    // arrangement. The varied input itself cannot give the curves.
    void setCurveInput(std::optional<StudyInput> input);
    std::optional<StudyInput> curveInput() const { return curves_; }

    // The last complete study, or nullptr before the first.
    const StudyResult* result() const { return result_.get(); }
    bool isRunning() const;
    // Whether every study thread of the window, superseded ones included,
    // has ended, so that nothing but the event queue holds what they post.
    bool studyThreadsEnded() const;
    // The controls as a request.
    StudyRequest request() const;
    // The problem that keeps the controls from a study, or empty.
    QString problem() const { return problem_; }

    // Asks for a scatter file with the system's file dialog and opens it.
    void chooseSite();
    // Makes the scatter diagram of the file at `path` the study's site and
    // starts the study again. A file that is no scatter diagram is told in
    // the status line with its line and column; the site before stays, and
    // so does the study on screen. True when the site is taken.
    bool openSite(const QString& path);
    // The study's site, or nullptr.
    const ScatterDiagram* site() const { return site_.get(); }

    // The table as shown (sorted as shown), tab-separated for a
    // spreadsheet, as the results windows copy theirs: a header line, then
    // one line per row.
    QString tableText() const;
    void copyTable() const;
    // The CSV of arrangement `percent` of the last complete study, empty if
    // it has none.
    QByteArray csv(int percent) const;
    // Writes that CSV to `path` whole or not at all; false with the reason
    // in `error` when it cannot.
    bool saveCsv(int percent, const QString& path, QString* error = nullptr) const;
    // The table as shown, every arrangement in one file (stacked or side by
    // side, in the order shown): its header line, then a line per row, each
    // cell the text the table shows, quoted where it holds the delimiter;
    // "," or, under a "," decimal separator, ";", as dravelin-calc. Empty
    // before the first study.
    QByteArray tableCsv() const;
    bool saveTableCsv(const QString& path, QString* error = nullptr) const;

    // The controls, by object name.
    QComboBox* variedBox = nullptr; // variedInput
    QLineEdit* fromBox = nullptr;
    QLineEdit* toBox = nullptr;
    QLineEdit* stepBox = nullptr;
    QComboBox* curvesBox = nullptr; // curvesInput: the carpet's input, or "(none)"
    QLineEdit* curveFromBox = nullptr;
    QLineEdit* curveToBox = nullptr;
    QLineEdit* curveStepBox = nullptr;
    QLineEdit* capacityBox = nullptr;
    QLineEdit* payloadBox = nullptr;
    QLineEdit* waveHeightBox = nullptr;
    std::array<QCheckBox*, 3> arrangementBoxes{}; // arrangement40, arrangement50, arrangement60
    QCheckBox* sideBySideBox = nullptr;           // sideBySide: the table's arrangements side by side
    QComboBox* quantityBox = nullptr;             // the left axis
    QComboBox* secondQuantityBox = nullptr;       // the right axis, or "(none)"
    StudyChart* chart = nullptr;
    QTableView* table = nullptr;
    QLabel* status = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* siteButton = nullptr; // studySite
    QLabel* siteLabel = nullptr;       // studySiteName

  signals:
    // A complete study is on screen: chart and table.
    void studyShown();
    // A study stopped by Cancel or by a new request has ended; the last
    // complete study stays on screen.
    void studyCancelled();

  public slots:
    // Starts the study of the controls now (a change of them does so at the
    // next turn of the event loop).
    void startStudy();
    void cancelStudy();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The window's parts, each laid out by one function: the varied input's
    // range, the carpet's and the fixed inputs (rows 0 to 2 of `controls`);
    // the arrangements; the quantities to plot; the site; the chart beside
    // the table; the status line with its buttons; the keys; and the wiring
    // of the study and of the controls.
    void addRangeControls(QGridLayout& controls, const DesignInputs& design);
    void addArrangementControls(QGridLayout& controls);
    void addQuantityControls(QGridLayout& controls);
    void addSiteControls(QGridLayout& controls);
    QSplitter* makeChartAndTable();
    QHBoxLayout* makeStatusLine();
    void addKeys();
    void connectStudy();
    void connectControls();

    void requestStudy();
    void showResult(std::shared_ptr<const StudyResult> result);
    void showProgress();
    void showProgressText();
    void stopProgress();
    void updateSaveMenu();
    void layTable();
    void saveCsvAs(int percent);
    void saveTableCsvAs();
    QLineEdit* inputBox(StudyInput input) const;
    void enableInputBoxes();

    NumberText numbers_;
    unsigned threads_;
    StudyRunner* runner_ = nullptr;
    StudyTableModel* model_ = nullptr;
    std::shared_ptr<const StudyResult> result_;
    QString problem_;
    QTimer requestTimer_;
    QTimer progressTimer_;
    int progressTicks_ = 0;
    StudyInput varied_ = StudyInput::Capacity;
    std::shared_ptr<const ScatterDiagram> site_;
    QString siteFolder_;
    std::optional<StudyInput> curves_;
};

} // namespace dravelin
