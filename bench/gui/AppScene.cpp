// gui_app_scene: the application's own windows and press, played through the
// scenes of SceneMain.h. It starts the way main() does: the system's number
// text and clock, the press controller, the main window.

#include "SceneMain.h"
#include "ui/common/PaintThreads.h"

#include "ui/common/RegionalNumbers.h"
#include "ui/common/TimeSource.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PressController.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace dravelin;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    paintWithOnePoolThread(); // as the application paints
    QApplication::setApplicationName(QStringLiteral("Dravelin"));
    PressController controller(regionalNumberText(QLocale::system()), SystemTimeSource::instance());

    bench::SceneWindows windows;
    windows.showMainWindow = [&controller]() -> QWidget* {
        MainWindow& form = controller.showMainWindow();
        form.capacityBox->setText(QStringLiteral("500"));
        form.payloadBox->setText(QStringLiteral("900"));
        form.waveHeightBox->setText(QStringLiteral("10"));
        return &form;
    };
    windows.clickCubic40 = [&controller] { controller.mainWindow()->cubic40Button->click(); };
    windows.openSevenWindows = [&controller] {
        controller.mainWindow()->cubic40Button->click();
        controller.mainWindow()->cubic50Button->click();
        controller.mainWindow()->cubic60Button->click();
    };
    return bench::runScene(argc, argv, windows);
}
