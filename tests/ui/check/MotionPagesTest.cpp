// The check window's motions as an engineer drives them: the points on the
// hull typed into their table (a bad cell marked and named, the check kept
// as it was), the bow's fixed row beside them, each point's motions below,
// and the "Roll" page with its chart and the words where there is no roll.

#include "core/check/CheckGrid.h"
#include "core/check/CheckNumberText.h"
#include "core/check/DesignCheck.h"
#include "core/check/PitchResponse.h"
#include "support/DialogAnswers.h"
#include "support/GuiTestSupport.h"
#include "ui/charts/RollChart.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/check/HullPointsPanel.h"
#include "ui/check/SiteScatterView.h"
#include "ui/main/PressController.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <memory>

using namespace dravelin;
using namespace dravelin::test;

namespace {

DesignCheckWindow* openCheck(GuiSession& session)
{
    session.type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session.click("cmdcub40");
    session.controller->showDesignCheck(Arrangement::CubicNumber40);
    return session.controller->checkWindow(Arrangement::CubicNumber40);
}

// Shows the page `title` of the window's parts.
bool showPage(DesignCheckWindow* window, const QString& title)
{
    auto* parts = window->findChild<QTabWidget*>(QStringLiteral("checkParts"));
    if (!parts)
        return false;
    for (int i = 0; i < parts->count(); ++i)
        if (parts->tabText(i) == title) {
            parts->setCurrentIndex(i);
            return true;
        }
    return false;
}

// Types `text` into a cell as a person does: the cell made current, F2,
// the text over what it held, Return; true once the cell holds it.
bool editCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor || !table->isAncestorOf(editor))
        return false;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits a closed editor's text from its event queue.
    return QTest::qWaitFor([&] { return table->item(row, column)->text() == text; });
}

QString cell(QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// A completed check's result with motions set by hand: the ballast
// condition rolls with an RAO of `peak` rad/m at 0.5 rad/s, the loaded one
// has none.
check::DesignCheckResult resultWithRoll(const check::DesignCheckResult& computed, double peak)
{
    check::DesignCheckResult result = computed;
    const std::vector<check::GridPoint>& grid = check::frequencyGrid();
    auto motions = std::make_shared<check::MotionsOnGrid>();
    for (const check::GridPoint& point : grid)
        motions->roll.amplitude.push_back(peak / (1.0 + 100.0 * (point.w - 0.5) * (point.w - 0.5)));
    check::RollCondition roll;
    roll.naturalFrequency = 0.5;
    roll.naturalPeriod = 2 * 3.141592653589793 / 0.5;
    result.ballast.roll = roll;
    result.ballast.motions = motions;
    result.loaded.roll.reset();
    result.loaded.motions.reset();
    result.motionChoices.heading = 90.0;
    return result;
}

} // namespace

class MotionPagesTest : public QObject {
    Q_OBJECT

  private slots:
    void pointsTypedReachTheCheck();
    void aBadCellIsMarkedAndTheCheckKept_data();
    void aBadCellIsMarkedAndTheCheckKept();
    void noMoreThanTenPoints();
    void pointsResultsShowEachConditionsPoints();
    void rollPageSaysWhyThereIsNoRoll();
    void rollChartDrawsTheRollOnTheGrid();
    void sitePageShowsEachLimit();
    void siteHeadingsAndAccelerationLimitsAreTyped();
    void aNewHeaveLimitKeepsTheMotionsFigures();
};

void MotionPagesTest::pointsTypedReachTheCheck()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(showPage(window, QStringLiteral("Points")));
    auto* points = window->findChild<QTableWidget*>(QStringLiteral("hullPoints"));
    auto* bow = window->findChild<QTableWidget*>(QStringLiteral("bowPoint"));
    auto* add = window->findChild<QPushButton*>(QStringLiteral("addHullPoint"));
    auto* remove = window->findChild<QPushButton*>(QStringLiteral("removeHullPoint"));
    QVERIFY(points && bow && add && remove);
    QCOMPARE(points->rowCount(), 0);
    QVERIFY(!remove->isEnabled());

    // The bow: at the stem's deck, (L/2, 0, D), and not to be edited.
    const Separators& separators = session.numbers.separators();
    const check::DesignCheckInputs& inputs = window->inputs();
    QCOMPARE(cell(bow, 0, 0), QStringLiteral("bow"));
    QCOMPARE(cell(bow, 0, 1), QString::fromStdString(check::checkNumberText(inputs.length / 2, 2, separators)));
    QCOMPARE(cell(bow, 0, 2), QString::fromStdString(check::checkNumberText(0.0, 2, separators)));
    QCOMPARE(cell(bow, 0, 3), QString::fromStdString(check::checkNumberText(inputs.mouldedDepth, 2, separators)));
    QCOMPARE(bow->editTriggers(), QAbstractItemView::NoEditTriggers);

    // A new point starts on the deck at midships, and the check has it.
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(points->rowCount(), 1);
    QCOMPARE(window->inputs().motions.points.size(), 1U);
    QCOMPARE(window->inputs().motions.points[0].name, std::string("point 1"));
    QCOMPARE(window->inputs().motions.points[0].z, inputs.mouldedDepth);

    // Typed: a turret 0.4 L forward of midships.
    QVERIFY(editCell(points, 0, 0, QStringLiteral("turret")));
    QVERIFY(editCell(points, 0, 1, QStringLiteral("100.5")));
    QVERIFY(editCell(points, 0, 3, QStringLiteral("12")));
    QCOMPARE(window->inputs().motions.points.size(), 1U);
    const check::HullPoint& turret = window->inputs().motions.points[0];
    QCOMPARE(turret.name, std::string("turret"));
    QCOMPARE(turret.x, 100.5);
    QCOMPARE(turret.y, 0.0);
    QCOMPARE(turret.z, 12.0);
    QVERIFY(window->outcome().result);
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("pointsProblem"))->isVisibleTo(window));

    // Removed: no points of the engineer's, the bow's alone.
    points->setCurrentCell(0, 0);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(points->rowCount(), 0);
    QVERIFY(window->inputs().motions.points.empty());
    QVERIFY(watchdog.clean());
}

void MotionPagesTest::aBadCellIsMarkedAndTheCheckKept_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::newRow("not a number") << "." << 1 << 2 << "abc"
                                  << "Y of point 2 must be a number, not \u201c" + QStringLiteral("abc") + "\u201d";
    // Under a comma for the decimals too, a unit typed after the number
    // makes it none.
    QTest::newRow("comma, a unit typed") << "," << 0 << 1 << "2,5 m"
                                         << "X of point 1 must be a number, not \u201c" + QStringLiteral("2,5 m") +
                                                "\u201d";
    QTest::newRow("empty coordinate") << "." << 0 << 3 << ""
                                      << "Z of point 1 must be a number, not \u201c\u201d";
    QTest::newRow("the bow's name") << "." << 1 << 0 << "Bow"
                                    << "Point 2 is named \u201cBow\u201d, the bow's own name";
    QTest::newRow("twice") << "." << 1 << 0 << "point 1"
                           << "Points 1 and 2 are both named \u201cpoint 1\u201d";
    QTest::newRow("no name") << "." << 0 << 0 << "  "
                             << "Point 1 has no name";
}

void MotionPagesTest::aBadCellIsMarkedAndTheCheckKept()
{
    QFETCH(QString, decimal);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    const NumberText numbers(decimal == "," ? Separators{",", "."} : Separators{".", ","});
    ModalWatchdog watchdog;
    GuiSession session(numbers);
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(showPage(window, QStringLiteral("Points")));
    auto* points = window->findChild<QTableWidget*>(QStringLiteral("hullPoints"));
    auto* add = window->findChild<QPushButton*>(QStringLiteral("addHullPoint"));
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(window->inputs().motions.points.size(), 2U);
    const std::vector<check::HullPoint> before = window->inputs().motions.points;
    const check::DesignCheckResult* shownBefore = &*window->outcome().result;
    const double heaveBefore = shownBefore->ballast.significantHeave;

    QVERIFY(editCell(points, row, column, typed));
    auto* label = window->findChild<QLabel*>(QStringLiteral("pointsProblem"));
    QVERIFY(label->isVisibleTo(window));
    QCOMPARE(label->text(), problem + QStringLiteral("; the check keeps the points it had."));
    // The cell is marked, and says why when pointed at.
    QVERIFY(points->item(row, column)->background() != QBrush());
    QVERIFY(!points->item(row, column)->toolTip().isEmpty());
    // Nothing chosen: the check's points and figures as they were.
    QCOMPARE(window->inputs().motions.points.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        QCOMPARE(window->inputs().motions.points[i].name, before[i].name);
        QCOMPARE(window->inputs().motions.points[i].x, before[i].x);
    }
    QCOMPARE(window->outcome().result->ballast.significantHeave, heaveBefore);

    // Put right, the cell's mark goes and the check has the points.
    const QString good = column == 0 ? QStringLiteral("riser") : decimal == "," ? QStringLiteral("2,5") : "2.5";
    QVERIFY(editCell(points, row, column, good));
    QVERIFY(!label->isVisibleTo(window));
    QCOMPARE(points->item(row, column)->background(), QBrush());
    const check::HullPoint& chosen = window->inputs().motions.points[static_cast<std::size_t>(row)];
    if (column == 0)
        QCOMPARE(chosen.name, std::string("riser"));
    else
        QCOMPARE(column == 1 ? chosen.x : column == 2 ? chosen.y : chosen.z, 2.5);
    QVERIFY(watchdog.clean());
}

void MotionPagesTest::noMoreThanTenPoints()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    auto* add = window->findChild<QPushButton*>(QStringLiteral("addHullPoint"));
    for (int i = 0; i < 12 && add->isEnabled(); ++i)
        QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(!add->isEnabled());
    QCOMPARE(window->findChild<QTableWidget*>(QStringLiteral("hullPoints"))->rowCount(), 10);
    QCOMPARE(window->inputs().motions.points.size(), check::kMaxHullPoints);
    // Each with a name of its own.
    for (std::size_t i = 0; i < check::kMaxHullPoints; ++i)
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY(window->inputs().motions.points[i].name != window->inputs().motions.points[j].name);
    QVERIFY(watchdog.clean());
}

void MotionPagesTest::pointsResultsShowEachConditionsPoints()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    check::DesignCheckResult result = *window->outcome().result;
    // The bow moving in ballast, a point to port without motion (no roll).
    check::PointResponse bowMotion;
    bowMotion.motion.significantAmplitude = 2.345;
    bowMotion.acceleration.significantAmplitude = 0.5;
    bowMotion.acceleration.largestInStorm = 0.9512;
    bowMotion.relative.significantAmplitude = 3.0;
    bowMotion.greenWaterPerHour = 0.0312;
    check::ConditionCheck::Point bow;
    bow.point = {"bow", 135.0, 0.0, 27.0};
    bow.response = bowMotion;
    check::ConditionCheck::Point crane;
    crane.point = {"crane", 10.0, 20.0, 30.0};
    result.ballast.points.clear();
    result.ballast.points.push_back(bow);
    result.ballast.points.push_back(crane);
    result.loaded.points.clear();
    result.loaded.points.push_back(bow);
    HullPointsPanel* panel = window->pointsPanel();
    panel->showResult(window->inputs(), result);
    QTableWidget* table = panel->resultsTable;
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 10);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Point"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Condition"));
    QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Significant vertical motion (m)"));
    QCOMPARE(table->horizontalHeaderItem(7)->text(),
             QStringLiteral("Largest vertical acceleration in 3 h (m/s\u00b2)"));
    QCOMPARE(table->horizontalHeaderItem(9)->text(), QStringLiteral("Green water an hour"));
    QCOMPARE(cell(table, 0, 0), QStringLiteral("bow"));
    QCOMPARE(cell(table, 0, 1), QStringLiteral("Ballast"));
    QCOMPARE(cell(table, 0, 2), QStringLiteral("135.00"));
    QCOMPARE(cell(table, 0, 5), QStringLiteral("2.35"));
    QCOMPARE(cell(table, 0, 7), QStringLiteral("0.95"));
    // A small count keeps its figures.
    QCOMPARE(cell(table, 0, 9), QStringLiteral("0.0312"));
    // The point without motion: where it is, and empty figures.
    QCOMPARE(cell(table, 1, 0), QStringLiteral("crane"));
    QCOMPARE(cell(table, 1, 3), QStringLiteral("20.00"));
    for (int column = 5; column < 10; ++column)
        QVERIFY(cell(table, 1, column).isEmpty());
    QCOMPARE(cell(table, 2, 1), QStringLiteral("Loaded"));
    QVERIFY(watchdog.clean());
}

void MotionPagesTest::rollPageSaysWhyThereIsNoRoll()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(showPage(window, QStringLiteral("Roll")));
    auto* note = window->findChild<QLabel*>(QStringLiteral("rollNote"));
    QVERIFY(note);
    QVERIFY(window->findChild<RollChart*>(QStringLiteral("rollChart")));
    // Head seas, the check's own heading: no roll to excite.
    QCOMPARE(window->outcome().result->motionChoices.heading, 180.0);
    QVERIFY(note->isVisibleTo(window));
    QVERIFY2(note->text().startsWith(QStringLiteral(
                 "Waves at a heading of 180.0 deg run along the hull and excite no roll: the roll RAO and response "
                 "are zero.")),
             qPrintable(note->text()));
    // What decides roll, said on its page.
    auto* caveat = window->findChild<QLabel*>(QStringLiteral("rollCaveat"));
    QVERIFY(caveat && caveat->isVisibleTo(window));
    QVERIFY(caveat->text().contains(QStringLiteral("main uncertainty of every roll figure")));
    QVERIFY(watchdog.clean());
}

void MotionPagesTest::rollChartDrawsTheRollOnTheGrid()
{
    // A hand-made result: the ballast condition rolls, the loaded one not.
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    const check::DesignCheckResult result = resultWithRoll(*window->outcome().result, 0.05);
    RollChart chart(session.numbers.separators());
    chart.showRoll(window->inputs(), result);
    const RollCurves& curves = chart.curves();
    QVERIFY(curves.hasBallastRoll);
    QVERIFY(!curves.hasLoadedRoll);
    QVERIFY(curves.loadedRao.empty());
    // Every fifth point of the grid to 2 rad/s, in degrees per metre.
    QCOMPARE(curves.frequency.size(), 400U);
    const std::vector<check::GridPoint>& grid = check::frequencyGrid();
    QCOMPARE(curves.frequency.front(), grid[4].w);
    QCOMPARE(curves.frequency.back(), grid[1999].w);
    QCOMPARE(curves.ballastRao[99], result.ballast.motions->roll.amplitude[499] * check::kDegreesPerRadian);
    QCOMPARE(curves.ballastResponse[99], curves.ballastRao[99] * curves.ballastRao[99] * curves.waveSpectrum[99]);

    QLineSeries* ballastRao = nullptr;
    QLineSeries* loadedRao = nullptr;
    QLineSeries* mark = nullptr;
    for (QAbstractSeries* each : chart.chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(each);
        if (line->name() == QStringLiteral("RAO, ballast"))
            ballastRao = line;
        if (line->name() == QStringLiteral("RAO, loaded"))
            loadedRao = line;
        if (line->name() == QStringLiteral("\u03c9n4, ballast"))
            mark = line;
    }
    QVERIFY(ballastRao && loadedRao && mark);
    QCOMPARE(ballastRao->count(), 400);
    QCOMPARE(loadedRao->count(), 0);
    QCOMPARE(mark->count(), 2);
    QCOMPARE(mark->at(0).x(), 0.5);
    QCOMPARE(chart.chart()->title(), QStringLiteral("Roll in the sea: response and RAO"));

    chart.clear();
    for (QAbstractSeries* each : chart.chart()->series())
        QVERIFY(!each->isVisible());
    QVERIFY(watchdog.clean());
}

void MotionPagesTest::sitePageShowsEachLimit()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QTemporaryDir dir;
    QVERIFY(window->openSite(writeFile(dir, QStringLiteral("site.csv"),
                                       "Hs/Tp, 6, 9, 12\n"
                                       "1, 10, 20, 5\n"
                                       "3, 4, 30, 12\n")));
    SiteScatterView* view = window->siteView();
    // Without the motions' figures the site shows the heave's alone.
    check::SiteCheck site = *window->outcome().result->site;
    if (site.ballast.operabilityByLimit.empty()) {
        QVERIFY(!view->limitsTable->isVisibleTo(view));
        QVERIFY(!view->longTermMotionsLabel->isVisibleTo(view));
    }

    // A site checked with a pitch limit and one on the bow's acceleration.
    check::MotionLimits limits;
    limits.pitch = 3.0;
    limits.accelerations.push_back({"bow", 1.5});
    for (check::SiteCondition* condition : {&site.ballast, &site.loaded}) {
        condition->operabilityByLimit.clear();
        condition->operabilityByLimit.push_back({"heave", 0.9});
        condition->operabilityByLimit.push_back({"pitch", 0.95});
        condition->operabilityByLimit.push_back({"acceleration at bow", 0.875});
        condition->operability = 0.8;
        condition->longTermPitch = 6.25;
        condition->longTermRelativeMotion = 9.5;
        condition->longTermAcceleration.clear();
        condition->longTermAcceleration.push_back({"bow", 3.1});
    }
    site.ballast.longTermRoll.reset(); // as a condition without roll
    site.loaded.longTermRoll = 12.5;
    site.loaded.operabilityByLimit[1].share = 0.5;
    view->showSite(QStringLiteral("site.csv"), *window->inputs().scatter, site, limits);

    QTableWidget* table = view->limitsTable;
    QVERIFY(table->isVisibleTo(view));
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Limit"));
    const auto cell = [&](int row, int column) { return table->item(row, column)->text(); };
    QCOMPARE(cell(0, 0), QStringLiteral("Heave"));
    QCOMPARE(cell(0, 1),
             QString::fromStdString(check::checkNumberText(site.settings.heaveLimit, 2, session.numbers.separators())));
    QCOMPARE(cell(1, 0), QStringLiteral("Pitch"));
    QCOMPARE(cell(1, 1), QStringLiteral("3.00"));
    QCOMPARE(cell(1, 2), QStringLiteral("deg"));
    QCOMPARE(cell(1, 3), QStringLiteral("0.9500"));
    QCOMPARE(cell(1, 4), QStringLiteral("0.5000"));
    QCOMPARE(cell(2, 0), QStringLiteral("Acceleration at bow"));
    QCOMPARE(cell(2, 1), QStringLiteral("1.50"));
    QCOMPARE(cell(3, 0), QStringLiteral("Every limit"));
    QCOMPARE(cell(3, 3), QStringLiteral("0.8000"));

    QCOMPARE(view->operabilityLabel->text(), QStringLiteral("Operability: 80.0 % of the time within every limit"));
    QVERIFY(view->longTermMotionsLabel->isVisibleTo(view));
    const QString years = QString::fromStdString(check::checkNumberText(site.settings.years, 0, {".", ","}));
    QCOMPARE(view->longTermMotionsLabel->text(),
             QStringLiteral("Long-term pitch 6.25 deg, relative motion at the bow 9.50 m; vertical acceleration at "
                            "bow 3.10 m/s\u00b2 in %1 years")
                 .arg(years));
    // The loaded condition rolls.
    view->conditionBox->setCurrentIndex(1);
    QVERIFY(view->longTermMotionsLabel->text().startsWith(QStringLiteral("Long-term pitch 6.25 deg, roll 12.50 deg")));
    QVERIFY(watchdog.clean());
}

QTEST_MAIN(MotionPagesTest)
void MotionPagesTest::siteHeadingsAndAccelerationLimitsAreTyped()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QTemporaryDir dir;
    QVERIFY(window->openSite(writeFile(dir, QStringLiteral("site.csv"),
                                       "Hs/Tp, 6, 9, 12\n"
                                       "1, 10, 20, 5\n"
                                       "3, 4, 30, 12\n")));
    auto* headings = window->findChild<QLineEdit*>(QStringLiteral("headings"));
    auto* accelerations = window->findChild<QLineEdit*>(QStringLiteral("accelerationLimits"));
    QVERIFY(headings);
    QVERIFY(accelerations);
    auto* problem = window->findChild<QLabel*>(QStringLiteral("optionProblem"));
    QVERIFY(problem);
    const double headSeasPitch = window->outcome().result->site->ballast.longTermPitch;

    // Half the time in beam seas: the site's figures are the headings' mix,
    // less pitch than in head seas alone and some roll.
    headings->setFocus();
    QTest::keyClicks(headings, QStringLiteral("90:0.5,180:0.5"));
    QCOMPARE(window->inputs().motions.headings.size(), std::size_t{2});
    QVERIFY(!problem->isVisibleTo(window));
    QVERIFY(window->outcome().result->site);
    const check::SiteCondition& mixed = window->outcome().result->site->ballast;
    QVERIFY(mixed.longTermPitch < headSeasPitch);
    QVERIFY(mixed.longTermRoll.value_or(0.0) > 0.0);

    // Shares that do not add up to 1: told in the option's words, and the
    // check keeps the last headings that read.
    headings->selectAll();
    QTest::keyClicks(headings, QStringLiteral("90:0.7,180:0.5"));
    QVERIFY(problem->isVisibleTo(window));
    QVERIFY(problem->text().startsWith(QStringLiteral("headings ")));
    QCOMPARE(window->inputs().motions.headings.size(), std::size_t{2});
    QCOMPARE(window->inputs().motions.headings.front().share, 0.5);

    // A limit on the bow's acceleration joins the site's limits; the box
    // holds every limit at once, so one point limited twice is refused, and
    // an empty box is no limit at all.
    accelerations->setFocus();
    QTest::keyClicks(accelerations, QStringLiteral("bow:0.5"));
    QVERIFY(!problem->isVisibleTo(window));
    QCOMPARE(window->inputs().siteLimits.accelerations.size(), std::size_t{1});
    const auto& shares = window->outcome().result->site->ballast.operabilityByLimit;
    QVERIFY(std::any_of(shares.begin(), shares.end(),
                        [](const auto& share) { return share.limit == "acceleration at bow"; }));
    QTest::keyClicks(accelerations, QStringLiteral(",bow:0.4"));
    QVERIFY(problem->isVisibleTo(window));
    QCOMPARE(window->inputs().siteLimits.accelerations.size(), std::size_t{1});
    accelerations->selectAll();
    QTest::keyClick(accelerations, Qt::Key_Backspace);
    QVERIFY(window->inputs().siteLimits.accelerations.empty());
    QVERIFY(!problem->isVisibleTo(window));
    QVERIFY(watchdog.clean());
}

void MotionPagesTest::aNewHeaveLimitKeepsTheMotionsFigures()
{
    // A new heave limit is worked out from the responses the site keeps,
    // without a pass over the grid: every figure of the motions as a whole
    // new check at that limit gives it.
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QTemporaryDir dir;
    QVERIFY(window->openSite(writeFile(dir, QStringLiteral("site.csv"),
                                       "Hs/Tp, 6, 9, 12\n"
                                       "1, 10, 20, 5\n"
                                       "3, 4, 30, 12\n"
                                       "6, 0, 8, 9\n")));
    auto* pitchLimit = window->findChild<QLineEdit*>(QStringLiteral("pitchLimit"));
    QVERIFY(pitchLimit);
    pitchLimit->setFocus();
    QTest::keyClicks(pitchLimit, QStringLiteral("1"));
    QVERIFY(window->inputs().siteLimits.pitch.has_value());
    window->siteView()->heaveLimitBox->setValue(0.75);
    QCOMPARE(window->inputs().site.heaveLimit, 0.75);

    const check::SiteCheck& shown = *window->outcome().result->site;
    const check::DesignCheckOutcome fresh = check::runDesignCheck(window->inputs());
    QVERIFY(fresh.result && fresh.result->site);
    for (const auto kind : {check::SiteConditionKind::Ballast, check::SiteConditionKind::Loaded}) {
        const check::SiteCondition& a = shown.condition(kind);
        const check::SiteCondition& b = fresh.result->site->condition(kind);
        QCOMPARE(a.operability, b.operability);
        QCOMPARE(a.operabilityByLimit.size(), b.operabilityByLimit.size());
        for (std::size_t i = 0; i < a.operabilityByLimit.size(); ++i) {
            QCOMPARE(a.operabilityByLimit[i].limit, b.operabilityByLimit[i].limit);
            QCOMPARE(a.operabilityByLimit[i].share, b.operabilityByLimit[i].share);
        }
        QCOMPARE(a.longTermHeave, b.longTermHeave);
        QCOMPARE(a.longTermPitch, b.longTermPitch);
        QCOMPARE(a.longTermRelativeMotion, b.longTermRelativeMotion);
    }
    QVERIFY(watchdog.clean());
}

#include "MotionPagesTest.moc"
