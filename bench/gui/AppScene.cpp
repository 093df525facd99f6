// gui_app_scene: the application's own windows and press, played through the
// scenes of SceneMain.h. It starts the way main() does: the system's number
// text and clock, the press controller, the main window.

#include "SceneMain.h"

#include "app/Form1.h"
#include "app/PressController.h"
#include "app/RegionalNumbers.h"
#include "app/TimeSource.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace dravelin;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dravelin"));
    PressController controller(regionalNumberText(QLocale::system()), SystemTimeSource::instance());

    bench::SceneWindows windows;
    windows.showMainWindow = [&controller]() -> QWidget* {
        Form1& form = controller.showMainWindow();
        form.txtOSC->setText(QStringLiteral("500"));
        form.txtPay->setText(QStringLiteral("900"));
        form.txtHs->setText(QStringLiteral("10"));
        return &form;
    };
    windows.clickCubic40 = [&controller] { controller.mainWindow()->cmdcub40->click(); };
    windows.openSevenWindows = [&controller] {
        controller.mainWindow()->cmdcub40->click();
        controller.mainWindow()->cmdcub50->click();
        controller.mainWindow()->cmdcub60->click();
    };
    return bench::runScene(argc, argv, windows);
}
