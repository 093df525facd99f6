// The entry point of dravelin-windows.so, the module that holds the design
// windows (ui/main/DesignWindows.h): the session's press controller around
// the program's main window. It is the module's only exported symbol.

#include "ui/main/DesignWindows.h"
#include "ui/session/PressController.h"

#include <exception>
#include <memory>

// A C symbol, named as C names its functions, for the loader.
// NOLINTBEGIN(readability-identifier-naming)
extern "C" [[gnu::visibility("default")]] dravelin::DesignWindows*
dravelin_design_windows_v1(dravelin::MainWindow* window, const dravelin::NumberText* numbers,
                           const dravelin::TimeSource* time)
{
    if (!window || !numbers || !time)
        return nullptr;
    // No exception crosses into the loader: a session that cannot be made
    // is reported there as such.
    try {
        auto controller = std::make_unique<dravelin::PressController>(*numbers, *time);
        controller->attachMainWindow(*window);
        return controller.release();
    } catch (const std::exception&) {
        return nullptr;
    }
}
// NOLINTEND(readability-identifier-naming)

// The loader finds the entry point by name and calls it through the
// header's type: the two must agree, and a changed signature needs a new name.
[[maybe_unused]] static constexpr DravelinDesignWindowsFunction kEntryPoint = &dravelin_design_windows_v1;
