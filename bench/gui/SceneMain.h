#pragma once

// The three scenes that the application and the floor program both play, so
// that gui_figures compares like with like. A program supplies how to make
// its windows; the measuring is the same code for both.

#include <functional>

class QWidget;

namespace dravelin::bench {

struct SceneWindows {
    // Creates and shows the main window; returns it.
    std::function<QWidget*()> showMainWindow;
    // What a click of "Cubic &40" does when only the main window is open.
    std::function<void()> clickCubic40;
    // Opens all seven windows, as three presses of the three variants do.
    std::function<void()> openSevenWindows;
};

// --click N: N clicks of "Cubic &40", each with every window but the main
//            one closed before, timed to all four new windows painted;
//            prints click_ms (median) and click_first_ms.
// --seven:   all seven windows open and painted; prints hwm_kib and rss_kib.
// --idle S:  all seven windows open, then CPU over S seconds; prints
//            idle_cpu_percent.
int runScene(int argc, char* argv[], const SceneWindows& windows);

} // namespace dravelin::bench
