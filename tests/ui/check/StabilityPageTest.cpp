// The check window's "Stability and strength" page as a person reads it:
// both conditions' fluid GZ curves on the chart are the check's, point for
// point; the criteria's table holds each criterion's value, limit and met
// or not met in both conditions, whatever the KG typed; a condition without
// a curve says why in a sentence and draws none; and no text of the page is
// cut, runs into another or out of the page at a laptop's 1366 x 768.

#include "core/check/CheckNumberText.h"
#include "core/check/DesignCheck.h"
#include "core/check/IntactStabilityCriteria.h"
#include "core/check/PitchResponse.h"
#include "core/report/StabilityTables.h"
#include "support/GuiTestSupport.h"
#include "ui/charts/GzChart.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/check/StabilityPanel.h"
#include "ui/main/PressController.h"

#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <array>

using namespace dravelin;
using namespace dravelin::test;

namespace {

QString text(double value, int decimals, const NumberText& numbers)
{
    return QString::fromStdString(check::checkNumberText(value, decimals, numbers.separators()));
}

// The check window of Cub40 of the manual's design (500, 900, 10), its
// stability page picked by its tab.
DesignCheckWindow* openStabilityPage(GuiSession& session)
{
    session.type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session.click("cmdcub40");
    session.controller->showDesignCheck(Arrangement::CubicNumber40);
    DesignCheckWindow* window = session.controller->checkWindow(Arrangement::CubicNumber40);
    if (!window)
        return nullptr;
    auto* parts = window->findChild<QTabWidget*>(QStringLiteral("checkParts"));
    if (!parts)
        return nullptr;
    for (int tab = 0; tab < parts->count(); ++tab) {
        if (parts->tabText(tab) == QStringLiteral("Stability and strength")) {
            QTest::mouseClick(parts->tabBar(), Qt::LeftButton, {}, parts->tabBar()->tabRect(tab).center());
            break;
        }
    }
    return window;
}

// Replaces a box's text as a user does, key by key.
void retype(QLineEdit* box, const QString& typed)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
}

int rowOf(const QTableWidget* table, const QString& caption)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == caption)
            return row;
    return -1;
}

// The six criteria, each by its caption and where the check keeps it.
struct CriterionCase {
    const char* caption;
    int decimals;
    const check::Criterion check::IntactStability::*criterion;
};
const std::array<CriterionCase, 6> kCriteria{{
    {"Area under GZ, 0 to 30\u00b0 (m\u00b7rad)", 3, &check::IntactStability::area0To30Criterion},
    {"Area under GZ, 0 to 40\u00b0 (m\u00b7rad)", 3, &check::IntactStability::area0To40Criterion},
    {"Area under GZ, 30 to 40\u00b0 (m\u00b7rad)", 3, &check::IntactStability::area30To40Criterion},
    {"Largest GZ at 30\u00b0 or more (m)", 2, &check::IntactStability::maxGzBeyond30Criterion},
    {"Heel of the largest GZ (\u00b0)", 1, &check::IntactStability::angleOfMaxGzCriterion},
    {"Initial GM, fluid (m)", 2, &check::IntactStability::initialGmCriterion},
}};

// Widgets of the page that a person sees overlap.
QStringList overlaps(const QWidget* content)
{
    QList<const QWidget*> parts;
    for (const QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() &&
            (qobject_cast<const QLabel*>(child) || qobject_cast<const QTableWidget*>(child) ||
             qobject_cast<const QChartView*>(child) || child->objectName() == QStringLiteral("gzLegend")))
            parts.append(child);
    QStringList problems;
    for (qsizetype i = 0; i < parts.size(); ++i)
        for (qsizetype j = i + 1; j < parts.size(); ++j)
            if (parts[i]->geometry().intersects(parts[j]->geometry()))
                problems << parts[i]->objectName() + QStringLiteral(" overlaps ") + parts[j]->objectName();
    return problems;
}

// Cells of a table whose text does not fit its column.
QStringList cutCells(const QTableWidget* table)
{
    QStringList problems;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString cell = table->item(row, column)->text();
            // A cell keeps a few pixels of margin on either side.
            if (table->fontMetrics().horizontalAdvance(cell) + 6 > table->columnWidth(column))
                problems << table->objectName() + QStringLiteral(": \"%1\" is cut").arg(cell);
        }
    return problems;
}

} // namespace

class StabilityPageTest : public QObject {
    Q_OBJECT

  private slots:
    void chartHoldsTheChecksGzCurves();
    void criteriaTableHoldsEachCriterion_data();
    void criteriaTableHoldsEachCriterion();
    void conditionWithoutCurveSaysWhy_data();
    void conditionWithoutCurveSaysWhy();
    void aCheckThatStoppedShowsNoCurveAndNoCriteria();
    void pageTextsReadWholeOnALaptop_data();
    void pageTextsReadWholeOnALaptop();
};

void StabilityPageTest::chartHoldsTheChecksGzCurves()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openStabilityPage(session);
    QVERIFY(window);
    StabilityPanel* panel = window->stabilityPanel();
    QTRY_VERIFY(panel->isVisible());
    const check::DesignCheckResult& result = *window->outcome().result;
    GzChart* chart = panel->gzChart;
    QCOMPARE(panel->gzChartView->chart(), chart);
    for (const auto& [line, condition] :
         {std::pair{chart->ballastGz(), &result.ballast}, std::pair{chart->loadedGz(), &result.loaded}}) {
        QVERIFY(condition->gzCurve);
        const QList<QPointF> points = line->points();
        QCOMPARE(points.size(), 181);
        QVERIFY(line->isVisible());
        for (qsizetype i = 0; i < points.size(); ++i) {
            const check::GzPoint& point = (*condition->gzCurve)[static_cast<std::size_t>(i)];
            QCOMPARE(points[i].x(), point.heel);
            QCOMPARE(points[i].y(), point.gz);
        }
    }
    // The tangent of the fluid GM stands GM high one radian on; the largest
    // GZ is marked at its heel.
    QMap<QString, QLineSeries*> lines;
    for (QAbstractSeries* one : chart->series())
        lines.insert(one->name(), qobject_cast<QLineSeries*>(one));
    const QList<QPointF> tangent = lines.value(QStringLiteral("GM at 57.3\u00b0, loaded"))->points();
    QCOMPARE(tangent.size(), 2);
    QCOMPARE(tangent.last(), QPointF(check::kDegreesPerRadian, *result.loaded.gmFluid));
    const QList<QPointF> largest = lines.value(QStringLiteral("Largest GZ, ballast"))->points();
    QCOMPARE(largest.last(), QPointF(result.ballast.intact->angleOfMaxGz, result.ballast.intact->maxGz));
    for (const char* mark : {"30\u00b0", "40\u00b0"})
        QVERIFY2(lines.value(QString::fromUtf8(mark)) && lines.value(QString::fromUtf8(mark))->isVisible(), mark);
    QVERIFY(watchdog.clean());
}

void StabilityPageTest::criteriaTableHoldsEachCriterion_data()
{
    // The estimate, which meets every criterion, a KG typed, and one above
    // the metacentre that fails them all.
    QTest::addColumn<QString>("kg");
    QTest::newRow("estimated") << QString();
    QTest::newRow("given") << QStringLiteral("17");
    QTest::newRow("above the metacentre") << QStringLiteral("40");
}

void StabilityPageTest::criteriaTableHoldsEachCriterion()
{
    QFETCH(QString, kg);
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openStabilityPage(session);
    QVERIFY(window);
    StabilityPanel* panel = window->stabilityPanel();
    if (!kg.isEmpty())
        retype(panel->kgBox, kg);
    const check::DesignCheckResult& result = *window->outcome().result;
    QCOMPARE(result.ballast.kgEstimated, kg.isEmpty());
    const QTableWidget* table = panel->criteriaTable;
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Criterion"));
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Limit"));
    int failed = 0;
    for (const CriterionCase& criterion : kCriteria) {
        const int row = rowOf(table, QString::fromUtf8(criterion.caption));
        QVERIFY2(row >= 0, criterion.caption);
        for (int column : {1, 2}) {
            const check::ConditionCheck& condition = column == 1 ? result.ballast : result.loaded;
            QVERIFY(condition.intact);
            const check::Criterion& expected = (*condition.intact).*criterion.criterion;
            const QString mark = expected.met ? QStringLiteral("\u2713 met") : QStringLiteral("\u2717 not met");
            QCOMPARE(table->item(row, column)->text(),
                     text(expected.value, criterion.decimals, session.numbers) + QLatin1Char(' ') + mark);
            // The tint says it too, and differs between met and not met.
            QCOMPARE(table->item(row, column)->background().color().green() >
                         table->item(row, column)->background().color().red(),
                     expected.met);
            failed += expected.met ? 0 : 1;
            QCOMPARE(table->item(row, 3)->text(),
                     QStringLiteral("\u2265 ") + text(expected.limit, criterion.decimals, session.numbers));
        }
    }
    if (kg == QStringLiteral("40"))
        QCOMPARE(failed, 12);
    else if (kg.isEmpty())
        QCOMPARE(failed, 0);
    // The figures beside: KG, FSC and fluid GM per condition.
    const QTableWidget* figures = panel->intactTable;
    const int fluidGm = rowOf(figures, QStringLiteral("Metacentric height GM, fluid"));
    const int kgRow = rowOf(figures, QStringLiteral("Centre of gravity KG"));
    const int fsc = rowOf(figures, QStringLiteral("Free-surface correction FSC"));
    QVERIFY(fluidGm >= 0 && kgRow >= 0 && fsc >= 0);
    QCOMPARE(figures->item(fluidGm, 2)->text(), text(*result.loaded.gmFluid, 2, session.numbers));
    QCOMPARE(figures->item(kgRow, 1)->text(), text(result.ballast.kg, 2, session.numbers));
    QCOMPARE(figures->item(fsc, 2)->text(), text(*result.loaded.freeSurfaceCorrection, 2, session.numbers));
    QVERIFY(panel->tanksLabel->text().contains(
        QStringLiteral("double bottom %1 m").arg(text(result.tanks.doubleBottom, 2, session.numbers))));
    QVERIFY(watchdog.clean());
}

void StabilityPageTest::conditionWithoutCurveSaysWhy_data()
{
    // A short, shallow hull: storing far more oil than its double hull
    // holds, the loaded condition has no intact figures; loaded far beyond
    // its depth, no freeboard and so no curve. The rest of the check stands.
    QTest::addColumn<double>("capacity");
    QTest::addColumn<double>("payload");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("oil does not fit") << 60.0 << 200.0
                                      << QStringLiteral(
                                             "Loaded: no GZ curve, the oil does not fit the double-hulled box.");
    QTest::newRow("no freeboard") << 45.0 << 5000.0
                                  << QStringLiteral("Loaded: no GZ curve, the draft leaves no freeboard.");
}

void StabilityPageTest::conditionWithoutCurveSaysWhy()
{
    QFETCH(double, capacity);
    QFETCH(double, payload);
    QFETCH(QString, sentence);
    check::DesignCheckInputs inputs;
    inputs.length = 80.0;
    inputs.beam = 16.0;
    inputs.mouldedDepth = 9.0;
    inputs.maxDraught = 6.0;
    inputs.steelWeight = 1500;
    inputs.ballastCapacity = 3000;
    inputs.capacity = capacity;
    inputs.payload = payload;
    inputs.waveHeight = 3.0;
    DesignCheckWindow window(QStringLiteral("Cubic 40"), inputs, NumberText{});
    QVERIFY(window.outcome().result);
    const check::DesignCheckResult& result = *window.outcome().result;
    QVERIFY(!result.loaded.gzCurve);
    QVERIFY(result.ballast.gzCurve);
    StabilityPanel* panel = window.stabilityPanel();
    QVERIFY2(panel->intactNotesLabel->text().contains(sentence), qPrintable(panel->intactNotesLabel->text()));
    QVERIFY(!panel->gzChart->loadedGz()->isVisible());
    QVERIFY(panel->gzChart->ballastGz()->isVisible());
    QCOMPARE(panel->gzChart->ballastGz()->points().size(), 181);
    for (int row = 0; row < panel->criteriaTable->rowCount(); ++row) {
        QCOMPARE(panel->criteriaTable->item(row, 2)->text(), QStringLiteral("none"));
        QVERIFY(panel->criteriaTable->item(row, 1)->text().endsWith(QStringLiteral("met")));
    }
}

void StabilityPageTest::aCheckThatStoppedShowsNoCurveAndNoCriteria()
{
    // A sea of Hs 0 has no peak: the check stops, and the page shows no
    // figure of a check that is not there.
    check::DesignCheckInputs inputs;
    inputs.length = 226.65;
    inputs.beam = 40.36;
    inputs.mouldedDepth = 21.85;
    inputs.maxDraught = 14.1;
    inputs.steelWeight = 20361.55;
    inputs.ballastCapacity = 48000;
    inputs.capacity = 500;
    inputs.payload = 900;
    inputs.waveHeight = 0.0;
    DesignCheckWindow window(QStringLiteral("Cubic 40"), inputs, NumberText{});
    QVERIFY(!window.outcome().result);
    StabilityPanel* panel = window.stabilityPanel();
    for (QAbstractSeries* series : panel->gzChart->series())
        QVERIFY2(!series->isVisible(), qPrintable(series->name()));
    for (const QTableWidget* table : {panel->criteriaTable, panel->intactTable}) {
        QVERIFY(!table->isEnabled());
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 1; column < table->columnCount(); ++column)
                QCOMPARE(table->item(row, column)->text(), QString());
    }
    QCOMPARE(panel->tanksLabel->text(), QString());
    QCOMPARE(panel->intactNotesLabel->text(), QString());
}

void StabilityPageTest::pageTextsReadWholeOnALaptop_data()
{
    // The window as it opens, and spread over a laptop's whole screen.
    QTest::addColumn<QSize>("size");
    QTest::newRow("as opened") << QSize();
    QTest::newRow("1366 x 768") << QSize(1366, 768);
}

void StabilityPageTest::pageTextsReadWholeOnALaptop()
{
    QFETCH(QSize, size);
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openStabilityPage(session);
    QVERIFY(window);
    if (size.isValid())
        window->resize(size);
    StabilityPanel* panel = window->stabilityPanel();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(panel->isVisible());
    QWidget* content = panel->scrollArea->widget();
    // The page scrolls rather than cutting: the whole is taller than the
    // view on this screen, and as wide as it.
    QTRY_VERIFY(content->width() <= panel->scrollArea->viewport()->width());
    QVERIFY(content->height() > panel->scrollArea->viewport()->height());
    QVERIFY(panel->scrollArea->verticalScrollBar()->maximum() > 0);
    QTRY_VERIFY(panel->gzChartView->width() > 0 && panel->gzChart->plotArea().width() > 0);

    // The notes of the hull are rich text (their warnings coloured), which
    // the caption check measures as plain text with its tags; the labels of
    // plain text it measures as drawn. The legend's labels are placed in
    // the legend, and are checked there.
    QStringList captions;
    for (const QString& problem : captionProblems(content))
        if (!problem.startsWith(panel->notesLabel->objectName() + QLatin1Char(' ')) &&
            !problem.startsWith(QStringLiteral("legendName ")) && !problem.startsWith(QStringLiteral("legendSample ")))
            captions << problem;
    QVERIFY2(captions.isEmpty(), qPrintable(captions.join(QLatin1Char('\n'))));
    const QStringList overlapping = overlaps(content);
    QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QLatin1Char('\n'))));
    // The legend's names whole beside their samples.
    const QStringList legend = captionProblems(content->findChild<QWidget*>(QStringLiteral("gzLegend")));
    QVERIFY2(legend.isEmpty(), qPrintable(legend.join(QLatin1Char('\n'))));
    QStringList cells = cutCells(panel->criteriaTable) + cutCells(panel->intactTable);
    QVERIFY2(cells.isEmpty(), qPrintable(cells.join(QLatin1Char('\n'))));
    panel->scrollArea->ensureWidgetVisible(panel->gzChartView, 0, 0);
    QStringList chartTexts = chartTextProblems(panel->gzChartView, content);
    // Qt's legend shortens a name it has no room for to "GZ, ball...".
    for (QGraphicsItem* item : panel->gzChartView->scene()->items())
        if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item);
            simple && item->isVisible() &&
            (simple->text().contains(QStringLiteral("...")) || simple->text().contains(QChar(0x2026))))
            chartTexts << QStringLiteral("\"%1\" is shortened").arg(simple->text());
        else if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item);
                 rich && item->isVisible() &&
                 (rich->toPlainText().contains(QStringLiteral("...")) || rich->toPlainText().contains(QChar(0x2026))))
            chartTexts << QStringLiteral("\"%1\" is shortened").arg(rich->toPlainText());
    QVERIFY2(chartTexts.isEmpty(), qPrintable(chartTexts.join(QLatin1Char('\n'))));
    QVERIFY(watchdog.clean());
}

QTEST_MAIN(StabilityPageTest)
#include "StabilityPageTest.moc"
