#pragma once

#include "core/numeric/NumberText.h"
#include "ui/charts/ChartWindow.h"

#include <QPointer>

namespace dravelin {

// The three chart windows, each existing at most once. Referring to one
// creates it, hidden, if it does not exist; closing one destroys it, and the
// next reference creates it anew from its chart texts.
class ChartWindows {
  public:
    explicit ChartWindows(NumberText numbers);
    ~ChartWindows();
    ChartWindows(const ChartWindows&) = delete;
    ChartWindows& operator=(const ChartWindows&) = delete;

    // The Pierson-Moskowitz spectrum.
    ChartWindow& Form2();
    // The heave exciting force.
    ChartWindow& Form3();
    // The heave amplitude in metres.
    ChartWindow& Form5();

    // The window if it exists, without creating it.
    ChartWindow* existingForm2() const { return form2_.data(); }
    ChartWindow* existingForm3() const { return form3_.data(); }
    ChartWindow* existingForm5() const { return form5_.data(); }

  private:
    ChartWindow& window(QPointer<ChartWindow>& slot, const ChartWindowLayout& layout);

    NumberText numbers_;
    QPointer<ChartWindow> form2_;
    QPointer<ChartWindow> form3_;
    QPointer<ChartWindow> form5_;
};

} // namespace dravelin
