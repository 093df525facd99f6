// A long session: a thousand presses through every variant, windows closed
// and opened again, arithmetic errors among them, all on the number text of
// the system's regional settings. Afterwards the program must still answer a
// press with the right values, spectrumList must have stayed within its bound, and
// the memory in use must have stopped growing.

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
#include <QLineSeries>
#include <QLocale>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <fstream>

using namespace dravelin;
using namespace dravelin::test;

namespace {

// Under AddressSanitizer a press costs about four times as much (1,000
// presses would take some 40 s of a test run), so the soak there is half as
// long; it still closes and recreates every window about a hundred times.
// Freed memory is held in quarantine there, so resident size says nothing
// about leaks (LeakSanitizer checks those at exit instead).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr int kPresses = kAddressSanitizer ? 500 : 1000;
// Resident memory is taken at the end of these presses and at the end of
// the run (see the end of the soak for what may grow, and by how much).
constexpr int kBaselinePress = 100;
constexpr int kSettledPress = kPresses / 2 + 50;

struct Button {
    int percent;
    const char* name;
};
constexpr std::array<Button, 3> kButtons{{{40, "cmdcub40"}, {50, "cmdcub50"}, {60, "cmdcub60"}}};

// What the process holds: its resident size, and the bytes malloc has handed
// out and not had back. Free heap pages are first given back to the system,
// so the resident size does not swing with when malloc last trimmed its
// arenas (untrimmed, it moved by up to 5 MiB between samples of one run).
struct MemorySample {
    long long resident = 0;
    long long heapInUse = 0;
};

long long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

MemorySample sampleMemory()
{
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return {residentBytes(), static_cast<long long>(heap.uordblks + heap.hblkhd)};
}

// The offscreen platform cannot raise a window or pass on size hints, and
// says so at every press that brings a window to the front: a thousand lines
// that would bury anything worth reading. Only those are dropped.
class OffscreenLimitsFilter {
  public:
    OffscreenLimitsFilter() { previous_ = qInstallMessageHandler(&OffscreenLimitsFilter::handle); }
    ~OffscreenLimitsFilter() { qInstallMessageHandler(previous_); }
    OffscreenLimitsFilter(const OffscreenLimitsFilter&) = delete;
    OffscreenLimitsFilter& operator=(const OffscreenLimitsFilter&) = delete;

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
            return;
        previous_(type, context, message);
    }

    static inline QtMessageHandler previous_ = nullptr;
};

void closeAllButForm1(PressController& controller)
{
    for (const Button& button : kButtons)
        GuiSession::closeAndDelete(controller.resultsWindow(arrangementOf(button.percent).value()));
    ChartWindows& charts = controller.charts();
    GuiSession::closeAndDelete(charts.existingSpectrumWindow());
    GuiSession::closeAndDelete(charts.existingExcitingForceWindow());
    GuiSession::closeAndDelete(charts.existingHeaveAmplitudeWindow());
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void systemLocaleReachesTheWindows();
    void thousandPressesLeaveTheProgramResponsive();
};

// The locale runs of the test suite set LC_ALL; the windows must then work
// with that region's separators, not with a built-in ".". The C library is
// checked as well: QApplication switches it to the user's locale, and a
// locale that was never generated would leave it silently at "C".
void SoakTest::systemLocaleReachesTheWindows()
{
    const QByteArray asked = qgetenv("LC_ALL");
    const QByteArray decimal = QByteArray::fromStdString(regionalNumberText(QLocale::system()).separators().decimal);
    const QByteArray libraryDecimal(std::localeconv()->decimal_point);
    if (asked.startsWith("de_DE")) {
        QCOMPARE(decimal, QByteArray(","));
        QCOMPARE(libraryDecimal, QByteArray(","));
    } else if (asked == "C" || asked == "POSIX") {
        QCOMPARE(decimal, QByteArray("."));
        QCOMPARE(libraryDecimal, QByteArray("."));
    } else {
        QVERIFY(!decimal.isEmpty());
    }
}

void SoakTest::thousandPressesLeaveTheProgramResponsive()
{
    const OffscreenLimitsFilter filter;
    ModalWatchdog watchdog;
    GuiSession session(regionalNumberText(QLocale::system()));
    PressController& controller = *session.controller;
    const QString decimal = QString::fromStdString(session.numbers.separators().decimal);
    // A payload with a fraction, so every load reads the regional decimal.
    const QString payload = QStringLiteral("900") + decimal + QStringLiteral("5");
    const std::array<QString, 4> capacities{QStringLiteral("500"), QStringLiteral("650"), QStringLiteral("800"),
                                            QStringLiteral("1000")};

    int goodPresses = 0;
    int errorPresses = 0;
    std::array<int, 3> expectedLoads{};
    MemorySample baseline;
    MemorySample settled;
    for (int press = 1; press <= kPresses; ++press) {
        const std::size_t slot = static_cast<std::size_t>(press) % kButtons.size();
        const Button& button = kButtons[slot];
        const QString capacity = capacities[static_cast<std::size_t>(press / 3) % capacities.size()];

        if (press % 10 == 0) {
            // A capacity of 0 fails in the load, so the results window must
            // not exist for the load to run at all.
            GuiSession::closeAndDelete(controller.resultsWindow(arrangementOf(button.percent).value()));
            const int lines = session.form1->spectrumList->lineCount();
            const QList<double> spectrum = chartValues(controller.charts().existingSpectrumWindow());
            session.type(QStringLiteral("0"), payload, QStringLiteral("10"));
            session.click(button.name);
            const QList<SeenBox> boxes = watchdog.take();
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.front().text.startsWith(QStringLiteral("Division by zero")), qPrintable(boxes.front().text));
            QVERIFY(!controller.resultsWindow(arrangementOf(button.percent).value()));
            QCOMPARE(session.form1->spectrumList->lineCount(), lines);
            QCOMPARE(chartValues(controller.charts().existingSpectrumWindow()), spectrum);
            ++errorPresses;
        } else {
            const bool loads = !controller.resultsWindow(arrangementOf(button.percent).value());
            session.type(capacity, payload, QStringLiteral("10"));
            session.click(button.name);
            QVERIFY(watchdog.clean());
            QVERIFY(controller.resultsWindow(arrangementOf(button.percent).value()));
            if (loads)
                ++expectedLoads[slot];
            ++goodPresses;
        }

        // The user closes everything but the main window now and then. The
        // memory samples fall on these presses, so each sees the same windows.
        if (press % 5 == 0)
            closeAllButForm1(controller);
        // Paints, deferred deletions and clock ticks run as they would
        // between two clicks.
        QCoreApplication::processEvents();

        if (press == kBaselinePress)
            baseline = sampleMemory();
        if (press == kSettledPress)
            settled = sampleMemory();
    }
    const MemorySample last = sampleMemory();

    for (std::size_t slot = 0; slot < kButtons.size(); ++slot)
        QCOMPARE(controller.loadCount(arrangementOf(kButtons[slot].percent).value()), expectedLoads[slot]);
    QCOMPARE(errorPresses, kPresses / 10);
    // Far more presses than the list keeps: it is full, and no fuller.
    QVERIFY(goodPresses > SpectrumList::KeptPresses);
    QCOMPARE(session.form1->spectrumList->lineCount(), SpectrumList::MaxLines);

    // Still responsive: a press on new inputs opens every window with the
    // values of those inputs.
    closeAllButForm1(controller);
    const QString waveHeight = QStringLiteral("7") + decimal + QStringLiteral("5");
    session.type(QStringLiteral("720"), payload, waveHeight);
    session.click("cmdcub50");
    QVERIFY(watchdog.clean());
    const std::string payloadText = payload.toStdString();
    const std::string waveText = waveHeight.toStdString();
    const Design expected = runLoadSequence(*findArrangementRow(50), {"720", payloadText, waveText}, session.numbers);
    QVERIFY(expected.complete());
    ResultsWindow* window = controller.resultsWindow(Arrangement::CubicNumber50);
    QVERIFY(window && window->isVisible());
    for (const ShownField& shown : expected.fields) {
        const QString name = QString::fromUtf8(shown.name.data(), static_cast<qsizetype>(shown.name.size()));
        QCOMPARE(fieldText(window, qPrintable(name)), QString::fromStdString(shown.text));
    }
    const SpectrumOutcome spectrum = computeWaveSpectrum(waveText, session.numbers);
    QVERIFY(spectrum.curve);
    ChartWindows& charts = controller.charts();
    for (ChartWindow* chart :
         {charts.existingSpectrumWindow(), charts.existingExcitingForceWindow(), charts.existingHeaveAmplitudeWindow()})
        QVERIFY(chart && chart->isVisible());
    QCOMPARE(chartValues(charts.existingSpectrumWindow()), curveValues(*spectrum.curve));
    QCOMPARE(chartValues(charts.existingExcitingForceWindow()), curveValues(*expected.force));
    QCOMPARE(chartValues(charts.existingHeaveAmplitudeWindow()), curveValues(*expected.heave));
    QCOMPARE(session.form1->spectrumList->lineCount(), SpectrumList::MaxLines);
    QCOMPARE(session.form1->spectrumList->lines().back().toStdString(), spectrum.curve->texts.back());

    const auto mebibytes = [](long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); };
    for (const auto& [label, sample] :
         {std::pair{kBaselinePress, baseline}, std::pair{kSettledPress, settled}, std::pair{kPresses, last}})
        std::printf("after press %d: resident %.2f MiB, heap in use %.2f MiB\n", label, mebibytes(sample.resident),
                    mebibytes(sample.heapInUse));
    if (kAddressSanitizer)
        return;
    // Every sample is taken with only the main window open, so each sees the
    // same windows and backing stores. By press 100 every kind of window has
    // been created, filled, painted and destroyed many times; what may still
    // grow after it is bounded: spectrumList is not yet full (90 good presses'
    // lines; it fills some ten presses later, 3,000 more lines with their
    // layouts), and Qt's font and glyph caches settle. Keeping one press's
    // worth of anything (a window, a curve of 300 points, its 300 list lines)
    // would add at least 900 x 5 kB.
    QVERIFY2(mebibytes(last.resident - baseline.resident) < 3.0,
             "resident memory grew by 3 MiB or more after press 100");
    // Over the second half, with spectrumList full, the heap is flat: a curve kept
    // per press would add 2 MiB here.
    QVERIFY2(mebibytes(last.heapInUse - settled.heapInUse) < 0.5,
             "heap in use still grows in the second half of the soak");
}

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
