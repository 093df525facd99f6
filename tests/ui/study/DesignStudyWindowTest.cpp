// The "Design study" window: its chart has one curve per arrangement and
// quantity with a point per complete design, a stopped design is a gap in
// the chart and a named row of the table, a study runs off the window thread
// and Cancel or a new request leaves only complete studies on screen, and
// the saved CSV is dravelin-calc's to the byte.

#include "ui/study/DesignStudyWindow.h"

#include "core/hull/ResultField.h"
#include "core/study/StudyEvaluation.h"
#include "core/study/StudyPlan.h"
#include "core/study/StudyQuantity.h"
#include "support/GuiTestSupport.h"
#include "ui/common/WholeFile.h"
#include "ui/main/PressController.h"
#include "ui/results/ResultsWindow.h"
#include "ui/study/StudyChart.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>
#include <cmath>
#include <limits>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

using namespace dravelin;
using namespace dravelin::test;

namespace {

// Capacity, payload and wave height as typed text. With capacity varied, the window's first study
// runs from 250 to 1000 by 25: 31 designs, or 93 rows over three arrangements. Many counts below
// rest on these numbers.
const DesignInputs kDesign{"500", "900", "10"};

// Builds a window that starts its first study unasked. Deletion on close is off because the
// unique_ptr deletes it; closingWhileRunning() makes its own window to keep that behaviour.
std::unique_ptr<DesignStudyWindow> openWindow(const NumberText& numbers = {}, unsigned threads = 2)
{
    auto window = std::make_unique<DesignStudyWindow>(kDesign, numbers, nullptr, threads);
    window->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
    return window;
}

// Waits for the next complete study on screen. The time allowed is a guard
// against a study that never ends, not a speed to meet: a study of 20,000
// designs with the check's motions takes tens of seconds in a sanitized
// build on a loaded machine.
bool waitShown(DesignStudyWindow& window, int timeoutMs = 240000)
{
    QSignalSpy shown(&window, &DesignStudyWindow::studyShown);
    return shown.wait(timeoutMs);
}

// The three texts are set in one go with no event processing between them, so whatever the window
// defers to its event loop meets the new range whole and not a mix of old and new ends.
void setRange(DesignStudyWindow& window, const QString& from, const QString& to, const QString& step)
{
    window.fromBox->setText(from);
    window.toBox->setText(to);
    window.stepBox->setText(step);
}

// Counts the points really drawn, summed over the pieces a curve is split into at its gaps. This
// differs from Curve::points, which counts the complete designs, as soon as a long curve is
// thinned for drawing.
int segmentPoints(const StudyChart::Curve& curve)
{
    int points = 0;
    for (QLineSeries* series : curve.segments)
        points += static_cast<int>(series->count());
    return points;
}

} // namespace

class DesignStudyWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void rangeAroundAValue_data();
    void rangeAroundAValue();
    void refusedRequests_data();
    void refusedRequests();
    void chartHasACurvePerArrangementAndQuantity();
    void everyFieldPlotsWhatItsWindowShows();
    void stoppedDesignIsAGapAndANamedRow();
    void cancelKeepsTheLastCompleteStudy();
    void newRequestCancelsTheRunningOne();
    void closingWhileRunning();
    void copiesTheTable();
    void savedCsvIsDravelinCalcs_data();
    void savedCsvIsDravelinCalcs();
    void csvOnADiskThatFillsNamesTheCause();
    void rowsBreakingALimitAreMarked();
    void statusFollowsTheControls();
    void statusWords_data();
    void statusWords();
    void progressTextFitsItsBar();
    void windowsAreTitledApartAndCloseByKey();
    void controlsHaveNamesOfTheirOwn();
    void plottedColumnsAreInViewAtTheDefaultSize();
    void tableOpensAtItsFirstColumn_data();
    void tableOpensAtItsFirstColumn();
    void tableWritesNumbersAsTheInputsAndTheCheck();
    void chartZoomsPansAndResets();
    void arrangementsSideBySide();
    void carpetOfCurves();
    void carpetBeyondItsCurvesIsRefused();
    void tableCsvHoldsEveryArrangement();
    void longCurvesAreDrawnFromFewerPointsKeepingTheirPeaks();
    void openedFromAResultsWindow();
    void openedFromTheMainWindow();
};

void DesignStudyWindowTest::rangeAroundAValue_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    // The common rule: from half the value to twice the value in steps of a twentieth, here 500 /
    // 2, 500 x 2 and 500 / 20.
    QTest::newRow("capacity") << "."
                              << "500"
                              << "250"
                              << "1000"
                              << "25";
    QTest::newRow("wave height") << "."
                                 << "10"
                                 << "5"
                                 << "20"
                                 << "0.5";
    // The result is written with the same decimal sign as the value: 2,5 gives 1,25 to 5 by 0,125.
    QTest::newRow("comma decimal") << ","
                                   << "2,5"
                                   << "1,25"
                                   << "5"
                                   << "0,125";
    // Half of -40 is the higher end, so the range runs downwards and the step has to be negative
    // as well.
    QTest::newRow("negative") << "."
                              << "-40"
                              << "-20"
                              << "-80"
                              << "-2";
    // Half and twice zero are both zero, and so would the step be, which is refused as a request.
    // A fixed range of 0 to 30 by 1 stands in.
    QTest::newRow("zero") << "."
                          << "0"
                          << "0"
                          << "30"
                          << "1";
    // A twentieth of 0.001 is 0.00005, which needs five decimals. Inputs may have four, so the
    // step becomes 0.0001, the smallest one that can be written.
    QTest::newRow("smallest step") << "."
                                   << "0.001"
                                   << "0.0005"
                                   << "0.002"
                                   << "0.0001";
}

void DesignStudyWindowTest::rangeAroundAValue()
{
    QFETCH(QString, decimal);
    QFETCH(QString, value);
    // The group separator is whichever of the two signs is not the decimal one, since one sign
    // cannot serve as both.
    const NumberText numbers(Separators{decimal.toStdString(), decimal == "," ? "." : ","});
    const auto range = rangeAround(value.toStdString(), numbers);
    QVERIFY(range.has_value());
    QTEST(QString::fromStdString(range->from), "from");
    QTEST(QString::fromStdString(range->to), "to");
    QTEST(QString::fromStdString(range->step), "step");
    QVERIFY(!rangeAround("abc", numbers));
}

void DesignStudyWindowTest::refusedRequests_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("problem");
    QTest::newRow("from") << "x"
                          << "10"
                          << "1"
                          << "900"
                          << "FROM is not a number.";
    // The range itself is good here; the fault is in a fixed input, and the message names that
    // input and not a box of the range.
    QTest::newRow("fixed input") << "1"
                                 << "10"
                                 << "1"
                                 << ""
                                 << "Payload is not a number.";
    QTest::newRow("zero step") << "1"
                               << "10"
                               << "0"
                               << "900"
                               << "STEP is zero.";
    // The sign of the step must agree with the direction: adding 1 to 10 never reaches 1.
    QTest::newRow("step away") << "10"
                               << "1"
                               << "1"
                               << "900"
                               << "STEP must be negative to go down from FROM to TO.";
    QTest::newRow("decimals") << "1.00001"
                              << "10"
                              << "1"
                              << "900"
                              << "FROM has more than four decimals.";
    // From 1 to 1000000 by 1 is a million values, ten times the limit. The tests of long runs
    // below use 1 to 100000, which is exactly the limit and is accepted.
    QTest::newRow("too many") << "1"
                              << "1000000"
                              << "1"
                              << "900"
                              << "The range has 1000000 values; the window computes at most 100000 at once.";
}

void DesignStudyWindowTest::refusedRequests()
{
    QFETCH(QString, problem);
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    QFETCH(QString, payload);
    window->payloadBox->setText(payload);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, step);
    setRange(*window, from, to, step);
    // Started directly, so the refusal can be read on the next line without waiting for the window
    // to react to the edited boxes.
    window->startStudy();
    QCOMPARE(window->problem(), problem);
    QVERIFY(window->status->text().startsWith(problem));
    // Nothing runs, and the last complete study stays.
    QVERIFY(!window->isRunning());
    // The default study is still held: (1000 - 250) / 25 + 1 = 31 designs.
    QCOMPARE(window->result()->plan.designs(), 31u);
}

void DesignStudyWindowTest::chartHasACurvePerArrangementAndQuantity()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    // Started from the design: capacity varied from half to twice 500.
    QCOMPARE(window->fromBox->text(), QStringLiteral("250"));
    QCOMPARE(window->toBox->text(), QStringLiteral("1000"));
    QCOMPARE(window->stepBox->text(), QStringLiteral("25"));
    QVERIFY(!window->capacityBox->isEnabled());
    QCOMPARE(window->chart->curves().size(), 3u);
    QVERIFY(window->chart->secondAxisY() == nullptr);

    window->secondQuantityBox->setCurrentIndex(window->secondQuantityBox->findData(QStringLiteral("Th")));
    QVERIFY(waitShown(*window));
    const auto& curves = window->chart->curves();
    QCOMPARE(curves.size(), 6u);
    for (const StudyChart::Curve& curve : curves) {
        QCOMPARE(curve.points, 31);
        QCOMPARE(segmentPoints(curve), 31);
        QCOMPARE(curve.segments.size(), 1);
        QCOMPARE(curve.segments.front()->attachedAxes().contains(curve.quantity == 0 ? window->chart->axisY()
                                                                                     : window->chart->secondAxisY()),
                 true);
    }
    QCOMPARE(window->chart->axisX()->titleText(), QStringLiteral("Capacity (1000 bbls)"));
    QCOMPARE(window->chart->axisY()->titleText(), QStringLiteral("Steel weight (tonnes)"));
    QCOMPARE(window->chart->secondAxisY()->titleText(), QStringLiteral("Heave natural period (s)"));
    QCOMPARE(window->table->model()->rowCount(), 93);

    // One arrangement, a quantity of the check: three values' worth of the
    // check's own figure.
    window->arrangementBoxes[0]->setChecked(false);
    window->arrangementBoxes[2]->setChecked(false);
    window->secondQuantityBox->setCurrentIndex(
        window->secondQuantityBox->findData(QStringLiteral("check_ballast_significant_heave")));
    QVERIFY(waitShown(*window));
    QCOMPARE(window->chart->curves().size(), 2u);
    QCOMPARE(window->chart->curves()[1].points, 31);
    QCOMPARE(window->chart->curves()[1].percent, 50);

    // The readout names the input and each curve's value.
    const QString readout = window->chart->pointText(10);
    QVERIFY2(readout.startsWith(QStringLiteral("Capacity: 500 1000 bbls\n50: Steel weight: ")), qPrintable(readout));
}

void DesignStudyWindowTest::everyFieldPlotsWhatItsWindowShows()
{
    // Each field of the results window is one quantity of the study, and a
    // study's point of it is the text that field shows for the same design,
    // in every arrangement: a row of the table pointing at the wrong field
    // shows up here.
    const NumberText numbers;
    const std::atomic<bool> cancel{false};
    for (const ResultField field : kResultFields) {
        int found = 0;
        for (const StudyQuantity& quantity : studyQuantities())
            found += quantity.field == field ? 1 : 0;
        QCOMPARE(found, 1);
    }
    for (const StudyQuantity& quantity : studyQuantities()) {
        if (quantity.fromCheck())
            continue;
        StudyRequest request{StudyInput::Capacity,        "400", "500", "100", kDesign, {40, 50, 60},
                             {std::string(quantity.key)}, {}};
        const auto plan = readStudyRequest(request, numbers);
        QVERIFY(std::holds_alternative<StudyPlan>(plan));
        const auto result = evaluateStudy(std::get<StudyPlan>(plan), numbers, 2, cancel);
        QVERIFY(result.has_value());
        const StudyGrid grid = result->plan.grid();
        for (const ArrangementStudy& study : result->arrangements) {
            QCOMPARE(study.values[0].size(), std::size_t{2});
            for (std::uint64_t d = 0; d < 2; ++d) {
                const Design design = runLoadSequence(*study.arrangementRow, grid.inputs(d, numbers), numbers);
                const ShownField* shown = design.field(*quantity.field);
                QVERIFY(shown != nullptr);
                // The table keeps the number and writes its text again.
                QVERIFY(study.value(0, d).has_value());
                QCOMPARE(studyValueText(quantity, *study.value(0, d), numbers), shown->text);
                if (quantity.field != ResultField::CubicNumber)
                    QCOMPARE(quantity.key, resultFieldName(*quantity.field, *study.arrangementRow));
            }
        }
    }
}

void DesignStudyWindowTest::stoppedDesignIsAGapAndANamedRow()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    window->arrangementBoxes[1]->setChecked(false);
    window->arrangementBoxes[2]->setChecked(false);
    // -10 stops at the length, 0 at the steel weight; 10, 20, 30 complete.
    setRange(*window, "-10", "30", "10");
    QVERIFY(waitShown(*window));
    const auto& curves = window->chart->curves();
    QCOMPARE(curves.size(), 1u);
    // Five designs, -10, 0, 10, 20 and 30, of which three are complete. A stopped design leaves no
    // point at all, rather than one at zero.
    QCOMPARE(curves[0].points, 3);
    QCOMPARE(segmentPoints(curves[0]), 3);
    for (QLineSeries* series : curves[0].segments)
        for (const QPointF& point : series->points())
            QVERIFY(point.x() >= 10.0);

    QAbstractItemModel* model = window->table->model();
    QCOMPARE(model->rowCount(), 5);
    // With one quantity the columns are arrangement, capacity, payload, wave height, steel weight
    // and error. Column 4 is thus the steel weight, and the error always stands last.
    const int errorColumn = model->columnCount() - 1;
    QCOMPARE(model->headerData(errorColumn, Qt::Horizontal).toString(), QStringLiteral("Error"));
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("0"));
    QCOMPARE(model->index(1, errorColumn).data().toString(), QStringLiteral("Division by zero at the steel weight"));
    // A stopped design's cell is empty text, so it cannot be read as a weight of 0.
    QCOMPARE(model->index(1, 4).data().toString(), QString());
    QVERIFY(model->index(0, errorColumn).data().toString().startsWith(QStringLiteral("Invalid argument at ")));
    QCOMPARE(model->index(2, errorColumn).data().toString(), QString());

    // Sorted by the steel weight either way, the rows without one come last.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        // Three rows have a weight and two have none. Row 2 must therefore still hold a weight and
        // rows 3 and 4 must not, in both directions; a plain reversal of the order would bring the
        // empty rows to the top.
        window->table->sortByColumn(4, order);
        QVERIFY(!model->index(2, 4).data().toString().isEmpty());
        QVERIFY(model->index(3, 4).data().toString().isEmpty());
        QVERIFY(model->index(4, 4).data().toString().isEmpty());
    }
    // The loop ended on the descending order, so the heaviest design leads, which is the one with
    // the largest capacity.
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("30"));
}

void DesignStudyWindowTest::cancelKeepsTheLastCompleteStudy()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    QSignalSpy shown(window.get(), &DesignStudyWindow::studyShown);
    QSignalSpy cancelled(window.get(), &DesignStudyWindow::studyCancelled);
    // 300,000 rows on two workers: some seconds.
    setRange(*window, "1", "100000", "1");
    QTRY_VERIFY(window->isRunning());
    // isHidden() is asked and not isVisible(): this window is never shown, so its children would
    // count as invisible throughout, while isHidden() tells whether the button itself was hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!window->cancelButton->isHidden(), 30000);
    // Waits until rows have really been computed, so that Cancel interrupts work in progress and
    // not a study about to begin.
    QTRY_VERIFY(window->progress->value() > 0);
    QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    QVERIFY(cancelled.wait(30000));
    QVERIFY(!window->isRunning());
    QVERIFY(window->cancelButton->isHidden());
    // No studyShown since the spy was made, so no partial result was put on screen; the checks
    // that follow find the first study's 31 designs and 93 rows.
    QCOMPARE(shown.count(), 0);
    QCOMPARE(window->result()->plan.designs(), 31u);
    QCOMPARE(window->chart->curves().front().points, 31);
    QCOMPARE(window->table->model()->rowCount(), 93);
    QVERIFY(window->status->text().contains(QStringLiteral("cancelled")));
}

void DesignStudyWindowTest::newRequestCancelsTheRunningOne()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    QSignalSpy shown(window.get(), &DesignStudyWindow::studyShown);
    setRange(*window, "1", "100000", "1");
    QTRY_VERIFY(window->isRunning());
    // Three designs, 100, 150 and 200, requested while the long study is still running.
    setRange(*window, "100", "200", "50");
    QVERIFY(shown.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(window->studyThreadsEnded(), 60000);
    // Delivers whatever the old thread posted just before it ended. Without this a late result
    // could still sit in the queue, and the count below would not notice it.
    QCoreApplication::sendPostedEvents();
    // The superseded study's thread has ended and what it posted is
    // delivered: only the study of the controls as they stand reached the screen.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(window->result()->plan.designs(), 3u);
    QCOMPARE(window->table->model()->rowCount(), 9);
    QVERIFY(!window->isRunning());
}

void DesignStudyWindowTest::closingWhileRunning()
{
    // Made with plain new and with deletion on close left as the window sets it, since that
    // deletion is what is tested. The QPointer turns null when the window is destroyed, so nothing
    // here may use `window` after that.
    auto* window = new DesignStudyWindow(kDesign, NumberText(), nullptr, 2);
    window->show();
    setRange(*window, "1", "100000", "1");
    QTRY_VERIFY(window->isRunning());
    // Deleted on close: the runner stops and joins its thread first.
    QPointer<DesignStudyWindow> alive(window);
    window->close();
    QTRY_VERIFY(alive.isNull());
}

void DesignStudyWindowTest::copiesTheTable()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    window->copyButton->click();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 93 + 2); // header, rows, and the empty text after the last line feed
    QCOMPARE(lines[0], QStringLiteral("Arrangement\tCapacity (1000 bbls)\tPayload (tonnes)\tHs (m)\tSteel weight "
                                      "(tonnes)\tError"));
    QVERIFY(lines[1].startsWith(QStringLiteral("40\t250\t900\t10\t")));
    // Five tabs separate six columns, also in a row whose error text is empty.
    QCOMPARE(lines[1].count(QLatin1Char('\t')), 5);
}

void DesignStudyWindowTest::savedCsvIsDravelinCalcs_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("varied");
    QTest::addColumn<int>("percent");
    // A charted quantity of the check: the file is dravelin-calc --check's,
    // so it holds the figures the table shows.
    QTest::addColumn<QString>("checkQuantity");
    // The carpet's input, -1 for none: the file is dravelin-calc's with a
    // range in both inputs.
    QTest::addColumn<int>("curves");
    QTest::newRow("capacity, point decimal") << "" << static_cast<int>(StudyInput::Capacity) << 40 << "" << -1;
    QTest::newRow("wave height, comma decimal")
        << "de_DE" << static_cast<int>(StudyInput::WaveHeight) << 50 << "" << -1;
    QTest::newRow("payload, comma decimal") << "de_DE" << static_cast<int>(StudyInput::Payload) << 60 << "" << -1;
    QTest::newRow("capacity, a check quantity charted")
        << "" << static_cast<int>(StudyInput::Capacity) << 40 << "check_loaded_significant_heave" << -1;
    QTest::newRow("wave height, comma decimal, a check quantity charted")
        << "de_DE" << static_cast<int>(StudyInput::WaveHeight) << 60 << "check_ballast_max_heave_3h" << -1;
    QTest::newRow("capacity on curves of payload")
        << "" << static_cast<int>(StudyInput::Capacity) << 40 << "" << static_cast<int>(StudyInput::Payload);
    QTest::newRow("wave height on curves of capacity, comma decimal, a check quantity charted")
        << "de_DE" << static_cast<int>(StudyInput::WaveHeight) << 50 << "check_loaded_significant_heave"
        << static_cast<int>(StudyInput::Capacity);
}

void DesignStudyWindowTest::savedCsvIsDravelinCalcs()
{
#ifndef DRAVELIN_CALC
    // DRAVELIN_CALC is the program's path, given by the build. Without it there is nothing to
    // compare with, and the test is skipped rather than passed.
    QSKIP("dravelin-calc is not built");
#else
    QFETCH(QString, locale);
    QFETCH(int, varied);
    QFETCH(int, percent);
    QFETCH(QString, checkQuantity);
    QFETCH(int, curves);
    const NumberText numbers = locale.isEmpty() ? NumberText() : NumberText(Separators{",", "."});
    auto window = openWindow(numbers);
    QVERIFY(waitShown(*window));
    if (!checkQuantity.isEmpty()) {
        window->secondQuantityBox->setCurrentIndex(window->secondQuantityBox->findData(checkQuantity));
        QVERIFY(waitShown(*window));
    }
    // Set before the range is edited, as the step read further down must be that of the newly
    // varied input.
    window->setVariedInput(static_cast<StudyInput>(varied));
    if (curves >= 0)
        window->setCurveInput(static_cast<StudyInput>(curves));
    // Negative values too, so that stopped designs are in the file.
    window->fromBox->setText(QStringLiteral("-") + window->stepBox->text());
    // FROM is now minus one step, which keeps the values on the old grid: for capacity -25 to 1000
    // by 25, or 42 values, two of them not above zero.
    QVERIFY(waitShown(*window));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.csv"));
    QString error;
    QVERIFY2(window->saveCsv(percent, path, &error), qPrintable(error));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();

    // The request is read back from the window instead of being rebuilt from the test's row, so
    // the command line describes just what the window computed.
    const StudyRequest request = window->request();
    DesignInputs texts = request.inputs;
    // inputText() gives access to the text of the chosen input. The varied one is overwritten by
    // from:to:step, for example -25:1000:25, and the others keep their fixed values.
    inputText(texts, request.varied) = request.from + ":" + request.to + ":" + request.step;
    if (request.curves)
        inputText(texts, *request.curves) = request.curveFrom + ":" + request.curveTo + ":" + request.curveStep;
    // Each value is joined to its option by an equals sign, so a range that starts with a minus
    // cannot be taken for another option.
    QStringList arguments{QStringLiteral("--capacity=") + QString::fromStdString(texts.capacity),
                          QStringLiteral("--payload=") + QString::fromStdString(texts.payload),
                          QStringLiteral("--hs=") + QString::fromStdString(texts.waveHeight),
                          QStringLiteral("--variant"), QString::number(percent)};
    if (!locale.isEmpty())
        arguments << QStringLiteral("--locale") << locale;
    if (!checkQuantity.isEmpty())
        arguments << QStringLiteral("--check");
    QProcess calc;
    calc.start(QStringLiteral(DRAVELIN_CALC), arguments);
    QVERIFY(calc.waitForFinished(30000));
    QCOMPARE(calc.exitCode(), 0);
    const QByteArray expected = calc.readAllStandardOutput();
    // Guards the comparison below against passing on output that is too short to mean anything.
    QVERIFY(expected.count('\n') > 30);
    QVERIFY(expected.contains("error_kind"));
    // The check's columns must be there exactly when a quantity of the check is charted; otherwise
    // --check or the window's choice had no effect.
    QCOMPARE(expected.contains("check_error_kind"), !checkQuantity.isEmpty());
    // The file was opened without text translation, so line ends and separators count too. The
    // next line asks the same of the text made in memory.
    QCOMPARE(bytes, expected);
    QCOMPARE(window->csv(percent), expected);
#endif
}

namespace {

// write(2) on a disk that fills: the first `room` bytes in short writes,
// then the cause.
std::size_t room = 0;
// The errno value that fillingDisk() reports once `room` is used up. Both are file-level variables
// because the write call is replaced by a plain function pointer, which cannot carry state.
int cause = 0;
ssize_t fillingDisk(int descriptor, const void* data, std::size_t size)
{
    if (room == 0) {
        errno = cause;
        return -1;
    }
    // At most 512 bytes are taken per call, so even before the disk is full the caller has to go
    // on after short writes. With room for 700 and 1400 to write, the calls take 512 and 188, and
    // the third fails.
    const std::size_t now = std::min({size, room, std::size_t{512}});
    room -= now;
    return ::write(descriptor, data, now);
}

} // namespace

void DesignStudyWindowTest::csvOnADiskThatFillsNamesTheCause()
{
    auto window = openWindow(NumberText());
    QVERIFY(waitShown(*window));
    const QByteArray bytes = window->csv(40);
    QVERIFY(bytes.size() > 1000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.csv"));
    // A failing QCOMPARE returns from the test at once. The guard puts the normal write call back
    // on that path too, so later tests do not write to the full disk.
    const auto restore = qScopeGuard([] { setWholeFileWriteCall(nullptr); });
    for (const int failure : {ENOSPC, EDQUOT}) {
        // Room for half the file, so the failure comes after some bytes are written. It is set
        // anew in each round because fillingDisk() counts it down.
        room = std::size_t(bytes.size() / 2);
        cause = failure;
        setWholeFileWriteCall(&fillingDisk);
        QString error;
        QVERIFY(!window->saveCsv(40, path, &error));
        // The message must be the system's text for this very errno, which also shows that errno
        // survived the clean-up after the failed write.
        QCOMPARE(error, QString::fromStdString(systemErrorText(failure)));
        // Hidden entries are listed as well: neither a half-written study.csv nor a temporary file
        // may stay behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
    // Needed before the last save, since the guard acts only on leaving the function. The same
    // path can then be written normally.
    setWholeFileWriteCall(nullptr);
    QString error;
    QVERIFY2(window->saveCsv(40, path, &error), qPrintable(error));
}

void DesignStudyWindowTest::rowsBreakingALimitAreMarked()
{
    // Of Hs 2, 4, 6 and 8 m, the sea of 4 and 6 m peaks within 20 % of the
    // loaded hull's natural period (Tn/Tp 1.01 and 0.83); 2 and 8 m do not
    // (1.43 and 0.72, the ballast's 1.37 and 0.69).
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    window->arrangementBoxes[1]->setChecked(false);
    window->arrangementBoxes[2]->setChecked(false);
    window->secondQuantityBox->setCurrentIndex(
        window->secondQuantityBox->findData(QStringLiteral("check_loaded_significant_heave")));
    window->setVariedInput(StudyInput::WaveHeight);
    setRange(*window, "2", "8", "2");
    QVERIFY(waitShown(*window));
    QAbstractItemModel* model = window->table->model();
    QCOMPARE(model->rowCount(), 4);
    const QString period = QStringLiteral("within 20 % of the peak period");
    auto compareRows = [&] {
        for (int row = 0; row < 4; ++row) {
            const QModelIndex cell = model->index(row, 4);
            const QString tip = cell.data(Qt::ToolTipRole).toString();
            QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), row == 1 || row == 2);
            QCOMPARE(tip.contains(period), row == 1 || row == 2);
        }
    };
    compareRows();
    if (QTest::currentTestFailed())
        return;

    // Without a quantity of the check, a study this small still runs it for
    // its limits: the same rows are marked, and the table holds no column
    // of the check.
    window->secondQuantityBox->setCurrentIndex(0);
    QVERIFY(waitShown(*window));
    QCOMPARE(model->columnCount(), 6);
    compareRows();
    if (QTest::currentTestFailed())
        return;

    // Beyond 20,000 rows only a charted quantity of the check runs it.
    window->setVariedInput(StudyInput::Capacity);
    setRange(*window, "1", "20001", "1");
    QVERIFY(waitShown(*window));
    QCOMPARE(window->result()->rows(), 20001u);
    QVERIFY(window->result()->arrangements[0].limits.empty());
    setRange(*window, "1", "20000", "1");
    QVERIFY(waitShown(*window));
    QCOMPARE(window->result()->arrangements[0].limits.size(), std::size_t{20000});
}

void DesignStudyWindowTest::statusFollowsTheControls()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    QSignalSpy cancelled(window.get(), &DesignStudyWindow::studyCancelled);
    setRange(*window, "1", "100000", "1");
    QTRY_VERIFY(window->isRunning());
    // The status of the last study belongs to other controls.
    QVERIFY2(window->status->text().startsWith(QStringLiteral("Computing the study")),
             qPrintable(window->status->text()));

    // A problem typed while it runs stops it and stays what the status says.
    window->stepBox->setText(QStringLiteral("1x"));
    QTRY_VERIFY(!window->problem().isEmpty());
    // A refused text also stops the study in progress, which was computing a range the boxes no
    // longer show.
    QVERIFY(!window->isRunning());
    const QString problem = window->status->text();
    QVERIFY2(problem.startsWith(window->problem()), qPrintable(problem));
    // The stopped study's thread has ended and what it posted is delivered.
    QTRY_VERIFY_WITH_TIMEOUT(window->studyThreadsEnded(), 60000);
    QCoreApplication::sendPostedEvents();
    // The stopped study has nothing left to deliver by now, so an unchanged text shows that its
    // end did not overwrite the problem.
    QCOMPARE(window->status->text(), problem);
    // studyCancelled belongs to a cancel by the user; a study ended by a refused request does not
    // emit it.
    QCOMPARE(cancelled.count(), 0);
    QCOMPARE(window->result()->plan.designs(), 31u);
}

void DesignStudyWindowTest::statusWords_data()
{
    QTest::addColumn<int>("varied");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("arrangements");
    QTest::addColumn<QString>("words");
    // FROM equal to TO is a valid range of one value, and each of the three nouns must then be in
    // the singular.
    QTest::newRow("one value, one arrangement") << static_cast<int>(StudyInput::Capacity) << "500"
                                                << "500"
                                                << "1" << 1 << "1 value of capacity, 1 arrangement, 1 row.";
    QTest::newRow("wave height keeps its capital") << static_cast<int>(StudyInput::WaveHeight) << "1"
                                                   << "3"
                                                   << "1" << 3 << "3 values of wave height Hs, 3 arrangements, 9 rows.";
    // Counts in the status carry the group separator although the boxes were typed without one:
    // 1500 is written 1,500.
    QTest::newRow("grouped counts") << static_cast<int>(StudyInput::Payload) << "1"
                                    << "1500"
                                    << "1" << 1 << "1,500 values of payload, 1 arrangement, 1,500 rows.";
}

void DesignStudyWindowTest::statusWords()
{
    QFETCH(int, varied);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, step);
    QFETCH(int, arrangements);
    QFETCH(QString, words);
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    // Unticks the boxes from index `arrangements` on: 1 leaves only arrangement 40, and 3 unticks
    // nothing.
    for (std::size_t i = static_cast<std::size_t>(arrangements); i < 3; ++i)
        window->arrangementBoxes[i]->setChecked(false);
    window->setVariedInput(static_cast<StudyInput>(varied));
    setRange(*window, from, to, step);
    QVERIFY(waitShown(*window));
    QCOMPARE(window->status->text(), words);
}

void DesignStudyWindowTest::progressTextFitsItsBar()
{
    auto window = openWindow(NumberText(Separators{",", "."}));
    // The window has to be shown, since the bar is asked for isVisible() and for a width that
    // comes from the layout.
    window->show();
    QVERIFY(waitShown(*window));
    setRange(*window, "1", "100000", "1");
    QTRY_VERIFY_WITH_TIMEOUT(window->progress->isVisible() && window->progress->value() > 0, 10000);
    const QString text = window->progress->text();
    // "81.152 / 300.000": the counts grouped as the regional format writes
    // them, the whole in the bar.
    QVERIFY2(text.endsWith(QStringLiteral(" / 300.000")), qPrintable(text));
    // 300.000 is 100,000 values times three arrangements. The text with both counts at their
    // longest is measured, because the one caught in passing may have fewer digits.
    QVERIFY(window->progress->fontMetrics().horizontalAdvance(QStringLiteral("300.000 / 300.000")) <
            window->progress->contentsRect().width());
    window->cancelStudy();
}

void DesignStudyWindowTest::windowsAreTitledApartAndCloseByKey()
{
    auto first = openWindow();
    first->show();
    auto second = openWindow();
    second->show();
    QCOMPARE(first->windowTitle(), QStringLiteral("Design study"));
    // The number is given while the first window is still open, so both have to be alive at this
    // point.
    QCOMPARE(second->windowTitle(), QStringLiteral("Design study 2"));
    // The second condition covers a study that was shown before the spy existed, which waitShown()
    // alone would report as a failure.
    QVERIFY(waitShown(*first) || first->result() != nullptr);

    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto window = openWindow();
        window->show();
        window->activateWindow();
        // Shortcuts reach only an active window, so the keys must not be sent before the window
        // system has activated it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The keys are sent with the focus in the table, which handles keys itself; they must
        // close the window from there too.
        window->table->setFocus();
        QTest::keySequence(window->table, keys);
        QTRY_VERIFY2(!window->isVisible(), qPrintable(keys.toString()));
    }
}

void DesignStudyWindowTest::controlsHaveNamesOfTheirOwn()
{
    // A screen reader says what a control is for, not what it holds.
    auto window = openWindow();
    QCOMPARE(window->variedBox->accessibleName(), QStringLiteral("Varied input"));
    QCOMPARE(window->quantityBox->accessibleName(), QStringLiteral("Quantity on the left axis"));
    QCOMPARE(window->secondQuantityBox->accessibleName(), QStringLiteral("Quantity on the right axis"));
    // The boxes stand in the order 40, 50, 60: index i is arrangement 40 + 10 i. Other tests rely
    // on this when they untick boxes by index.
    for (std::size_t i = 0; i < 3; ++i)
        QCOMPARE(window->arrangementBoxes[i]->accessibleName(),
                 QStringLiteral("Arrangement %1").arg(40 + 10 * static_cast<int>(i)));
}

void DesignStudyWindowTest::plottedColumnsAreInViewAtTheDefaultSize()
{
    // The table opens at its first column; the plotted columns, at its
    // right, are in view together once it is scrolled to its end.
    auto window = openWindow();
    window->secondQuantityBox->setCurrentIndex(window->secondQuantityBox->findData(QStringLiteral("vBM")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(waitShown(*window));
    QAbstractItemModel* model = window->table->model();
    QScrollBar* across = window->table->horizontalScrollBar();
    QCOMPARE(across->value(), across->minimum());
    // Dragged to its end, as a person does.
    across->setValue(across->maximum());
    const QRect viewport = window->table->viewport()->rect();
    for (const int column : {4, 5}) {
        const QRect cell = window->table->visualRect(model->index(0, column));
        QVERIFY2(viewport.contains(cell), qPrintable(model->headerData(column, Qt::Horizontal).toString()));
    }
}

void DesignStudyWindowTest::tableOpensAtItsFirstColumn_data()
{
    QTest::addColumn<bool>("sideBySide");
    QTest::addColumn<bool>("carpet");
    QTest::newRow("one table") << false << false;
    QTest::newRow("side by side") << true << false;
    QTest::newRow("carpet") << false << true;
}

void DesignStudyWindowTest::tableOpensAtItsFirstColumn()
{
    // Opened from the main window's inputs, as its Design study entry does:
    // the table starts at its first column, the Arrangement, and each
    // header reads whole, however wide the table is beyond the window.
    QFETCH(bool, sideBySide);
    QFETCH(bool, carpet);
    ModalWatchdog watchdog;
    GuiSession session;
    session.type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session.form1->designStudyAction->trigger();
    QPointer<DesignStudyWindow> window = session.controller->inputsStudyWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(window->table->model()->rowCount() > 0, 20000);
    if (sideBySide) {
        // Ticking the box lays the same study out again, at once.
        const int columns = window->table->model()->columnCount();
        QTest::mouseClick(window->sideBySideBox, Qt::LeftButton, {}, QPoint(8, window->sideBySideBox->height() / 2));
        QVERIFY(window->sideBySideBox->isChecked());
        QTRY_VERIFY(window->table->model()->columnCount() > columns);
    }
    if (carpet) {
        window->curvesBox->setCurrentIndex(window->curvesBox->findData(static_cast<int>(StudyInput::Payload)));
        QVERIFY(waitShown(*window));
    }
    QTableView* table = window->table;
    QAbstractItemModel* model = table->model();
    QVERIFY(model->rowCount() > 0);
    // Side by side the inputs the arrangements share come first.
    if (!sideBySide)
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Arrangement"));
    // Wider than its view, so that where it opens matters.
    QTRY_VERIFY(table->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(table->horizontalScrollBar()->value(), table->horizontalScrollBar()->minimum());
    const QRect viewport = table->viewport()->rect();
    QVERIFY(viewport.contains(table->visualRect(model->index(0, 0))));
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column + 1 < model->columnCount(); ++column) {
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(heading), qPrintable(heading));
    }
    QVERIFY(watchdog.clean());
}

void DesignStudyWindowTest::tableWritesNumbersAsTheInputsAndTheCheck()
{
    // The varied input grouped as the fixed inputs are typed, a check
    // figure with the check window's two decimals.
    auto window = openWindow(NumberText(Separators{",", "."}));
    QVERIFY(waitShown(*window));
    window->arrangementBoxes[1]->setChecked(false);
    window->arrangementBoxes[2]->setChecked(false);
    window->secondQuantityBox->setCurrentIndex(
        window->secondQuantityBox->findData(QStringLiteral("check_loaded_significant_heave")));
    window->setVariedInput(StudyInput::Payload);
    setRange(*window, "-1000", "1500,5", "2500,5");
    QVERIFY(waitShown(*window));
    QAbstractItemModel* model = window->table->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("-1.000"));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("1.500,5"));
    const QString heave = model->index(1, 5).data().toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d\\d$")).match(heave).hasMatch(), qPrintable(heave));
}

void DesignStudyWindowTest::chartZoomsPansAndResets()
{
    auto window = openWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(waitShown(*window));
    StudyChart* chart = window->chart;
    QValueAxis* x = chart->axisX();
    // Both ends of the unzoomed axis are kept, as each reset below is measured against them.
    const double low = x->min();
    const double high = x->max();
    // The plot area is in the chart item's coordinates, while mouse and wheel events want the
    // view's pixels: item to scene, then scene to view.
    const QPoint centre = chart->mapFromScene(chart->chart()->mapToScene(chart->chart()->plotArea().center()));
    auto width = [x] { return x->max() - x->min(); };

    // The wheel zooms in about the pointer, and out by as much.
    QWheelEvent in(centre, chart->viewport()->mapToGlobal(centre), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart->viewport(), &in);
    QVERIFY(chart->isZoomed());
    // One notch, an angle of 120, leaves 0.8 of the width. The tolerance is relative to the full
    // range, so it does not depend on the unit of the axis.
    QVERIFY2(std::abs(width() - 0.8 * (high - low)) < 1e-6 * (high - low), qPrintable(QString::number(width())));

    // Home resets.
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Home);
    QCOMPARE(x->min(), low);
    QCOMPARE(x->max(), high);
    QVERIFY(!chart->isZoomed());

    // A rectangle dragged with the left button zooms into it.
    const QPoint from = centre - QPoint(60, 40);
    const QPoint to = centre + QPoint(60, 40);
    QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, from);
    // Built by hand because the move must carry the left button as held. The button argument is
    // NoButton, as no button changes state during a move; LeftButton goes into the held ones.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), chart->viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chart->viewport(), &move);
    QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, to);
    // The rectangle is 120 pixels wide, which is well under half of the plot at this size.
    QVERIFY(width() < 0.5 * (high - low));
    QVERIFY(chart->isZoomed());

    // An arrow key pans: the same width, further right.
    const double zoomedLow = x->min();
    const double zoomedWidth = width();
    QTest::keyClick(chart, Qt::Key_Right);
    QVERIFY(x->min() > zoomedLow);
    // Panning moves both ends by the same amount; a changed width would mean that the key zoomed.
    QVERIFY(std::abs(width() - zoomedWidth) < 1e-6 * zoomedWidth);

    // A double click resets, and so does a new study.
    QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(x->min(), low);
    QTest::keyClick(chart, Qt::Key_Minus);
    // The minus key widens the range beyond the full one, and that counts as zoomed as well:
    // isZoomed() tells of any departure from the reset range, not just of a closer look.
    QVERIFY(chart->isZoomed());
    // One more step of 25 at the upper end, enough to make the window compute a new study.
    window->toBox->setText(QStringLiteral("1025"));
    QVERIFY(waitShown(*window));
    QVERIFY(!chart->isZoomed());
}

void DesignStudyWindowTest::arrangementsSideBySide()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    window->secondQuantityBox->setCurrentIndex(
        window->secondQuantityBox->findData(QStringLiteral("check_loaded_significant_heave")));
    window->setVariedInput(StudyInput::WaveHeight);
    setRange(*window, "2", "8", "2");
    QVERIFY(waitShown(*window));
    QAbstractItemModel* model = window->table->model();
    QCOMPARE(model->rowCount(), 12);
    // Stacked, the values of arrangement 50 at Hs 4 m.
    const QString weight50 = model->index(5, 4).data().toString();
    const QString heave50 = model->index(5, 5).data().toString();

    window->sideBySideBox->setChecked(true);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->columnCount(), 1 + 3 * 3);
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(
        headers,
        QStringList({"Hs (m)", "40: Steel weight (tonnes)", "40: Significant heave, loaded (check) (m)", "40: Error",
                     "50: Steel weight (tonnes)", "50: Significant heave, loaded (check) (m)", "50: Error",
                     "60: Steel weight (tonnes)", "60: Significant heave, loaded (check) (m)", "60: Error"}));
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("4"));
    QCOMPARE(model->index(1, 4).data().toString(), weight50);
    QCOMPARE(model->index(1, 5).data().toString(), heave50);
    // Hs 4 m breaks the resonance limit in arrangement 40 (see above).
    QVERIFY(model->index(1, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(!model->index(0, 1).data(Qt::BackgroundRole).isValid());

    // Sorted by an arrangement's column (the heave grows with Hs), and
    // back to stacked.
    window->table->sortByColumn(5, Qt::DescendingOrder);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("8"));
    window->sideBySideBox->setChecked(false);
    QCOMPARE(model->rowCount(), 12);
    QCOMPARE(model->columnCount(), 7);
}

void DesignStudyWindowTest::carpetOfCurves()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    QVERIFY(!window->curveFromBox->isEnabled());
    window->arrangementBoxes[1]->setChecked(false);
    window->arrangementBoxes[2]->setChecked(false);
    // The loaded draft grows with the payload, so its curves lie apart.
    window->quantityBox->setCurrentIndex(window->quantityBox->findData(QStringLiteral("Draft2")));
    setRange(*window, "400", "600", "100");
    window->curvesBox->setCurrentIndex(window->curvesBox->findData(static_cast<int>(StudyInput::Payload)));
    QCOMPARE(window->curveInput(), std::optional<StudyInput>(StudyInput::Payload));
    // The curves' range around the design's payload, its fixed box out of use.
    QCOMPARE(window->curveFromBox->text(), QStringLiteral("450"));
    // Narrower than the range around a varied input: from half to one and a half times 900 by a
    // quarter, so 450, 675, 900, 1125 and 1350, five curves with the design's own payload in the
    // middle.
    QCOMPARE(window->curveToBox->text(), QStringLiteral("1350"));
    QCOMPARE(window->curveStepBox->text(), QStringLiteral("225"));
    QVERIFY(!window->payloadBox->isEnabled());
    QVERIFY(window->capacityBox->isEnabled() == false);
    QVERIFY(waitShown(*window));
    QCOMPARE(window->status->text(),
             QStringLiteral("3 values of capacity on 5 curves of payload, 1 arrangement, 15 rows."));

    // One curve per payload, each named by its value in the legend.
    window->resize(1200, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const StudyChart* chart = window->chart;
    QCOMPARE(chart->curves().size(), std::size_t{5});
    QStringList legend;
    // Only visible markers are collected, as the legend may hold markers that the user does not
    // see.
    for (QLegendMarker* marker : chart->chart()->legend()->markers())
        if (marker->isVisible())
            legend << marker->label();
    QCOMPARE(legend, QStringList({"Payload 450 tonnes", "Payload 675 tonnes", "Payload 900 tonnes",
                                  "Payload 1,125 tonnes", "Payload 1,350 tonnes"}));
    // A reference into the study on screen. Its last use comes before the varied input is changed
    // below, which brings a new result.
    const StudyResult& result = *window->result();
    for (const StudyChart::Curve& curve : chart->curves()) {
        QCOMPARE(curve.points, 3);
        // Each curve's points are its own payload's designs.
        const QList<QPointF> points = curve.segments.front()->points();
        for (std::uint64_t value = 0; value < 3; ++value) {
            // designOf() turns a place on the varied range and a curve into the design's index in
            // the result. Points can be matched by position here because all three designs are
            // complete and drawn.
            const std::uint64_t design = result.plan.designOf(value, curve.curve);
            QCOMPARE(points[static_cast<qsizetype>(value)].y(), *result.arrangements[0].value(0, design));
        }
    }
    // Compared at the middle capacity, 500: the lightest payload, 450, against the heaviest, 1350.
    QVERIFY(chart->curves()[0].segments.front()->at(1).y() < chart->curves()[4].segments.front()->at(1).y());

    // Resting on a curve names both inputs of its design.
    const StudyChart::Curve& fourth = chart->curves()[3];
    // Second capacity on the fourth curve: 500 and 450 + 3 x 225 = 1125.
    const std::uint64_t design = result.plan.designOf(1, 3);
    const QPointF inChart = chart->chart()->mapToPosition(
        QPointF(result.xs[design], *result.arrangements[0].value(0, design)), fourth.segments.front());
    const QPoint inView = chart->mapFromScene(chart->chart()->mapToScene(inChart));
    QCOMPARE(chart->designAt(inView), std::optional<std::uint64_t>(design));
    const QString hover = chart->pointText(design);
    QVERIFY2(hover.startsWith(QStringLiteral("Capacity: 500 1000 bbls\nPayload: 1125 tonnes\n40: Loaded draft: ")),
             qPrintable(hover));

    // The table and both CSVs hold every row of the carpet.
    QAbstractItemModel* model = window->table->model();
    QCOMPARE(model->rowCount(), 15);
    // One header line and 15 rows, each ended by a line feed. The arrangement's CSV below is
    // trimmed first, so that splitting it gives the same 16 without an empty last text.
    QCOMPARE(window->tableCsv().count('\n'), 16);
    const QList<QByteArray> lines = window->csv(40).trimmed().split('\n');
    QCOMPARE(lines.size(), 16);
    QSet<QByteArray> payloads;
    // Starts after the header. Field 1 is the payload, since this file is for one arrangement and
    // begins with the capacity; its numbers carry no group separator, so splitting at commas is
    // enough.
    for (qsizetype i = 1; i < lines.size(); ++i)
        payloads.insert(lines[i].split(',')[1]);
    QCOMPARE(payloads, QSet<QByteArray>({"450", "675", "900", "1125", "1350"}));
    // Sorted by the curves' input, the heaviest payloads first.
    window->table->sortByColumn(2, Qt::DescendingOrder);
    // Sorting goes by number: as text, 900 would come before 1,350.
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("1,350"));
    QCOMPARE(model->index(14, 2).data().toString(), QStringLiteral("450"));

    // Side by side: a row per pair of values, both inputs leading.
    window->sideBySideBox->setChecked(true);
    QCOMPARE(model->rowCount(), 15);
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    // Two inputs, as both vary, and then one quantity and the error of the only ticked
    // arrangement.
    QCOMPARE(headers, QStringList({"Capacity (1000 bbls)", "Payload (tonnes)", "40: Loaded draft (m)", "40: Error"}));

    // The varied input cannot be the curves' too: choosing it ends the carpet.
    window->setVariedInput(StudyInput::Payload);
    QCOMPARE(window->curveInput(), std::nullopt);
    QCOMPARE(window->curvesBox->currentData().toInt(), -1);
    QVERIFY(!window->curveFromBox->isEnabled());
    QVERIFY(waitShown(*window));
    QCOMPARE(window->chart->curves().size(), std::size_t{1});
}

void DesignStudyWindowTest::carpetBeyondItsCurvesIsRefused()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    window->setCurveInput(StudyInput::WaveHeight);
    QVERIFY(waitShown(*window));
    const std::size_t curves = window->chart->curves().size();
    // Three arrangements times five wave heights.
    QCOMPARE(curves, std::size_t{3 * 5});
    window->curveFromBox->setText(QStringLiteral("1"));
    window->curveToBox->setText(QStringLiteral("21"));
    window->curveStepBox->setText(QStringLiteral("1"));
    QTRY_VERIFY(!window->problem().isEmpty());
    // The limit is on the values of the curves' input, not on all curves drawn: 20 values over
    // three arrangements make 60 curves and are accepted below.
    QCOMPARE(window->problem(), QStringLiteral("The curves of wave height Hs are 21 values; the chart draws at most 20 "
                                               "curves. Choose a larger STEP or a shorter range."));
    // What was shown stays.
    QCOMPARE(window->chart->curves().size(), curves);
    QCOMPARE(window->result()->plan.curveCount(), 5u);
    window->curveToBox->setText(QStringLiteral("20"));
    QVERIFY(waitShown(*window));
    QCOMPARE(window->chart->curves().size(), std::size_t{3 * 20});
    QVERIFY(window->problem().isEmpty());
}

void DesignStudyWindowTest::tableCsvHoldsEveryArrangement()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    QVERIFY(window->saveButton->menu()->findChild<QAction*>(QStringLiteral("saveTableCsv")) != nullptr);
    window->secondQuantityBox->setCurrentIndex(
        window->secondQuantityBox->findData(QStringLiteral("check_loaded_significant_heave")));
    QVERIFY(waitShown(*window));
    for (const bool sideBySide : {false, true}) {
        window->sideBySideBox->setChecked(sideBySide);
        QAbstractItemModel* model = window->table->model();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QString error;
        QVERIFY2(window->saveTableCsv(path, &error), qPrintable(error));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        QCOMPARE(lines.size(), model->rowCount() + 2); // and the empty text after the last line feed
        QStringList header;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString name = model->headerData(column, Qt::Horizontal).toString();
            header << (name.contains(QLatin1Char(',')) ? QLatin1Char('"') + name + QLatin1Char('"') : name);
        }
        QCOMPARE(QString::fromUtf8(lines[0]), header.join(QLatin1Char(',')));
        // A steel weight of thousands holds the group separator: quoted.
        const QString weight = model->index(0, sideBySide ? 1 : 4).data().toString();
        QVERIFY(weight.contains(QLatin1Char(',')));
        QVERIFY2(lines[1].contains(QStringLiteral("\"%1\"").arg(weight).toUtf8()), lines[1].constData());
    }
}

void DesignStudyWindowTest::longCurvesAreDrawnFromFewerPointsKeepingTheirPeaks()
{
    // The loaded heave of the check over 20,000 wave heights: far more
    // designs than a screen has pixels, drawn from a few thousand points
    // that keep the curve's lowest and highest.
    auto window = openWindow(NumberText(), 0);
    QVERIFY(waitShown(*window));
    window->arrangementBoxes[1]->setChecked(false);
    window->arrangementBoxes[2]->setChecked(false);
    window->quantityBox->setCurrentIndex(
        window->quantityBox->findData(QStringLiteral("check_loaded_significant_heave")));
    window->setVariedInput(StudyInput::WaveHeight);
    setRange(*window, "0.5", "20.4995", "0.001");
    QVERIFY(waitShown(*window, 60000));
    const StudyChart::Curve& curve = window->chart->curves().front();
    QCOMPARE(window->result()->plan.designs(), 20000u);
    QVERIFY(curve.points > 19000);
    QVERIFY(segmentPoints(curve) <= 4000 * curve.segments.size());
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const double y : window->result()->arrangements.front().values[0])
        if (!std::isnan(y)) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    double drawnLow = std::numeric_limits<double>::infinity();
    double drawnHigh = -drawnLow;
    for (QLineSeries* series : curve.segments)
        for (const QPointF& point : series->points()) {
            drawnLow = std::min(drawnLow, point.y());
            drawnHigh = std::max(drawnHigh, point.y());
        }
    QCOMPARE(drawnLow, low);
    QCOMPARE(drawnHigh, high);
}

void DesignStudyWindowTest::openedFromAResultsWindow()
{
    ModalWatchdog watchdog;
    GuiSession session;
    session.type("600", "800", "8");
    session.click("cmdcub50");
    ResultsWindow* results = session.controller->resultsWindow(Arrangement::CubicNumber50);
    QVERIFY(results);
    std::unique_ptr<QMenu> menu(results->createContextMenu());
    QAction* study = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == QStringLiteral("studyDesign"))
            study = action;
    QVERIFY(study);
    QCOMPARE(study->text(), QStringLiteral("Study around this design\u2026"));
    QCOMPARE(study->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    // The inputs typed since do not change the design the window shows.
    session.type("1", "2", "3");
    study->trigger();
    DesignStudyWindow* window = session.controller->studyWindow(Arrangement::CubicNumber50);
    QVERIFY(window);
    QCOMPARE(window->capacityBox->text(), QStringLiteral("600"));
    QCOMPARE(window->payloadBox->text(), QStringLiteral("800"));
    QCOMPARE(window->waveHeightBox->text(), QStringLiteral("8"));
    QCOMPARE(window->fromBox->text(), QStringLiteral("300"));
    QVERIFY(waitShown(*window));
    QVERIFY(watchdog.clean());
}

void DesignStudyWindowTest::openedFromTheMainWindow()
{
    ModalWatchdog watchdog;
    GuiSession session;
    QAction* study = session.form1->designStudyAction;
    QVERIFY(study);
    QCOMPARE(study->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QVERIFY(session.form1->capacityBox->toolTip().contains(QStringLiteral("Ctrl+T")));
    QVERIFY(session.form1->actions().contains(study));

    // Not numbers yet: the window's defaults.
    session.type("", "900", "10");
    study->trigger();
    DesignStudyWindow* window = session.controller->inputsStudyWindow();
    QVERIFY(window);
    QCOMPARE(window->capacityBox->text(), QStringLiteral("500"));
    GuiSession::closeAndDelete(window);
    QVERIFY(!session.controller->inputsStudyWindow());

    session.type("700", "950", "12");
    study->trigger();
    window = session.controller->inputsStudyWindow();
    QVERIFY(window);
    QCOMPARE(window->capacityBox->text(), QStringLiteral("700"));
    QCOMPARE(window->waveHeightBox->text(), QStringLiteral("12"));
    QVERIFY(waitShown(*window));
    QVERIFY(watchdog.clean());
}

// Qt Test's main() makes the QApplication that the widgets need. The moc include below belongs
// with the Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(DesignStudyWindowTest)
#include "DesignStudyWindowTest.moc"
