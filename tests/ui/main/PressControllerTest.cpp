// A press of a variant button through the whole session: spectrum, results
// window, chart windows, their lifetime, the error path and the regional
// number text.

#include "core/hull/LoadSequence.h"
#include "core/sea/WaveSpectrum.h"
#include "support/GuiTestSupport.h"
#include "ui/charts/ChartWindow.h"
#include "ui/charts/PointChart.h"
#include "ui/common/RegionalNumbers.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SpectrumList.h"
#include "ui/results/ResultsWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace dravelin;
using namespace dravelin::test;

namespace {

// Every field of the window against the core's shown text.
void compareFields(ResultsWindow* window, const Design& expected)
{
    // A failing check returns from this helper only: the test counts as failed, but the calling
    // test function runs on from its next line.
    QVERIFY(window);
    QVERIFY(expected.complete());
    // The fixed count keeps the loop below from passing with nothing to compare, or with a field
    // missing from the design.
    QCOMPARE(expected.fields.size(), std::size_t{15});
    for (const ShownField& shown : expected.fields) {
        // The length goes along with the pointer, so the name needs no terminating zero.
        const QString name = QString::fromUtf8(shown.name.data(), static_cast<qsizetype>(shown.name.size()));
        QCOMPARE(fieldText(window, qPrintable(name)), QString::fromStdString(shown.text));
    }
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and once per row where a
// _data function supplies rows, so no test sees the windows or load counts of another. Expected
// values mostly come from calling the core directly with the session's own number text.
class PressControllerTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void pressShowsSpectrumResultsAndCurves_data();
    void pressShowsSpectrumResultsAndCurves();
    void secondPressRecomputesOnlyTheSpectrum();
    void closedWindowIsComputedAgainWithNewInputs();
    void closedChartWindowIsCreatedAnew();
    void eachWindowExistsOnce();
    void arithmeticErrorChangesNothing_data();
    void arithmeticErrorChangesNothing();
    void arithmeticErrorOfAFirstPressOpensNoWindow();
    void commaDecimalRegionShowsCommas();
    void regionalSeparatorsComeFromTheLocale_data();
    void regionalSeparatorsComeFromTheLocale();
    void sessionEndsWithItsLastWindow();
    void numberOfNoArrangementOpensNoWindow();

  private:
    // Records the message boxes a press raises. A test that expects one must take() it, because
    // cleanup() fails on those left over.
    std::unique_ptr<ModalWatchdog> watchdog_;
    std::unique_ptr<GuiSession> session_;
};

void PressControllerTest::init()
{
    // The watchdog comes first, so it is already there while the session is being built.
    watchdog_ = std::make_unique<ModalWatchdog>();
    session_ = std::make_unique<GuiSession>();
}

void PressControllerTest::cleanup()
{
    // The session goes before the boxes are read, so a box raised while its windows are torn down
    // still counts against the test.
    session_.reset();
    const QList<SeenBox> unexpected = watchdog_->take();
    // front() needs a non-empty list, so the message has its own guard and does not rely on the
    // macro leaving it unevaluated when the check passes.
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.isEmpty() ? QString() : unexpected.front().text));
}

void PressControllerTest::pressShowsSpectrumResultsAndCurves_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("button");
    // The row names are the object names of the results windows, which is why the last one does
    // not follow the pattern of the other two.
    QTest::newRow("Cub40") << 40 << "cmdcub40";
    QTest::newRow("Cub50") << 50 << "cmdcub50";
    QTest::newRow("cubic60") << 60 << "cmdcub60";
}

void PressControllerTest::pressShowsSpectrumResultsAndCurves()
{
    QFETCH(int, percent);
    QFETCH(QString, button);
    session_->type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session_->click(qPrintable(button));

    const DesignInputs inputs{"500", "900", "10"};
    const Design expected = runLoadSequence(*findArrangementRow(percent), inputs, session_->numbers);
    ResultsWindow* window = session_->controller->resultsWindow(arrangementOf(percent).value());
    compareFields(window, expected);
    QVERIFY(window->isVisible());
    QCOMPARE(session_->controller->loadCount(arrangementOf(percent).value()), 1);

    const SpectrumOutcome spectrum = computeWaveSpectrum("10", session_->numbers);
    QCOMPARE(session_->form1->spectrumList->lineCount(), 300);
    QCOMPARE(session_->form1->spectrumList->lines().front().toStdString(), spectrum.curve->texts.front());
    QCOMPARE(session_->form1->spectrumList->lines().back().toStdString(), spectrum.curve->texts.back());

    ChartWindows& charts = session_->controller->charts();
    for (ChartWindow* chart : {charts.existingSpectrumWindow(), charts.existingExcitingForceWindow(),
                               charts.existingHeaveAmplitudeWindow()}) {
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
    }
    QCOMPARE(chartValues(charts.existingSpectrumWindow()), curveValues(*spectrum.curve));
    QCOMPARE(chartValues(charts.existingExcitingForceWindow()), curveValues(*expected.force));
    QCOMPARE(chartValues(charts.existingHeaveAmplitudeWindow()), curveValues(*expected.heave));
}

void PressControllerTest::secondPressRecomputesOnlyTheSpectrum()
{
    session_->type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session_->click("cmdcub50");
    ResultsWindow* first = session_->controller->resultsWindow(Arrangement::CubicNumber50);
    QVERIFY(first);
    const QList<double> force = chartValues(session_->controller->charts().existingExcitingForceWindow());

    // New inputs: the open window keeps its values, the spectrum follows.
    session_->type(QStringLiteral("800"), QStringLiteral("900"), QStringLiteral("4"));
    session_->click("cmdcub50");

    QCOMPARE(session_->controller->resultsWindow(Arrangement::CubicNumber50), first);
    QCOMPARE(session_->controller->loadCount(Arrangement::CubicNumber50), 1);
    QCOMPARE(session_->form1->spectrumList->lineCount(), 600);
    QCOMPARE(fieldText(first, "CN50"), QStringLiteral("160,000.00"));
    QCOMPARE(chartValues(session_->controller->charts().existingExcitingForceWindow()), force);
    QCOMPARE(chartValues(session_->controller->charts().existingSpectrumWindow()),
             curveValues(*computeWaveSpectrum("4", session_->numbers).curve));
}

void PressControllerTest::closedWindowIsComputedAgainWithNewInputs()
{
    session_->type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session_->click("cmdcub50");
    GuiSession::closeAndDelete(session_->controller->resultsWindow(Arrangement::CubicNumber50));
    QVERIFY(!session_->controller->resultsWindow(Arrangement::CubicNumber50));

    session_->form1->capacityBox->setText(QStringLiteral("650"));
    session_->click("cmdcub50");

    QCOMPARE(session_->controller->loadCount(Arrangement::CubicNumber50), 2);
    const Design expected = runLoadSequence(*findArrangementRow(50), {"650", "900", "10"}, session_->numbers);
    compareFields(session_->controller->resultsWindow(Arrangement::CubicNumber50), expected);
    QCOMPARE(chartValues(session_->controller->charts().existingExcitingForceWindow()), curveValues(*expected.force));
    QCOMPARE(chartValues(session_->controller->charts().existingHeaveAmplitudeWindow()), curveValues(*expected.heave));
}

void PressControllerTest::closedChartWindowIsCreatedAnew()
{
    session_->type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session_->click("cmdcub40");
    ChartWindows& charts = session_->controller->charts();
    GuiSession::closeAndDelete(charts.existingExcitingForceWindow());
    GuiSession::closeAndDelete(charts.existingSpectrumWindow());
    QVERIFY(!charts.existingExcitingForceWindow());
    QVERIFY(!charts.existingSpectrumWindow());

    // Cub40 is still open: only Form2 comes back.
    session_->click("cmdcub40");
    QVERIFY(charts.existingSpectrumWindow() && charts.existingSpectrumWindow()->isVisible());
    QVERIFY(!charts.existingExcitingForceWindow());

    // A new load creates Form3 again and fills it.
    session_->click("cmdcub60");
    QVERIFY(charts.existingExcitingForceWindow() && charts.existingExcitingForceWindow()->isVisible());
    const Design expected = runLoadSequence(*findArrangementRow(60), {"500", "900", "10"}, session_->numbers);
    QCOMPARE(chartValues(charts.existingExcitingForceWindow()), curveValues(*expected.force));
}

void PressControllerTest::eachWindowExistsOnce()
{
    session_->type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    // The first three presses load a variant each; the last two find their window open and only
    // renew the spectrum.
    for (const char* button : {"cmdcub40", "cmdcub50", "cmdcub60", "cmdcub40", "cmdcub60"})
        session_->click(button);
    // Counting by object name makes a duplicate show as 2, and comparing the whole map also
    // catches a window that is not expected at all.
    QMap<QString, int> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            ++windows[widget->objectName()];
    }
    const QMap<QString, int> expected{{"Form1", 1}, {"Form2", 1}, {"Form3", 1},  {"Form5", 1},
                                      {"Cub40", 1}, {"Cub50", 1}, {"cubic60", 1}};
    QCOMPARE(windows, expected);
}

void PressControllerTest::arithmeticErrorChangesNothing_data()
{
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("waveHeight");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("message");
    QTest::newRow("negative capacity") << "-5"
                                       << "10" << 50
                                       << "Invalid argument while computing the length between perpendiculars.";
    // Messages are compared from their start, so this row can stop before the name of the
    // quantity.
    QTest::newRow("zero capacity") << "0"
                                   << "10" << 60 << "Division by zero while computing";
    QTest::newRow("capacity beyond CY") << "1e300"
                                        << "10" << 50 << "Overflow while computing the capacity.";
    QTest::newRow("wave height rounding to 0")
        << "500"
        << "0.4" << 50 << "Division by zero while computing the spectrum at point 1.";
    // The results window exists: only the spectrum runs, and it fails.
    QTest::newRow("wave height, window open")
        << "500"
        << "0" << 40 << "Division by zero while computing the spectrum at point 1.";
}

void PressControllerTest::arithmeticErrorChangesNothing()
{
    QFETCH(QString, capacity);
    QFETCH(QString, waveHeight);
    QFETCH(int, percent);
    QFETCH(QString, message);

    session_->type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session_->click("cmdcub40");
    ChartWindows& charts = session_->controller->charts();
    ResultsWindow* cub40 = session_->controller->resultsWindow(Arrangement::CubicNumber40);
    const QString cub40Beam = fieldText(cub40, "Beam");
    const QList<double> spectrum = chartValues(charts.existingSpectrumWindow());
    const QList<double> force = chartValues(charts.existingExcitingForceWindow());
    const QList<double> heave = chartValues(charts.existingHeaveAmplitudeWindow());
    const QString list = session_->form1->spectrumList->text();

    session_->type(capacity, QStringLiteral("900"), waveHeight);
    session_->click(percent == 40 ? "cmdcub40" : percent == 50 ? "cmdcub50" : "cmdcub60");

    const QList<SeenBox> boxes = watchdog_->take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Dravelin"));
    QVERIFY2(boxes.front().text.startsWith(message), qPrintable(boxes.front().text));
    if (percent != 40)
        QVERIFY(!session_->controller->resultsWindow(arrangementOf(percent).value()));
    QCOMPARE(session_->controller->resultsWindow(Arrangement::CubicNumber40), cub40);
    QCOMPARE(fieldText(cub40, "Beam"), cub40Beam);
    QCOMPARE(chartValues(charts.existingSpectrumWindow()), spectrum);
    QCOMPARE(chartValues(charts.existingExcitingForceWindow()), force);
    QCOMPARE(chartValues(charts.existingHeaveAmplitudeWindow()), heave);
    QCOMPARE(session_->form1->spectrumList->text(), list);
    QCOMPARE(session_->form1->capacityBox->text(), capacity);

    // The program goes on: good inputs work again.
    session_->type(QStringLiteral("700"), QStringLiteral("900"), QStringLiteral("10"));
    session_->click("cmdcub50");
    QVERIFY(watchdog_->clean());
    compareFields(session_->controller->resultsWindow(Arrangement::CubicNumber50),
                  runLoadSequence(*findArrangementRow(50), {"700", "900", "10"}, session_->numbers));
}

void PressControllerTest::arithmeticErrorOfAFirstPressOpensNoWindow()
{
    session_->type(QStringLiteral("-5"), QStringLiteral("900"), QStringLiteral("10"));
    session_->click("cmdcub60");
    QCOMPARE(watchdog_->take().size(), 1);
    ChartWindows& charts = session_->controller->charts();
    QVERIFY(!charts.existingSpectrumWindow() && !charts.existingExcitingForceWindow() &&
            !charts.existingHeaveAmplitudeWindow());
    QVERIFY(!session_->controller->resultsWindow(Arrangement::CubicNumber60));
    QCOMPARE(session_->form1->spectrumList->lineCount(), 0);
}

void PressControllerTest::commaDecimalRegionShowsCommas()
{
    session_.reset();
    session_ = std::make_unique<GuiSession>(regionalNumberText(QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(session_->numbers.separators().decimal, ",");
    session_->type(QStringLiteral("500"), QStringLiteral("900,0"), QStringLiteral("10"));
    session_->click("cmdcub40");
    QVERIFY(watchdog_->clean());

    ResultsWindow* window = session_->controller->resultsWindow(Arrangement::CubicNumber40);
    QCOMPARE(fieldText(window, "CN40"), QStringLiteral("200.000,00"));
    QCOMPARE(fieldText(window, "LBP"), QStringLiteral("226,65"));
    QCOMPARE(fieldText(window, "WS"), QStringLiteral("20.361,55"));
    // The charts read the same separators back: no point is lost to a
    // decimal comma.
    const Design expected = runLoadSequence(*findArrangementRow(40), {"500", "900,0", "10"}, session_->numbers);
    compareFields(window, expected);
    QCOMPARE(chartValues(session_->controller->charts().existingExcitingForceWindow()), curveValues(*expected.force));
    QVERIFY(session_->form1->spectrumList->lines().contains(QStringLiteral("0,0001")));
}

void PressControllerTest::regionalSeparatorsComeFromTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("decimal");
    QTest::addColumn<QByteArray>("group");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray(".") << QByteArray(",");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QByteArray(",") << QByteArray(".");
    // A separator beyond ASCII arrives as UTF-8.
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << QByteArray(",")
                           << QLocale(QLocale::French, QLocale::France).groupSeparator().toUtf8();
}

void PressControllerTest::regionalSeparatorsComeFromTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, decimal);
    // For French the expected group separator is asked of QLocale instead of being written out,
    // because the kind of space depends on the locale data Qt carries.
    QFETCH(QByteArray, group);
    const NumberText numbers = regionalNumberText(locale);
    QCOMPARE(QByteArray::fromStdString(numbers.separators().decimal), decimal);
    QCOMPARE(QByteArray::fromStdString(numbers.separators().group), group);
    // This gives 1,000.5 for en_US and 1.000,5 for de_DE, so one text exercises both separators.
    const QByteArray thousand = QByteArray("1") + group + QByteArray("000") + decimal + QByteArray("5");
    // A CY counts ten-thousandths: 1000.5 x 10000 = 10005000.
    QCOMPARE(numbers.toCY(thousand.toStdString()), CY::fromCount(10005000));
}

void PressControllerTest::sessionEndsWithItsLastWindow()
{
    session_->type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session_->click("cmdcub40");
    const bool quits = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(true);
    ChartWindows& charts = session_->controller->charts();
    PressController& controller = *session_->controller;

    // Closing the main window first ends nothing; the session ends with the
    // last of the other windows.
    QStringList closed;
    bool timedOut = false;
    QTimer::singleShot(0, this, [&] {
        GuiSession::closeAndDelete(session_->form1);
        closed << QStringLiteral("Form1");
        QTimer::singleShot(100, this, [&] {
            for (ChartWindow* window : {charts.existingSpectrumWindow(), charts.existingExcitingForceWindow(),
                                        charts.existingHeaveAmplitudeWindow()}) {
                closed << window->objectName();
                GuiSession::closeAndDelete(window);
            }
            QTimer::singleShot(100, this, [&] {
                closed << QStringLiteral("Cub40");
                GuiSession::closeAndDelete(controller.resultsWindow(Arrangement::CubicNumber40));
            });
        });
    });
    // A guard against a session that never ends, not a measure of speed:
    // generous enough for a machine under full load.
    QTimer::singleShot(60000, this, [&] {
        timedOut = true;
        QApplication::quit();
    });
    QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(quits);

    QVERIFY(!timedOut);
    QCOMPARE(closed, (QStringList{"Form1", "Form2", "Form3", "Form5", "Cub40"}));
}

void PressControllerTest::numberOfNoArrangementOpensNoWindow()
{
    // A press names its arrangement, and a number becomes one only where it
    // is read: a number that names none gives nothing to press, so no window
    // opens and no spectrum is listed.
    session_->type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    for (const int percent : {0, 45, 61, -40})
        if (const std::optional<Arrangement> arrangement = arrangementOf(percent))
            session_->controller->press(*arrangement);
    for (const Arrangement arrangement : kArrangements) {
        QVERIFY(!session_->controller->resultsWindow(arrangement));
        QCOMPARE(session_->controller->loadCount(arrangement), 0);
        QVERIFY(!session_->controller->checkWindow(arrangement));
        QVERIFY(!session_->controller->studyWindow(arrangement));
    }
    QCOMPARE(session_->form1->spectrumList->lineCount(), 0);
}

// The macro supplies main() with a QApplication, which widgets need. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(PressControllerTest)
#include "PressControllerTest.moc"
