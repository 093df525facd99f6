// check_window_bench: the time from a new damping ratio in the "Design
// check" window to the window repainted with the new check, table and chart.
// Each sample sets a damping ratio, lets the event loop deliver what that
// posted, and paints the whole window at once (QWidget::repaint), so the
// figure holds the check, the table, the notes and the chart's redraw. Every
// sample counts: the slowest is the frame a user would see dropped.
//
// It runs the samples twice, on the machine as it is ("idle") and with every
// core kept busy ("busy"): for the second it starts one stress-ng CPU worker
// per core (or, without stress-ng, one spinning thread per core) and stops
// them when the samples are done.
//
//   xvfb-run -a -s "-screen 0 1366x768x24" build/ci/bench/gui/check_window_bench [SAMPLES] [idle|busy|both]
//   xvfb-run -a -s "-screen 0 1366x768x24" build/ci/bench/gui/check_window_bench --shot FILE.png
//
// --shot only writes the window at a damping ratio of 0.05, as it stands on
// the screen, to compare the chart's look between two builds.
//
// Per load it prints the median, the 99th percentile and the slowest of the
// whole repaint, and the median and slowest of its two halves: the new
// damping ratio handled (the check, the table, the chart's series and axes)
// and the window painted.

#include "core/check/DesignCheckInputs.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/common/PaintThreads.h"
#include "ui/common/RegionalNumbers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct Figures {
    std::vector<double> total;
    std::vector<double> handled;
    std::vector<double> painted;
};

double at(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Every core busy for as long as it lives: stress-ng's CPU workers when the
// machine has it, spinning threads otherwise.
class BusyCores {
  public:
    BusyCores()
    {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const QString stress = QStandardPaths::findExecutable(QStringLiteral("stress-ng"));
        if (!stress.isEmpty()) {
            stressNg_ = std::make_unique<QProcess>();
            stressNg_->setProgram(stress);
            stressNg_->setArguments({QStringLiteral("--cpu"), QString::number(cores), QStringLiteral("--cpu-method"),
                                     QStringLiteral("matrixprod"), QStringLiteral("--quiet")});
            stressNg_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            stressNg_->start();
            if (stressNg_->waitForStarted(5000)) {
                how_ = "stress-ng --cpu " + std::to_string(cores);
                return;
            }
            stressNg_.reset();
        }
        for (unsigned i = 0; i < cores; ++i)
            spinners_.emplace_back([this] {
                volatile double x = 1.0;
                while (!stop_.load(std::memory_order_relaxed))
                    x = x * 1.0000001 + 1e-9;
            });
        how_ = std::to_string(cores) + " spinning threads";
    }
    ~BusyCores()
    {
        if (stressNg_) {
            stressNg_->terminate();
            if (!stressNg_->waitForFinished(5000))
                stressNg_->kill();
            stressNg_->waitForFinished(5000);
        }
        stop_ = true;
        for (std::thread& spinner : spinners_)
            spinner.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;
    const std::string& how() const { return how_; }

  private:
    std::unique_ptr<QProcess> stressNg_;
    std::vector<std::thread> spinners_;
    std::atomic<bool> stop_{false};
    std::string how_;
};

// A new damping ratio for each sample, over the ratios a user steps through
// (0.03 to 0.22 in the spin box's steps), so that the axes' ranges and the
// curves' peaks really change from one sample to the next.
double dampingRatioOf(int sample)
{
    return 0.03 + 0.01 * static_cast<double>((sample * 7) % 20);
}

Figures measure(dravelin::DesignCheckWindow& window, int samples)
{
    // A few changes first, so that fonts, caches and the chart's items exist.
    for (int i = 0; i < 20; ++i) {
        window.setDampingRatio(dampingRatioOf(i) + 0.005);
        QCoreApplication::processEvents();
        window.repaint();
    }
    Figures figures;
    for (int i = 0; i < samples; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.setDampingRatio(dampingRatioOf(i));
        QCoreApplication::processEvents();
        const qint64 handled = timer.nsecsElapsed();
        window.repaint();
        const qint64 total = timer.nsecsElapsed();
        figures.total.push_back(static_cast<double>(total) / 1e6);
        figures.handled.push_back(static_cast<double>(handled) / 1e6);
        figures.painted.push_back(static_cast<double>(total - handled) / 1e6);
    }
    return figures;
}

void print(const char* load, const std::string& how, const Figures& figures)
{
    const std::size_t over = static_cast<std::size_t>(
        std::count_if(figures.total.begin(), figures.total.end(), [](double ms) { return ms > 1000.0 / 60.0; }));
    std::printf("%-5s new damping ratio to the check window repainted: median %.2f ms, 99th %.2f ms, slowest %.2f ms "
                "over %zu samples, %zu over 16.7 ms (handled: median %.2f, slowest %.2f; painted: median %.2f, "
                "slowest %.2f)%s%s\n",
                load, at(figures.total, 0.5), at(figures.total, 0.99), at(figures.total, 1.0), figures.total.size(),
                over, at(figures.handled, 0.5), at(figures.handled, 1.0), at(figures.painted, 0.5),
                at(figures.painted, 1.0), how.empty() ? "" : "; load: ", how.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    dravelin::paintWithOnePoolThread(); // as the application paints
    const bool shot = argc > 2 && std::strcmp(argv[1], "--shot") == 0;
    const int samples = argc > 1 && !shot ? std::max(5, std::atoi(argv[1])) : 1000;
    const char* loads = argc > 2 ? argv[2] : "both";
    const bool idle = std::strcmp(loads, "busy") != 0;
    const bool busy = std::strcmp(loads, "idle") != 0;
    using namespace dravelin;
    const NumberText numbers = regionalNumberText();
    const DesignInputs inputs{"500", "900", "10"};
    const Design design = runLoadSequence(*findArrangementRow(40), inputs, numbers);
    const auto checkInputs = check::designCheckInputs(design, inputs, numbers);
    if (!checkInputs) {
        std::fprintf(stderr, "check_window_bench: the design did not complete\n");
        return 1;
    }
    DesignCheckWindow window(QStringLiteral("Cubic 40"), *checkInputs, numbers);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (shot) {
        window.setDampingRatio(0.05);
        QCoreApplication::processEvents();
        return window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
    }
    std::printf("window %dx%d, target: every repaint within 16.7 ms idle, the slowest under 25 ms busy\n",
                window.width(), window.height());
    if (idle)
        print("idle", {}, measure(window, samples));
    if (busy) {
        const BusyCores load;
        // Give the workers a moment to take every core.
        QTest::qWait(1000);
        print("busy", load.how(), measure(window, samples));
    }
    return 0;
}
