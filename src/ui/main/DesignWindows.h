#pragma once

// What the main window hands on once it has accepted its inputs: the windows
// that show a design (the spectrum chart, the results windows and their
// charts, the design check, the design study and the report).
//
// Those windows are built on Qt Charts, Qt SVG and Qt Print Support. Debian
// builds those libraries to be bound in full when they are loaded, which
// costs the dynamic loader some 16,000 symbol lookups, and nothing of them is
// needed to show the main window. So the program holds only the main window,
// and the design windows live in a module of their own, dravelin-windows.so,
// which the program loads right after the main window's first paint
// (ui/main/DesignWindowsModule.h). The program and the module are built
// together from the same sources; the version in the entry point's name
// keeps a module of another layout from being called.

namespace dravelin {

class MainWindow;
class NumberText;
class TimeSource;

class DesignWindows {
  public:
    virtual ~DesignWindows() = default;

    // The numeric test of the main window has passed for all three inputs
    // and the button of 40, 50 or 60 was pressed.
    virtual void press(int percent) = 0;
    // Opens (or brings forward) a design study: with 0 around the main
    // window's inputs, else around the design of the results window of 40,
    // 50 or 60.
    virtual void showDesignStudy(int percent) = 0;
};

// Sends the main window's accepted presses and its "Design study…" to
// `windows`, which must outlive the window's signals.
void sendDesignRequests(MainWindow& window, DesignWindows& windows);

} // namespace dravelin

extern "C" {
// The module's entry point: the design windows of one session around
// `window`, whose inputs a press reads and whose list takes the spectrum.
// They format numbers with `numbers` and stamp their status bars from
// `time`, both of which must outlive them. The caller owns the result;
// nullptr if it could not be made.
using DravelinDesignWindowsFunction = dravelin::DesignWindows* (*)(dravelin::MainWindow* window,
                                                                   const dravelin::NumberText* numbers,
                                                                   const dravelin::TimeSource* time);
}

// The name of the entry point, for the loader.
inline constexpr char kDravelinDesignWindowsEntryPoint[] = "dravelin_design_windows_v1";
