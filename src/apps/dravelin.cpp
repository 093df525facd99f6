#include "ui/common/RegionalNumbers.h"
#include "ui/common/TimeSource.h"
#include "ui/main/DesignWindowsModule.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The design windows' module: beside the program in a build tree, else in
// the programs' private folder relative to the installed program. Both are
// found from the program's own folder, never from the working directory or
// the library search path.
QString designWindowsModuleFile()
{
    const QDir own(QCoreApplication::applicationDirPath());
    QString beside = own.filePath(QStringLiteral(DRAVELIN_WINDOWS_MODULE_FILE));
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(own.filePath(QStringLiteral(DRAVELIN_WINDOWS_MODULE)));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dravelin"));
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.dravelin.Dravelin"));
    // The session ends when its last window closes, whichever that is.
    QApplication::setQuitOnLastWindowClosed(true);

    const dravelin::NumberText numbers = dravelin::regionalNumberText(QLocale::system());
    const dravelin::TimeSource& time = dravelin::SystemTimeSource::instance();
    // The window deletes itself when it is closed, or goes with the design
    // windows' session at the end.
    auto* mainWindow = new dravelin::MainWindow(numbers, time);
    dravelin::DesignWindowsModule designWindows(*mainWindow, numbers, time, designWindowsModuleFile());
    mainWindow->show();
    return QApplication::exec();
}
