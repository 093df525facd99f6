/*
 * Carries out a press that Form1 has accepted, in two phases: compute from the input texts, then
 * update the windows. The slots in results_ link the phases, since an empty one decides that a
 * design is computed and a window created. showMainWindow has to come first, because press does
 * nothing without a form.
 */
#include "app/PressController.h"

#include "app/Form1.h"
#include "charts/ChartWindow.h"
#include "hull/LoadSequence.h"
#include "hull/ResultsWindow.h"
#include "sea/WaveSpectrum.h"

#include <QMessageBox>

#include <optional>

namespace dravelin {

PressController::PressController(NumberText numbers, const TimeSource& time)
    : numbers_(std::move(numbers))
    , time_(time)
    , charts_(numbers_)
{
}

// These windows have no parent, so they are deleted here. A QPointer whose window is already gone
// yields null, which delete ignores.
PressController::~PressController()
{
    for (QPointer<ResultsWindow>& window : results_)
        delete window.data();
    delete form1_.data();
}

Form1& PressController::showMainWindow()
{
    // Form1 deletes itself on close, which empties form1_; a later call then builds and connects a
    // new one.
    if (!form1_) {
        form1_ = new Form1(numbers_, time_);
        connect(form1_.data(), &Form1::variantAccepted, this, &PressController::press);
    }
    form1_->show();
    return *form1_;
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

// Counts creations, not presses: press 40 twice, close its window and press again, and the count
// is 2.
int PressController::loadCount(int percent) const
{
    return loads_[slotOf(percent)];
}

void PressController::press(int percent)
{
    const DesignVariant* variant = findDesignVariant(percent);
    if (!variant || !form1_)
        return;
    const DesignInputs inputs = form1_->inputs();

    // Everything that can fail is computed before anything is shown.
    SpectrumOutcome spectrum = computeWaveSpectrum(inputs.waveHeight, numbers_);
    if (spectrum.error) {
        reportError(*spectrum.error);
        return;
    }
    // A reference into results_, so the window that createResultsWindow stores there is what the
    // last line of this method finds.
    QPointer<ResultsWindow>& slot = results_[slotOf(percent)];
    std::optional<Design> design;
    // An open results window keeps its old figures even if the inputs have changed; only the
    // spectrum is computed anew.
    if (!slot) {
        design = runLoadSequence(*variant, inputs, numbers_);
        if (design->error) {
            reportError(*design->error);
            return;
        }
    }

    form1_->appendSpectrum(*spectrum.curve);
    ChartWindow& form2 = charts_.Form2();
    form2.feed(*spectrum.curve);
    form2.showChart();

    if (design) {
        ResultsWindow* window = createResultsWindow(percent);
        window->Form_Load(*design, charts_);
        ++loads_[slotOf(percent)];
    }
    bringToFront(*slot);
}

void PressController::bringToFront(QWidget& window)
{
    // A minimised window still counts as visible in Qt, so it is handled in this branch.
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
    // The lambda refers to the array element, which lives as long as the controller; passing this
    // as context ends the connection when the controller goes. percent must be a known variant,
    // which press has checked.
    QPointer<ResultsWindow>& slot = results_[slotOf(percent)];
    auto* window = new ResultsWindow(*findDesignVariant(percent), time_);
    // From its close on a window no longer exists for the next press, even
    // while its deferred deletion is still pending.
    connect(window, &ResultsWindow::closed, this, [&slot] { slot.clear(); });
    slot = window;
    return window;
}

void PressController::reportError(const ArithmeticError& error)
{
    QString text = QString::fromUtf8(errorKindTitle(error.kind()).data(),
                                     static_cast<qsizetype>(errorKindTitle(error.kind()).size()));
    // A named place gives "<title> while computing <place>."; without one the title just gets its
    // full stop.
    if (!error.at().empty())
        text += QStringLiteral(" while computing %1.").arg(QString::fromStdString(error.at()));
    else
        text += QLatin1Char('.');
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Dravelin"), text, QMessageBox::Ok, form1_.data());
    message.setInformativeText(QStringLiteral("Nothing was changed. Correct the inputs and press again."));
    message.exec();
}

} // namespace dravelin
