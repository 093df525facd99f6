#include "ui/main/PressController.h"

#include "core/check/DesignCheckInputs.h"

#include "core/report/WindowTitles.h"
#include "ui/common/QtText.h"
#include "ui/common/TimeSource.h"
#include "ui/common/WindowPlacement.h"

#include "core/hull/InputsBehind.h"
#include "core/hull/LoadSequence.h"
#include "core/sea/WaveSpectrum.h"
#include "ui/charts/ChartWindow.h"
#include "ui/charts/PointChart.h"
#include "ui/main/MainWindow.h"
#include "ui/report/ReportDialogs.h"
#include "ui/report/ReportOutput.h"
#include "ui/results/ResultsWindow.h"

#include <QAction>
#include <QMessageBox>

#include <optional>

namespace dravelin {

PressController::PressController(NumberText numbers, const TimeSource& time)
    : numbers_(std::move(numbers))
    , time_(time)
    , charts_(numbers_)
{
}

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
        connect(mainWindow_.data(), &MainWindow::variantAccepted, this, &PressController::press);
        connect(mainWindow_->designStudyAction, &QAction::triggered, this, [this] { showDesignStudy(0); });
    }
    mainWindow_->show();
    return *mainWindow_;
}

std::size_t PressController::slotOf(int percent)
{
    switch (percent) {
    case 40:
        return 0;
    case 50:
        return 1;
    default:
        return 2;
    }
}

ResultsWindow* PressController::resultsWindow(int percent) const
{
    return results_[slotOf(percent)].data();
}

DesignCheckWindow* PressController::checkWindow(int percent) const
{
    return checks_[slotOf(percent)].data();
}

void PressController::showDesignCheck(int percent)
{
    const std::size_t slot = slotOf(percent);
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
        auto* window = new DesignCheckWindow(qText(arrangementName(percent)), *inputs, numbers_);
        checks_[slot] = window;
        placeBeside(*window, *results);
        // The check belongs to the design of its results window, so it closes
        // with it.
        connect(results, &ResultsWindow::closed, window, &QWidget::close);
    }
    bringToFront(*checks_[slot]);
}

std::optional<ReportPages> PressController::designReport(int percent) const
{
    const std::size_t slot = slotOf(percent);
    if (!results_[slot] || !shown_[slot])
        return std::nullopt;
    const ShownDesign& shown = *shown_[slot];
    const double damping = checks_[slot] ? checks_[slot]->dampingRatio() : check::kDefaultDampingRatio;
    return ReportPages(
        withParticulars(makeDesignReport(shown.design, shown.inputs, numbers_,
                                         reportTimeText(shown.computedAt, QLocale::system()).toStdString(),
                                         reportVersion().toStdString(), damping),
                        particulars_),
        numbers_);
}

void PressController::saveReport(int percent)
{
    if (const std::optional<ReportPages> pages = designReport(percent))
        ReportDialogs::saveReport(results_[slotOf(percent)].data(), *pages);
}

void PressController::printReport(int percent)
{
    if (const std::optional<ReportPages> pages = designReport(percent))
        ReportDialogs::printReport(results_[slotOf(percent)].data(), *pages);
}

void PressController::previewReport(int percent)
{
    if (const std::optional<ReportPages> pages = designReport(percent))
        ReportDialogs::previewReport(results_[slotOf(percent)].data(), *pages);
}

DesignStudyWindow* PressController::studyWindow(int percent) const
{
    return studies_[percent == 0 ? 3 : slotOf(percent)].data();
}

void PressController::showDesignStudy(int percent)
{
    const std::size_t slot = percent == 0 ? 3 : slotOf(percent);
    if (!studies_[slot]) {
        DesignInputs inputs = DesignStudyWindow::defaultInputs();
        if (percent != 0) {
            if (!results_[slot] || !shown_[slot])
                return;
            inputs = shown_[slot]->inputs;
        } else if (mainWindow_) {
            const DesignInputs typed = mainWindow_->inputs();
            if (numbers_.isNumber(typed.capacity) && numbers_.isNumber(typed.payload) &&
                numbers_.isNumber(typed.waveHeight))
                inputs = typed;
        }
        studies_[slot] = new DesignStudyWindow(inputs, numbers_);
    }
    bringToFront(*studies_[slot]);
}

int PressController::loadCount(int percent) const
{
    return loads_[slotOf(percent)];
}

void PressController::press(int percent)
{
    const DesignVariant* variant = findDesignVariant(percent);
    if (!variant || !mainWindow_)
        return;
    const DesignInputs inputs = mainWindow_->inputs();

    // Everything that can fail is computed before anything is shown.
    SpectrumOutcome spectrum = computeWaveSpectrum(inputs.waveHeight, numbers_);
    if (spectrum.error) {
        reportError(*spectrum.error);
        return;
    }
    QPointer<ResultsWindow>& slot = results_[slotOf(percent)];
    std::optional<Design> design;
    if (!slot) {
        // The chart windows take the curves' values, so the load writes no
        // curve texts; whatever reads texts later fills them from the values.
        design = runLoadSequence(*variant, inputs, numbers_, CurveTexts::Skipped);
        if (design->error) {
            reportError(*design->error);
            return;
        }
    }

    mainWindow_->appendSpectrum(*spectrum.curve);
    ChartWindow& form2 = charts_.Form2();
    form2.feed(*spectrum.curve);
    form2.MSChart1->setSeaWaveHeight(spectrum.waveHeight);
    form2.showChart();

    if (design) {
        ResultsWindow* window = createResultsWindow(percent);
        window->showDesign(*design, [this, &design] {
            if (design->force) {
                ChartWindow& form3 = charts_.Form3();
                form3.feed(*design->force);
                form3.showChart();
            }
            if (design->heave) {
                ChartWindow& form5 = charts_.Form5();
                form5.feed(*design->heave);
                form5.showChart();
            }
        });
        const QDateTime computedAt = time_.now();
        window->setDesignOrigin(inputs, computedAt);
        shown_[slotOf(percent)] = ShownDesign{std::move(*design), inputs, computedAt};
        ++loads_[slotOf(percent)];
    }
    bringToFront(*slot);
}

void PressController::bringToFront(QWidget& window)
{
    if (window.isVisible()) {
        // A minimised window comes back as it was.
        if (window.isMinimized())
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
    } else {
        window.show();
    }
    window.activateWindow();
}

ResultsWindow* PressController::createResultsWindow(int percent)
{
    QPointer<ResultsWindow>& slot = results_[slotOf(percent)];
    auto* window = new ResultsWindow(*findDesignVariant(percent), time_);
    // From its close on a window no longer exists for the next press, even
    // while its deferred deletion is still pending.
    connect(window, &ResultsWindow::closed, this, [&slot] { slot.clear(); });
    slot = window;

    auto* check = new QAction(QStringLiteral("Check design\u2026"), window);
    check->setObjectName(QStringLiteral("checkDesign"));
    check->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    check->setStatusTip(QStringLiteral("This design worked through again with consistent hydrostatics and heave"));
    connect(check, &QAction::triggered, this, [this, percent] { showDesignCheck(percent); });
    window->addDesignAction(check);

    auto* study = new QAction(QStringLiteral("Study around this design\u2026"), window);
    study->setObjectName(QStringLiteral("studyDesign"));
    study->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    study->setStatusTip(QStringLiteral("One input of this design varied over a range, for the three arrangements"));
    connect(study, &QAction::triggered, this, [this, percent] { showDesignStudy(percent); });
    window->addDesignAction(study);

    auto* save = new QAction(QStringLiteral("Save report\u2026"), window);
    save->setObjectName(QStringLiteral("saveReport"));
    save->setShortcut(QKeySequence::Save);
    save->setStatusTip(QStringLiteral("This design as a PDF report: inputs, fields, charts and the design check"));
    connect(save, &QAction::triggered, this, [this, percent] { saveReport(percent); });
    window->addDesignAction(save);
    auto* print = new QAction(QStringLiteral("Print\u2026"), window);
    print->setObjectName(QStringLiteral("printReport"));
    print->setShortcut(QKeySequence::Print);
    print->setStatusTip(QStringLiteral("This design's report on a printer"));
    connect(print, &QAction::triggered, this, [this, percent] { printReport(percent); });
    window->addDesignAction(print);
    auto* details = new QAction(QStringLiteral("Report details\u2026"), window);
    details->setObjectName(QStringLiteral("reportDetails"));
    details->setStatusTip(QStringLiteral("Project, author and revision for the reports of this session"));
    connect(details, &QAction::triggered, this,
            [this, window] { ReportDialogs::editParticulars(window, particulars_); });
    window->addDesignAction(details);
    auto* preview = new QAction(QStringLiteral("Print preview\u2026"), window);
    preview->setObjectName(QStringLiteral("printPreview"));
    preview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    preview->setStatusTip(QStringLiteral("This design's report as it will be printed, page by page"));
    connect(preview, &QAction::triggered, this, [this, percent] { previewReport(percent); });
    window->addDesignAction(preview);
    return window;
}

void PressController::reportError(const ArithmeticError& error)
{
    QString text = QString::fromUtf8(errorKindTitle(error.kind()).data(),
                                     static_cast<qsizetype>(errorKindTitle(error.kind()).size()));
    if (!error.at().empty())
        text += QStringLiteral(" while computing %1.").arg(QString::fromStdString(error.at()));
    else
        text += QLatin1Char('.');
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Dravelin"), text, QMessageBox::Ok, mainWindow_.data());
    // Say which box to change: a capacity of 0 stops at the steel weight,
    // which a user does not type.
    const std::string inputs = inputsBehind(error.at());
    QString step = qText(error.at());
    if (!step.isEmpty())
        step[0] = step[0].toUpper();
    message.setInformativeText(inputs.empty()
                                   ? QStringLiteral("Nothing was changed. Correct the inputs and press again.")
                                   : QStringLiteral("Nothing was changed. %1 follows from %2: correct that "
                                                    "input and press again.")
                                         .arg(step, qText(inputs)));
    message.exec();
}

} // namespace dravelin
