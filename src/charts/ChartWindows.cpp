#include "charts/ChartWindows.h"

#include "charts/ChartWindow.h"
#include "charts/ChartWindowSpec.h"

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

ChartWindow& ChartWindows::Form2()
{
    return window(form2_, form2Spec());
}

ChartWindow& ChartWindows::Form3()
{
    return window(form3_, form3Spec());
}

ChartWindow& ChartWindows::Form5()
{
    return window(form5_, form5Spec());
}

ChartWindow& ChartWindows::window(QPointer<ChartWindow>& slot, const ChartWindowSpec& spec)
{
    if (!slot) {
        auto* created = new ChartWindow(spec, numbers_);
        // A closed window waits for its deferred deletion; from the close on
        // it no longer counts as existing.
        QObject::connect(created, &ChartWindow::closed, created, [&slot] { slot.clear(); });
        slot = created;
    }
    return *slot;
}

} // namespace dravelin
