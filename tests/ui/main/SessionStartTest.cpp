// The session as the program starts it: the press controller creates the
// main window and shows it with nothing else, and the first press of the
// shown window reaches the controller and opens the design's windows.

#include "support/GuiTestSupport.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SpectrumList.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace dravelin;
using namespace dravelin::test;

namespace {

QStringList shownWindows()
{
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names << window->objectName();
    }
    names.sort();
    return names;
}

} // namespace

class SessionStartTest : public QObject {
    Q_OBJECT

  private slots:
    void mainWindowShowsAloneAndTheFirstPressOpensTheDesign();
    void theSessionHasOneMainWindow();
};

void SessionStartTest::mainWindowShowsAloneAndTheFirstPressOpensTheDesign()
{
    ModalWatchdog watchdog;
    GuiSession session;
    QVERIFY(QTest::qWaitForWindowExposed(session.form1));
    // Nothing of a design is made before it is asked for.
    QCOMPARE(shownWindows(), QStringList{QStringLiteral("Form1")});
    QVERIFY(!session.controller->charts().existingSpectrumWindow());
    for (const int percent : {40, 50, 60})
        QVERIFY(!session.controller->resultsWindow(arrangementOf(percent).value()));

    session.type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session.click("cmdcub40");
    QTRY_VERIFY(shownWindows().contains(QStringLiteral("Cub40")));
    QVERIFY(shownWindows().contains(QStringLiteral("Form2")));
    QCOMPARE(session.form1->spectrumList->lineCount(), 300);

    // A later press goes the same way: the spectrum is appended again, and
    // the other arrangement gets its own window.
    session.click("cmdcub50");
    QTRY_VERIFY(shownWindows().contains(QStringLiteral("Cub50")));
    QCOMPARE(session.form1->spectrumList->lineCount(), 600);
    QVERIFY(shownWindows().contains(QStringLiteral("Cub40")));
    QVERIFY(watchdog.clean());
}

void SessionStartTest::theSessionHasOneMainWindow()
{
    GuiSession session;
    session.type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    // Asking again brings the same window forward, with what it holds.
    QCOMPARE(&session.controller->showMainWindow(), session.form1);
    QCOMPARE(session.form1->capacityBox->text(), QStringLiteral("500"));
    QCOMPARE(session.controller->mainWindow(), session.form1);
}

QTEST_MAIN(SessionStartTest)
#include "SessionStartTest.moc"
