// study_window_memory_bench: what the "Design study" window holds and how
// fast it answers a key while a study runs.
//
//   study_window_memory_bench [--scene memory|million|keys] [--samples N]
//
//   memory   VmRSS and VmHWM with the window open on its first study, after
//            a study of 100,000 values of the three arrangements (300,000
//            rows) with a quantity of the check charted, after the window
//            is deleted, and after malloc_trim hands the heap's free pages
//            back (what glibc keeps for later is not the window's);
//   million  a study of 1,000,000 rows (333,334 values of the three
//            arrangements, a check quantity charted) evaluated as the
//            window's runner does and laid into its table model and chart:
//            VmHWM, against the 300 MB the window may use;
//   keys     a key typed into FROM while a 300,000-row study runs, to the
//            window idle again (its new study started): median, 99th
//            percentile and slowest of the samples, on an idle machine and
//            with every core busy (one spinning thread per core, started
//            here), against one frame of 16 ms; and the floor, the same
//            keys into a lone text box on the busy machine, no study.
//
// Without --scene it runs each scene in a process of its own, so that one
// scene's peak is not another's, and prints their figures. Run it offscreen
// (QT_QPA_PLATFORM=offscreen) or under xvfb-run.

#include "GuiBenchSupport.h"

#include "core/numeric/NumberText.h"
#include "ui/study/DesignStudyWindow.h"

// DRAVELIN_BENCH_WINDOW_ONLY builds the window's scenes alone, against an
// older tree whose study had no core of its own, for figures side by side.
#ifndef DRAVELIN_BENCH_WINDOW_ONLY
#include "core/numeric/CY.h"
#include "core/study/StudyEvaluation.h"
#include "ui/study/StudyChart.h"
#include "ui/study/StudyTableModel.h"
#endif

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <variant>
#include <vector>

using namespace dravelin;

namespace {

bool waitFor(const std::function<bool()>& condition, int msecs = 120000)
{
    return QTest::qWaitFor(condition, msecs);
}

void setRange(DesignStudyWindow& window, const QString& from, const QString& to, const QString& step)
{
    window.fromBox->setText(from);
    window.toBox->setText(to);
    window.stepBox->setText(step);
}

double mib(long long kib)
{
    return static_cast<double>(kib) / 1024.0;
}

void printMemory(const char* when)
{
    std::printf("  %-52s VmRSS %7.1f MiB   VmHWM %7.1f MiB\n", when, mib(bench::residentKib()),
                mib(bench::peakResidentKib()));
    std::fflush(stdout);
}

int memoryScene()
{
    std::printf("memory: a 300,000-row study with a check quantity charted\n");
    printMemory("before the window");
    QPointer<DesignStudyWindow> window = new DesignStudyWindow(DesignStudyWindow::defaultInputs(), NumberText());
    window->show();
    if (!waitFor([&] { return window->result() != nullptr && !window->isRunning(); }))
        return 1;
    printMemory("window open, its first study (93 rows)");
    bool shown = false;
    QObject::connect(window, &DesignStudyWindow::studyShown, [&] { shown = true; });
    window->secondQuantityBox->setCurrentIndex(
        window->secondQuantityBox->findData(QStringLiteral("check_loaded_significant_heave")));
    setRange(*window, QStringLiteral("1"), QStringLiteral("100000"), QStringLiteral("1"));
    if (!waitFor([&] { return shown && !window->isRunning(); }))
        return 1;
    QTest::qWait(200); // the table and the chart painted
    printMemory("after the 300,000-row study");
    window->close(); // deletes itself
    if (!waitFor([&] { return window.isNull(); }))
        return 1;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(); // what the window left to the event loop
    printMemory("after the window is deleted");
    malloc_trim(0);
    printMemory("after malloc_trim(0)");
    return 0;
}

#ifndef DRAVELIN_BENCH_WINDOW_ONLY
int millionScene()
{
    std::printf("million: 1,000,000 rows (333,334 values x 3 arrangements) with a check quantity\n");
    const NumberText numbers;
    StudyRequest request{StudyInput::Capacity,
                         "1",
                         "100000",
                         "1",
                         {"500", "900", "10"},
                         {40, 50, 60},
                         {"WS", "check_loaded_significant_heave"}};
    auto read = readStudyRequest(request, numbers);
    if (!std::holds_alternative<StudyPlan>(read))
        return 1;
    StudyPlan plan = std::get<StudyPlan>(std::move(read));
    // Beyond what the window's controls let through, to see where the rows
    // alone would take a study of a million.
    plan.range = InputRange(plan.range.value(0), CY::fromCount(100), 333'334);
    printMemory("before the study");
    const std::atomic<bool> cancel{false};
    auto result = evaluateStudy(plan, numbers, std::max(1U, std::thread::hardware_concurrency()), cancel);
    if (!result || result->rows() != 1'000'002)
        return 1;
    auto shared = std::make_shared<const StudyResult>(std::move(*result));
    printMemory("the study's rows");
    StudyTableModel model(numbers);
    model.setResult(shared);
    StudyChart chart(numbers);
    chart.resize(800, 600);
    chart.showResult(shared);
    chart.show();
    QTest::qWait(200);
    printMemory("laid into the table model and the chart");
    std::printf("  peak %.1f MiB (goal: under 300 MB = 286.1 MiB)\n", mib(bench::peakResidentKib()));
    return 0;
}
#endif

void keySamples(DesignStudyWindow& window, int samples, std::vector<double>& ms)
{
    // FROM alternates between 1 and 12: each key is a new study of about
    // 100,000 values, the one running cancelled, so no study ends (and is
    // laid out) within a sample.
    for (int i = 0; i < samples; ++i) {
        waitFor([&] { return window.isRunning(); }, 10000);
        QTest::qWait(15); // the study well under way
        const bool shorten = window.fromBox->text().size() == 2;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(window.fromBox, shorten ? Qt::Key_Backspace : Qt::Key_2);
        // The change posts one request; the window is idle again once it ran.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) * 1e-6);
    }
}

void printLatency(const char* when, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("  %-22s median %6.2f ms   p99 %6.2f ms   slowest %6.2f ms   of %zu keys (goal: under 16 ms)\n", when,
                ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), ms.size());
    std::fflush(stdout);
}

int keysScene(int samples)
{
    std::printf("keys: a key in FROM while a 300,000-row study runs (check quantity charted)\n");
    DesignStudyWindow window(DesignStudyWindow::defaultInputs(), NumberText());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.secondQuantityBox->setCurrentIndex(
        window.secondQuantityBox->findData(QStringLiteral("check_loaded_significant_heave")));
    setRange(window, QStringLiteral("1"), QStringLiteral("100000"), QStringLiteral("1"));
    window.fromBox->setFocus();
    window.fromBox->end(false);
    std::vector<double> idle;
    keySamples(window, samples, idle);
    printLatency("idle machine", idle);

    std::atomic<bool> stop{false};
    std::vector<std::thread> spinners;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i)
        spinners.emplace_back([&stop] {
            volatile unsigned long spin = 0;
            while (!stop.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    std::vector<double> loaded;
    keySamples(window, samples, loaded);
    // The floor: the same keys into a lone text box, no study anywhere, on
    // the same busy machine; what the scheduler alone costs a key.
    QLineEdit lone;
    lone.setText(QStringLiteral("1"));
    lone.show();
    lone.setFocus();
    std::vector<double> floor;
    for (int i = 0; i < samples; ++i) {
        QTest::qWait(15);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&lone, lone.text().size() == 2 ? Qt::Key_Backspace : Qt::Key_2);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        floor.push_back(static_cast<double>(timer.nsecsElapsed()) * 1e-6);
    }
    stop = true;
    for (std::thread& spinner : spinners)
        spinner.join();
    printLatency("every core busy", loaded);
    printLatency("floor, busy (no study)", floor);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QString scene;
    int samples = 200;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--scene") == 0)
            scene = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--samples") == 0)
            samples = std::max(10, std::atoi(argv[i + 1]));
    }
    if (scene == QLatin1String("memory"))
        return memoryScene();
#ifndef DRAVELIN_BENCH_WINDOW_ONLY
    if (scene == QLatin1String("million"))
        return millionScene();
#endif
    if (scene == QLatin1String("keys"))
        return keysScene(samples);
    if (!scene.isEmpty()) {
        std::fprintf(stderr, "study_window_memory_bench: no scene %s\n", qPrintable(scene));
        return 2;
    }
    int failed = 0;
    QStringList scenes{QStringLiteral("memory"), QStringLiteral("keys")};
#ifndef DRAVELIN_BENCH_WINDOW_ONLY
    scenes.insert(1, QStringLiteral("million"));
#endif
    for (const QString& each : scenes) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--scene"), each, QStringLiteral("--samples"), QString::number(samples)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "study_window_memory_bench: scene %s failed\n", qPrintable(each));
            failed = 1;
        }
    }
    return failed;
}
