#include "ui/main/PressController.h"

#include "core/check/DesignCheckInputs.h"

#include "core/report/WindowTitles.h"
#include "ui/common/QtText.h"
#include "ui/common/TimeSource.h"
#include "ui/common/ToolWindow.h"
#include "ui/common/WindowPlacement.h"

#include "core/hull/DesignInputTable.h"
#include "core/hull/InputsBehind.h"
#include "core/hull/LoadSequence.h"
#include "core/press/DesignPress.h"
#include "ui/charts/ChartWindow.h"
#include "ui/charts/PointChart.h"
#include "ui/main/MainWindow.h"
#include "ui/report/ReportDialogs.h"
#include "ui/report/ReportOutput.h"
#include "ui/results/ResultsWindow.h"

#include <QAction>
#include <QMessageBox>

#include <functional>
#include <optional>

namespace dravelin {

// charts_ is built from the member numbers_, because the parameter has already been moved from.
// This relies on numbers_ being declared before charts_ in the class. `time` is kept by reference
// and must outlive the controller.
PressController::PressController(NumberText numbers, const TimeSource& time)
    : numbers_(std::move(numbers))
    , time_(time)
    , charts_(numbers_)
{
}

// The windows are created without a parent, so no Qt parent deletes them and it is done here. This
// body runs before the members are destroyed, so numbers_, charts_ and the slot arrays still exist
// while the windows go. Deleting a null pointer does nothing, which covers slots whose window is
// gone or was never made.
PressController::~PressController()
{
    for (QPointer<DesignCheckWindow>& window : checks_)
        delete window.data();
    for (QPointer<DesignStudyWindow>& window : studies_)
        delete window.data();
    for (QPointer<ResultsWindow>& window : results_)
        delete window.data();
    delete mainWindow_.data();
}

MainWindow& PressController::showMainWindow()
{
    if (!mainWindow_) {
        mainWindow_ = new MainWindow(numbers_, time_);
        connect(mainWindow_.data(), &MainWindow::arrangementAccepted, this, &PressController::press);
        connect(mainWindow_->designStudyAction, &QAction::triggered, this, &PressController::showInputsStudy);
    }
    mainWindow_->show();
    return *mainWindow_;
}

std::size_t PressController::slotOf(Arrangement arrangement)
{
    std::size_t slot = 0;
    while (slot + 1 < kArrangements.size() && kArrangements[slot] != arrangement)
        ++slot;
    return slot;
}

ResultsWindow* PressController::resultsWindow(Arrangement arrangement) const
{
    return results_[slotOf(arrangement)].data();
}

DesignCheckWindow* PressController::checkWindow(Arrangement arrangement) const
{
    return checks_[slotOf(arrangement)].data();
}

void PressController::showDesignCheck(Arrangement arrangement)
{
    const std::size_t slot = slotOf(arrangement);
    ResultsWindow* results = results_[slot].data();
    if (!results || !shown_[slot])
        return;
    if (!checks_[slot]) {
        // The shown texts of a complete design always read back, so a
        // complete design always has the check's inputs.
        const std::optional<check::DesignCheckInputs> inputs =
            check::designCheckInputs(shown_[slot]->design, shown_[slot]->inputs, numbers_);
        if (!inputs)
            return;
        auto* window = new DesignCheckWindow(qText(arrangementName(arrangement)), *inputs, numbers_);
        checks_[slot] = window;
        placeBeside(*window, *results);
        // The check belongs to the design of its results window, so it closes
        // with it.
        connect(results, &ResultsWindow::closed, window, &QWidget::close);
    }
    bringToFront(*checks_[slot]);
}

std::optional<ReportPages> PressController::designReport(Arrangement arrangement) const
{
    const std::size_t slot = slotOf(arrangement);
    if (!results_[slot] || !shown_[slot])
        return std::nullopt;
    const ShownDesign& shown = *shown_[slot];
    const double damping = checks_[slot] ? checks_[slot]->dampingRatio() : check::kDefaultDampingRatio;
    // The report's check is the open check window's as the engineer set it
    // there (its sea state, site and limits, KG, tanks, heading, points), or
    // the check's defaults without one.
    check::CheckChoices choices;
    if (checks_[slot])
        choices = check::checkChoicesOf(checks_[slot]->inputs());
    return ReportPages(
        withParticulars(makeDesignReport(shown.design, shown.inputs, numbers_,
                                         reportTimeText(shown.computedAt, QLocale::system()).toStdString(),
                                         reportVersion().toStdString(), damping, choices),
                        particulars_),
        numbers_);
}

void PressController::saveReport(Arrangement arrangement)
{
    if (!designReport(arrangement))
        return;
    // The first report of a session goes out with a title block: the form
    // for its project, author and revision comes first, unless it has been
    // filled already. Cancelled, the report is saved without them.
    if (!particularsOffered_) {
        particularsOffered_ = true;
        ReportDialogs::editParticulars(resultsWindow(arrangement), particulars_);
    }
    if (const std::optional<ReportPages> pages = designReport(arrangement))
        ReportDialogs::saveReport(resultsWindow(arrangement), *pages);
}

void PressController::printReport(Arrangement arrangement)
{
    if (const std::optional<ReportPages> pages = designReport(arrangement))
        ReportDialogs::printReport(resultsWindow(arrangement), *pages);
}

void PressController::previewReport(Arrangement arrangement)
{
    if (const std::optional<ReportPages> pages = designReport(arrangement))
        ReportDialogs::previewReport(resultsWindow(arrangement), *pages);
}

DesignStudyWindow* PressController::studyWindow(Arrangement arrangement) const
{
    return studies_[slotOf(arrangement)].data();
}

DesignStudyWindow* PressController::inputsStudyWindow() const
{
    return studies_[kInputsStudySlot].data();
}

void PressController::showDesignStudy(Arrangement arrangement)
{
    const std::size_t slot = slotOf(arrangement);
    if (!studies_[slot] && (!results_[slot] || !shown_[slot]))
        return;
    showStudy(slot, studies_[slot] ? DesignInputs{} : shown_[slot]->inputs);
}

void PressController::showInputsStudy()
{
    DesignInputs inputs = DesignStudyWindow::defaultInputs();
    if (!studies_[kInputsStudySlot] && mainWindow_) {
        DesignInputs typed = mainWindow_->inputs();
        if (!firstNonNumericInput(typed, numbers_))
            inputs = std::move(typed);
    }
    showStudy(kInputsStudySlot, inputs);
}

void PressController::showStudy(std::size_t slot, const DesignInputs& inputs)
{
    // An open study keeps what it shows; `inputs` only seed a new one.
    if (!studies_[slot])
        studies_[slot] = new DesignStudyWindow(inputs, numbers_);
    bringToFront(*studies_[slot]);
}

int PressController::loadCount(Arrangement arrangement) const
{
    return loads_[slotOf(arrangement)];
}

void PressController::press(Arrangement arrangement)
{
    if (!mainWindow_)
        return;
    const DesignInputs inputs = mainWindow_->inputs();

    // Everything that can fail is computed before anything is shown. An
    // arrangement whose results window is open keeps the design it shows, so
    // its press computes the spectrum alone. The main window lists the
    // spectrum's texts; the chart windows take the other curves' values, so
    // the load writes no curve texts and whatever reads texts later fills
    // them from the values.
    QPointer<ResultsWindow>& slot = results_[slotOf(arrangement)];
    const PressOptions options{CurveTexts::Written, CurveTexts::Skipped, !slot, std::nullopt};
    PressOutcome outcome = pressDesign(arrangement, inputs, numbers_, options);
    if (outcome.error) {
        reportError(*outcome.error);
        return;
    }
    // The new design, for an arrangement without a results window.
    Design* design = slot ? nullptr : &outcome.design;
    const Curve& spectrum = *outcome.spectrum;

    mainWindow_->appendSpectrum(spectrum);
    ChartWindow& spectrumWindow = charts_.spectrumWindow();
    spectrumWindow.feed(spectrum);
    spectrumWindow.chart->setSeaWaveHeight(outcome.seaWaveHeight);
    spectrumWindow.showChart();

    if (design) {
        ResultsWindow* window = createResultsWindow(arrangement);
        window->showDesign(*design, [this, design] {
            if (design->force) {
                ChartWindow& forceWindow = charts_.excitingForceWindow();
                forceWindow.feed(*design->force);
                forceWindow.showChart();
            }
            if (design->heave) {
                ChartWindow& heaveWindow = charts_.heaveAmplitudeWindow();
                heaveWindow.feed(*design->heave);
                heaveWindow.showChart();
            }
        });
        const QDateTime computedAt = time_.now();
        window->setDesignOrigin(inputs, computedAt);
        shown_[slotOf(arrangement)] = ShownDesign{std::move(*design), inputs, computedAt};
        ++loads_[slotOf(arrangement)];
    }
    bringToFront(*slot);
}

void PressController::bringToFront(QWidget& window)
{
    dravelin::bringToFront(window);
}

ResultsWindow* PressController::createResultsWindow(Arrangement arrangement)
{
    QPointer<ResultsWindow>& slot = results_[slotOf(arrangement)];
    auto* window = new ResultsWindow(arrangementRow(arrangement), time_);
    // From its close on a window no longer exists for the next press, even
    // while its deferred deletion is still pending.
    connect(window, &ResultsWindow::closed, this, [&slot] { slot.clear(); });
    slot = window;

    // The design's own actions, in the order of the window's context menu.
    struct DesignAction {
        const char* name;
        QString caption;
        QKeySequence shortcut; // none for an empty one
        QString statusTip;
        std::function<void()> run;
    };
    const DesignAction actions[] = {
        {"checkDesign", QStringLiteral("Check design\u2026"), QKeySequence(Qt::CTRL | Qt::Key_K),
         QStringLiteral("This design worked through again with consistent hydrostatics and heave"),
         [this, arrangement] { showDesignCheck(arrangement); }},
        {"studyDesign", QStringLiteral("Study around this design\u2026"), QKeySequence(Qt::CTRL | Qt::Key_T),
         QStringLiteral("One input of this design varied over a range, for the three arrangements"),
         [this, arrangement] { showDesignStudy(arrangement); }},
        {"saveReport", QStringLiteral("Save report\u2026"), QKeySequence(QKeySequence::Save),
         QStringLiteral("This design as a PDF report: inputs, fields, charts and the design check"),
         [this, arrangement] { saveReport(arrangement); }},
        {"printReport", QStringLiteral("Print\u2026"), QKeySequence(QKeySequence::Print),
         QStringLiteral("This design's report on a printer"), [this, arrangement] { printReport(arrangement); }},
        {"reportDetails", QStringLiteral("Report details\u2026"), QKeySequence(),
         QStringLiteral("Project, author and revision for the reports of this session"),
         [this, window] {
             particularsOffered_ = true;
             ReportDialogs::editParticulars(window, particulars_);
         }},
        {"printPreview", QStringLiteral("Print preview\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
         QStringLiteral("This design's report as it will be printed, page by page"),
         [this, arrangement] { previewReport(arrangement); }},
    };
    for (const DesignAction& entry : actions) {
        auto* action = new QAction(entry.caption, window);
        action->setObjectName(QLatin1String(entry.name));
        if (!entry.shortcut.isEmpty())
            action->setShortcut(entry.shortcut);
        action->setStatusTip(entry.statusTip);
        connect(action, &QAction::triggered, this, entry.run);
        window->addDesignAction(action);
    }
    return window;
}

void PressController::reportError(const ArithmeticError& error)
{
    // The box is modal, so press() waits here until it is closed and then returns with no window
    // changed.
    const QString text = QString::fromStdString(describe(error)) + QLatin1Char('.');
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Dravelin"), text, QMessageBox::Ok, mainWindow_.data());
    // Say which box to change: a capacity of 0 stops at the steel weight,
    // which a user does not type.
    const std::string inputs = inputsBehind(error.at());
    QString step = qText(error.at());
    // An empty string has no first character to change, hence the test.
    if (!step.isEmpty())
        step[0] = step[0].toUpper();
    message.setInformativeText(inputs.empty()
                                   ? QStringLiteral("Nothing was changed. Correct the inputs and press again.")
                                   : QStringLiteral("Nothing was changed. %1 follows from %2: correct that "
                                                    "input and press again.")
                                         .arg(step, qText(inputs)));
    // Both texts went in through one arg() call, so a percent sign in the first is not taken for a
    // placeholder when the second is filled in.
    message.exec();
}

} // namespace dravelin
