// The entry point of dravelin-windows.so, the module that holds the design
// windows (ui/main/DesignWindows.h): the session's press controller around
// the program's main window. It is the module's only exported symbol.

#include "ui/main/DesignWindows.h"
#include "ui/session/PressController.h"

#include <new>

extern "C" __attribute__((visibility("default"))) dravelin::DesignWindows*
dravelin_design_windows_v1(dravelin::MainWindow* window, const dravelin::NumberText* numbers,
                           const dravelin::TimeSource* time)
{
    if (!window || !numbers || !time)
        return nullptr;
    auto* controller = new (std::nothrow) dravelin::PressController(*numbers, *time);
    if (controller)
        controller->attachMainWindow(*window);
    return controller;
}
