// The results windows: layout from the layout table and the caption table,
// the order in which a load is shown, the copied table and what a screen
// reader hears.

#include "ui/results/ResultsWindow.h"
#include "core/hull/LoadSequence.h"
#include "core/hull/ResultCaptions.h"
#include "support/GuiTestSupport.h"
#include "ui/charts/ChartWindow.h"
#include "ui/charts/ChartWindows.h"
#include "ui/charts/PointChart.h"
#include "ui/common/PanelStatusBar.h"
#include "ui/common/StatusClock.h"
#include "ui/common/Twips.h"
#include "ui/common/WindowLook.h"
#include "ui/results/ResultsWindowLayout.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QTest>

#include <memory>
#include <optional>

using namespace dravelin;
using namespace dravelin::test;

namespace {

// The length is passed explicitly because a string_view need not end in a null; the bytes are read
// as UTF-8.
QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Records, at the moment a chart window is shown, which result fields are
// already filled.
class ShowWatcher : public QObject {
  public:
    // Both arguments are kept as references, so the results window and the log must outlive the
    // watcher.
    ShowWatcher(ResultsWindow& results, QStringList& log)
        : results_(results)
        , log_(log)
    {
    }

  protected:
    // A chart window with this filter installed delivers its events here before it handles them
    // itself. The two fields are read at once, so each log entry holds the texts as they stood
    // when the chart appeared, not as they end up after the load.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            log_.push_back(
                QStringLiteral("%1 shown: txtwnl '%2', vBM '%3'")
                    .arg(watched->objectName(), fieldText(&results_, "txtwnl"), fieldText(&results_, "vBM")));
        }
        // Returning false passes the event on; true would swallow it, and the chart window would
        // not get its own show event.
        return false;
    }

  private:
    ResultsWindow& results_;
    QStringList& log_;
};

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row
// defined there. The slots build their own windows, so none depends on what another one left
// behind.
class ResultsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void layoutFollowsTheVariant_data();
    void layoutFollowsTheVariant();
    void captionsAndFieldsOfEveryRow_data();
    void captionsAndFieldsOfEveryRow();
    void cubicNumberAndBallastFields_data();
    void cubicNumberAndBallastFields();
    void labelsKeepTheirWidth_data();
    void labelsKeepTheirWidth();
    void everyControlInsideItsWindow_data();
    void everyControlInsideItsWindow();
    void loadIsShownInLoadOrder_data();
    void loadIsShownInLoadOrder();
    void copiedTableOfCub40();
    void everyCaptionReadsWhole_data();
    void everyCaptionReadsWhole();
    void namesTheDesignItShows();
    void copiedTableFollowsTheWindow_data();
    void copiedTableFollowsTheWindow();
    void ctrlCCopiesSelectionOrTable();
    void contextMenusOfferCopyResults();
    void fieldsAreNamedByTheirCaptions_data();
    void fieldsAreNamedByTheirCaptions();

  private:
    // The one time source given to the windows built in these slots. As a member it outlives those
    // windows, which are locals of the slots.
    FakeTimeSource time_;
};

// The client size and the status bar height are in twips, with QSize serving only as a pair of
// numbers. The test converts them for the current screen, so the rows hold at any resolution.
void ResultsWindowTest::layoutFollowsTheVariant_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("statusHeight");
    QTest::addColumn<QString>("cubicField");
    QTest::newRow("Cub40") << 40 << "Cub40"
                           << "Cubic 40" << QSize(6675, 7395) << 255 << "CN40";
    QTest::newRow("Cub50") << 50 << "Cub50"
                           << "Form4" << QSize(6600, 7290) << 255 << "CN50";
    QTest::newRow("cubic60") << 60 << "cubic60"
                             << "Cubic 60" << QSize(6675, 7635) << 270 << "CN60";
}

void ResultsWindowTest::layoutFollowsTheVariant()
{
    QFETCH(int, percent);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, client);
    QFETCH(int, statusHeight);
    QFETCH(QString, cubicField);

    ResultsWindow window(*findArrangementRow(percent), time_);
    const Twips twips = Twips::forScreen();
    QCOMPARE(window.objectName(), name);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.size(), twips.size(client.width(), client.height()));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 192));
    QCOMPARE(window.statusBar->height(), twips.y(statusHeight));
    QCOMPARE(window.statusBar->geometry().bottom(), window.height() - 1);
    QCOMPARE(window.statusBar->width(), window.width());

    auto* description = window.findChild<QLabel*>(QStringLiteral("Description"));
    QVERIFY(description);
    QCOMPARE(description->text(), q(findArrangementRow(percent)->description));

    QLineEdit* cubic = window.field(cubicField.toStdString());
    QVERIFY(cubic);
    // CN60 accepts typing and keeps the default colour; the other two are white.
    QCOMPARE(cubic->isReadOnly(), percent != 60);
    if (percent != 60)
        QCOMPARE(cubic->palette().color(QPalette::Base), QColor(255, 255, 255));
    for (const char* ballast : {"BC1", "BC2"}) {
        QVERIFY(window.field(ballast)->isReadOnly());
        QCOMPARE(window.field(ballast)->palette().color(QPalette::Base), QColor(128, 255, 255));
    }
    auto* ballastCaption = window.findChild<QLabel*>(QStringLiteral("BallastCaption"));
    QVERIFY(ballastCaption);
    QCOMPARE(ballastCaption->text(), QStringLiteral("Ballast Capasity between (cu.m)"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("BallastAnd"))->text(), QStringLiteral("And"));
}

// The row base, in twips, is how far down a window's whole grid of rows is shifted; distances
// between the rows are the same in all three windows.
void ResultsWindowTest::captionsAndFieldsOfEveryRow_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("rowBase");
    QTest::newRow("Cub40") << 40 << 120;
    QTest::newRow("Cub50") << 50 << 0;
    QTest::newRow("cubic60") << 60 << 360;
}

void ResultsWindowTest::captionsAndFieldsOfEveryRow()
{
    QFETCH(int, percent);
    QFETCH(int, rowBase);
    const ArrangementRow& variant = *findArrangementRow(percent);
    ResultsWindow window(variant, time_);
    const ResultsWindowLayout& layout = resultsWindowLayout(variant);
    const Twips twips = Twips::forScreen();
    int row = 3;
    for (const ResultCaption& caption : resultCaptions(variant)) {
        const std::string_view name = resultFieldName(caption.field, variant);
        const int top = rowBase + 1200 + 480 * (row - 3);
        QLineEdit* box = window.field(name);
        QVERIFY2(box, name.data());
        QCOMPARE(box->objectName(), q(name));
        QCOMPARE(box->geometry(), twips.rect(3960, top, 2295, 285));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(192, 255, 255));
        QCOMPARE(box->isReadOnly(), caption.field != ResultField::LoadedNaturalFrequency);

        auto* label = window.findChild<QLabel*>(q(name) + QStringLiteral("Caption"));
        QVERIFY2(label, name.data());
        QCOMPARE(label->text(), q(caption.caption));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->buddy(), box);
        // The caption stands on its field's row, at the left edge, and ends
        // before the field.
        QCOMPARE(label->y(), box->y());
        QCOMPARE(label->x(), 0);
        QVERIFY2(label->geometry().right() < box->x(), name.data());
        // Never smaller than the layout makes it: it only grows to show its
        // caption whole.
        const std::optional<int> width = layout.labelWidth(caption.field);
        QVERIFY2(width, name.data());
        QVERIFY(label->width() >= twips.x(*width));
        QVERIFY(label->height() >= twips.y(255));
        ++row;
    }
    QCOMPARE(row, 15);
}

// Gives three rows for each window, nine in all. The label column holds the object name of the
// label that belongs to the field: the description for the cubic number, and the two parts of the
// ballast caption for BC1 and BC2.
void ResultsWindowTest::cubicNumberAndBallastFields_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QRect>("twipsRect"); // with its top relative to the row base
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("rowBase");
    struct Window {
        int percent;
        const char* name;
        const char* cubicField;
        int rowBase;
    };
    for (const Window& w :
         {Window{40, "Cub40", "CN40", 120}, Window{50, "Cub50", "CN50", 0}, Window{60, "cubic60", "CN60", 360}}) {
        // Adds one row tagged with window and field, such as "Cub40 BC1", so a failure names both.
        const auto row = [&](const char* field, QRect rect, const char* label) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(w.name), QLatin1String(field))))
                << w.percent << QString::fromLatin1(field) << rect << QString::fromLatin1(label) << w.rowBase;
        };
        // The three fields sit above the result rows, whose first top is 1200 below the row base.
        // BC1 covers 2400 to 3975, which leaves the gap up to 4800 for the "And" label, and BC2
        // ends at 4800 + 1455 = 6255, the same right edge as the cubic number at 3960 + 2295.
        row(w.cubicField, QRect(3960, 0, 2295, 285), "Description");
        row("BC1", QRect(2400, 600, 1575, 285), "BallastCaption");
        row("BC2", QRect(4800, 600, 1455, 285), "BallastAnd");
    }
}

void ResultsWindowTest::cubicNumberAndBallastFields()
{
    QFETCH(int, percent);
    QFETCH(QString, field);
    QFETCH(QRect, twipsRect);
    QFETCH(QString, label);
    QFETCH(int, rowBase);
    ResultsWindow window(*findArrangementRow(percent), time_);
    const Twips twips = Twips::forScreen();
    QLineEdit* box = window.field(field.toStdString());
    QVERIFY(box);
    QCOMPARE(box->geometry(),
             twips.rect(twipsRect.x(), rowBase + twipsRect.y(), twipsRect.width(), twipsRect.height()));
    auto* caption = window.findChild<QLabel*>(label);
    QVERIFY(caption);
    QCOMPARE(caption->buddy(), box);
    // The caption stands on its field's row, left of it.
    QCOMPARE(caption->y(), box->y());
    QVERIFY(caption->geometry().right() < box->x());
}

// A sample of fields, with widths in twips. The same field has different widths in different
// windows, as LBP does with 2775, 3735 and 3495, so a width must not be carried over from one
// variant to another.
void ResultsWindowTest::labelsKeepTheirWidth_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("width");
    QTest::newRow("Cub40 LBP") << 40 << "LBP" << 2775;
    QTest::newRow("Cub50 LBP") << 50 << "LBP" << 3735;
    QTest::newRow("cubic60 LBP") << 60 << "LBP" << 3495;
    QTest::newRow("Cub40 Beam") << 40 << "Beam" << 2895;
    QTest::newRow("Cub50 Beam") << 50 << "Beam" << 3855;
    QTest::newRow("cubic60 Beam") << 60 << "Beam" << 3735;
    QTest::newRow("Cub40 WS") << 40 << "WS" << 3015;
    QTest::newRow("cubic60 Draft") << 60 << "Draft" << 3135;
    QTest::newRow("Cub50 Th") << 50 << "Th" << 2655;
    QTest::newRow("Cub50 txtwn") << 50 << "txtwn" << 3375;
    QTest::newRow("Cub40 vBM") << 40 << "vBM" << 2775;
    QTest::newRow("Cub50 vBM") << 50 << "vBM" << 3015;
    QTest::newRow("cubic60 vSF") << 60 << "vSF" << 3015;
}

void ResultsWindowTest::labelsKeepTheirWidth()
{
    QFETCH(int, percent);
    QFETCH(QString, field);
    QFETCH(int, width);
    const ArrangementRow& variant = *findArrangementRow(percent);
    QCOMPARE(resultsWindowLayout(variant).labelWidth(*resultFieldNamed(field.toStdString())),
             std::optional<int>(width));
    ResultsWindow window(variant, time_);
    auto* label = window.findChild<QLabel*>(field + QStringLiteral("Caption"));
    QVERIFY(label);
    QVERIFY(label->width() >= Twips::forScreen().x(width));
}

void ResultsWindowTest::everyControlInsideItsWindow_data()
{
    // A data function is an ordinary member function; called from here it adds its column and its
    // three rows to this test's table. A variant added there is then covered here as well.
    loadIsShownInLoadOrder_data();
}

void ResultsWindowTest::everyControlInsideItsWindow()
{
    QFETCH(int, percent);
    ResultsWindow window(*findArrangementRow(percent), time_);
    const QRect inside = window.rect();
    const auto controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 2 * 14 + 1);
    for (const QWidget* control : controls)
        QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
    // No two fields overlap, and no caption overlaps a field.
    const auto fields = window.findChildren<QLineEdit*>();
    QCOMPARE(fields.size(), 15);
    for (const QLineEdit* box : fields) {
        for (const QLineEdit* other : fields)
            QVERIFY2(box == other || !box->geometry().intersects(other->geometry()),
                     qPrintable(box->objectName() + QLatin1Char(' ') + other->objectName()));
        for (const QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!label->geometry().intersects(box->geometry()),
                     qPrintable(label->objectName() + QLatin1Char(' ') + box->objectName()));
    }
}

// Two other tests call this as their own data function, so a row added or removed here changes
// them too.
void ResultsWindowTest::loadIsShownInLoadOrder_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("Cub40") << 40;
    QTest::newRow("Cub50") << 50;
    QTest::newRow("cubic60") << 60;
}

void ResultsWindowTest::loadIsShownInLoadOrder()
{
    QFETCH(int, percent);
    const ArrangementRow& variant = *findArrangementRow(percent);
    const NumberText numbers;
    const Design design = runLoadSequence(variant, {"500", "900", "10"}, numbers);
    QVERIFY(design.complete());

    ResultsWindow window(variant, time_);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    ChartWindows charts(numbers);
    QStringList log;
    ShowWatcher watcher(window, log);
    charts.excitingForceWindow().installEventFilter(&watcher);
    charts.heaveAmplitudeWindow().installEventFilter(&watcher);

    window.showDesign(design, [&] {
        charts.excitingForceWindow().feed(*design.force);
        charts.excitingForceWindow().showChart();
        charts.heaveAmplitudeWindow().feed(*design.heave);
        charts.heaveAmplitudeWindow().showChart();
    });

    // The curves come after the natural frequencies and before the bending
    // moment; Form3 before Form5.
    const QString txtwnl = q(design.field("txtwnl")->text);
    QCOMPARE(log, (QStringList{QStringLiteral("Form3 shown: txtwnl '%1', vBM ''").arg(txtwnl),
                               QStringLiteral("Form5 shown: txtwnl '%1', vBM ''").arg(txtwnl)}));
    for (const ShownField& shown : design.fields)
        QCOMPARE(fieldText(&window, shown.name.data()), QString::fromStdString(shown.text));
    QCOMPARE(charts.excitingForceWindow().chart->series()->count(), 300);
    QCOMPARE(charts.heaveAmplitudeWindow().chart->series()->at(51).y(), design.heave->values[51].toDouble());
    // Showing the window itself is left to the caller.
    QVERIFY(!window.isVisible());
}

namespace {

// A results window with the load of 500 kbbl, 900 t and Hs 10 m shown.
struct LoadedWindow {
    LoadedWindow(int percent, const TimeSource& time)
        : design(runLoadSequence(*findArrangementRow(percent), {"500", "900", "10"}, NumberText{}))
        , window(*findArrangementRow(percent), time)
        , charts(NumberText{})
    {
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.showDesign(design);
    }
    QString shown(const char* name) const { return q(design.field(name)->text); }

    Design design;
    ResultsWindow window;
    ChartWindows charts;
};

} // namespace

void ResultsWindowTest::everyCaptionReadsWhole_data()
{
    loadIsShownInLoadOrder_data();
}

// The problems are joined into one message, so a single failure lists all captions that do not
// read whole.
void ResultsWindowTest::everyCaptionReadsWhole()
{
    QFETCH(int, percent);
    LoadedWindow loaded(percent, time_);
    const QStringList problems = captionProblems(&loaded.window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void ResultsWindowTest::namesTheDesignItShows()
{
    LoadedWindow loaded(50, time_);
    // Taken before the origin is set, so that the check at the end can show that the origin lines
    // are put in front and the rest of the table stays the same.
    const QString before = loaded.window.resultsTable();
    const QDateTime computed(QDate(2026, 12, 22), QTime(8, 15, 3));
    // The blanks around 500 are deliberate: the origin and the copied table are both expected to
    // show it without them.
    loaded.window.setDesignOrigin({" 500 ", "900", "10"}, computed);

    const QLocale locale = QLocale::system();
    // The expected time is built with the system locale and the status clock's own format, so the
    // test does not depend on the regional settings of the machine.
    const QString when = locale.toString(computed.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                         locale.toString(computed.time(), StatusClock::timeFormatWithSeconds(locale));
    const QString origin = QStringLiteral("Capacity 500 (1000 bbls), payload 900 t, Hs 10 m; computed ") + when;
    QCOMPARE(loaded.window.designOrigin(), origin);
    QVERIFY(loaded.window.toolTip().startsWith(origin));
    // Only the start of the tooltip and this hint are pinned; other wording after the origin may
    // change freely.
    QVERIFY(loaded.window.toolTip().contains(QStringLiteral("close it and press the button again")));
    QVERIFY(loaded.window.accessibleDescription().startsWith(origin));
    // The copied table opens with the inputs and the time, then the window
    // as before.
    QCOMPARE(loaded.window.resultsTable(), QStringLiteral("Capacity (1000 bbls)\t500\n"
                                                          "Payload (tonnes)\t900\n"
                                                          "Wave height Hs (m)\t10\n"
                                                          "Computed\t") +
                                               when + QLatin1Char('\n') + before);
}

// The one table written out in full: 14 lines, of which the ballast line has two values. No design
// origin is set here, so the table opens with the cubic number and not with inputs and time.
void ResultsWindowTest::copiedTableOfCub40()
{
    LoadedWindow loaded(40, time_);
    // Blanks collapsed, so each caption is one tidy spreadsheet cell; the
    // values exactly as shown, group separators included.
    QCOMPARE(loaded.window.resultsTable(),
             QStringLiteral("Cubic Number 40% Forward accommondation,Internal turret\t200,000.00\n"
                            "Ballast Capasity between (cu.m)\t38,000.00\t48,000.00\n"
                            "Length between perpendiculars (m)\t226.65\n"
                            "Beam (m)\t40.36\n"
                            "Moulded Depth (m)\t21.85\n"
                            "Maximum Design Draught (m)\t14.10\n"
                            "Calculation of Steel (tonnes)\t20,361.55\n"
                            "Draft Ligthship (m)\t7.52\n"
                            "Draft Loaded (m)\t2.28\n"
                            "Heave Natural periods of motions\t11.13\n"
                            "Natural frequency (wn) (rad/sec)\t0.26\n"
                            "Natural Frequency Loaded (rad/sec)\t0.23\n"
                            "Bendingmoment BM (KN)\t900,889.94\n"
                            "Shear Force SF (KN)\t15,899.44\n"));
}

// Two columns pack several texts into one string. The first line holds the caption, a tab and the
// name of the field whose value is looked up later; the last two captions are separated by a bar.
// The blank in "( KN)" belongs to the bending moment in Cub50 but to the shear force in cubic60,
// and is compared exactly.
void ResultsWindowTest::copiedTableFollowsTheWindow_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lbpCaption");
    QTest::addColumn<QString>("lastTwoCaptions");
    QTest::newRow("Cub50") << 50 << "Cubic Number 50% Aft accommondation,Internal turret\tCN50"
                           << "Length between perpendiculars (m)"
                           << "Bendingmoment BM ( KN)|Shear Force SF (KN)";
    QTest::newRow("cubic60") << 60 << "Cubic Number 60% Aft accommondation,external mooring\tCN60"
                             << "Length between perpendiculars (m)"
                             << "Bendingmoment BM (KN)|Shear Force SF ( KN)";
}

void ResultsWindowTest::copiedTableFollowsTheWindow()
{
    QFETCH(int, percent);
    QFETCH(QString, firstLine);
    QFETCH(QString, lbpCaption);
    QFETCH(QString, lastTwoCaptions);
    LoadedWindow loaded(percent, time_);
    // What is typed into a field that accepts typing is what is copied.
    loaded.window.field("txtwnl")->setText(QStringLiteral("typed"));

    QStringList lines = loaded.window.resultsTable().split(QLatin1Char('\n'));
    // Fourteen lines each ending in a newline split into 15 parts, the last one empty. Taking that
    // part off leaves indices 0 to 13.
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.takeLast(), QString()); // every line ends in a newline
    const QStringList first = firstLine.split(QLatin1Char('\t'));
    // For Cub50 the second part is "CN50", and the value the design holds under that name must
    // follow the caption.
    QCOMPARE(lines[0], first[0] + QLatin1Char('\t') + loaded.shown(first[1].toLatin1().constData()));
    QCOMPARE(lines[1],
             QStringLiteral("Ballast Capasity between (cu.m)\t%1\t%2").arg(loaded.shown("BC1"), loaded.shown("BC2")));
    QCOMPARE(lines[2], lbpCaption + QLatin1Char('\t') + loaded.shown("LBP"));
    // Index 0 is the cubic number and 1 the ballast line, so the results start at 2 and the loaded
    // natural frequency, the tenth of them, is at 11.
    QCOMPARE(lines[11], QStringLiteral("Natural Frequency Loaded (rad/sec)\ttyped"));
    const QStringList last = lastTwoCaptions.split(QLatin1Char('|'));
    QCOMPARE(lines[12], last[0] + QLatin1Char('\t') + loaded.shown("vBM"));
    QCOMPARE(lines[13], last[1] + QLatin1Char('\t') + loaded.shown("vSF"));
    // A tab starts a new spreadsheet cell, so one tab too many inside a caption or value would
    // push the columns out of line. The ballast line has two because it carries two values.
    for (const QString& line : lines)
        QCOMPARE(line.count(QLatin1Char('\t')), line.startsWith(QLatin1String("Ballast")) ? 2 : 1);
}

void ResultsWindowTest::ctrlCCopiesSelectionOrTable()
{
    LoadedWindow loaded(40, time_);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Taken once up front; the test changes selections but no field text, so it stays the expected
    // copy throughout.
    const QString table = loaded.window.resultsTable();
    QLineEdit* beam = loaded.window.field("Beam");

    // A selection in a field is copied as in any text box.
    clipboard->setText(QStringLiteral("before"));
    // The field holds "40.36", so the first two characters are "40", which cannot be mistaken for
    // the whole table.
    beam->setSelection(0, 2);
    QTest::keyClick(beam, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("40"));

    // Nothing selected: the whole window.
    beam->deselect();
    // Resetting the clipboard before each step keeps the result of an earlier copy from passing
    // for this one.
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(beam, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), table);

    // The window itself, with no field in focus.
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(&loaded.window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), table);

    // Other keys still reach the field.
    QTest::keyClick(beam, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(beam->selectedText(), QStringLiteral("40.36"));
}

void ResultsWindowTest::contextMenusOfferCopyResults()
{
    LoadedWindow loaded(40, time_);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Finds the entry by its object name, not by its text or position, and only if the menu is its
    // parent or ancestor.
    const auto copyResults = [](QMenu& menu) { return menu.findChild<QAction*>(QStringLiteral("copyResults")); };

    // On the background: the one entry, with Ctrl+C beside it.
    std::unique_ptr<QMenu> windowMenu(loaded.window.createContextMenu());
    QCOMPARE(windowMenu->actions().size(), 1);
    QAction* entry = copyResults(*windowMenu);
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Copy results"));
    QCOMPARE(entry->shortcut(), QKeySequence(QKeySequence::Copy));
    clipboard->setText(QStringLiteral("before"));
    // Triggering the action runs it without opening the menu, which would wait for a user.
    entry->trigger();
    QCOMPARE(clipboard->text(), loaded.window.resultsTable());

    // On a field: the standard menu, with the entry right after its Copy.
    // With a selection Ctrl+C belongs to Copy, and the entry shows none.
    for (bool selected : {false, true}) {
        QLineEdit* box = loaded.window.field("WS");
        if (selected)
            box->selectAll();
        else
            box->deselect();
        std::unique_ptr<QMenu> fieldMenu(loaded.window.createContextMenu(box));
        const QList<QAction*> actions = fieldMenu->actions();
        // The standard Copy entry is recognised by the shortcut written after a tab in its text,
        // so the wording of the label does not matter.
        const auto copy = std::find_if(actions.begin(), actions.end(),
                                       [](QAction* a) { return a->text().endsWith(QLatin1String("\tCtrl+C")); });
        QVERIFY(copy != actions.end());
        // Copy must not be the last action, or the next position could not be dereferenced below.
        QVERIFY(copy + 1 != actions.end());
        QCOMPARE(*(copy + 1), copyResults(*fieldMenu));
        QCOMPARE((*copy)->isEnabled(), selected);
        // With a selection the shortcut must be empty, without one it must be set: two actions
        // showing the same keys would leave it unclear which of them Ctrl+C runs.
        QCOMPARE((*(copy + 1))->shortcut().isEmpty(), selected);
        clipboard->setText(QStringLiteral("before"));
        (*(copy + 1))->trigger();
        // The entry copies the whole table in both passes, even when text in the field is
        // selected.
        QCOMPARE(clipboard->text(), loaded.window.resultsTable());
    }
}

// A sample of fields from each window. BC1 and BC2 share one caption, so their names are told
// apart by ", lower" and ", upper"; the others carry their caption as it is, with blanks
// collapsed.
void ResultsWindowTest::fieldsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("Cub40 CN40") << 40 << "CN40"
                                << "Cubic Number 40% Forward accommondation,Internal turret";
    QTest::newRow("Cub40 BC1") << 40 << "BC1"
                               << "Ballast Capasity between (cu.m), lower";
    QTest::newRow("Cub40 BC2") << 40 << "BC2"
                               << "Ballast Capasity between (cu.m), upper";
    QTest::newRow("Cub40 Beam") << 40 << "Beam"
                                << "Beam (m)";
    QTest::newRow("Cub40 txtwn") << 40 << "txtwn"
                                 << "Natural frequency (wn) (rad/sec)";
    QTest::newRow("Cub50 LBP") << 50 << "LBP"
                               << "Length between perpendiculars (m)";
    QTest::newRow("Cub50 vBM") << 50 << "vBM"
                               << "Bendingmoment BM ( KN)";
    QTest::newRow("cubic60 CN60") << 60 << "CN60"
                                  << "Cubic Number 60% Aft accommondation,external mooring";
    QTest::newRow("cubic60 vSF") << 60 << "vSF"
                                 << "Shear Force SF ( KN)";
}

void ResultsWindowTest::fieldsAreNamedByTheirCaptions()
{
    QFETCH(int, percent);
    QFETCH(QString, field);
    QFETCH(QString, name);
    LoadedWindow loaded(percent, time_);
    QLineEdit* box = loaded.window.field(field.toStdString());
    QVERIFY(box);
    QCOMPARE(box->accessibleName(), name);
    // What assistive technology is told: the name, and the shown value.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Value), box->text());
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    // The caption is the field's label.
    const auto labels = accessible->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
}

// Supplies main with an application object, which widgets need before they can be created. The
// class is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(ResultsWindowTest)
#include "ResultsWindowTest.moc"
