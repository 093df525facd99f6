// check_window_bench: the time from a new damping ratio in the "Design
// check" window to the window repainted with the new check, table and chart.
// Each sample sets a damping ratio, lets the event loop deliver what that
// posted, and paints the whole window at once (QWidget::repaint), so the
// figure holds the check, the table, the notes and the chart's redraw.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/ci/bench/gui/check_window_bench [SAMPLES]

#include "core/check/DesignCheckInputs.h"
#include "core/hull/DesignVariant.h"
#include "core/hull/LoadSequence.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/common/RegionalNumbers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int samples = argc > 1 ? std::max(5, std::atoi(argv[1])) : 51;
    using namespace dravelin;
    const NumberText numbers = regionalNumberText();
    const DesignInputs inputs{"500", "900", "10"};
    const Design design = runLoadSequence(*findDesignVariant(40), inputs, numbers);
    const auto checkInputs = check::designCheckInputs(design, inputs, numbers);
    if (!checkInputs) {
        std::fprintf(stderr, "check_window_bench: the design did not complete\n");
        return 1;
    }
    DesignCheckWindow window(QStringLiteral("Cubic 40"), *checkInputs, numbers);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::vector<double> ms;
    for (int i = 0; i < samples; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.setDampingRatio(i % 2 == 0 ? 0.1 : 0.05);
        QCoreApplication::processEvents();
        window.repaint();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("new damping ratio to the check window repainted: median %.2f ms, fastest %.2f ms, slowest %.2f ms "
                "over %d samples (target: within one frame, 16 ms)\n",
                ms[ms.size() / 2], ms.front(), ms.back(), samples);
    return 0;
}
