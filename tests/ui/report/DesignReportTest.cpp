// The design report: saved from a results window's menu as PDF and read back
// with poppler-utils, it holds every caption and shown text of that window in
// the regional number format, the three charts as vectors, the check and a
// footer on every page; dravelin-calc --report writes the same text; printing
// paints the same pages; a failed save names its cause and leaves nothing.

#include "core/report/DesignReport.h"
#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/check/DesignCheck.h"
#include "ui/check/SeaGroup.h"
#include "ui/report/ReportDialogs.h"
#include "ui/report/ReportOutput.h"

#include "support/DialogAnswers.h"
#include "support/GuiTestSupport.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/common/RegionalNumbers.h"
#include "ui/common/WholeFile.h"
#include "ui/main/PressController.h"
#include "ui/results/ResultsWindow.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPageSize>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace dravelin;
using namespace dravelin::test;

namespace {

// The status stays -1 unless the program ended normally, so a program that could not start, ran
// out of time or crashed matches no exit code a test expects.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs a program to its end and collects its exit code and both output streams. The call blocks,
// so a caller may read a file the program wrote as soon as it returns.
Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    // This is false both after 60 seconds and when the program could not be started at all. Either
    // way the caller gets -1 and empty texts, and the process object ends a program still running
    // when it goes out of scope.
    if (!process.waitForFinished(60000))
        return result;
    // The exit code of a crashed process means nothing, so it is replaced by -1 and cannot be
    // taken for a success.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The text of a PDF as pdftotext reads it, each run of blanks and line
// breaks one space: a caption is found whole wherever the layout put it.
QString pdfText(const QString& path, int page = 0)
{
    // The layout mode keeps what stands side by side on the page on one line, so a value of
    // several words is not torn apart by text from another column.
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The dash sends the text to standard output, where run() picks it up. Page 0 reads the whole
    // file; page 2 gives "-f 2 -l 2", the same page as first and last.
    arguments << path << QStringLiteral("-");
    // The exit status is not passed on: when pdftotext fails the text is empty, and a search for a
    // caption in it fails too.
    return run(QStringLiteral("pdftotext"), arguments).out.simplified();
}

// pdftotext's text without the line that says when the design was computed,
// which differs between two runs.
QString withoutTime(QString text)
{
    // At least one word must stand between "computed" and the time, and the lazy group stops at
    // the first hh:mm:ss. "Design computed today 14:05:09 Page 1" becomes " Page 1". The pattern
    // counts on single blanks, which pdfText() provides.
    text.remove(QRegularExpression(QStringLiteral("Design computed \\S+( \\S+)*? \\d\\d:\\d\\d:\\d\\d")));
    return text;
}

// Reads the "Pages:" line of pdfinfo. A file that is missing or is no PDF counts 0 pages, which
// fails the tests that ask for at least two.
int pageCount(const QString& path)
{
    const Run info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.out);
    return info.status == 0 && match.hasMatch() ? match.captured(1).toInt() : 0;
}

// write(2) on a disk that fills: some kilobytes in short writes, then
// "No space left on device".
std::size_t room = 0;
// Has the signature of write(2) so that setWholeFileWriteCall() can install it. A plain function
// pointer carries no state, which is why the space left is kept outside the function. The bytes
// that fit are really written, so a save that fails has partial output to deal with.
ssize_t fillingDisk(int descriptor, const void* data, std::size_t size)
{
    if (room == 0) {
        errno = ENOSPC;
        return -1;
    }
    // With 20000 bytes of room and large requests, four calls take 4096 bytes each, the fifth
    // takes the remaining 3616, and the sixth finds no room and fails. A caller must therefore
    // cope with short writes before it meets the error.
    const std::size_t now = std::min({size, room, std::size_t{4096}});
    room -= now;
    return ::write(descriptor, data, now);
}

// A word of a PDF page where pdftotext -bbox finds it, in points.
struct PlacedWord {
    QString text;
    QRectF box;
};

// The words of each page, in reading order.
QList<QList<PlacedWord>> pdfWords(const QString& path)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}).out;
    QList<QList<PlacedWord>> pages;
    const QRegularExpression tag(QStringLiteral("<page [^>]*>|<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" "
                                                "xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    for (QRegularExpressionMatchIterator it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            pages.append(QList<PlacedWord>());
            continue;
        }
        if (pages.isEmpty())
            continue;
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        QString text = match.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        pages.back().append({text, QRectF(topLeft, bottomRight)});
    }
    return pages;
}

// Finds an action by its object name, which does not change with the shown text, and returns null
// when the menu has none. The menu is deleted on return while callers go on using the action, so
// this relies on actions that the menu does not own.
QAction* menuAction(ResultsWindow* window, const QString& name)
{
    std::unique_ptr<QMenu> menu(window->createContextMenu());
    for (QAction* action : menu->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

} // namespace

class DesignReportTest : public QObject {
    Q_OBJECT

  private slots:
    void reportHoldsEveryShownText_data();
    void reportHoldsEveryShownText();
    void chartsAreVectors();
    void calcReportCarriesTheWindowsText_data();
    void calcReportCarriesTheWindowsText();
    void failedSaveNamesItsCauseAndLeavesNothing();
    void aDiskThatFillsMidwayFailsSaveAndPrintToFile();
    void menuOffersSaveAndPrint();
    void printsTheSamePages();
    void previewShowsThePagesThatArePrinted();
    void particularsAndTheChecksChartArePrinted();
    void reportHoldsTheIntactCriteria();
    void reportHoldsTheWindowsMotions();
    void reportHoldsTheWindowsSeaStateAndSite();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void calcReportUsage_data();
    void calcReportUsage();
    void layoutOfALongReport();
    void firstSaveOffersTheDetails();
};

void DesignReportTest::reportHoldsEveryShownText_data()
{
    // Percent and button belong together: the button computes the design, and the percent then
    // finds its window and its report. A row that mixes them would ask for a window that was not
    // opened.
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("locale"); // empty: the session's own, the system's
    QTest::newRow("40, system") << 40 << "cmdcub40"
                                << "";
    QTest::newRow("50, system") << 50 << "cmdcub50"
                                << "";
    QTest::newRow("60, system") << 60 << "cmdcub60"
                                << "";
    QTest::newRow("40, comma decimal") << 40 << "cmdcub40"
                                       << "de_DE";
}

void DesignReportTest::reportHoldsEveryShownText()
{
    QFETCH(int, percent);
    QFETCH(QString, button);
    QFETCH(QString, locale);
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText(locale.isEmpty() ? QLocale::system() : QLocale(locale)));
    session.type("500", "900", "10");
    session.click(button.toLatin1().constData());
    ResultsWindow* window = session.controller->resultsWindow(arrangementOf(percent).value());
    QVERIFY(window);
    const std::optional<ReportPages> pages = session.controller->designReport(arrangementOf(percent).value());
    QVERIFY(pages);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(ReportDialogs::saveReportAs(window, *pages, path));
    QVERIFY(watchdog.clean());
    const int pagesWritten = pageCount(path);
    QVERIFY2(pagesWritten >= 2, qPrintable(QString::number(pagesWritten)));
    const QString text = pdfText(path);

    // Every row the window copies: its caption and what its fields show.
    const QStringList rows = window->resultsTable().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(rows.size() >= 18);
    for (const QString& row : rows) {
        const QStringList cells = row.split(QLatin1Char('\t'));
        // The time the design was computed is in the title block's own words.
        if (cells.front() != QStringLiteral("Computed"))
            QVERIFY2(text.contains(cells.front()), qPrintable(cells.front()));
        for (qsizetype i = 1; i < cells.size(); ++i)
            QVERIFY2(text.contains(cells[i]), qPrintable(row));
    }
    for (const char* name : {"BC1", "BC2", "LBP", "WS", "vBM"})
        QVERIFY2(text.contains(window->field(name)->text()), name);
    QVERIFY(text.contains(QStringLiteral("And")));
    // The regional format: the shown texts carry the session's separator.
    if (locale == QStringLiteral("de_DE"))
        QVERIFY2(text.contains(QStringLiteral("200.000,00")), qPrintable(text.left(400)));

    QVERIFY(text.contains(QStringLiteral("Dravelin design report")));
    // The hull's name, as the check window is titled; the 50 results
    // window's title bar is its form's name, which the report does not use.
    const QString name = QStringLiteral("Cubic %1").arg(percent);
    QVERIFY(text.contains(name));
    if (window->windowTitle() != name)
        QVERIFY(!text.contains(window->windowTitle()));
    QVERIFY(text.contains(QStringLiteral("Dravelin ") + reportVersion()));
    QVERIFY(text.contains(QStringLiteral("Design check")));
    QVERIFY(text.contains(QStringLiteral("Significant heave amplitude")));
    QVERIFY(text.contains(QStringLiteral("docs/model.md")));
    // No ligature glyphs: a search for "fi" in the PDF must find it.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[\\x{FB00}-\\x{FB06}]"))), qPrintable(text));

    // Every page has its number and the design's inputs at its foot.
    for (int page = 1; page <= pagesWritten; ++page) {
        const QString onPage = pdfText(path, page);
        QVERIFY2(onPage.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pagesWritten)), qPrintable(onPage));
        QVERIFY2(onPage.contains(QStringLiteral("capacity 500 (1000 bbls), payload 900 t, Hs 10 m")),
                 qPrintable(onPage));
    }
}

void DesignReportTest::chartsAreVectors()
{
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText());
    session.type("500", "900", "10");
    session.click("cmdcub40");
    const std::optional<ReportPages> pages = session.controller->designReport(Arrangement::CubicNumber40);
    QVERIFY(pages);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(*pages, path, QLocale::system(), &error), qPrintable(error));

    // Each chart's title and axis titles are text in the PDF...
    const QString text = pdfText(path);
    for (const char* title : {"Pierson-Moscowitz Spectrum", "S(w)", "Heave responce", "Heave responce (m./m.)",
                              "Heave in meters", "Wave frequency (w)", "Meters (m)"})
        QVERIFY2(text.contains(QString::fromUtf8(title)), title);
    // ...and no chart became a picture: pdfimages lists nothing below its
    // two header lines.
    const Run images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    QCOMPARE(images.status, 0);
    const QStringList lines = images.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 2, qPrintable(images.out));
}

void DesignReportTest::calcReportCarriesTheWindowsText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("button");
    QTest::newRow("system, 40") << "system" << 40 << "cmdcub40";
    QTest::newRow("system, 60") << "system" << 60 << "cmdcub60";
    QTest::newRow("de_DE, 50") << "de_DE" << 50 << "cmdcub50";
}

void DesignReportTest::calcReportCarriesTheWindowsText()
{
    QFETCH(QString, locale);
    QFETCH(int, percent);
    QFETCH(QString, button);
    const QLocale numbersLocale = locale == QStringLiteral("system") ? QLocale::system() : QLocale(locale);
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText(numbersLocale));
    const QString capacity = numbersLocale.toString(512.5, 'f', 1);
    session.type(capacity, "900", "10");
    session.click(button.toLatin1().constData());
    const std::optional<ReportPages> pages = session.controller->designReport(arrangementOf(percent).value());
    QVERIFY(pages);
    QTemporaryDir dir;
    const QString fromWindow = dir.filePath(QStringLiteral("window.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(*pages, fromWindow, QLocale::system(), &error), qPrintable(error));

    const QString fromCalc = dir.filePath(QStringLiteral("calc.pdf"));
    const Run calc =
        run(QStringLiteral(DRAVELIN_CALC),
            {QStringLiteral("--capacity"), capacity, QStringLiteral("--payload"), QStringLiteral("900"),
             QStringLiteral("--hs"), QStringLiteral("10"), QStringLiteral("--variant"), QString::number(percent),
             QStringLiteral("--locale"), locale, QStringLiteral("--report"), fromCalc});
    QVERIFY2(calc.status == 0, qPrintable(calc.err));
    QVERIFY2(calc.out.isEmpty(), qPrintable(calc.out));
    QCOMPARE(pageCount(fromCalc), pageCount(fromWindow));
    const QString windowText = withoutTime(pdfText(fromWindow));
    QVERIFY(windowText.contains(capacity));
    QCOMPARE(withoutTime(pdfText(fromCalc)), windowText);
    QVERIFY(watchdog.clean());
}

void DesignReportTest::failedSaveNamesItsCauseAndLeavesNothing()
{
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText());
    session.type("500", "900", "10");
    session.click("cmdcub40");
    ResultsWindow* window = session.controller->resultsWindow(Arrangement::CubicNumber40);
    const std::optional<ReportPages> pages = session.controller->designReport(Arrangement::CubicNumber40);
    QVERIFY(window && pages);

    // A folder that does not exist: as root no permission stops a write, but
    // a missing folder does.
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("gone"));
    const QString path = missing + QStringLiteral("/report.pdf");
    QVERIFY(!ReportDialogs::saveReportAs(window, *pages, path));
    const QList<SeenBox> boxes = watchdog.take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Dravelin"));
    QVERIFY2(boxes.front().text.contains(QDir::toNativeSeparators(path)), qPrintable(boxes.front().text));
    QVERIFY2(boxes.front().text.contains(QStringLiteral("No such file or directory")), qPrintable(boxes.front().text));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    // The command line says the same and exits with "output not written".
    const Run calc = run(QStringLiteral(DRAVELIN_CALC),
                         {QStringLiteral("--capacity=500"), QStringLiteral("--payload=900"), QStringLiteral("--hs=10"),
                          QStringLiteral("--variant=40"), QStringLiteral("--report"), path});
    QCOMPARE(calc.status, 3);
    QVERIFY2(calc.err.contains(QStringLiteral("No such file or directory")), qPrintable(calc.err));
    QVERIFY2(calc.err.contains(path), qPrintable(calc.err));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QVERIFY(watchdog.clean());
}

void DesignReportTest::aDiskThatFillsMidwayFailsSaveAndPrintToFile()
{
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText());
    session.type("500", "900", "10");
    session.click("cmdcub40");
    ResultsWindow* window = session.controller->resultsWindow(Arrangement::CubicNumber40);
    const std::optional<ReportPages> pages = session.controller->designReport(Arrangement::CubicNumber40);
    QVERIFY(window && pages);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const auto leftAsItWas = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "earlier" &&
               QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ==
                   QStringList{QStringLiteral("report.pdf")};
    };
    const auto fullDisk = qScopeGuard([] { setWholeFileWriteCall(nullptr); });

    QPrinter printer(QPrinter::ScreenResolution);
    prepareReportDevice(printer, *pages, QLocale::system());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const std::function<bool()> saves[] = {
        [&] { return ReportDialogs::saveReportAs(window, *pages, path); },
        [&] { return ReportDialogs::printReportOn(window, *pages, printer); },
    };
    const QString said[] = {QStringLiteral("The report could not be saved as %1.\nNo space left on device"),
                            QStringLiteral("The report could not be printed to %1.\nNo space left on device")};
    for (int i = 0; i < 2; ++i) {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();
        room = 20000;
        setWholeFileWriteCall(&fillingDisk);
        QVERIFY(!saves[i]());
        setWholeFileWriteCall(nullptr);
        const QList<SeenBox> boxes = watchdog.take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, said[i].arg(QDir::toNativeSeparators(path)));
        QVERIFY(leftAsItWas());
    }
    // The printer prints to its file again once there is room.
    QCOMPARE(printer.outputFileName(), path);
    QVERIFY(ReportDialogs::printReportOn(window, *pages, printer));
    QVERIFY(pageCount(path) >= 2);
    QVERIFY(watchdog.clean());

    // A printer that is neither a file nor a named printer cannot be
    // painted on; the message names no empty printer.
    QPrinter nowhere(QPrinter::ScreenResolution);
    nowhere.setPrinterName(QString());
    nowhere.setOutputFileName(QString());
    if (!nowhere.printerName().isEmpty())
        QSKIP("this system has a default printer, which would print the report");
    QVERIFY(!ReportDialogs::printReportOn(window, *pages, nowhere));
    const QList<SeenBox> boxes = watchdog.take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text, QStringLiteral("The report could not be printed."));
}

void DesignReportTest::menuOffersSaveAndPrint()
{
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText());
    session.type("500", "900", "10");
    session.click("cmdcub40");
    ResultsWindow* window = session.controller->resultsWindow(Arrangement::CubicNumber40);
    QVERIFY(window);
    QAction* save = menuAction(window, QStringLiteral("saveReport"));
    QAction* print = menuAction(window, QStringLiteral("printReport"));
    QVERIFY(save && print);
    QCOMPARE(save->text(), QStringLiteral("Save report\u2026"));
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(print->text(), QStringLiteral("Print\u2026"));
    QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));

    // Each opens its dialog, which the watchdog cancels: nothing is written
    // and no error is reported. The session's first save offers the report
    // details before the file.
    save->trigger();
    QList<SeenBox> seen = watchdog.take();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.front().title, QStringLiteral("Report details"));
    QCOMPARE(seen.back().title, QStringLiteral("Save report"));
    save->trigger();
    seen = watchdog.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().title, QStringLiteral("Save report"));
    print->trigger();
    seen = watchdog.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().title, QStringLiteral("Print report"));
    QAction* preview = menuAction(window, QStringLiteral("printPreview"));
    QVERIFY(preview);
    QCOMPARE(preview->text(), QStringLiteral("Print preview\u2026"));
    preview->trigger();
    seen = watchdog.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().title, QStringLiteral("Print preview"));
    QVERIFY(watchdog.clean());
}

void DesignReportTest::previewShowsThePagesThatArePrinted()
{
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText());
    session.type("500", "900", "10");
    session.click("cmdcub40");
    ResultsWindow* window = session.controller->resultsWindow(Arrangement::CubicNumber40);
    const std::optional<ReportPages> pages = session.controller->designReport(Arrangement::CubicNumber40);
    QVERIFY(window && pages);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(*pages, saved, QLocale::system(), &error), qPrintable(error));

    QPointer<QPrintPreviewDialog> preview = ReportDialogs::createPreview(window, *pages);
    preview->show();
    auto* shown = preview->findChild<QPrintPreviewWidget*>();
    QVERIFY(shown);
    QTRY_COMPARE(shown->pageCount(), pageCount(saved));
    // As large as the results window, its page as wide as the view.
    QVERIFY(preview->width() >= window->width() && preview->height() >= window->height());
    QCOMPARE(shown->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // Its page is the report's.
    QCOMPARE(preview->printer()->pageLayout().pageSize().id(), reportPageLayout(QLocale::system()).pageSize().id());
    preview->close();
    QTRY_VERIFY(!preview);
    QVERIFY(watchdog.clean());
}

void DesignReportTest::reportHoldsTheIntactCriteria()
{
    // The criteria of the design's own check (the estimated KG), as its
    // check window has them.
    ModalWatchdog watchdog;
    GuiSession session;
    session.type("500", "900", "10");
    session.click("cmdcub40");
    session.controller->showDesignCheck(Arrangement::CubicNumber40);
    DesignCheckWindow* check = session.controller->checkWindow(Arrangement::CubicNumber40);
    QVERIFY(check);
    const check::DesignCheckResult result = *check->outcome().result;
    const std::optional<ReportPages> pages = session.controller->designReport(Arrangement::CubicNumber40);
    QVERIFY(pages);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(*pages, saved, QLocale::system(), &error), qPrintable(error));
    const QString text = pdfText(saved);

    const auto number = [&](double value, int decimals) {
        return QString::fromStdString(check::checkNumberText(value, decimals, session.numbers.separators()));
    };
    struct Row {
        const char* caption;
        int decimals;
        const check::Criterion check::IntactStability::*criterion;
    };
    const Row rows[] = {
        {"Area under GZ, 0 to 30\u00b0 (m\u00b7rad)", 3, &check::IntactStability::area0To30Criterion},
        {"Area under GZ, 0 to 40\u00b0 (m\u00b7rad)", 3, &check::IntactStability::area0To40Criterion},
        {"Area under GZ, 30 to 40\u00b0 (m\u00b7rad)", 3, &check::IntactStability::area30To40Criterion},
        {"Largest GZ at 30\u00b0 or more (m)", 2, &check::IntactStability::maxGzBeyond30Criterion},
        {"Heel of the largest GZ (\u00b0)", 1, &check::IntactStability::angleOfMaxGzCriterion},
        {"Initial GM, fluid (m)", 2, &check::IntactStability::initialGmCriterion},
    };
    for (const Row& row : rows) {
        const check::Criterion& ballast = (*result.ballast.intact).*row.criterion;
        const check::Criterion& loaded = (*result.loaded.intact).*row.criterion;
        const auto mark = [](const check::Criterion& criterion) {
            return criterion.met ? QStringLiteral("\u2713 met") : QStringLiteral("\u2717 not met");
        };
        // The row as pdftotext reads it: caption, both values with their
        // marks, the limit.
        const QString line = QString::fromUtf8(row.caption) + QLatin1Char(' ') + number(ballast.value, row.decimals) +
                             QLatin1Char(' ') + mark(ballast) + QLatin1Char(' ') + number(loaded.value, row.decimals) +
                             QLatin1Char(' ') + mark(loaded) + QStringLiteral(" \u2265 ") +
                             number(ballast.limit, row.decimals);
        QVERIFY2(text.contains(line), qPrintable(line));
    }
    for (const char* shown : {"Intact stability", "Righting lever GZ over the heel, free surface counted",
                              "GZ, ballast", "GZ, loaded", "Metacentric height GM, fluid", "the weather criterion"})
        QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    QVERIFY(text.contains(QStringLiteral("double bottom %1 m").arg(number(result.tanks.doubleBottom, 2))));
    QVERIFY(watchdog.clean());
}

void DesignReportTest::reportHoldsTheWindowsMotions()
{
    // The report damps, heads and places its points as the open check
    // window does: a ratio typed there and a point added there.
    ModalWatchdog watchdog;
    GuiSession session;
    session.type("500", "900", "10");
    session.click("cmdcub40");
    session.controller->showDesignCheck(Arrangement::CubicNumber40);
    DesignCheckWindow* check = session.controller->checkWindow(Arrangement::CubicNumber40);
    QVERIFY(check);
    check->setDampingRatio(0.2);
    auto* add = check->findChild<QPushButton*>(QStringLiteral("addHullPoint"));
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(check->inputs().motions.points.size(), 1U);

    const std::optional<ReportPages> pages = session.controller->designReport(Arrangement::CubicNumber40);
    QVERIFY(pages);
    const DesignReport& report = pages->report();
    QVERIFY(report.checkInputs);
    QVERIFY(!report.checkInputs->motions.radiationDamping);
    QCOMPARE(report.checkInputs->dampingRatio, 0.2);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(*pages, saved, QLocale::system(), &error), qPrintable(error));
    const QString text = pdfText(saved);
    const QString depth =
        QString::fromStdString(check::checkNumberText(check->inputs().mouldedDepth, 2, session.numbers.separators()));
    for (const QString& shown :
         {QStringLiteral("heave damping 0.200 of critical."), QStringLiteral("Motions"),
          QStringLiteral("Motions at a wave heading of 180.0 deg; heave and pitch damping 0.200 of critical; roll "
                         "damping 0.050 of critical, roll radius of gyration 0.40 B; points: bow, point 1 (0.00, "
                         "0.00, %1 m).")
              .arg(depth),
          QStringLiteral("Roll in the sea: response and RAO"),
          QStringLiteral("Waves at a heading of 180.0 deg run along the hull and excite no roll")})
        QVERIFY2(text.contains(shown), qPrintable(shown));
    // Each point's motions, where the check worked them out.
    if (!check->outcome().result->ballast.points.empty())
        QVERIFY(text.contains(QStringLiteral("Points on the hull")));
    QVERIFY(watchdog.clean());
}

void DesignReportTest::reportHoldsTheWindowsSeaStateAndSite()
{
    // A sea state and a site set in the check window are the report's
    // check: the same text as dravelin-calc's report with the same options.
    ModalWatchdog watchdog;
    GuiSession session;
    session.type("800", "900", "5");
    session.click("cmdcub60");
    session.controller->showDesignCheck(Arrangement::CubicNumber60);
    DesignCheckWindow* check = session.controller->checkWindow(Arrangement::CubicNumber60);
    QVERIFY(check);
    SeaGroup* sea = check->seaGroup();
    sea->seaStateButton->click();
    for (const auto& [box, typed] : {std::pair{sea->peakednessBox, QStringLiteral("3.3")},
                                     std::pair{sea->peakPeriodBox, QStringLiteral("12.5")}}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, typed);
    }
    QCOMPARE(check->inputs().peakPeriod, std::optional<double>(12.5));
    const QString site = QStringLiteral(DRAVELIN_SITES_DIR "/illustrative-scatter.csv");
    QVERIFY(check->openSite(site));
    QVERIFY(check->outcome().result && check->outcome().result->site);

    const std::optional<ReportPages> pages = session.controller->designReport(Arrangement::CubicNumber60);
    QVERIFY(pages);
    QTemporaryDir dir;
    const QString fromWindow = dir.filePath(QStringLiteral("window.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(*pages, fromWindow, QLocale::system(), &error), qPrintable(error));
    const QString windowText = withoutTime(pdfText(fromWindow));
    for (const QString& shown : {QStringLiteral("12.50 s"), QStringLiteral("Operability")})
        QVERIFY2(windowText.contains(shown), qPrintable(shown));

    const QString fromCalc = dir.filePath(QStringLiteral("calc.pdf"));
    const Run calc =
        run(QStringLiteral(DRAVELIN_CALC),
            {QStringLiteral("--capacity"), QStringLiteral("800"), QStringLiteral("--payload"), QStringLiteral("900"),
             QStringLiteral("--hs"), QStringLiteral("5"), QStringLiteral("--variant"), QStringLiteral("60"),
             QStringLiteral("--tp"), QStringLiteral("12.5"), QStringLiteral("--gamma"), QStringLiteral("3.3"),
             QStringLiteral("--scatter"), site, QStringLiteral("--report"), fromCalc});
    QVERIFY2(calc.status == 0, qPrintable(calc.err));
    QCOMPARE(withoutTime(pdfText(fromCalc)), windowText);
    QVERIFY(watchdog.clean());
}

void DesignReportTest::particularsAndTheChecksChartArePrinted()
{
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText());
    session.type("500", "900", "10");
    session.click("cmdcub40");
    ResultsWindow* window = session.controller->resultsWindow(Arrangement::CubicNumber40);
    QVERIFY(window);
    QVERIFY(menuAction(window, QStringLiteral("reportDetails")));

    // The form starts with the session's particulars and gives back what it
    // holds.
    const std::unique_ptr<QDialog> form(
        ReportDialogs::createParticularsForm(window, ReportParticulars{"Hull A", "", ""}));
    QCOMPARE(form->windowTitle(), QStringLiteral("Report details"));
    QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("reportProject"))->text(), QStringLiteral("Hull A"));
    form->findChild<QLineEdit*>(QStringLiteral("reportAuthor"))->setText(QStringLiteral("J. Smith"));
    form->findChild<QLineEdit*>(QStringLiteral("reportRevision"))->setText(QStringLiteral("B"));
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        QVERIFY(!box->accessibleName().isEmpty());
    session.controller->setReportParticulars(ReportDialogs::particularsOf(*form));

    const std::optional<ReportPages> pages = session.controller->designReport(Arrangement::CubicNumber40);
    QVERIFY(pages);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(*pages, saved, QLocale::system(), &error), qPrintable(error));
    const QString particulars = QStringLiteral("Project Hull A \u00b7 Author J. Smith \u00b7 Revision B");
    QVERIFY2(pdfText(saved, 1).contains(particulars), qPrintable(pdfText(saved, 1)));
    // Every footer names them too.
    for (int page = 1; page <= pageCount(saved); ++page)
        QVERIFY2(pdfText(saved, page).contains(particulars + QStringLiteral(" - Cubic 40")),
                 qPrintable(QString::number(page)));
    // The check's chart, with its legend's names.
    const QString all = pdfText(saved);
    for (const char* name : {"Heave in the sea: spectra and response", "RAO, ballast", "Response, loaded"})
        QVERIFY2(all.contains(QString::fromUtf8(name)), name);
    QVERIFY(watchdog.clean());
}

void DesignReportTest::printsTheSamePages()
{
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText());
    session.type("500", "900", "10");
    session.click("cmdcub50");
    ResultsWindow* window = session.controller->resultsWindow(Arrangement::CubicNumber50);
    const std::optional<ReportPages> pages = session.controller->designReport(Arrangement::CubicNumber50);
    QVERIFY(window && pages);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(*pages, saved, QLocale::system(), &error), qPrintable(error));

    QPrinter printer(QPrinter::ScreenResolution);
    prepareReportDevice(printer, *pages, QLocale::system());
    printer.setResolution(ReportPages::reportResolution());
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    QVERIFY(ReportDialogs::printReportOn(window, *pages, printer));
    QCOMPARE(pageCount(printed), pageCount(saved));
    QCOMPARE(pdfText(printed), pdfText(saved));
    QVERIFY(watchdog.clean());
}

// The rows separate country from language: en_GB and en_US share a language but not a paper, while
// en_CA and fr_CA share the paper in two languages. "C" names no country and gets A4. The last
// column is the name pdfinfo prints beside the size.
void DesignReportTest::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("pdfinfoSize");
    QTest::newRow("de_DE") << "de_DE" << int(QPageSize::A4) << "(A4)";
    QTest::newRow("en_GB") << "en_GB" << int(QPageSize::A4) << "(A4)";
    QTest::newRow("C") << "C" << int(QPageSize::A4) << "(A4)";
    QTest::newRow("en_US") << "en_US" << int(QPageSize::Letter) << "(letter)";
    QTest::newRow("en_CA") << "en_CA" << int(QPageSize::Letter) << "(letter)";
    QTest::newRow("fr_CA") << "fr_CA" << int(QPageSize::Letter) << "(letter)";
}

void DesignReportTest::paperFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, paper);
    QFETCH(QString, pdfinfoSize);
    const QPageLayout layout = reportPageLayout(QLocale(locale));
    QCOMPARE(int(layout.pageSize().id()), paper);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);

    // The written page is that paper.
    const NumberText numbers = regionalNumberText(QLocale(locale));
    const Design design = runLoadSequence(*findArrangementRow(40), {"500", "900", "10"}, numbers);
    QVERIFY(design.complete());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const QString error =
        writeDesignReportPdf(design, {"500", "900", "10"}, numbers, QLocale(locale), check::kDefaultDampingRatio, path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const Run info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.out.contains(pdfinfoSize), qPrintable(info.out));
}

// Each row adds its arguments to a fixed payload, wave height and variant, so the capacity always
// comes from the row. The expected text is only a part of the message, which leaves the rest of
// its wording free.
void DesignReportTest::calcReportUsage_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("status");
    // This capacity names a range and not one value, so there is no single design to report on.
    QTest::newRow("a study") << QStringList{QStringLiteral("--capacity=500:600:100")} << "one design" << 2;
    QTest::newRow("with json") << QStringList{QStringLiteral("--capacity=500"), QStringLiteral("--json")} << "no --json"
                               << 2;
    QTest::newRow("empty file name") << QStringList{QStringLiteral("--capacity=500"), QStringLiteral("--report=")}
                                     << "name of the PDF file" << 2;
    QTest::newRow("not a number") << QStringList{QStringLiteral("--capacity=abc")} << "Not a Number! --capacity" << 2;
    // A design that stops has no report: half a design is no result.
    QTest::newRow("design stops") << QStringList{QStringLiteral("--capacity=0")} << "division by zero" << 1;
}

void DesignReportTest::calcReportUsage()
{
    QFETCH(QStringList, extra);
    QFETCH(QString, said);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QStringList arguments{QStringLiteral("--payload=900"), QStringLiteral("--hs=10"), QStringLiteral("--variant=40")};
    arguments << extra;
    // The row with the empty file name brings its own --report; a second one with a real path
    // would undo the case. The list is searched for that exact argument, so the other rows get the
    // path.
    if (!extra.contains(QStringLiteral("--report=")))
        arguments << QStringLiteral("--report") << path;
    const Run calc = run(QStringLiteral(DRAVELIN_CALC), arguments);
    QCOMPARE(calc.status, status);
    QVERIFY2(calc.err.contains(said), qPrintable(calc.err));
    // A refusal is told on the error stream alone, so a script that reads standard output does not
    // mistake it for a result.
    QVERIFY(calc.out.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// The report of arrangement 50, with a project name too long for the footer:
// it is headed by the hull's name everywhere, the footer's line is cut short
// of the page number, and the check's table, where it runs onto a new page,
// heads it with its header row again.
void DesignReportTest::layoutOfALongReport()
{
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText());
    session.type("800", "900", "5");
    session.click("cmdcub50");
    QVERIFY(session.controller->resultsWindow(Arrangement::CubicNumber50));
    const QString project = QStringLiteral("North Sea redevelopment of the Ardmore field, phase two, hull option "
                                           "seven with the enlarged turret and the extended riser balcony");
    session.controller->setReportParticulars({project.toStdString(), "J. Smith", "C"});
    const std::optional<ReportPages> pages = session.controller->designReport(Arrangement::CubicNumber50);
    QVERIFY(pages);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(*pages, saved, QLocale::system(), &error), qPrintable(error));

    const QString all = pdfText(saved);
    QVERIFY(all.contains(QStringLiteral("Cubic 50")));
    QVERIFY2(!all.contains(QStringLiteral("Form4")), qPrintable(all));
    const QList<QList<PlacedWord>> words = pdfWords(saved);
    const int count = pageCount(saved);
    QCOMPARE(words.size(), count);

    const QString header = QStringLiteral("Quantity Ballast Loaded Unit");
    int pagesWithCheckRows = 0;
    // The check's table stands between the heading "Design check" and the
    // heading of its notes.
    bool inCheck = false;
    bool pastCheck = false;
    for (int page = 1; page <= count; ++page) {
        const QString text = pdfText(saved, page);
        // The title and every footer name the hull.
        QVERIFY2(text.contains(QStringLiteral("Cubic 50")), qPrintable(QString::number(page)));

        // The footer: "Page n of m" the last words of the page, every other
        // word of its line wholly to the left of it, and the line cut with
        // an ellipsis.
        const QList<PlacedWord>& onPage = words[page - 1];
        qsizetype at = -1;
        for (qsizetype i = 0; i + 3 < onPage.size(); ++i)
            if (onPage[i].text == QLatin1String("Page") && onPage[i + 1].text == QString::number(page) &&
                onPage[i + 2].text == QLatin1String("of") && onPage[i + 3].text == QString::number(count))
                at = i;
        QVERIFY2(at >= 0, qPrintable(text));
        const QRectF number = onPage[at].box.united(onPage[at + 3].box);
        bool elided = false;
        int onLine = 0;
        for (qsizetype i = 0; i < onPage.size(); ++i) {
            if (i >= at && i <= at + 3)
                continue;
            const QRectF box = onPage[i].box;
            if (box.bottom() < number.top() || box.top() > number.bottom())
                continue;
            ++onLine;
            QVERIFY2(box.right() <= number.left(),
                     qPrintable(onPage[i].text + QStringLiteral(" on page ") + QString::number(page)));
            elided = elided || onPage[i].text.endsWith(QChar(0x2026));
        }
        QVERIFY(onLine > 0);
        QVERIFY2(elided, qPrintable(QString::number(page)));

        // Wherever the check's rows stand, their header stands above them.
        if (pastCheck)
            continue;
        qsizetype from = 0;
        if (!inCheck) {
            from = text.indexOf(QStringLiteral("Design check"));
            if (from < 0)
                continue;
            inCheck = true;
        }
        qsizetype to = text.indexOf(QStringLiteral(" Notes "), from);
        if (to >= 0)
            pastCheck = true;
        const QString part = text.mid(from, to < 0 ? -1 : to - from);
        qsizetype firstRow = -1;
        for (const check::CheckQuantity& row : check::checkFigures()) {
            const qsizetype found = part.indexOf(QString::fromStdString(std::string(row.quantity)) + QLatin1Char(' '));
            if (found >= 0 && (firstRow < 0 || found < firstRow))
                firstRow = found;
        }
        if (firstRow < 0)
            continue;
        ++pagesWithCheckRows;
        const qsizetype headerAt = part.indexOf(header);
        QVERIFY2(headerAt >= 0 && headerAt < firstRow, qPrintable(QString::number(page) + QLatin1Char(' ') + part));
    }
    // The check's table does run onto a second page here.
    QVERIFY(pagesWithCheckRows >= 2);
    QVERIFY(watchdog.clean());
}

// The first Save of a session offers the form "Report details" before the
// file is chosen, and the report carries what was filled in; later saves go
// straight to the file.
void DesignReportTest::firstSaveOffersTheDetails()
{
    GuiSession session(regionalNumberText());
    session.type("500", "900", "10");
    session.click("cmdcub40");
    ResultsWindow* window = session.controller->resultsWindow(Arrangement::CubicNumber40);
    QVERIFY(window);
    QAction* save = menuAction(window, QStringLiteral("saveReport"));
    QVERIFY(save);

    QString title;
    {
        // The form is filled and accepted; the file dialog after it is
        // cancelled (the one unexpected modal), which saves nothing.
        ModalAnswer answer([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* project = modal->findChild<QLineEdit*>(QStringLiteral("reportProject"));
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (!project || !dialog) {
                modal->close();
                return;
            }
            QTest::keyClicks(project, QStringLiteral("Hull A"));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        save->trigger();
        QVERIFY(answer.answered);
        QCOMPARE(answer.unexpected, 1);
    }
    QCOMPARE(title, QStringLiteral("Report details"));
    QCOMPARE(session.controller->reportParticulars().project, std::string("Hull A"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memo.pdf"));
    {
        ModalAnswer answer([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            answerWithFile(dialog, path);
        });
        save->trigger();
        QVERIFY(answer.answered);
        QCOMPARE(answer.unexpected, 0);
    }
    QCOMPARE(title, QStringLiteral("Save report"));
    QVERIFY(QFile::exists(path));
    QVERIFY2(pdfText(path, 1).contains(QStringLiteral("Project Hull A")), qPrintable(pdfText(path, 1)));
}

// Supplies main() with the application object that the windows need. The class is defined in a
// source file and not in a header, so its generated meta-object code has to be included below it.
QTEST_MAIN(DesignReportTest)
#include "DesignReportTest.moc"
