#include "ui/common/PaintThreads.h"
#include "ui/common/RegionalNumbers.h"
#include "ui/common/TimeSource.h"
#include "ui/main/PressController.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    dravelin::paintWithOnePoolThread();
    QApplication::setApplicationName(QStringLiteral("Dravelin"));
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.dravelin.Dravelin"));
    // The session ends when its last window closes, whichever that is.
    QApplication::setQuitOnLastWindowClosed(true);

    // The press controller owns every window of the session; it creates the
    // main window and shows it before anything else is made.
    dravelin::PressController controller(dravelin::regionalNumberText(QLocale::system()),
                                         dravelin::SystemTimeSource::instance());
    controller.showMainWindow();
    return QApplication::exec();
}
