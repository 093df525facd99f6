#include "ui/charts/ChartWindows.h"

#include "ui/charts/ChartWindow.h"
#include "ui/charts/ChartWindowLayout.h"

namespace dravelin {

ChartWindows::ChartWindows(NumberText numbers)
    : numbers_(std::move(numbers))
{
}

ChartWindows::~ChartWindows()
{
    delete form2_.data();
    delete form3_.data();
    delete form5_.data();
}

ChartWindow& ChartWindows::spectrumWindow()
{
    return window(form2_, spectrumChartLayout());
}

ChartWindow& ChartWindows::excitingForceWindow()
{
    return window(form3_, excitingForceChartLayout());
}

ChartWindow& ChartWindows::heaveAmplitudeWindow()
{
    return window(form5_, heaveChartLayout());
}

ChartWindow& ChartWindows::window(QPointer<ChartWindow>& slot, const ChartWindowLayout& layout)
{
    if (!slot) {
        auto* created = new ChartWindow(layout, numbers_);
        // A closed window waits for its deferred deletion; from the close on
        // it no longer counts as existing.
        QObject::connect(created, &ChartWindow::closed, created, [&slot] { slot.clear(); });
        slot = created;
    }
    return *slot;
}

} // namespace dravelin
