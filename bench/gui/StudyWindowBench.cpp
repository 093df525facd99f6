// study_window_bench: the figures of the "Design study" window.
//
//   study_window_bench [--values N] [--rounds N]
//
//   rows/s   the window's evaluation (evaluateStudy, as StudyRunner runs it,
//            one worker per core) against dravelin-calc on the same study:
//            capacity 1:N:1, payload 900, Hs 10, arrangement 40, its CSV to
//            /dev/null; median of the rounds each, and their ratio;
//   repaint  a change of TO in the window to its chart repainted, for a
//            study of 31 values of three arrangements; median and worst of
//            the rounds.
//
// Run it offscreen or under xvfb-run.

#include "core/numeric/NumberText.h"
#include "core/study/StudyEvaluation.h"
#include "ui/common/PaintThreads.h"
#include "ui/study/DesignStudyWindow.h"
#include "ui/study/StudyChart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QProcess>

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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class PaintSeen : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    paintWithOnePoolThread(); // as the application paints
    int values = 100000;
    int rounds = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--values") == 0)
            values = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
    }
    const NumberText numbers;
    const std::string to = std::to_string(values);

    // The window's evaluation.
    StudyRequest request;
    request.from = "1";
    request.to = to;
    request.step = "1";
    request.inputs = {"", "900", "10"};
    request.arrangements = {40};
    request.quantities = {"WS"};
    const StudyPlan plan = std::get<StudyPlan>(readStudyRequest(request, numbers));
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    std::vector<double> window;
    for (int r = 0; r < rounds; ++r) {
        const std::atomic<bool> cancel{false};
        QElapsedTimer timer;
        timer.start();
        const auto result = evaluateStudy(plan, numbers, threads, cancel);
        window.push_back(static_cast<double>(values) / (static_cast<double>(timer.nsecsElapsed()) * 1e-9));
        if (!result)
            return 1;
    }

    // dravelin-calc on the same study.
    std::vector<double> calc;
    for (int r = 0; r < rounds; ++r) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(QStringLiteral(DRAVELIN_CALC),
                      {QStringLiteral("--capacity=1:%1:1").arg(values), QStringLiteral("--payload=900"),
                       QStringLiteral("--hs=10"), QStringLiteral("--variant=40")});
        if (!process.waitForFinished(600000) || process.exitCode() != 0)
            return 1;
        calc.push_back(static_cast<double>(values) / (static_cast<double>(timer.nsecsElapsed()) * 1e-9));
    }
    std::printf("study of %d designs, %u workers\n", values, threads);
    std::printf("window evaluation  %.0f rows/s (median of %d)\n", median(window), rounds);
    std::printf("dravelin-calc      %.0f rows/s (median of %d)\n", median(calc), rounds);
    std::printf("ratio              %.2f\n", median(window) / median(calc));

    // A change of range to the chart repainted: 31 values of 3 arrangements.
    DesignStudyWindow study(DesignStudyWindow::defaultInputs(), numbers);
    study.setAttribute(Qt::WA_DeleteOnClose, false);
    study.show();
    PaintSeen seen;
    study.chart->viewport()->installEventFilter(&seen);
    bool shown = false;
    QObject::connect(&study, &DesignStudyWindow::studyShown, [&] { shown = true; });
    auto waitFor = [](const bool& flag) {
        QElapsedTimer timer;
        timer.start();
        while (!flag && timer.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return flag;
    };
    waitFor(shown);
    std::vector<double> repaint;
    const int changes = std::max(rounds * 4, 20);
    for (int r = 0; r < changes; ++r) {
        shown = false;
        seen.painted = false;
        QElapsedTimer timer;
        timer.start();
        study.toBox->setText(r % 2 == 0 ? QStringLiteral("1025") : QStringLiteral("1000"));
        if (!waitFor(shown))
            return 1;
        if (!waitFor(seen.painted))
            return 1;
        repaint.push_back(static_cast<double>(timer.nsecsElapsed()) * 1e-6);
    }
    std::printf("change to repaint  %.1f ms median, %.1f ms worst of %d (31 values x 3 arrangements)\n",
                median(repaint), *std::max_element(repaint.begin(), repaint.end()), changes);
    return 0;
}
