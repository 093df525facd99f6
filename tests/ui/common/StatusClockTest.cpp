// The status-bar clock on a settable time source.

#include "ui/common/StatusClock.h"
#include "support/GuiTestSupport.h"
#include "ui/common/PanelStatusBar.h"
#include "ui/common/Twips.h"

#include <QLabel>
#include <QTest>

using namespace dravelin;
using namespace dravelin::test;

// Runs StatusClock on a real PanelStatusBar with a FakeTimeSource, so the time in panel 3 and the
// date in panel 4 follow what the test sets, not the machine's clock. The first test checks the
// bar's layout and panel numbering without a clock. The next two tick the clock, once through the
// event loop and then by direct calls to tick(). The remaining ones check the static helpers for
// the timer interval and the time format on tables of data rows.
class StatusClockTest : public QObject {
    Q_OBJECT

  private slots:
    void panelsAreFourOf1440Twips();
    void firstTickFillsTimeAndDate();
    void dateChangesAtMidnight();
    // Qt Test pairs slots by name: the one ending in _data fills a table, and its partner runs
    // once for each row.
    void tickIsArmedForTheNextSecond_data();
    void tickIsArmedForTheNextSecond();
    void timeFormatKeepsSecondsWithoutZone_data();
    void timeFormatKeepsSecondsWithoutZone();
};

void StatusClockTest::panelsAreFourOf1440Twips()
{
    QWidget window;
    const Twips twips = Twips::forScreen();
    // Declared after its parent window, so it is destroyed first and detaches itself; in the other
    // order the window would delete a stack object.
    PanelStatusBar bar(twips, &window);
    bar.setGeometry(twips.rect(0, 3960, 6870, 270));
    window.resize(twips.size(6870, 4230));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QLabel*> panels = bar.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^panel[1-4]$")));
    QCOMPARE(panels.size(), 4);
    // Side by side from the bar's left edge, each exactly 1440 twips, with
    // nothing between them: together the left 5760 twips of the bar.
    for (int n = 1; n <= 4; ++n) {
        QLabel* panel = bar.panel(n);
        QVERIFY(panel);
        QCOMPARE(panel->objectName(), QStringLiteral("panel%1").arg(n));
        // Left edges are multiples of one converted width, so rounding can't open a gap: panel 3
        // starts at 2 * twips.x(1440).
        QCOMPARE(panel->geometry(), QRect((n - 1) * twips.x(1440), 0, twips.x(1440), bar.height()));
    }
    // QRect::right() is left + width - 1, hence the + 1.
    QCOMPARE(bar.panel(4)->geometry().right() + 1, 4 * twips.x(1440));
    // Panels count from 1, and a number outside 1 to 4 gives a null pointer.
    QVERIFY(bar.panel(0) == nullptr && bar.panel(5) == nullptr);
    bar.setPanelText(3, QStringLiteral("x"));
    bar.setPanelText(5, QStringLiteral("ignored"));
    QCOMPARE(bar.panelText(3), QStringLiteral("x"));
    QCOMPARE(bar.panelText(1), QString());
}

void StatusClockTest::firstTickFillsTimeAndDate()
{
    QWidget window;
    PanelStatusBar bar(Twips::forScreen(), &window);
    FakeTimeSource time;
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    StatusClock clock(bar, time, locale);
    // Nothing until the event loop runs: a window being built shows no clock.
    QCOMPARE(bar.panelText(3), QString());
    // A bound for a loaded machine, not a measure of how soon it comes.
    QTRY_COMPARE_WITH_TIMEOUT(bar.panelText(3), QStringLiteral("10:20:30"), 30000);
    // The wait above was for panel 3 only, so the date has to be there as soon as the time is.
    QCOMPARE(bar.panelText(4), locale.toString(QDate(2024, 3, 15), QLocale::ShortFormat));
    QCOMPARE(bar.panelText(1), QString());
    QCOMPARE(bar.panelText(2), QString());
}

void StatusClockTest::dateChangesAtMidnight()
{
    QWidget window;
    PanelStatusBar bar(Twips::forScreen(), &window);
    FakeTimeSource time;
    const QLocale locale(QLocale::German, QLocale::Germany);
    time.set(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 400)));
    StatusClock clock(bar, time, locale);
    // Called directly, so the result doesn't depend on the event loop or on real time passing.
    clock.tick();
    QCOMPARE(bar.panelText(3), QStringLiteral("23:59:59"));
    QCOMPARE(bar.panelText(4), QStringLiteral("31.12.24"));
    // At 400 ms into the second, 1000 - 400 = 600 ms remain.
    QCOMPARE(clock.armedInterval(), 600);

    time.set(QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0, 2)));
    clock.tick();
    QCOMPARE(bar.panelText(3), QStringLiteral("00:00:00"));
    QCOMPARE(bar.panelText(4), QStringLiteral("01.01.25"));
    QVERIFY(clock.isArmed());
}

void StatusClockTest::tickIsArmedForTheNextSecond_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("interval");
    // On the exact second the wait is a full 1000 ms, not 0, which would tick again at once.
    QTest::newRow("on the second") << QTime(12, 0, 0, 0) << 1000;
    QTest::newRow("just after") << QTime(12, 0, 0, 1) << 999;
    QTest::newRow("half way") << QTime(12, 0, 0, 500) << 500;
    QTest::newRow("just before") << QTime(12, 0, 0, 999) << 1;
}

void StatusClockTest::tickIsArmedForTheNextSecond()
{
    QFETCH(QTime, time);
    QFETCH(int, interval);
    QCOMPARE(StatusClock::msecsToNextSecond(time), interval);
}

void StatusClockTest::timeFormatKeepsSecondsWithoutZone_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    // An afternoon hour tells a 12-hour format from a 24-hour one, and the single-digit minute and
    // second show that their leading zeros are kept.
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1:02:03 PM";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "13:02:03";
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "13:02:03";
}

void StatusClockTest::timeFormatKeepsSecondsWithoutZone()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    const QString format = StatusClock::timeFormatWithSeconds(locale);
    QCOMPARE(locale.toString(QTime(13, 2, 3), format), expected);
}

// The Q_OBJECT class lives in this source file, so the moc output has to be included after it for
// the test to link.
QTEST_MAIN(StatusClockTest)
#include "StatusClockTest.moc"
