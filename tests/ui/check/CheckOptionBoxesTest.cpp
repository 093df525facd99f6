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
    void aRowWithoutABoxGetsNone();
    void aMotionOptionReachesTheCheck();
    void theDampingBoxChoosesRadiationOrARatio();
};

void CheckOptionBoxesTest::eachBoxIsItsRows()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    for (const check::CheckOptionRow& row : check::checkOptions()) {
        // A row set elsewhere in the window, or one of text (a point),
        // has no box of its own.
        if (row.box.objectName.empty() ||
            (row.kind != check::CheckOptionKind::Number && row.kind != check::CheckOptionKind::File))
            continue;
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
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(box); spin && row.keyword == "damping") {
            // The damping box's bottom is no ratio but the radiation
            // damping, where the check starts; above it, the row's ratios.
            QCOMPARE(spin->minimum(), 0.0);
            QCOMPARE(spin->specialValueText(), QStringLiteral("radiation"));
            QCOMPARE(spin->value(), 0.0);
            QCOMPARE(spin->text(), QStringLiteral("radiation"));
            QCOMPARE(spin->maximum(), row.box.high);
            QVERIFY(row.range.contains(spin->maximum()));
            QVERIFY(row.range.contains(spin->minimum() + spin->singleStep()));
        } else if (spin) {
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

void CheckOptionBoxesTest::aRowWithoutABoxGetsNone()
{
    // A number row whose box has no name is set elsewhere: no typed box.
    check::CheckOptionRow row = plantedKgRow();
    row.box.objectName = "";
    row.box.accessibleName = "";
    const check::PlantedCheckOption planted(row);

    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QVERIFY(!window->findChild<QLineEdit*>("planted_kg"));
    for (QLabel* label : window->findChildren<QLabel*>())
        QVERIFY2(label->text() != QStringLiteral("Planted KG (m):"), "a caption for a row without a box");
    QVERIFY(watchdog.clean());
}

void CheckOptionBoxesTest::aMotionOptionReachesTheCheck()
{
    // A row that sets the motions' heading, as the heading's own row does:
    // typed into its box, it reaches the inputs the check is made with,
    // and the damping chosen in its box stays as it was.
    check::CheckOptionRow row = plantedKgRow();
    row.flag = "--planted-heading";
    row.keyword = "planted_heading";
    row.label = "Planted heading (deg):";
    row.unit = "deg";
    row.range = {check::RangeEnd::Closed, 0.0, check::RangeEnd::Closed, 360.0};
    row.needsOneOf = {};
    row.box = {"plantedHeading", "Planted heading", 1, 0.0, 360.0, 15.0};
    row.apply = [](double value, double&, check::CheckChoices& choices) { choices.motions.heading = value; };
    const check::PlantedCheckOption planted(row);

    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    window->setDampingRatio(0.2);
    auto* box = window->findChild<QLineEdit*>("plantedHeading");
    QVERIFY(box);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("90"));
    QCOMPARE(window->inputs().motions.heading, 90.0);
    QVERIFY(!window->inputs().motions.radiationDamping);
    QCOMPARE(window->inputs().dampingRatio, 0.2);
    QVERIFY(window->outcome().result);

    // Out of its range: told, and the heading stays at the last one that
    // was ("40" on the way to "400").
    box->clear();
    QTest::keyClicks(box, QStringLiteral("400"));
    QVERIFY(window->findChild<QLabel*>("optionProblem")->isVisibleTo(window));
    QCOMPARE(window->inputs().motions.heading, 40.0);
    QVERIFY(watchdog.clean());
}

void CheckOptionBoxesTest::theDampingBoxChoosesRadiationOrARatio()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    auto* box = window->findChild<QDoubleSpinBox*>("dampingRatio");
    QVERIFY(box);
    QVERIFY(window->inputs().motions.radiationDamping);

    // One step up from the bottom is a ratio of critical.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), box->singleStep());
    QVERIFY(!window->inputs().motions.radiationDamping);
    QCOMPARE(window->inputs().dampingRatio, box->singleStep());

    // A ratio typed, under the box's own separators (the system's locale).
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("0") + box->locale().decimalPoint() + QStringLiteral("25"));
    QCOMPARE(window->inputs().dampingRatio, 0.25);
    QVERIFY(!window->inputs().motions.radiationDamping);

    // Back down to the bottom: the radiation damping again, the word shown.
    for (int page = 0; page < 10 && box->value() > box->minimum(); ++page)
        QTest::keyClick(box, Qt::Key_PageDown);
    QCOMPARE(box->text(), QStringLiteral("radiation"));
    QVERIFY(window->inputs().motions.radiationDamping);
    QVERIFY(window->outcome().result);
    QVERIFY(watchdog.clean());
}

QTEST_MAIN(CheckOptionBoxesTest)
#include "CheckOptionBoxesTest.moc"
