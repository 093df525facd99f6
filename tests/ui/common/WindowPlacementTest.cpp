// A window that belongs to another opens beside it: to its right where the
// screen has room, else to its left, else as far right as the screen
// allows, its top level with the other's and its frame on the screen.

#include "ui/common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace dravelin;

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void opensBesideItsWindow_data();
    void opensBesideItsWindow();
};

void WindowPlacementTest::opensBesideItsWindow_data()
{
    // In fractions of the screen's available width, so the table holds on
    // any screen the platform offers.
    QTest::addColumn<double>("anchorLeft");
    QTest::addColumn<double>("anchorWidth");
    QTest::addColumn<double>("windowWidth");
    QTest::addColumn<QString>("side");
    QTest::newRow("room on the right") << 0.0 << 0.3 << 0.4 << "right";
    QTest::newRow("room on the left only") << 0.55 << 0.3 << 0.4 << "left";
    QTest::newRow("room on neither side") << 0.2 << 0.6 << 0.5 << "screen edge";
}

void WindowPlacementTest::opensBesideItsWindow()
{
    QFETCH(double, anchorLeft);
    QFETCH(double, anchorWidth);
    QFETCH(double, windowWidth);
    QFETCH(QString, side);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget anchor;
    anchor.setGeometry(room.left() + static_cast<int>(anchorLeft * room.width()), room.top() + 20,
                       static_cast<int>(anchorWidth * room.width()), room.height() / 3);
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    QWidget window;
    window.resize(static_cast<int>(windowWidth * room.width()), room.height() / 2);
    placeBeside(window, anchor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect placed = window.frameGeometry();
    const QRect beside = anchor.frameGeometry();
    QVERIFY(room.contains(placed));
    QCOMPARE(placed.top(), beside.top());
    if (side == QLatin1String("right"))
        QVERIFY(placed.left() > beside.right());
    else if (side == QLatin1String("left"))
        QVERIFY(placed.right() < beside.left());
    else
        QCOMPARE(placed.right(), room.right());
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
