/*
 * Plays one scene per process, chosen by the first argument, and prints its figures to stdout as
 * "key value" lines. Each scene creates its PaintWatch before showing windows, because the watch
 * knows only the paints it has seen itself, and measures once the windows are painted. The exit
 * code is 0 for a finished scene, 1 when a paint wait times out and 2 for unusable arguments.
 */
#include "SceneMain.h"

#include "GuiBenchSupport.h"
#include "PaintWatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace dravelin::bench {

namespace {

void closeAllBut(const QWidget* keep)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != keep && window->isVisible())
            window->close();
    }
    // Windows that delete themselves on close only post their deletion; delivering it here keeps
    // that work out of the next timed click.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Needs at least two runs, which runScene checks: the first time is printed apart and dropped, so
// 21 runs give a median of 20.
int click(const SceneWindows& windows, int runs)
{
    PaintWatch watch;
    QWidget* main = windows.showMainWindow();
    if (!watch.waitForPaint(1)) {
        std::fprintf(stderr, "the main window was never painted\n");
        return 1;
    }
    settle(300);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        closeAllBut(main);
        settle(100);
        // Must come before the click: the watch keeps plain pointers, and a new window could reuse
        // the address of a closed one and count as painted already.
        watch.reset();
        QElapsedTimer timer;
        timer.start();
        windows.clickCubic40();
        // The main window's paint was forgotten by the reset and a click need not repaint it, so
        // it is left out of the wait and the count.
        if (!watch.waitForPaint(4, main)) {
            std::fprintf(stderr, "the windows of a click were never all painted\n");
            return 1;
        }
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("click_first_ms %.3f\n", times.front());
    // The first click also creates what every later click reuses (fonts,
    // the chart's theme); the figure is the steady state.
    times.erase(times.begin());
    std::printf("click_ms %.3f\n", median(times));
    return 0;
}

bool openSeven(const SceneWindows& windows, PaintWatch& watch)
{
    windows.showMainWindow();
    windows.openSevenWindows();
    // No window is excepted here, so the main window counts towards the seven.
    if (!watch.waitForPaint(7)) {
        std::fprintf(stderr, "the seven windows were never all painted\n");
        return false;
    }
    return true;
}

int seven(const SceneWindows& windows)
{
    PaintWatch watch;
    if (!openSeven(windows, watch))
        return 1;
    // A few clock ticks, so each window has repainted its panels.
    settle(1500);
    // The kernel brings VmHWM up to date lazily; the size now may be a few
    // pages beyond the last update, and is a peak too.
    const long long resident = residentKib();
    std::printf("hwm_kib %lld\n", std::max(peakResidentKib(), resident));
    std::printf("rss_kib %lld\n", resident);
    return 0;
}

int idle(const SceneWindows& windows, int seconds)
{
    PaintWatch watch;
    if (!openSeven(windows, watch))
        return 1;
    settle(2000);
    const double before = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QApplication::exec();
    const double cpu = cpuSeconds() - before;
    const double wall = static_cast<double>(timer.elapsed()) / 1000.0;
    std::printf("idle_cpu_seconds %.4f\n", cpu);
    std::printf("idle_wall_seconds %.3f\n", wall);
    // CPU time is summed over the threads, so 100 means one core fully busy: 0.05 s over 10 s
    // gives 0.5.
    std::printf("idle_cpu_percent %.4f\n", 100.0 * cpu / wall);
    return 0;
}

} // namespace

int runScene(int argc, char* argv[], const SceneWindows& windows)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const std::string mode = argc >= 2 ? argv[1] : "";
    // Text that is no number becomes 0, which the minimums below turn into the usage message.
    const int number = argc >= 3 ? std::atoi(argv[2]) : 0;
    if (mode == "--click" && number >= 2)
        return click(windows, number);
    if (mode == "--seven")
        return seven(windows);
    if (mode == "--idle" && number >= 1)
        return idle(windows, number);
    std::fprintf(stderr, "usage: %s --click N (N >= 2) | --seven | --idle SECONDS\n", argv[0]);
    return 2;
}

} // namespace dravelin::bench
