// dravelin_gui_probe: drives the real windows of the desktop application for
// what tests must not do: screenshots to look at, and figures to report.
//
//   dravelin_gui_probe --screenshots DIR   MainWindow, Cub40, the chart windows and the
//                                          design check of Cub40 as PNG
//   dravelin_gui_probe --laptop DIR        Form2 of Hs 2 m, its design check, and the whole
//                                          screen with Cub40 and the check side by side
//   dravelin_gui_probe --hover DIR         Form2 with the mouse on its peak and with its
//                                          context menu, Cub40 with the menu of a field,
//                                          grabbed from the screen
//   dravelin_gui_probe --measure [N]       click of "Cubic &40" to every window shown
//   dravelin_gui_probe --idle SECONDS      CPU use with all seven windows open
//   dravelin_gui_probe --repeat N          N presses with the results window open:
//                                          the spectrum alone, spectrumList growing
//
// Run it on a real display or under xvfb-run; the offscreen platform paints
// too, but does not lay windows out the way a window manager does. For the
// look at a scale factor of 2, run --screenshots with QT_SCALE_FACTOR=2 (the
// committed cub40-scale2.png is its cub40.png).

#include "ui/charts/ChartWindow.h"
#include "ui/charts/PointChart.h"
#include "ui/common/RegionalNumbers.h"
#include "ui/common/TimeSource.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PressController.h"
#include "ui/main/SpectrumList.h"
#include "ui/results/ResultsWindow.h"

#include <QApplication>
#include <QChart>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace dravelin;

namespace {

void settle(int msecs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < msecs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void typeInputs(MainWindow& form)
{
    form.capacityBox->setText(QStringLiteral("500"));
    form.payloadBox->setText(QStringLiteral("900"));
    form.waveHeightBox->setText(QStringLiteral("10"));
}

bool grab(QWidget* window, const QString& path)
{
    if (!window)
        return false;
    window->raise();
    settle(100);
    const bool saved = window->grab().save(path, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

int screenshots(PressController& controller, const QString& dir)
{
    QDir().mkpath(dir);
    MainWindow& form = controller.showMainWindow();
    typeInputs(form);
    settle(300);
    bool ok = grab(&form, dir + QStringLiteral("/form1.png"));
    form.cubic40Button->click();
    controller.press(Arrangement::CubicNumber60);
    controller.press(Arrangement::CubicNumber50);
    settle(1500); // the clocks show a time and date
    ok &= grab(controller.resultsWindow(Arrangement::CubicNumber40), dir + QStringLiteral("/cub40.png"));
    ok &= grab(controller.resultsWindow(Arrangement::CubicNumber50), dir + QStringLiteral("/cub50.png"));
    ok &= grab(controller.resultsWindow(Arrangement::CubicNumber60), dir + QStringLiteral("/cubic60.png"));
    ok &= grab(controller.charts().existingSpectrumWindow(), dir + QStringLiteral("/form2.png"));
    ok &= grab(controller.charts().existingExcitingForceWindow(), dir + QStringLiteral("/form3.png"));
    ok &= grab(controller.charts().existingHeaveAmplitudeWindow(), dir + QStringLiteral("/form5.png"));
    ok &= grab(&form, dir + QStringLiteral("/form1-after-press.png"));
    controller.showDesignCheck(Arrangement::CubicNumber40);
    QApplication::processEvents();
    ok &= grab(controller.checkWindow(Arrangement::CubicNumber40), dir + QStringLiteral("/design-check.png"));
    return ok ? 0 : 1;
}

// A small sea on a laptop's screen: the spectrum of Hs 2 m, whose note is
// the long one of a sea partly outside the band, and the design check of
// Cub40 placed beside its results window, grabbed as the whole screen shows
// them (run under xvfb-run -s "-screen 0 1366x768x24").
int laptop(PressController& controller, const QString& dir)
{
    QDir().mkpath(dir);
    MainWindow& form = controller.showMainWindow();
    typeInputs(form);
    form.waveHeightBox->setText(QStringLiteral("2"));
    form.cubic40Button->click();
    settle(500);
    bool ok = grab(controller.charts().existingSpectrumWindow(), dir + QStringLiteral("/form2-hs2.png"));
    controller.showDesignCheck(Arrangement::CubicNumber40);
    settle(800);
    ok &= grab(controller.checkWindow(Arrangement::CubicNumber40), dir + QStringLiteral("/design-check-hs2.png"));
    // The results window and its check side by side, on top.
    controller.resultsWindow(Arrangement::CubicNumber40)->raise();
    controller.checkWindow(Arrangement::CubicNumber40)->raise();
    settle(800);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    ok &= screen.save(dir + QStringLiteral("/laptop-1366x768.png"), "PNG");
    std::printf("wrote %s/laptop-1366x768.png (%dx%d)\n", qPrintable(dir), screen.width(), screen.height());
    return ok ? 0 : 1;
}

// What the screen shows over `window`, popups and tooltips included, and
// over `popup` where that reaches beyond the window.
bool grabScreen(QWidget* window, const QString& path, const QWidget* popup = nullptr)
{
    QRect frame = window->frameGeometry();
    if (popup)
        frame = frame.united(popup->frameGeometry());
    const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool saved = shot.save(path, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

int hover(PressController& controller, const QString& dir)
{
    QDir().mkpath(dir);
    MainWindow& form = controller.showMainWindow();
    typeInputs(form);
    form.cubic40Button->click();
    ChartWindow* form2 = controller.charts().existingSpectrumWindow();
    if (!form2)
        return 1;
    form2->move(0, 0);
    form2->showChart();
    settle(500);

    // The mouse a little below the peak of the spectrum: the ring and the
    // tooltip of point 79.
    PointChart* chart = form2->chart;
    QChart* c = chart->chart();
    const QPointF peak = c->mapToPosition(QPointF(PointChart::frequency(79), chart->value(79)), chart->series());
    const QPoint at = chart->mapFromScene(c->mapToScene(peak)) + QPoint(0, 30);
    QCursor::setPos(chart->mapToGlobal(at - QPoint(3, 0)));
    settle(100);
    QCursor::setPos(chart->mapToGlobal(at));
    settle(1200);
    bool ok = grabScreen(form2, dir + QStringLiteral("/form2-hover.png"));

    // The context menu, grabbed while it is open.
    QMenu* menu = chart->createContextMenu();
    QTimer::singleShot(600, menu, [&] {
        ok &= grabScreen(form2, dir + QStringLiteral("/form2-menu.png"));
        menu->close();
    });
    menu->exec(chart->mapToGlobal(at));
    delete menu;

    // The menu of a results field: its own edit entries and "Copy results".
    ResultsWindow* cub40 = controller.resultsWindow(Arrangement::CubicNumber40);
    if (!cub40)
        return 1;
    for (ChartWindow* chartWindow : {form2, controller.charts().existingExcitingForceWindow(),
                                     controller.charts().existingHeaveAmplitudeWindow()}) {
        if (chartWindow)
            chartWindow->hide();
    }
    cub40->move(0, 0);
    cub40->raise();
    settle(300);
    QLineEdit* beam = cub40->field("Beam");
    QMenu* fieldMenu = cub40->createContextMenu(beam);
    QTimer::singleShot(600, fieldMenu, [&] {
        ok &= grabScreen(cub40, dir + QStringLiteral("/cub40-menu.png"), fieldMenu);
        fieldMenu->close();
    });
    fieldMenu->exec(beam->mapToGlobal(beam->rect().center()));
    delete fieldMenu;
    return ok ? 0 : 1;
}

bool exposed(QWidget* window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

int measure(PressController& controller, int runs)
{
    MainWindow& form = controller.showMainWindow();
    typeInputs(form);
    settle(500);
    std::vector<double> handler;
    std::vector<double> shown;
    for (int run = 0; run < runs; ++run) {
        if (ResultsWindow* cub40 = controller.resultsWindow(Arrangement::CubicNumber40)) {
            cub40->close();
            settle(200);
        }
        QElapsedTimer timer;
        timer.start();
        form.cubic40Button->click();
        handler.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        // Until the window system has exposed every window and the queued
        // paints are done.
        while (!(exposed(controller.resultsWindow(Arrangement::CubicNumber40)) &&
                 exposed(controller.charts().existingSpectrumWindow()) &&
                 exposed(controller.charts().existingExcitingForceWindow()) &&
                 exposed(controller.charts().existingHeaveAmplitudeWindow())))
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        QApplication::processEvents();
        shown.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        settle(100);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("click of \"Cubic &40\" with Cub40 closed, %d runs (first run: charts created as well)\n", runs);
    std::printf("  first run: handler %.1f ms, all windows exposed and painted %.1f ms\n", handler.front(),
                shown.front());
    std::printf("  median:    handler %.1f ms, all windows exposed and painted %.1f ms\n", median(handler),
                median(shown));
    std::printf("  max:       handler %.1f ms, all windows exposed and painted %.1f ms\n",
                *std::max_element(handler.begin(), handler.end()), *std::max_element(shown.begin(), shown.end()));
    return 0;
}

int repeat(PressController& controller, int presses)
{
    MainWindow& form = controller.showMainWindow();
    typeInputs(form);
    form.cubic40Button->click();
    settle(300);
    std::vector<double> times;
    for (int press = 0; press < presses; ++press) {
        QElapsedTimer timer;
        timer.start();
        form.cubic40Button->click();
        QApplication::processEvents();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%d presses of \"Cubic &40\" with Cub40 open (spectrum, spectrumList, Form2):\n", presses);
    std::printf("  press 2: %.2f ms, median %.2f ms, press %d: %.2f ms; spectrumList holds %d lines\n", times.front(),
                sorted[sorted.size() / 2], presses + 1, times.back(), form.spectrumList->lineCount());
    return 0;
}

// utime + stime of this process, in clock ticks.
long long cpuTicks()
{
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(content.substr(content.rfind(')') + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15)
            stime = std::stoll(field);
    }
    return utime + stime;
}

int idle(PressController& controller, int seconds)
{
    MainWindow& form = controller.showMainWindow();
    typeInputs(form);
    form.cubic40Button->click();
    form.cubic50Button->click();
    form.cubic60Button->click();
    settle(2000);
    const long long before = cpuTicks();
    QElapsedTimer timer;
    timer.start();
    QTimer::singleShot(seconds * 1000, qApp, &QApplication::quit);
    QApplication::exec();
    const long long ticks = cpuTicks() - before;
    const double wall = static_cast<double>(timer.elapsed()) / 1000.0;
    const double cpu = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::printf("idle with 7 windows open: %.2f s CPU in %.1f s wall = %.2f %% of one core\n", cpu, wall,
                100.0 * cpu / wall);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dravelin"));
    QApplication::setQuitOnLastWindowClosed(false);
    PressController controller(regionalNumberText(QLocale::system()), SystemTimeSource::instance());

    const QStringList args = QApplication::arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--screenshots"))
        return screenshots(controller, args[2]);
    if (args.size() >= 3 && args[1] == QLatin1String("--laptop"))
        return laptop(controller, args[2]);
    if (args.size() >= 3 && args[1] == QLatin1String("--hover"))
        return hover(controller, args[2]);
    if (args.size() >= 2 && args[1] == QLatin1String("--measure"))
        return measure(controller, args.size() >= 3 ? args[2].toInt() : 20);
    if (args.size() >= 3 && args[1] == QLatin1String("--idle"))
        return idle(controller, args[2].toInt());
    if (args.size() >= 3 && args[1] == QLatin1String("--repeat"))
        return repeat(controller, args[2].toInt());
    std::fprintf(stderr, "usage: dravelin_gui_probe --screenshots DIR | --laptop DIR | --hover DIR | --measure [N] | "
                         "--idle SECONDS | --repeat N\n");
    return 2;
}
