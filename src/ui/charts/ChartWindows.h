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
    ChartWindow& spectrumWindow();
    // The heave exciting force.
    ChartWindow& excitingForceWindow();
    // The heave amplitude in metres.
    ChartWindow& heaveAmplitudeWindow();

    // The window if it exists, without creating it.
    ChartWindow* existingSpectrumWindow() const { return form2_.data(); }
    ChartWindow* existingExcitingForceWindow() const { return form3_.data(); }
    ChartWindow* existingHeaveAmplitudeWindow() const { return form5_.data(); }

  private:
    ChartWindow& window(QPointer<ChartWindow>& slot, const ChartWindowLayout& layout);

    NumberText numbers_;
    QPointer<ChartWindow> form2_;
    QPointer<ChartWindow> form3_;
    QPointer<ChartWindow> form5_;
};

} // namespace dravelin
