// study_window_repaint_bench: a new range in the "Design study" window to
// the window repainted with the new chart and table. Each sample sets TO,
// lets the study run and reach the window, then paints the whole window at
// once (QWidget::repaint) and times that paint; on an idle machine and with
// every core busy (one spinning thread per core, started here).
//
//   study_window_repaint_bench [SAMPLES]
//
// Two studies: the window's first (31 values of three arrangements, one
// quantity) and a dense one (10,000 values of three arrangements, a field
// and a quantity of the check, on both axes). Run it offscreen or under
// xvfb-run.

#include "core/numeric/NumberText.h"
#include "ui/common/PaintThreads.h"
#include "ui/study/DesignStudyWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace dravelin;

namespace {

struct Study {
    const char* name;
    QString from, to, otherTo, step;
    QString second; // the right axis's quantity, or empty
};

bool measure(DesignStudyWindow& window, const Study& study, int samples, std::vector<double>& paint)
{
    bool shown = false;
    const QMetaObject::Connection connection =
        QObject::connect(&window, &DesignStudyWindow::studyShown, [&] { shown = true; });
    window.secondQuantityBox->setCurrentIndex(
        study.second.isEmpty() ? 0 : window.secondQuantityBox->findData(study.second));
    window.fromBox->setText(study.from);
    window.stepBox->setText(study.step);
    for (int i = 0; i < samples; ++i) {
        shown = false;
        window.toBox->setText(i % 2 == 0 ? study.to : study.otherTo);
        if (!QTest::qWaitFor([&] { return shown; }, 60000))
            return false;
        QElapsedTimer timer;
        timer.start();
        window.repaint();
        paint.push_back(static_cast<double>(timer.nsecsElapsed()) * 1e-6);
    }
    QObject::disconnect(connection);
    return true;
}

void print(const char* study, const char* when, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("  %-44s %-16s median %6.2f ms   p99 %6.2f ms   slowest %6.2f ms   of %zu\n", study, when,
                ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), ms.size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    paintWithOnePoolThread(); // as the application paints
    const int samples = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;
    DesignStudyWindow window(DesignStudyWindow::defaultInputs(), NumberText());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const std::vector<Study> studies{
        {"31 values x 3 arrangements", "250", "1000", "1025", "25", {}},
        {"10,000 values x 3, a check quantity on the right", "1", "10000", "9999", "1",
         QStringLiteral("check_loaded_significant_heave")},
    };
    std::printf("a new TO to the study window repainted (goal: within 16.7 ms idle, under 25 ms busy)\n");
    for (const bool busy : {false, true}) {
        std::atomic<bool> stop{false};
        std::vector<std::thread> spinners;
        if (busy)
            for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i)
                spinners.emplace_back([&stop] {
                    volatile unsigned long spin = 0;
                    while (!stop.load(std::memory_order_relaxed))
                        spin = spin + 1;
                });
        for (const Study& study : studies) {
            std::vector<double> paint;
            // The dense study takes a while to compute: fewer samples.
            const int count = study.second.isEmpty() ? samples : std::max(10, samples / 10);
            if (!measure(window, study, count, paint))
                return 1;
            print(study.name, busy ? "every core busy" : "idle", paint);
        }
        stop = true;
        for (std::thread& spinner : spinners)
            spinner.join();
    }
    return 0;
}
