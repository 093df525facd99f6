// The "Design check" window: opened from a results window's menu, one per
// results window and closed with it, its table the check's own figures in
// the regional format, recomputed at once for a new damping ratio, its chart
// the check's curves, and an error of the check shown as the check's.

#include "ui/check/DesignCheckWindow.h"

#include "core/check/CheckNumberText.h"
#include "support/GuiTestSupport.h"
#include "ui/main/PressController.h"
#include "ui/results/ResultsWindow.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include <algorithm>

using namespace dravelin;
using namespace dravelin::test;

namespace {

QString text(double value, int decimals, const NumberText& numbers)
{
    return QString::fromStdString(check::checkNumberText(value, decimals, numbers.separators()));
}

// Row of "Natural frequency" and of "Significant heave amplitude" in the table.
int rowOf(QTableWidget* table, const QString& quantity)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == quantity)
            return row;
    return -1;
}

// Types the inputs of the design and presses "Cubic &40".
void pressCubic40(GuiSession& session, const QString& capacity = QStringLiteral("500"))
{
    session.type(capacity, QStringLiteral("900"), QStringLiteral("10"));
    session.click("cmdcub40");
}

// Opens the check of Cub40 through the menu of its results window, as a user does.
DesignCheckWindow* openFromMenu(GuiSession& session)
{
    ResultsWindow* results = session.controller->resultsWindow(Arrangement::CubicNumber40);
    if (!results)
        return nullptr;
    std::unique_ptr<QMenu> menu(results->createContextMenu());
    QAction* check = menu->findChild<QAction*>(QStringLiteral("checkDesign"));
    if (!check) {
        for (QAction* action : menu->actions())
            if (action->objectName() == QStringLiteral("checkDesign"))
                check = action;
    }
    if (!check)
        return nullptr;
    check->trigger();
    return session.controller->checkWindow(Arrangement::CubicNumber40);
}

} // namespace

class DesignCheckWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void openedFromTheResultsMenu_data();
    void openedFromTheResultsMenu();
    void newDampingRecomputesAtOnce();
    void tableColumnsFitTheNewFigures();
    void closesWithItsResultsWindow();
    void chartShowsTheCheckCurves();
    void legendShowsEachLinesStyle();
    void frequencyAxisCoversTheSea_data();
    void frequencyAxisCoversTheSea();
    void fitsALaptopScreenAndTheKeyboard();
    void everyChartTextIsInView();
    void copiesItsTable();
    void checkErrorIsTheChecksOwn();
};

void DesignCheckWindowTest::openedFromTheResultsMenu_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

void DesignCheckWindowTest::openedFromTheResultsMenu()
{
    QFETCH(QString, decimal);
    const NumberText numbers(decimal == "," ? Separators{",", "."} : Separators{".", ","});
    ModalWatchdog watchdog;
    GuiSession session(numbers);
    pressCubic40(session);
    ResultsWindow* results = session.controller->resultsWindow(Arrangement::CubicNumber40);
    QVERIFY(results);

    // The menu names the action with its shortcut.
    std::unique_ptr<QMenu> menu(results->createContextMenu());
    bool listed = false;
    for (QAction* action : menu->actions())
        listed = listed || (action->text() == QStringLiteral("Check design\u2026") &&
                            action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_K));
    QVERIFY(listed);

    DesignCheckWindow* window = openFromMenu(session);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Design check - ") + results->windowTitle());
    QVERIFY(window->outcome().result);
    const check::DesignCheckResult& result = *window->outcome().result;

    auto* table = window->findChild<QTableWidget*>(QStringLiteral("checkTable"));
    QVERIFY(table);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Ballast"));
    const int frequency = rowOf(table, QStringLiteral("Natural frequency"));
    QVERIFY(frequency >= 0);
    QCOMPARE(table->item(frequency, 1)->text(), text(result.ballast.heave.naturalFrequency, 3, numbers));
    QCOMPARE(table->item(frequency, 2)->text(), text(result.loaded.heave.naturalFrequency, 3, numbers));
    QCOMPARE(table->item(frequency, 3)->text(), QStringLiteral("rad/s"));
    // The regional decimal separator.
    QVERIFY2(table->item(frequency, 1)->text().contains(decimal), qPrintable(table->item(frequency, 1)->text()));

    // The notes: the three comparisons with the shown figures are always there.
    auto* notes = window->findChild<QLabel*>(QStringLiteral("checkNotes"));
    QVERIFY(notes);
    QVERIFY(result.notes.size() >= 3);
    QVERIFY(notes->text().contains(QString::fromStdString(result.notes.back()).toHtmlEscaped()));

    // A second request brings the same window forward.
    QVERIFY(openFromMenu(session) == window);
    QVERIFY(watchdog.clean());
}

void DesignCheckWindowTest::newDampingRecomputesAtOnce()
{
    ModalWatchdog watchdog;
    GuiSession session;
    pressCubic40(session);
    DesignCheckWindow* window = openFromMenu(session);
    QVERIFY(window);
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("checkTable"));
    const int heave = rowOf(table, QStringLiteral("Significant heave amplitude"));
    QVERIFY(heave >= 0);

    auto* damping = window->findChild<QDoubleSpinBox*>(QStringLiteral("dampingRatio"));
    QVERIFY(damping);
    // The check starts with the radiation damping, the box's bottom; a
    // ratio of critical is a choice. 0.05 first, as a ratio typed.
    QCOMPARE(damping->value(), 0.0);
    QVERIFY(window->radiationDamping());
    window->setDampingRatio(0.05);
    QVERIFY(!window->radiationDamping());
    const double before = window->outcome().result->ballast.significantHeave;
    damping->setValue(0.3);
    // More damping, less heave at resonance, and the table says so at once.
    QCOMPARE(window->dampingRatio(), 0.3);
    const double after = window->outcome().result->ballast.significantHeave;
    QVERIFY2(after < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    QCOMPARE(table->item(heave, 1)->text(), text(after, 2, session.numbers));
    QVERIFY(watchdog.clean());
}

void DesignCheckWindowTest::tableColumnsFitTheNewFigures()
{
    // The table's figures are written with its model quiet and its views
    // told once: the views (and a screen reader's view of the table) must
    // still hear of every cell that changed, and each figure column stays as
    // wide as its widest figure.
    ModalWatchdog watchdog;
    GuiSession session;
    pressCubic40(session);
    DesignCheckWindow* window = openFromMenu(session);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("checkTable"));
    QHeaderView* header = table->horizontalHeader();
    // What the widest cell of a column asks for (public on the base view).
    const QAbstractItemView* view = table;
    const int heave = rowOf(table, QStringLiteral("Significant heave amplitude"));
    QVERIFY(heave >= 0);
    for (const double zeta : {0.001, 0.999, 0.001}) {
        QSignalSpy told(table->model(), &QAbstractItemModel::dataChanged);
        window->setDampingRatio(zeta);
        const QModelIndex cell = table->model()->index(heave, 1);
        const bool heard = std::any_of(told.begin(), told.end(), [&](const QList<QVariant>& notice) {
            const auto from = notice.at(0).value<QModelIndex>();
            const auto to = notice.at(1).value<QModelIndex>();
            return from.row() <= cell.row() && cell.row() <= to.row() && from.column() <= cell.column() &&
                   cell.column() <= to.column();
        });
        QVERIFY2(heard, qPrintable(QStringLiteral("no notice of the heave cell at zeta %1").arg(zeta)));
        QCOMPARE(cell.data().toString(),
                 QString::fromStdString(check::checkFigureText(window->outcome().result->ballast.significantHeave, 2,
                                                               session.numbers.separators())));
        for (int column : {1, 2})
            QTRY_COMPARE(header->sectionSize(column),
                         std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column)));
    }
    QVERIFY(watchdog.clean());
}

void DesignCheckWindowTest::closesWithItsResultsWindow()
{
    ModalWatchdog watchdog;
    GuiSession session;
    pressCubic40(session);
    QVERIFY(openFromMenu(session));
    GuiSession::closeAndDelete(session.controller->resultsWindow(Arrangement::CubicNumber40));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(session.controller->checkWindow(Arrangement::CubicNumber40) == nullptr);

    // A new press makes a new results window, and its check is of the new design.
    pressCubic40(session, QStringLiteral("800"));
    DesignCheckWindow* window = openFromMenu(session);
    QVERIFY(window);
    QCOMPARE(window->outcome().result.has_value(), true);
    QVERIFY(watchdog.clean());
}

void DesignCheckWindowTest::chartShowsTheCheckCurves()
{
    ModalWatchdog watchdog;
    GuiSession session;
    pressCubic40(session);
    DesignCheckWindow* window = openFromMenu(session);
    QVERIFY(window);
    QChart* chart = window->chart();
    QStringList names;
    for (QAbstractSeries* series : chart->series())
        names << series->name();
    for (const char* name : {"Wave spectrum", "Response, ballast", "Response, loaded", "RAO, ballast", "RAO, loaded",
                             "\u03c9p", "\u03c9n, ballast", "\u03c9n, loaded"})
        QVERIFY2(names.contains(QString::fromUtf8(name)), name);
    // The curves run over 0-2 rad/s; the RAO starts near 1 at low frequency.
    auto* rao = qobject_cast<QLineSeries*>(chart->series().at(names.indexOf(QStringLiteral("RAO, ballast"))));
    QVERIFY(rao);
    QCOMPARE(rao->points().last().x(), 2.0);
    QVERIFY(std::abs(rao->points().first().y() - 1.0) < 0.01);
    // The sea, the responses and the RAOs each on an axis of their own.
    QCOMPARE(chart->axes(Qt::Vertical).size(), 3);
    const auto seriesNamed = [&](const char* name) {
        return qobject_cast<QLineSeries*>(chart->series().at(names.indexOf(QString::fromUtf8(name))));
    };
    const auto verticalAxis = [](QLineSeries* series) { return series->attachedAxes().at(1); };
    QVERIFY(verticalAxis(seriesNamed("Wave spectrum")) != verticalAxis(seriesNamed("Response, ballast")));
    QVERIFY(verticalAxis(seriesNamed("Response, ballast")) != verticalAxis(seriesNamed("RAO, ballast")));
    QCOMPARE(verticalAxis(seriesNamed("Response, ballast")), verticalAxis(seriesNamed("Response, loaded")));
    // A condition's lines share its colour; the two conditions differ.
    for (const char* condition : {"ballast", "loaded"}) {
        const QColor colour = seriesNamed(qPrintable(QStringLiteral("Response, %1").arg(condition)))->pen().color();
        QCOMPARE(seriesNamed(qPrintable(QStringLiteral("RAO, %1").arg(condition)))->pen().color(), colour);
        QCOMPARE(seriesNamed(qPrintable(QStringLiteral("\u03c9n, %1").arg(condition)))->pen().color(), colour);
    }
    QVERIFY(seriesNamed("Response, ballast")->pen().color() != seriesNamed("Response, loaded")->pen().color());
    QVERIFY(watchdog.clean());
}

void DesignCheckWindowTest::legendShowsEachLinesStyle()
{
    ModalWatchdog watchdog;
    GuiSession session;
    pressCubic40(session);
    DesignCheckWindow* window = openFromMenu(session);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // One entry per line, in the chart's order: a piece of the line and its
    // whole name. A solid line is drawn across the whole sample, a dashed or
    // dotted one has gaps; the colour is the line's.
    auto* legend = window->findChild<QWidget*>(QStringLiteral("checkLegend"));
    QVERIFY(legend);
    const QList<QLabel*> samples = legend->findChildren<QLabel*>(QStringLiteral("legendSample"));
    const QList<QAbstractSeries*> lines = window->chart()->series();
    QCOMPARE(samples.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto* series = qobject_cast<QLineSeries*>(lines[i]);
        QVERIFY(series);
        const QImage sample = samples[i]->pixmap().toImage();
        int inked = 0;
        QColor ink;
        for (int x = 0; x < sample.width(); ++x) {
            const QColor pixel = sample.pixelColor(x, sample.height() / 2);
            if (pixel.alpha() > 200) {
                ++inked;
                ink = pixel;
            }
        }
        QCOMPARE(ink.rgb(), series->pen().color().rgb());
        if (series->pen().style() == Qt::SolidLine)
            QVERIFY2(inked == sample.width(), qPrintable(series->name()));
        else
            QVERIFY2(inked > 0 && inked < sample.width() * 3 / 4, qPrintable(series->name()));
        // Its name beside it, whole.
        QLabel* name = nullptr;
        for (QLabel* label : legend->findChildren<QLabel*>())
            if (label->buddy() == samples[i])
                name = label;
        QVERIFY(name);
        QCOMPARE(name->text(), series->name());
        QVERIFY(name->width() >= name->fontMetrics().horizontalAdvance(name->text()));
        QVERIFY(legend->rect().contains(name->geometry()));
    }
    QVERIFY(!window->chart()->legend()->isVisible());
    QVERIFY2(captionProblems(legend).isEmpty(), qPrintable(captionProblems(legend).join(QLatin1Char('\n'))));
    QVERIFY(watchdog.clean());
}

void DesignCheckWindowTest::frequencyAxisCoversTheSea_data()
{
    QTest::addColumn<QString>("waveHeight");
    QTest::addColumn<double>("least");
    QTest::newRow("a storm, 0-2 rad/s") << "10" << 2.0;
    QTest::newRow("a small sea reaches beyond 2 rad/s") << "1" << 3.0;
}

void DesignCheckWindowTest::frequencyAxisCoversTheSea()
{
    QFETCH(QString, waveHeight);
    QFETCH(double, least);
    ModalWatchdog watchdog;
    GuiSession session;
    session.type(QStringLiteral("500"), QStringLiteral("900"), waveHeight);
    session.click("cmdcub40");
    DesignCheckWindow* window = openFromMenu(session);
    QVERIFY(window);
    auto* axis = qobject_cast<QValueAxis*>(window->chart()->axes(Qt::Horizontal).at(0));
    QVERIFY(axis->max() >= least);
    // Where the axis ends the sea has fallen below 1 % of its peak.
    QLineSeries* sea = nullptr;
    for (QAbstractSeries* series : window->chart()->series())
        if (series->name() == QStringLiteral("Wave spectrum"))
            sea = qobject_cast<QLineSeries*>(series);
    QVERIFY(sea);
    double peak = 0.0;
    for (const QPointF& point : sea->points())
        peak = std::max(peak, point.y());
    QCOMPARE(sea->points().last().x(), axis->max());
    QVERIFY2(sea->points().last().y() < 0.01 * peak, qPrintable(QString::number(sea->points().last().y() / peak)));
    // Ticks with one fixed number of decimals, regional and grouped.
    for (QAbstractAxis* each : window->chart()->axes()) {
        const QString format = qobject_cast<QValueAxis*>(each)->labelFormat();
        QVERIFY2(format.startsWith(QLatin1String("%.")) && format.endsWith(QLatin1Char('f')), qPrintable(format));
    }
    QVERIFY(window->chart()->localizeNumbers());

    // A small heave keeps its significant figures: never "0.00".
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("checkTable"));
    const int heave = rowOf(table, QStringLiteral("Significant heave amplitude"));
    QVERIFY(heave >= 0);
    for (int column : {1, 2}) {
        const QString shown = table->item(heave, column)->text();
        QString digits = shown;
        digits.remove(QLatin1Char('.')).remove(QLatin1Char(','));
        while (digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        QVERIFY2(digits.size() >= 3, qPrintable(shown));
    }
    QVERIFY(watchdog.clean());
}

void DesignCheckWindowTest::fitsALaptopScreenAndTheKeyboard()
{
    ModalWatchdog watchdog;
    GuiSession session;
    session.type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session.click("cmdcub50");
    ResultsWindow* results = session.controller->resultsWindow(Arrangement::CubicNumber50);
    QVERIFY(results);
    std::unique_ptr<QMenu> menu(results->createContextMenu());
    for (QAction* action : menu->actions())
        if (action->objectName() == QStringLiteral("checkDesign"))
            action->trigger();
    QPointer<DesignCheckWindow> window = session.controller->checkWindow(Arrangement::CubicNumber50);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Titled by the arrangement, not by the form's name.
    QCOMPARE(window->windowTitle(), QStringLiteral("Design check - Cubic 50"));

    // A 1366 x 768 screen holds it with its title bar and the taskbar.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    QVERIFY2(least.width() <= 1366 && least.height() <= 768 - 80,
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    QVERIFY2(window->screen()->availableGeometry().contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4 on a screen of %5 x %6")
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->screen()->availableGeometry().width())
                            .arg(window->screen()->availableGeometry().height())));
    // Beside its results window where the screen has room for both.
    const QRect room = window->screen()->availableGeometry();
    if (results->frameGeometry().width() + window->frameGeometry().width() + 8 <= room.width())
        QVERIFY(!window->frameGeometry().intersects(results->frameGeometry()));

    // Names for a screen reader.
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("checkTable"));
    QVERIFY(!table->accessibleName().isEmpty());
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("checkChart"))->accessibleName().isEmpty());
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("dampingRatio"))->accessibleName().isEmpty());

    // The table is one tab stop: one Tab leaves it.
    window->activateWindow();
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Tab);
    QTRY_VERIFY(!table->hasFocus());

    // Escape closes it, and so does Ctrl+W a new one.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window);
    for (QAction* action : menu->actions())
        if (action->objectName() == QStringLiteral("checkDesign"))
            action->trigger();
    window = session.controller->checkWindow(Arrangement::CubicNumber50);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!window);
    QVERIFY(watchdog.clean());
}

void DesignCheckWindowTest::everyChartTextIsInView()
{
    ModalWatchdog watchdog;
    GuiSession session;
    pressCubic40(session);
    DesignCheckWindow* window = openFromMenu(session);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* view = window->findChild<QChartView*>(QStringLiteral("checkChart"));
    const QStringList problems = chartTextProblems(view, window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(watchdog.clean());
}

void DesignCheckWindowTest::copiesItsTable()
{
    ModalWatchdog watchdog;
    GuiSession session;
    pressCubic40(session);
    DesignCheckWindow* window = openFromMenu(session);
    QVERIFY(window);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("checkTable"));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, window->tableText());
    QVERIFY(copied.startsWith(QStringLiteral("Quantity\tBallast\tLoaded\tUnit\n")));
    QVERIFY(copied.contains(QStringLiteral("\nNatural frequency\t")));
    QVERIFY(watchdog.clean());
}

void DesignCheckWindowTest::checkErrorIsTheChecksOwn()
{
    // A sea of Hs 0 has no peak: the check stops, and says so in its window.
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
    auto* sea = window.findChild<QLabel*>(QStringLiteral("checkSea"));
    QVERIFY(sea->text().startsWith(QStringLiteral("The check stopped: Division by zero")));
    for (QAbstractSeries* series : window.chart()->series())
        QVERIFY(!series->isVisible());
    QVERIFY(!window.findChild<QTableWidget*>(QStringLiteral("checkTable"))->isEnabled());
}

QTEST_MAIN(DesignCheckWindowTest)
#include "DesignCheckWindowTest.moc"
