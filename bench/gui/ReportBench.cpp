// report_bench: one design report from a results window to a PDF file, as
// "Save report…" makes it: the report's content from the window's design,
// the pages laid out with three fresh charts, and the file written aside and
// renamed. Prints the median and the slowest of N reports in milliseconds,
// and the first of the run apart.
//
//   report_bench [N]      (default 30; runs on the offscreen platform)

#include "ui/common/PaintThreads.h"
#include "ui/common/RegionalNumbers.h"
#include "ui/common/TimeSource.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PressController.h"
#include "ui/report/ReportOutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication application(argc, argv);
    dravelin::paintWithOnePoolThread(); // as the application paints
    const int reports = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    const dravelin::SystemTimeSource time;
    dravelin::PressController controller(dravelin::regionalNumberText(), time);
    dravelin::MainWindow& main = controller.showMainWindow();
    main.capacityBox->setText(QStringLiteral("500"));
    main.payloadBox->setText(QStringLiteral("900"));
    main.waveHeightBox->setText(QStringLiteral("10"));
    controller.press(dravelin::Arrangement::CubicNumber40);
    QApplication::processEvents();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    std::vector<double> milliseconds;
    double first = 0.0;
    for (int i = 0; i < reports + 1; ++i) {
        QElapsedTimer clock;
        clock.start();
        const auto pages = controller.designReport(dravelin::Arrangement::CubicNumber40);
        QString error;
        if (!pages || !dravelin::writeReportPdf(*pages, path, QLocale::system(), &error)) {
            std::fprintf(stderr, "report_bench: no report: %s\n", qPrintable(error));
            return 1;
        }
        // The first report loads the fonts and the PDF engine once per run,
        // so it is given apart.
        const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (i == 0)
            first = elapsed;
        else
            milliseconds.push_back(elapsed);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("report window-to-file: median %.1f ms, slowest %.1f ms of %d; the first of the run %.1f ms\n",
                milliseconds[milliseconds.size() / 2], milliseconds.back(), reports, first);
    return 0;
}
