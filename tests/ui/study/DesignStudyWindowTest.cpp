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
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

using namespace dravelin;
using namespace dravelin::test;

namespace {

const DesignInputs kDesign{"500", "900", "10"};

std::unique_ptr<DesignStudyWindow> openWindow(const NumberText& numbers = {}, unsigned threads = 2)
{
    auto window = std::make_unique<DesignStudyWindow>(kDesign, numbers, nullptr, threads);
    window->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
    return window;
}

// Waits for the next complete study on screen.
bool waitShown(DesignStudyWindow& window, int timeoutMs = 20000)
{
    QSignalSpy shown(&window, &DesignStudyWindow::studyShown);
    return shown.wait(timeoutMs);
}

void setRange(DesignStudyWindow& window, const QString& from, const QString& to, const QString& step)
{
    window.fromBox->setText(from);
    window.toBox->setText(to);
    window.stepBox->setText(step);
}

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
    QTest::newRow("comma decimal") << ","
                                   << "2,5"
                                   << "1,25"
                                   << "5"
                                   << "0,125";
    QTest::newRow("negative") << "."
                              << "-40"
                              << "-20"
                              << "-80"
                              << "-2";
    QTest::newRow("zero") << "."
                          << "0"
                          << "0"
                          << "30"
                          << "1";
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
    window->startStudy();
    QCOMPARE(window->problem(), problem);
    QVERIFY(window->status->text().startsWith(problem));
    // Nothing runs, and the last complete study stays.
    QVERIFY(!window->isRunning());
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
        window->secondQuantityBox->findData(QStringLiteral("check.ballast.significantHeave")));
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
        for (const ArrangementStudy& study : result->arrangements) {
            QCOMPARE(study.points.size(), std::size_t{2});
            for (const StudyPoint& point : study.points) {
                const Design design = runLoadSequence(*study.variant, point.inputs, numbers);
                const ShownField* shown = design.field(*quantity.field);
                QVERIFY(shown != nullptr);
                QCOMPARE(point.texts[0], shown->text);
                if (quantity.field != ResultField::CubicNumber)
                    QCOMPARE(quantity.key, resultFieldName(*quantity.field, *study.variant));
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
    QCOMPARE(curves[0].points, 3);
    QCOMPARE(segmentPoints(curves[0]), 3);
    for (QLineSeries* series : curves[0].segments)
        for (const QPointF& point : series->points())
            QVERIFY(point.x() >= 10.0);

    QAbstractItemModel* model = window->table->model();
    QCOMPARE(model->rowCount(), 5);
    const int errorColumn = model->columnCount() - 1;
    QCOMPARE(model->headerData(errorColumn, Qt::Horizontal).toString(), QStringLiteral("Error"));
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("0"));
    QCOMPARE(model->index(1, errorColumn).data().toString(), QStringLiteral("Division by zero at the steel weight"));
    QCOMPARE(model->index(1, 4).data().toString(), QString());
    QVERIFY(model->index(0, errorColumn).data().toString().startsWith(QStringLiteral("Invalid argument at ")));
    QCOMPARE(model->index(2, errorColumn).data().toString(), QString());

    // Sorted by the steel weight either way, the rows without one come last.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        window->table->sortByColumn(4, order);
        QVERIFY(!model->index(2, 4).data().toString().isEmpty());
        QVERIFY(model->index(3, 4).data().toString().isEmpty());
        QVERIFY(model->index(4, 4).data().toString().isEmpty());
    }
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
    QTRY_VERIFY_WITH_TIMEOUT(!window->cancelButton->isHidden(), 5000);
    QTRY_VERIFY(window->progress->value() > 0);
    QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    QVERIFY(cancelled.wait(5000));
    QVERIFY(!window->isRunning());
    QVERIFY(window->cancelButton->isHidden());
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
    setRange(*window, "100", "200", "50");
    QVERIFY(shown.wait(10000));
    QTest::qWait(100);
    // Only the study of the controls as they stand reached the screen.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(window->result()->plan.designs(), 3u);
    QCOMPARE(window->table->model()->rowCount(), 9);
    QVERIFY(!window->isRunning());
}

void DesignStudyWindowTest::closingWhileRunning()
{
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
    QCOMPARE(lines[1].count(QLatin1Char('\t')), 5);
}

void DesignStudyWindowTest::savedCsvIsDravelinCalcs_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("varied");
    QTest::addColumn<int>("percent");
    QTest::newRow("capacity, point decimal") << "" << static_cast<int>(StudyInput::Capacity) << 40;
    QTest::newRow("wave height, comma decimal") << "de_DE" << static_cast<int>(StudyInput::WaveHeight) << 50;
    QTest::newRow("payload, comma decimal") << "de_DE" << static_cast<int>(StudyInput::Payload) << 60;
}

void DesignStudyWindowTest::savedCsvIsDravelinCalcs()
{
#ifndef DRAVELIN_CALC
    QSKIP("dravelin-calc is not built");
#else
    QFETCH(QString, locale);
    QFETCH(int, varied);
    QFETCH(int, percent);
    const NumberText numbers = locale.isEmpty() ? NumberText() : NumberText(Separators{",", "."});
    auto window = openWindow(numbers);
    QVERIFY(waitShown(*window));
    window->setVariedInput(static_cast<StudyInput>(varied));
    // Negative values too, so that stopped designs are in the file.
    window->fromBox->setText(QStringLiteral("-") + window->stepBox->text());
    QVERIFY(waitShown(*window));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("study.csv"));
    QString error;
    QVERIFY2(window->saveCsv(percent, path, &error), qPrintable(error));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();

    const StudyRequest request = window->request();
    DesignInputs texts = request.inputs;
    inputText(texts, request.varied) = request.from + ":" + request.to + ":" + request.step;
    QStringList arguments{QStringLiteral("--capacity=") + QString::fromStdString(texts.capacity),
                          QStringLiteral("--payload=") + QString::fromStdString(texts.payload),
                          QStringLiteral("--hs=") + QString::fromStdString(texts.waveHeight),
                          QStringLiteral("--variant"), QString::number(percent)};
    if (!locale.isEmpty())
        arguments << QStringLiteral("--locale") << locale;
    QProcess calc;
    calc.start(QStringLiteral(DRAVELIN_CALC), arguments);
    QVERIFY(calc.waitForFinished(30000));
    QCOMPARE(calc.exitCode(), 0);
    const QByteArray expected = calc.readAllStandardOutput();
    QVERIFY(expected.count('\n') > 30);
    QVERIFY(expected.contains("error_kind"));
    QCOMPARE(bytes, expected);
    QCOMPARE(window->csv(percent), expected);
#endif
}

namespace {

// write(2) on a disk that fills: the first `room` bytes in short writes,
// then the cause.
std::size_t room = 0;
int cause = 0;
ssize_t fillingDisk(int descriptor, const void* data, std::size_t size)
{
    if (room == 0) {
        errno = cause;
        return -1;
    }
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
    const auto restore = qScopeGuard([] { setWholeFileWriteCall(nullptr); });
    for (const int failure : {ENOSPC, EDQUOT}) {
        room = std::size_t(bytes.size() / 2);
        cause = failure;
        setWholeFileWriteCall(&fillingDisk);
        QString error;
        QVERIFY(!window->saveCsv(40, path, &error));
        QCOMPARE(error, QString::fromStdString(systemErrorText(failure)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
    setWholeFileWriteCall(nullptr);
    QString error;
    QVERIFY2(window->saveCsv(40, path, &error), qPrintable(error));
}

void DesignStudyWindowTest::openedFromAResultsWindow()
{
    ModalWatchdog watchdog;
    GuiSession session;
    session.type("600", "800", "8");
    session.click("cmdcub50");
    ResultsWindow* results = session.controller->resultsWindow(50);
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
    DesignStudyWindow* window = session.controller->studyWindow(50);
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
    DesignStudyWindow* window = session.controller->studyWindow(0);
    QVERIFY(window);
    QCOMPARE(window->capacityBox->text(), QStringLiteral("500"));
    GuiSession::closeAndDelete(window);
    QVERIFY(!session.controller->studyWindow(0));

    session.type("700", "950", "12");
    study->trigger();
    window = session.controller->studyWindow(0);
    QVERIFY(window);
    QCOMPARE(window->capacityBox->text(), QStringLiteral("700"));
    QCOMPARE(window->waveHeightBox->text(), QStringLiteral("12"));
    QVERIFY(waitShown(*window));
    QVERIFY(watchdog.clean());
}

QTEST_MAIN(DesignStudyWindowTest)
#include "DesignStudyWindowTest.moc"
