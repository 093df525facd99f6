// The check window's sea, site, stability and pitch: a sea state typed
// under the regional separators gives the core's figures, bad boxes are told
// beside them while the window keeps its figures, a site opened through the
// file dialog is tabled and coloured against the limit, a bad file is told
// with its line and column, a new limit or design life is shown at once, KG
// given or estimated, the hull girder's figures and notes, and the pitch
// chart's curves.

#include "core/check/CheckConstants.h"
#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/check/DesignCheck.h"
#include "core/check/PitchResponse.h"
#include "support/DialogAnswers.h"
#include "support/GuiTestSupport.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/check/PitchChart.h"
#include "ui/check/SeaGroup.h"
#include "ui/check/SiteScatterModel.h"
#include "ui/check/SiteScatterView.h"
#include "ui/check/StabilityPanel.h"
#include "ui/main/PressController.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>

using namespace dravelin;
using namespace dravelin::test;

namespace {

// A small site in peak periods: three heights by four periods, one empty
// cell, so that a limit of 1.5 m falls between its sea states.
const char* const kSite = "# a test site, not a real one\n"
                          "Hs/Tp, 6, 9, 12, 15\n"
                          "1, 10, 20, 5, 1\n"
                          "3, 4, 30, 12, \n"
                          "6, , 3, 9, 2\n";

// Expected figures go through the core's own formatter with the session's separators, so a test
// compares the text as a user sees it. The same 9.5 reads differently under a decimal comma and a
// decimal point.
QString text(double value, int decimals, const NumberText& numbers)
{
    return QString::fromStdString(check::checkNumberText(value, decimals, numbers.separators()));
}

// Matches the whole text of column 0 and gives the first row that has it, or -1. A caller checks
// the row before use, since QTableWidget::item gives null for row -1 and the next call would go
// through it.
int rowOf(QTableWidget* table, const QString& quantity)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == quantity)
            return row;
    return -1;
}

// The texts of the check's table, to see that a refused input left it as it was.
QStringList tableTexts(QTableWidget* table)
{
    // Takes columns 1 and 2, the ballast and loaded figures, in row order; the quantity and unit
    // columns are left out. Two lists are equal only if both figures of each row are the same
    // text.
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, 1)->text() << table->item(row, 2)->text();
    return texts;
}

// Replaces a box's text as a user does, key by key: each key is an edit
// the window reads, as it reads every edit at once.
void retype(QLineEdit* box, const QString& typed)
{
    box->setFocus();
    // Selecting all first lets one Backspace empty the box, whatever its length. That leaves an
    // empty box as an edit of its own before the first new key.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // Typing "9.5" passes through "9" and "9." on the way, so what the window keeps is settled by
    // the last key. An empty text sends no key, and the box stays empty after the Backspace.
    QTest::keyClicks(box, typed);
}

// Replaces a box's text in one edit, as a paste does.
void paste(QLineEdit* box, const QString& pasted)
{
    // QLineEdit::setText alone does not send textEdited, so the signal is sent by hand with the
    // whole text. Tests of bad input need this: typed by key, "16 m" would first be read as 1 and
    // 16, and a figure the test expects to stay would be replaced on the way.
    box->setText(pasted);
    emit box->textEdited(pasted);
}

// The check window of Cub40 of the manual's design (500, 900, 10).
DesignCheckWindow* openCheck(GuiSession& session)
{
    session.type(QStringLiteral("500"), QStringLiteral("900"), QStringLiteral("10"));
    session.click("cmdcub40");
    session.controller->showDesignCheck(Arrangement::CubicNumber40);
    return session.controller->checkWindow(Arrangement::CubicNumber40);
}

// Brings the page of the check's parts that holds `part` to the front.
void showPageOf(QTabWidget* parts, QWidget* part)
{
    for (int page = 0; page < parts->count(); ++page)
        if (parts->widget(page) == part || parts->widget(page)->isAncestorOf(part))
            parts->setCurrentIndex(page);
}

// Runs the check without a window, to give the expected figures. Where a test passes the window's
// own inputs, this proves the figures belong to those inputs, not that the inputs were read
// rightly; the tests compare the inputs separately for that.
check::DesignCheckOutcome checkOf(const check::DesignCheckInputs& inputs, const NumberText& numbers)
{
    return check::runDesignCheck(inputs, numbers.separators());
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the rows for
// the slot of the same name, which then runs once per row. The class has no fields: sessions,
// windows and temporary folders are local to a test, so none depends on one before it.
class DesignCheckSeaAndSiteTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void seaStateGivesTheCoresFigures_data();
    void seaStateGivesTheCoresFigures();
    void badSeaIsToldAndTheFiguresStay_data();
    void badSeaIsToldAndTheFiguresStay();
    void siteOpensThroughTheFileDialog();
    void badSiteFileIsToldWithLineAndColumn_data();
    void badSiteFileIsToldWithLineAndColumn();
    void newLimitAndLifeAreShownAtOnce();
    void newGammaWorksTheSiteOutAgain();
    void kgGivenOrEstimated();
    void stabilityAndStrengthTexts();
    void outsideTheRuleThereIsNoGirderCheck();
    void pitchChartShowsThePitchCurves();
    void pitchChartOutOfViewShowsTheNewestCheckInView();
};

// Runs once before the first test, so both settings hold before the site test opens its
// QFileDialog. A native dialog would not be the QFileDialog widget that test looks for.
void DesignCheckSeaAndSiteTest::initTestCase()
{
    // Qt's own dialog, which a test can answer on any platform; its history
    // and last folder go to the test's settings, not the user's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QStandardPaths::setTestModeEnabled(true);
}

void DesignCheckSeaAndSiteTest::seaStateGivesTheCoresFigures_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("tp");
    QTest::addColumn<QString>("gamma");
    // Qt Test checks a value's type against its column, so the rows write 12.0 and 1.0: a plain 12
    // would be an int and stop the test.
    QTest::addColumn<double>("peakPeriod");
    QTest::addColumn<double>("peakedness");
    QTest::newRow("Pierson-Moskowitz") << "."
                                       << "12"
                                       << "1" << 12.0 << 1.0;
    QTest::newRow("North Sea") << "."
                               << "9.5"
                               << "3.3" << 9.5 << 3.3;
    // The same sea as the row before, typed with commas. Both rows must end at 9.5 and 3.3, so the
    // separators are all that differs between them.
    QTest::newRow("decimal comma") << ","
                                   << "9,5"
                                   << "3,3" << 9.5 << 3.3;
}

void DesignCheckSeaAndSiteTest::seaStateGivesTheCoresFigures()
{
    QFETCH(QString, decimal);
    QFETCH(QString, tp);
    QFETCH(QString, gamma);
    QFETCH(double, peakPeriod);
    QFETCH(double, peakedness);
    ModalWatchdog watchdog;
    // The first separator is the decimal mark and the second the other one, so the two never
    // coincide.
    GuiSession session(NumberText(decimal == "," ? Separators{",", "."} : Separators{".", ","}));
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    // Both are copies. The window computes again as the boxes are edited, and the inputs and
    // figures of the start are needed after that.
    const check::DesignCheckInputs textbook = window->inputs();
    const check::DesignCheckResult before = *window->outcome().result;
    SeaGroup* sea = window->seaGroup();
    // The textbook sea has no peak period of its own to type, so the Tp box opens only once the
    // sea state is chosen. The keys typed below would not reach a disabled box.
    QVERIFY(!sea->peakPeriodBox->isEnabled());

    sea->seaStateButton->click();
    QVERIFY(sea->peakPeriodBox->isEnabled());
    retype(sea->peakednessBox, gamma);
    retype(sea->peakPeriodBox, tp);
    // Looked at after both boxes are done, as a half-typed value may well be told as a problem on
    // the way.
    QCOMPARE(sea->problemLabel->text(), QString());

    check::DesignCheckInputs expected = textbook;
    expected.peakPeriod = peakPeriod;
    expected.peakedness = peakedness;
    // One box gives the peakedness of both the single sea and the site's sea states, so the
    // expected inputs carry it in two places.
    expected.site.peakedness = peakedness;
    const check::DesignCheckOutcome core = checkOf(expected, session.numbers);
    QVERIFY(core.result);
    // The expected value is wrapped in an optional so that both sides have one type. An empty peak
    // period, which stands for the textbook sea, then fails the comparison instead of being read.
    QCOMPARE(window->inputs().peakPeriod, std::optional<double>(peakPeriod));
    QCOMPARE(window->outcome().result->sea.peakPeriod, core.result->sea.peakPeriod);
    QCOMPARE(window->outcome().result->ballast.significantHeave, core.result->ballast.significantHeave);
    QCOMPARE(window->outcome().result->loaded.significantPitch, core.result->loaded.significantPitch);
    // The typed sea must move the heave away from the textbook's; otherwise the return to the
    // first figures further down would prove nothing.
    QVERIFY(window->outcome().result->ballast.significantHeave != before.ballast.significantHeave);
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("checkTable"));
    const int heave = rowOf(table, QStringLiteral("Significant heave amplitude"));
    QVERIFY(heave >= 0);
    // Column 2 is the loaded condition. The table is compared as text, so this covers the step
    // from the window's result to what is shown.
    QCOMPARE(table->item(heave, 2)->text(), text(core.result->loaded.significantHeave, 2, session.numbers));

    // The chart shows the chosen sea: its peak mark at 2 pi / Tp.
    QLineSeries* peak = nullptr;
    for (QAbstractSeries* series : window->chart()->series())
        if (series->name() == QStringLiteral("\u03c9p"))
            peak = qobject_cast<QLineSeries*>(series);
    QVERIFY(peak && !peak->points().isEmpty());
    // For Tp of 12 s the mark stands at 2 pi / 12 = 0.524 rad/s, for 9.5 s at 0.661 rad/s.
    QCOMPARE(peak->points().first().x(), core.result->sea.peakFrequency);

    // Back to the textbook sea: the figures of the start again.
    sea->textbookButton->click();
    // An empty peak period is how the inputs say that the textbook sea is chosen. The heave must
    // come back to the first figure whatever the peakedness box holds, as that value does not act
    // on the textbook sea.
    QVERIFY(!window->inputs().peakPeriod);
    QCOMPARE(window->outcome().result->ballast.significantHeave, before.ballast.significantHeave);
    QVERIFY(watchdog.clean());
}

// One box is bad in each row and the other good, so the message expected is unambiguous. Text that
// is no number is quoted back in curly quotes; a number out of range is told by its rule. The
// values 0.5 and 7.5 lie just outside the two ends of 1 to 7.
void DesignCheckSeaAndSiteTest::badSeaIsToldAndTheFiguresStay_data()
{
    QTest::addColumn<QString>("tp");
    QTest::addColumn<QString>("gamma");
    QTest::addColumn<QString>("told");
    QTest::newRow("Tp not a number") << "12s"
                                     << "1"
                                     << "The peak period Tp \u201c12s\u201d is not a number.";
    QTest::newRow("Tp empty") << ""
                              << "1"
                              << "Type the peak period Tp of the sea state.";
    QTest::newRow("Tp of 0") << "0"
                             << "1"
                             << "The peak period is not above 0.";
    QTest::newRow("Tp negative") << "-9"
                                 << "1"
                                 << "The peak period is not above 0.";
    QTest::newRow("gamma not a number") << "12"
                                        << "x"
                                        << "The peakedness \u03b3 \u201cx\u201d is not a number.";
    QTest::newRow("gamma below 1") << "12"
                                   << "0.5"
                                   << "The peakedness gamma is outside 1 to 7.";
    QTest::newRow("gamma above 7") << "12"
                                   << "7.5"
                                   << "The peakedness gamma is outside 1 to 7.";
}

void DesignCheckSeaAndSiteTest::badSeaIsToldAndTheFiguresStay()
{
    QFETCH(QString, tp);
    QFETCH(QString, gamma);
    QFETCH(QString, told);
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    SeaGroup* sea = window->seaGroup();
    sea->seaStateButton->click();
    // A valid sea of 11 s is set first because no row uses 11. In the rows with a bad peakedness
    // Tp is a good 12, so a window that took the one good box would show 12 here and fail.
    retype(sea->peakPeriodBox, QStringLiteral("11"));
    QCOMPARE(window->inputs().peakPeriod, std::optional<double>(11.0));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("checkTable"));
    // Taken before the bad values go in, as copies of the texts and the number, so a recompute
    // cannot change what they are compared with.
    const QStringList shown = tableTexts(table);
    const double heave = window->outcome().result->ballast.significantHeave;

    // The peakedness goes in first. In the Tp rows it is a valid 1, an edit the window may compute
    // at once; the figures still compare equal because 1 is also the peakedness the 11 s sea was
    // computed with. In the other rows it is already bad when the good Tp of 12 arrives, and its
    // message must outlast that edit.
    paste(sea->peakednessBox, gamma);
    paste(sea->peakPeriodBox, tp);
    QCOMPARE(sea->problemLabel->text(), told);
    // Nothing computed: the window shows the sea state of 11 s as before.
    QCOMPARE(window->inputs().peakPeriod, std::optional<double>(11.0));
    QCOMPARE(window->outcome().result->ballast.significantHeave, heave);
    QCOMPARE(tableTexts(table), shown);
    // The table is disabled when a check ends without a result. A refused box is a different case:
    // the last result still holds, so its table stays in use.
    QVERIFY(table->isEnabled());

    // Mended, the problem goes and the sea is computed.
    retype(sea->peakednessBox, QStringLiteral("2"));
    retype(sea->peakPeriodBox, QStringLiteral("13"));
    QCOMPARE(sea->problemLabel->text(), QString());
    QCOMPARE(window->inputs().peakPeriod, std::optional<double>(13.0));
    QCOMPARE(window->inputs().peakedness, 2.0);
    QVERIFY(watchdog.clean());
}

void DesignCheckSeaAndSiteTest::siteOpensThroughTheFileDialog()
{
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    // At the constant ratio 0.05 the test site holds sea states on both
    // sides of the 1.5 m limit; the radiation damping keeps them all within.
    window->setDampingRatio(0.05);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, QStringLiteral("test-site.csv"), kSite);
    QVERIFY(!path.isEmpty());

    QString title;
    ModalAnswer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        title = dialog->windowTitle();
        answerWithFile(dialog, path);
    });
    window->seaGroup()->siteButton->click();
    QVERIFY(answer.answered);
    QCOMPARE(answer.unexpected, 0);
    QCOMPARE(title, QStringLiteral("Open site"));

    // The check of the same inputs with the site, in the core.
    check::DesignCheckInputs expected = window->inputs();
    QVERIFY(expected.scatter);
    QCOMPARE(expected.scatter->heights, (std::vector<double>{1, 3, 6}));
    const check::DesignCheckOutcome core = checkOf(expected, session.numbers);
    QVERIFY(core.result && core.result->site);
    const check::SiteCheck& site = *window->outcome().result->site;
    QCOMPARE(site.ballast.operability, core.result->site->ballast.operability);
    QCOMPARE(site.loaded.longTermHeave, core.result->site->loaded.longTermHeave);

    SiteScatterView* view = window->siteView();
    QCOMPARE(view->model->rowCount(), 3);
    QCOMPARE(view->model->columnCount(), 4);
    QCOMPARE(view->model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("12"));
    QCOMPARE(view->model->headerData(1, Qt::Vertical).toString(), QStringLiteral("3"));
    QCOMPARE(view->model->index(1, 1).data().toString(), QStringLiteral("30"));
    QCOMPARE(view->model->index(1, 3).data().toString(), QString()); // an empty cell stays empty
    QVERIFY(view->fileLabel->text().startsWith(QStringLiteral("test-site.csv: 12 sea states, 10 of them occurring")));
    QCOMPARE(view->operabilityLabel->text(), QStringLiteral("Operability: %1 % of the time within 1.50 m")
                                                 .arg(text(site.ballast.operability * 100.0, 1, session.numbers)));
    QCOMPARE(
        view->longTermHeaveLabel->text(),
        QStringLiteral("Long-term heave: %1 m in 100 years").arg(text(site.ballast.longTermHeave, 2, session.numbers)));
    const check::SiteCondition& worst = site.ballast;
    QCOMPARE(view->worstSeaStateLabel->text(),
             QStringLiteral("Worst sea state: Hs %1 m, Tp %2 s, significant heave %3 m")
                 .arg(text(worst.worstHs, 2, session.numbers), text(worst.worstTp, 2, session.numbers),
                      text(worst.worstSignificantHeave, 2, session.numbers)));

    // Each occurring cell coloured by its ballast heave against the limit.
    bool within = false;
    bool beyond = false;
    for (const check::SiteSeaState& state : site.seaStates) {
        const QVariant colour =
            view->model->index(static_cast<int>(state.row), static_cast<int>(state.column)).data(Qt::BackgroundRole);
        if (state.occurrence == 0.0) {
            QVERIFY(!colour.isValid());
            continue;
        }
        const bool ok = state.ballast.significantHeave <= 1.5;
        within = within || ok;
        beyond = beyond || !ok;
        QCOMPARE(colour.value<QColor>(),
                 ok ? SiteScatterModel::withinLimitColour() : SiteScatterModel::beyondLimitColour());
    }
    QVERIFY(within && beyond);

    // The copied check carries the site's figures and the hull's notes.
    const QString copied = window->tableText();
    QVERIFY2(copied.contains(QStringLiteral("\nOperability (site)\t%1\t%2\t\n")
                                 .arg(text(site.ballast.operability, 4, session.numbers),
                                      text(site.loaded.operability, 4, session.numbers))),
             qPrintable(copied));
    QVERIFY(copied.contains(
        QStringLiteral("\nNote\t%1").arg(QString::fromStdString(window->outcome().result->hullNotes.back()))));

    // The loaded condition chosen: its own verdict.
    view->conditionBox->setCurrentIndex(1);
    QCOMPARE(
        view->longTermHeaveLabel->text(),
        QStringLiteral("Long-term heave: %1 m in 100 years").arg(text(site.loaded.longTermHeave, 2, session.numbers)));
}

void DesignCheckSeaAndSiteTest::badSiteFileIsToldWithLineAndColumn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("place");
    // Lines and columns are counted from 1, and the corner cell is column 1, so the x after 1 and
    // 10 stands in column 3. The bytes are wrapped in QByteArray because a bare literal would be
    // stored as a QString and not match the column.
    QTest::newRow("not a number") << QByteArray("Hs/Tp, 6, 9\n1, 10, x\n") << "line 2, column 3";
    QTest::newRow("negative occurrence") << QByteArray("# c\nHs/Tp, 6, 9\n1, 10, 2\n2, -1, 2\n") << "line 4, column 2";
    QTest::newRow("period of 0") << QByteArray("Hs/Tz, 6, 0\n1, 10, 2\n") << "line 1, column 3";
    // The first line starts straight with a period, so the place told is the cell where the corner
    // text should stand.
    QTest::newRow("no corner cell") << QByteArray("6, 9\n1, 10, 2\n") << "line 1, column 1";
}

void DesignCheckSeaAndSiteTest::badSiteFileIsToldWithLineAndColumn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, place);
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QTemporaryDir dir;
    // Opens the file by its path, without the dialog, and returns whether the site was taken. A
    // good site comes first, so that there is something for the bad file to leave alone.
    QVERIFY(window->openSite(writeFile(dir, QStringLiteral("good.csv"), kSite)));
    const double operability = window->outcome().result->site->ballast.operability;
    const QString shown = window->siteView()->operabilityLabel->text();

    QVERIFY(!window->openSite(writeFile(dir, QStringLiteral("bad.csv"), bytes)));
    const QString told = window->siteView()->problemLabel->text();
    // The message names the file without its folder. The reason follows the place, so the start of
    // the text is compared.
    QVERIFY2(told.startsWith(QStringLiteral("bad.csv is no scatter diagram: ") + place), qPrintable(told));
    // The site before stays, computed and shown as it was.
    QCOMPARE(window->inputs().scatter->heights, (std::vector<double>{1, 3, 6}));
    QCOMPARE(window->outcome().result->site->ballast.operability, operability);
    QCOMPARE(window->siteView()->operabilityLabel->text(), shown);
    QCOMPARE(window->siteView()->model->rowCount(), 3);

    // A file that cannot be read says so.
    QVERIFY(!window->openSite(dir.filePath(QStringLiteral("missing.csv"))));
    QVERIFY(window->siteView()->problemLabel->text().contains(QStringLiteral("cannot read")));
    QVERIFY(watchdog.clean());
}

void DesignCheckSeaAndSiteTest::newLimitAndLifeAreShownAtOnce()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QTemporaryDir dir;
    QVERIFY(window->openSite(writeFile(dir, QStringLiteral("site.csv"), kSite)));
    SiteScatterView* view = window->siteView();
    // A copy, because the window's outcome may be replaced in the loop. The expected verdicts are
    // all worked out from these first sea states.
    const std::vector<check::SiteSeaState> seaStates = window->outcome().result->site->seaStates;

    struct Setting {
        double limit;
        double years;
    };
    // The first two settings change the limit and keep the 100 years, the third changes the years
    // alone, and the last changes both. A spin box sends no change for a value it already has, so
    // each box has to bring the window up to date by itself.
    for (const Setting setting : {Setting{0.5, 100}, Setting{4.0, 100}, Setting{4.0, 25}, Setting{1.0, 1}}) {
        view->heaveLimitBox->setValue(setting.limit);
        view->yearsBox->setValue(setting.years);
        // Fetched again on each pass, after both boxes are set, so it does not refer to an outcome
        // that was replaced.
        const check::SiteCheck& site = *window->outcome().result->site;
        // Not worked out again: the same responses, the verdicts of the core.
        QCOMPARE(site.seaStates.size(), seaStates.size());
        QCOMPARE(site.seaStates.front().ballast.m0, seaStates.front().ballast.m0);
        // The core's verdict from the saved responses. Limit and life do not enter the responses,
        // so this is enough to get operability and long-term heave for a new setting.
        const check::SiteCondition ballast =
            check::siteCondition(seaStates, check::SiteConditionKind::Ballast, setting.limit, setting.years);
        QCOMPARE(site.ballast.operability, ballast.operability);
        QCOMPARE(site.ballast.longTermHeave, ballast.longTermHeave);
        QCOMPARE(site.settings.heaveLimit, setting.limit);
        // The limit is written with 2 decimals and the years below with none: 4 m in 25 years
        // reads "4.00 m" and "25 years".
        QCOMPARE(view->operabilityLabel->text(), QStringLiteral("Operability: %1 % of the time within %2 m")
                                                     .arg(text(ballast.operability * 100.0, 1, session.numbers),
                                                          text(setting.limit, 2, session.numbers)));
        QCOMPARE(view->longTermHeaveLabel->text(),
                 QStringLiteral("Long-term heave: %1 m in %2 years")
                     .arg(text(ballast.longTermHeave, 2, session.numbers), text(setting.years, 0, session.numbers)));
        // The cells recoloured against the new limit.
        for (const check::SiteSeaState& state : site.seaStates)
            if (state.occurrence > 0.0)
                QCOMPARE(view->model->index(static_cast<int>(state.row), static_cast<int>(state.column))
                             .data(Qt::BackgroundRole)
                             .value<QColor>(),
                         state.ballast.significantHeave <= setting.limit ? SiteScatterModel::withinLimitColour()
                                                                         : SiteScatterModel::beyondLimitColour());
    }
    // A limit above every sea state: always within; below every one: never.
    view->heaveLimitBox->setValue(100.0);
    QCOMPARE(window->outcome().result->site->ballast.operability, 1.0);
    view->heaveLimitBox->setValue(0.01);
    // QCOMPARE allows a tiny relative difference between doubles, which is nothing at all against
    // 0: operability must be exactly 0 here.
    QCOMPARE(window->outcome().result->site->ballast.operability, 0.0);

    // A later recompute (a new damping) keeps the limit and the life.
    window->setDampingRatio(0.1);
    QCOMPARE(window->outcome().result->site->settings.heaveLimit, 0.01);
    // The 1 year is the last setting of the loop. A recompute that began from the starting values
    // would bring back 1.5 m and 100 years.
    QCOMPARE(window->outcome().result->site->settings.years, 1.0);
    QVERIFY(watchdog.clean());
}

void DesignCheckSeaAndSiteTest::newGammaWorksTheSiteOutAgain()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QTemporaryDir dir;
    QVERIFY(window->openSite(writeFile(dir, QStringLiteral("site.csv"), kSite)));
    const double m0 = window->outcome().result->site->seaStates.front().ballast.m0;

    // In the textbook sea, gamma is the site's alone.
    retype(window->seaGroup()->peakednessBox, QStringLiteral("3.3"));
    QVERIFY(!window->inputs().peakPeriod);
    const check::SiteCheck& site = *window->outcome().result->site;
    QCOMPARE(site.settings.peakedness, 3.3);
    // Peakedness shapes the spectrum of each sea state, so the responses themselves must change. A
    // new limit or life leaves them as they were, which is why those need no new check.
    QVERIFY(site.seaStates.front().ballast.m0 != m0);
    const check::DesignCheckOutcome core = checkOf(window->inputs(), session.numbers);
    QCOMPARE(site.ballast.operability, core.result->site->ballast.operability);
    QCOMPARE(site.seaStates.front().ballast.m0, core.result->site->seaStates.front().ballast.m0);
    QVERIFY(watchdog.clean());
}

void DesignCheckSeaAndSiteTest::kgGivenOrEstimated()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    StabilityPanel* panel = window->stabilityPanel();
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("checkTable"));
    const int kg = rowOf(table, QStringLiteral("Centre of gravity KG"));
    const int gm = rowOf(table, QStringLiteral("Metacentric height GM"));
    // Both rows are looked up once and used to the end, so the table must keep its order of rows
    // when KG changes.
    QVERIFY(kg >= 0 && gm >= 0);

    // Empty: each condition's estimate, said as such.
    QCOMPARE(panel->kgBox->text(), QString());
    QCOMPARE(panel->kgBox->placeholderText(), QStringLiteral("estimated"));
    // A copy, as the estimate is compared again at the end, after several recomputes.
    const check::DesignCheckResult estimated = *window->outcome().result;
    QVERIFY(estimated.ballast.kgEstimated);
    QCOMPARE(panel->kgLabel->text(),
             QStringLiteral("estimated: ballast %1 m, loaded %2 m")
                 .arg(text(estimated.ballast.kg, 2, session.numbers), text(estimated.loaded.kg, 2, session.numbers)));
    QCOMPARE(table->item(kg, 1)->text(), text(estimated.ballast.kg, 2, session.numbers));

    // Given: the same KG in both conditions, and GM as the core has it.
    retype(panel->kgBox, QStringLiteral("16"));
    check::DesignCheckInputs expected = window->inputs();
    // The typing went through 1 before it reached 16, so this also shows that the last key counts.
    QCOMPARE(expected.kg, std::optional<double>(16.0));
    const check::DesignCheckOutcome core = checkOf(expected, session.numbers);
    // A reference taken after the last good edit and used before the next one.
    const check::DesignCheckResult& given = *window->outcome().result;
    QVERIFY(!given.ballast.kgEstimated);
    QCOMPARE(given.loaded.gm, core.result->loaded.gm);
    QCOMPARE(table->item(kg, 1)->text(), text(16.0, 2, session.numbers));
    QCOMPARE(table->item(kg, 2)->text(), text(16.0, 2, session.numbers));
    QCOMPARE(table->item(gm, 2)->text(), text(core.result->loaded.gm, 2, session.numbers));
    // Written out in full here, so the form "16.00" is tested without the help of the formatter.
    QCOMPARE(panel->kgLabel->text(), QStringLiteral("as given: 16.00 m in both conditions"));

    // Not a number, or not above the keel: told, the KG of 16 m stays.
    for (const QString& bad : {QStringLiteral("16 m"), QStringLiteral("0"), QStringLiteral("-2")}) {
        paste(panel->kgBox, bad);
        QVERIFY2(!panel->kgProblemLabel->text().isEmpty(), qPrintable(bad));
        QCOMPARE(window->inputs().kg, std::optional<double>(16.0));
        QCOMPARE(table->item(kg, 1)->text(), text(16.0, 2, session.numbers));
    }

    // Emptied: the estimate again.
    retype(panel->kgBox, QString());
    QCOMPARE(panel->kgProblemLabel->text(), QString());
    QVERIFY(!window->inputs().kg);
    QCOMPARE(window->outcome().result->ballast.kg, estimated.ballast.kg);
    QVERIFY(watchdog.clean());
}

void DesignCheckSeaAndSiteTest::stabilityAndStrengthTexts()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    const check::DesignCheckResult& result = *window->outcome().result;
    QVERIFY(result.strength);
    StabilityPanel* panel = window->stabilityPanel();
    QCOMPARE(panel->title(), QStringLiteral("Stability and strength"));

    // The core's table of the hull girder's figures, row by row.
    const auto figures = check::strengthQuantities();
    // The same count, together with each of the core's rows being found below, shows that the
    // panel has no row of its own besides them.
    QCOMPARE(panel->strengthTable->rowCount(), static_cast<int>(figures.size()));
    for (const check::StrengthQuantity& figure : figures) {
        const int row = rowOf(panel->strengthTable, QString::fromUtf8(figure.quantity));
        QVERIFY2(row >= 0, figure.quantity);
        // Each entry of the core's list brings its label, its decimals and the function that reads
        // its figure, so a figure added there is tested here without a change.
        QCOMPARE(panel->strengthTable->item(row, 1)->text(),
                 text(figure.value(*result.strength), figure.decimals, session.numbers));
    }
    const int utilisation = rowOf(panel->strengthTable, QStringLiteral("Utilisation, required / estimated"));
    QVERIFY(utilisation >= 0);
    QCOMPARE(panel->strengthTable->item(utilisation, 1)->text(),
             text(result.strength->utilisation, 2, session.numbers));
    // Utilisation is the required figure over the estimated one: 1.2 means the rule asks for a
    // fifth more than the steel gives. Exactly 1.0 still carries.
    QCOMPARE(panel->strengthLabel->text(), result.strength->utilisation > 1.0
                                               ? QStringLiteral("The estimated steel falls short of the rule's moment.")
                                               : QStringLiteral("The estimated steel carries the rule's moment."));
    // Every hull note, the vBM beside the rule's moment last and not a warning.
    QVERIFY(!result.hullNotes.empty());
    // The label holds HTML, so a note is escaped before it is looked for; a "<" in it stands in
    // the label as an entity.
    for (const std::string& note : result.hullNotes)
        QVERIFY(panel->notesLabel->text().contains(QString::fromStdString(note).toHtmlEscaped()));
    QVERIFY(panel->notesLabel->text().endsWith(
        QStringLiteral("<p>%1</p>").arg(QString::fromStdString(result.hullNotes.back()).toHtmlEscaped())));
    QVERIFY(watchdog.clean());
}

void DesignCheckSeaAndSiteTest::outsideTheRuleThereIsNoGirderCheck()
{
    // A short hull, below the rule's 90 m.
    check::DesignCheckInputs inputs;
    // 80 m is under the 90 m where the rule begins, and the other inputs make a complete design,
    // so the missing girder check is due to the length. The window is built straight from the
    // inputs and needs no press.
    inputs.length = 80.0;
    inputs.beam = 16.0;
    inputs.mouldedDepth = 9.0;
    inputs.maxDraught = 6.0;
    inputs.steelWeight = 1500;
    inputs.ballastCapacity = 3000;
    inputs.capacity = 30;
    inputs.payload = 200;
    inputs.waveHeight = 3.0;
    DesignCheckWindow window(QStringLiteral("Cubic 40"), inputs, NumberText{});
    // The check as a whole succeeds; its strength part alone is empty. Code that reads strength
    // must therefore test it even when there is a result.
    QVERIFY(window.outcome().result);
    QVERIFY(!window.outcome().result->strength);
    StabilityPanel* panel = window.stabilityPanel();
    QCOMPARE(panel->strengthLabel->text(),
             QStringLiteral("No hull girder check: the rule holds for L from 90 to 500 m."));
    // This window is never shown, so isVisible would be false for all of its parts and tell
    // nothing.
    QVERIFY(panel->strengthTable->isHidden());
    QVERIFY(panel->notesLabel->text().contains(
        QString::fromStdString(window.outcome().result->hullNotes.back()).toHtmlEscaped()));
}

void DesignCheckSeaAndSiteTest::pitchChartShowsThePitchCurves()
{
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    const check::DesignCheckResult& result = *window->outcome().result;
    QChart* chart = window->pitchChart()->chart();
    QCOMPARE(chart->title(), QStringLiteral("Pitch in the sea: response and RAO"));
    QMap<QString, QLineSeries*> series;
    for (QAbstractSeries* one : chart->series())
        series.insert(one->name(), qobject_cast<QLineSeries*>(one));
    for (const char* name : {"Response, ballast", "Response, loaded", "RAO, ballast", "RAO, loaded",
                             "\u03c9n5, ballast", "\u03c9n5, loaded"})
        QVERIFY2(series.value(QString::fromUtf8(name)), name);
    // Its own axes: deg^2 s on the left, deg/m on the right.
    QCOMPARE(chart->axes(Qt::Vertical).size(), 2);
    auto* raoAxis = qobject_cast<QValueAxis*>(series.value(QStringLiteral("RAO, ballast"))->attachedAxes().at(1));
    QVERIFY(raoAxis);
    QCOMPARE(raoAxis->titleText(), QStringLiteral("Pitch RAO (deg/m)"));

    // The RAO in degrees per metre: 0 in long waves, and the check's own
    // curve and peak.
    const QList<QPointF> rao = series.value(QStringLiteral("RAO, ballast"))->points();
    QCOMPARE(rao.size(), 400);
    QCOMPARE(rao.last().x(), 2.0);
    QVERIFY(rao.first().y() < 0.01 * result.ballast.pitchRaoAtNaturalFrequency);
    // The window damps by the radiation damping, so the curve is the
    // check's motions on its grid, not the constant ratio's pitchRao.
    QVERIFY(result.ballast.motions);
    const auto gridPoint = static_cast<std::size_t>(std::lround(rao.at(100).x() / check::kFrequencyStep)) - 1;
    const double expected = result.ballast.motions->pitch.amplitude.at(gridPoint) * check::kDegreesPerRadian;
    QCOMPARE(rao.at(100).y(), expected);
    QPointF top = rao.first();
    for (const QPointF& point : rao)
        if (point.y() > top.y())
            top = point;
    // The plotted peak is the check's own largest RAO (every fifth grid
    // point is drawn, so within that step of it); under the radiation
    // damping it need not lie at wn5.
    const double peakFrequency = 2.0 * std::numbers::pi / result.ballast.pitchRaoPeakPeriod;
    QVERIFY2(std::abs(top.x() - peakFrequency) <= 5 * check::kFrequencyStep,
             qPrintable(QStringLiteral("%1 vs %2").arg(top.x()).arg(peakFrequency)));
    QVERIFY(top.y() <= result.ballast.pitchRaoPeak * (1 + 1e-12));
    const QList<QPointF> mark = series.value(QStringLiteral("\u03c9n5, loaded"))->points();
    QVERIFY(!mark.isEmpty());
    QCOMPARE(mark.first().x(), result.loaded.pitch.naturalFrequency);
    QVERIFY(watchdog.clean());
}

void DesignCheckSeaAndSiteTest::pitchChartOutOfViewShowsTheNewestCheckInView()
{
    // The pitch chart draws a check that comes while its tab is not in view
    // only when the tab comes into view: by then it must show the newest
    // check, its curves, its marks and the response axis fitted to them, as
    // a chart in view would, not the check it drew last or one between.
    ModalWatchdog watchdog;
    GuiSession session;
    DesignCheckWindow* window = openCheck(session);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* parts = window->findChild<QTabWidget*>(QStringLiteral("checkParts"));
    QVERIFY(parts);
    PitchChart* pitch = window->pitchChart();
    QVERIFY(!pitch->isVisible());
    for (const double zeta : {0.02, 0.2})
        window->setDampingRatio(zeta);
    showPageOf(parts, pitch);
    QVERIFY(pitch->isVisible());

    // A chart made for the newest check alone draws it at once: every line's
    // points the same.
    PitchChart fresh;
    fresh.showPitch(window->inputs(), *window->outcome().result);
    const QList<QAbstractSeries*> shown = pitch->chart()->series();
    const QList<QAbstractSeries*> expected = fresh.chart()->series();
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i]->name(), expected[i]->name());
        QCOMPARE(qobject_cast<QLineSeries*>(shown[i])->points(), qobject_cast<QLineSeries*>(expected[i])->points());
    }
    // The response axis reaches over the newest responses, and the marks up
    // to its top.
    auto* responses = qobject_cast<QLineSeries*>(shown.front());
    auto* axis = qobject_cast<QValueAxis*>(responses->attachedAxes().at(1));
    QVERIFY(axis);
    double highest = 0.0;
    for (QAbstractSeries* one : shown.mid(0, 2))
        for (const QPointF& point : qobject_cast<QLineSeries*>(one)->points())
            highest = std::max(highest, point.y());
    QVERIFY(highest <= axis->max());
    QVERIFY(highest > 0.5 * axis->max());
    const QList<QPointF> mark = qobject_cast<QLineSeries*>(shown.back())->points();
    QCOMPARE(mark.size(), 2);
    QCOMPARE(mark.back().y(), axis->max());
    QVERIFY(watchdog.clean());
}

// Makes the QApplication that the widgets need, then runs the slots of the class.
QTEST_MAIN(DesignCheckSeaAndSiteTest)
#include "DesignCheckSeaAndSiteTest.moc"
