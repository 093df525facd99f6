/*
 * Connects two main-window signals to the design windows; the study action passes 0 for the main
 * window's inputs.
 */
#include "ui/main/DesignWindows.h"

#include "ui/main/MainWindow.h"

#include <QAction>

namespace dravelin {

void sendDesignRequests(MainWindow& window, DesignWindows& windows)
{
    // The window is sender and context, so the connection ends with it.
    QObject::connect(&window, &MainWindow::variantAccepted, &window,
                     [&windows](int percent) { windows.press(percent); });
    QObject::connect(window.designStudyAction, &QAction::triggered, &window,
                     [&windows] { windows.showDesignStudy(0); });
}

} // namespace dravelin
