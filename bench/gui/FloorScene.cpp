// gui_floor: the floor of the click and memory figures. The same seven
// windows as the application (same widget kinds, sizes and chart views, 300
// points a chart) with fixed contents, and no calculation. A click of its
// "Cubic &40" creates and shows Form2, the results window, Form3 and Form5
// in the application's order, as the application's click does.

#include "FloorWindows.h"
#include "SceneMain.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <array>

using namespace dravelin::bench;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dravelin floor"));
    const std::array<QList<QPointF>, 3> curves{floorCurve(0), floorCurve(1), floorCurve(2)};
    QWidget* main = nullptr;

    // What the application's press shows when none of these windows is open.
    const auto press = [&curves](int which) {
        makeFloorChartWindow(0, curves[0])->show();
        QWidget* results = makeFloorResultsWindow(which);
        makeFloorChartWindow(1, curves[1])->show();
        makeFloorChartWindow(2, curves[2])->show();
        results->show();
    };

    SceneWindows windows;
    windows.showMainWindow = [&main, &press]() -> QWidget* {
        if (!main) {
            // The application's list holds 300 lines a press; the scenes
            // that keep the main window open make three presses at most
            // before they measure.
            main = makeFloorMainWindow(900);
            QObject::connect(floorCubic40(main), &QPushButton::clicked, main, [&press] { press(0); });
        }
        main->show();
        return main;
    };
    windows.clickCubic40 = [&main] { floorCubic40(main)->click(); };
    windows.openSevenWindows = [&curves] {
        for (int which = 0; which < 3; ++which)
            makeFloorChartWindow(which, curves[static_cast<std::size_t>(which)])->show();
        for (int which = 0; which < 3; ++which)
            makeFloorResultsWindow(which)->show();
    };
    return runScene(argc, argv, windows);
}
