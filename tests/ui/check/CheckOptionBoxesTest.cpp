// The check window's option boxes come from the check's option table: each
// box carries its row's caption, names, bounds and unit, and an option added
// to the table gets a typed box that checks the design with it, a value out
// of its range told below the boxes while the window keeps its figures.

#include "core/check/CheckOptions.h"
#include "support/GuiTestSupport.h"
#include "support/PlantedCheckOptionRow.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/main/PressController.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace dravelin;
using namespace dravelin::test;

namespace {

QString qString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

DesignCheckWindow* openCheck(GuiSession& session)
{
    session.type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session.click("cmdcub40");
    session.controller->showDesignCheck(Arrangement::CubicNumber40);
    return session.controller->checkWindow(Arrangement::CubicNumber40);
}

// The caption whose buddy is `box`.
QLabel* captionOf(QWidget* window, QWidget* box)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == box)
            return label;
    return nullptr;
}

} // namespace

class CheckOptionBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    void eachBoxIsItsRows();
    void aPlantedOptionGetsABoxThatChecksWithIt();
};

void CheckOptionBoxesTest::eachBoxIsItsRows()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    for (const check::CheckOptionRow& row : check::checkOptions()) {
        const QString name = qString(row.box.objectName);
        auto* box = window->findChild<QWidget*>(name);
        QVERIFY2(box, qPrintable(name));
        if (row.kind == check::CheckOptionKind::File) {
            auto* button = qobject_cast<QPushButton*>(box);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), qString(row.label));
            continue;
        }
        QCOMPARE(box->accessibleName(), qString(row.box.accessibleName));
        QLabel* caption = captionOf(window, box);
        QVERIFY2(caption, qPrintable(name));
        QCOMPARE(caption->text(), qString(row.label));
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(box)) {
            QCOMPARE(spin->minimum(), row.box.low);
            QCOMPARE(spin->maximum(), row.box.high);
            QCOMPARE(spin->decimals(), row.box.decimals);
            QCOMPARE(spin->suffix(), row.unit.empty() ? QString() : QStringLiteral(" ") + qString(row.unit));
            // What the box offers, the command line accepts.
            QVERIFY(row.range.contains(spin->minimum()));
            QVERIFY(row.range.contains(spin->maximum()));
        } else {
            QVERIFY2(qobject_cast<QLineEdit*>(box), qPrintable(name));
        }
    }
    // The captions as the window has always carried them.
    QCOMPARE(captionOf(window, window->findChild<QWidget*>("dampingRatio"))->text(),
             QStringLiteral("Damping ratio \u03b6 (fraction of critical):"));
    QCOMPARE(captionOf(window, window->findChild<QWidget*>("peakedness"))->text(),
             QStringLiteral("Peakedness \u03b3 (1 to 7):"));
    QCOMPARE(captionOf(window, window->findChild<QWidget*>("kg"))->text(), QStringLiteral("KG above the keel (m):"));
    QVERIFY(!window->findChild<QLabel*>("optionProblem")->isVisibleTo(window));
    QVERIFY(watchdog.clean());
}

void CheckOptionBoxesTest::aPlantedOptionGetsABoxThatChecksWithIt()
{
    const check::PlantedCheckOption planted(plantedKgRow());

    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    auto* box = window->findChild<QLineEdit*>("plantedKg");
    QVERIFY(box);
    QCOMPARE(box->accessibleName(), QStringLiteral("Planted KG"));
    QCOMPARE(captionOf(window, box)->text(), QStringLiteral("Planted KG (m):"));
    QVERIFY(!window->inputs().kg);

    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("14.5"));
    QCOMPARE(window->inputs().kg, 14.5);
    QVERIFY(window->outcome().result);
    QCOMPARE(window->outcome().result->loaded.kg, 14.5);

    auto* problem = window->findChild<QLabel*>("optionProblem");
    box->clear();
    QTest::keyClicks(box, QStringLiteral("0"));
    QVERIFY(problem->isVisibleTo(window));
    QCOMPARE(problem->text(),
             QStringLiteral("planted_kg must be a number above 0 (a planted KG, m), not \u201c0\u201d."));
    QCOMPARE(window->inputs().kg, 14.5);
    QCOMPARE(window->outcome().result->loaded.kg, 14.5);

    box->clear();
    QTest::keyClicks(box, QStringLiteral("12"));
    QVERIFY(!problem->isVisibleTo(window));
    QCOMPARE(window->inputs().kg, 12.0);
    QVERIFY(watchdog.clean());
}

QTEST_MAIN(CheckOptionBoxesTest)
#include "CheckOptionBoxesTest.moc"
