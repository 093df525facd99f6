// site_limit_bench: the time from a new heave limit (or design life) in the
// "Design check" window, with a site of 200 sea states open, to the window
// repainted with the site's new operability, long-term heave and the
// recoloured scatter. Each sample sets the limit in its box, lets the event
// loop deliver what that posted, and paints the whole window at once
// (QWidget::repaint). For comparison it times a new gamma too, which works
// every sea state out again on the check's frequency grid.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/ci/bench/gui/site_limit_bench [SAMPLES]

#include "core/check/DesignCheckInputs.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/check/SeaGroup.h"
#include "ui/check/SiteScatterView.h"
#include "ui/common/PaintThreads.h"
#include "ui/common/RegionalNumbers.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A site of 10 heights by 20 peak periods, every cell occurring.
QByteArray siteOf200SeaStates()
{
    QByteArray text = "# benchmark site, not a real one\nHs/Tp";
    for (int column = 0; column < 20; ++column)
        text += ", " + QByteArray::number(4.0 + 0.75 * column);
    text += '\n';
    for (int row = 0; row < 10; ++row) {
        text += QByteArray::number(0.5 + row);
        for (int column = 0; column < 20; ++column)
            text += ", " + QByteArray::number(1 + (row * 7 + column * 3) % 50);
        text += '\n';
    }
    return text;
}

struct Figures {
    double median, fastest, slowest;
};

Figures time(int samples, const std::function<void(int)>& change, QWidget& window)
{
    std::vector<double> ms;
    for (int i = 0; i < samples; ++i) {
        QElapsedTimer timer;
        timer.start();
        change(i);
        QCoreApplication::processEvents();
        window.repaint();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    dravelin::paintWithOnePoolThread(); // as the application paints
    const int samples = argc > 1 ? std::max(5, std::atoi(argv[1])) : 51;
    using namespace dravelin;
    const NumberText numbers = regionalNumberText();
    const DesignInputs inputs{"500", "900", "10"};
    const Design design = runLoadSequence(*findArrangementRow(40), inputs, numbers);
    const auto checkInputs = check::designCheckInputs(design, inputs, numbers);
    if (!checkInputs) {
        std::fprintf(stderr, "site_limit_bench: the design did not complete\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.csv"));
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(siteOf200SeaStates()) < 0)
        return 1;
    file.close();

    DesignCheckWindow window(QStringLiteral("Cubic 40"), *checkInputs, numbers);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !window.openSite(path))
        return 1;
    const std::size_t seaStates = window.outcome().result->site->seaStates.size();
    SiteScatterView* site = window.siteView();

    const Figures limit = time(
        samples, [&](int i) { site->heaveLimitBox->setValue(i % 2 == 0 ? 1.0 : 1.5); }, window);
    const Figures years = time(
        samples, [&](int i) { site->yearsBox->setValue(i % 2 == 0 ? 25.0 : 100.0); }, window);
    QLineEdit* gamma = window.seaGroup()->peakednessBox;
    const Figures peakedness = time(
        std::max(5, samples / 5),
        [&](int i) {
            const QString text = i % 2 == 0 ? QStringLiteral("3") : QStringLiteral("1");
            gamma->setText(text);
            emit gamma->textEdited(text);
        },
        window);

    std::printf("site of %zu sea states, new heave limit to the check window repainted: median %.2f ms, fastest "
                "%.2f ms, slowest %.2f ms over %d samples (target: within one frame, 16.7 ms)\n",
                seaStates, limit.median, limit.fastest, limit.slowest, samples);
    std::printf("new design life to the window repainted: median %.2f ms, fastest %.2f ms, slowest %.2f ms\n",
                years.median, years.fastest, years.slowest);
    std::printf("new gamma (every sea state worked out again) to the window repainted: median %.2f ms, fastest "
                "%.2f ms, slowest %.2f ms\n",
                peakedness.median, peakedness.fastest, peakedness.slowest);
    return 0;
}
