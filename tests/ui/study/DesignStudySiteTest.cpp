// The "Design study" window with a site: a quantity of the site is refused
// until the study has a scatter diagram, a site opened through the file
// dialog makes operability and the long-term heave plot as the check has
// them, a bad file is told with its line and column and leaves the site and
// the study on screen, and the hull's quantities plot the check's figures.

#include "ui/study/DesignStudyWindow.h"

#include "core/check/DesignCheck.h"
#include "core/sea/ScatterDiagram.h"
#include "core/study/StudyEvaluation.h"
#include "support/DialogAnswers.h"
#include "support/GuiTestSupport.h"
#include "ui/study/StudyChart.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <functional>
#include <memory>

using namespace dravelin;
using namespace dravelin::test;

namespace {

// The three texts are capacity, payload and wave height, in the order the window's fixed boxes
// have them. They are typed text, not numbers, and are read with the separators of a NumberText.
const DesignInputs kDesign{"500", "900", "10"};

// Three heights by four periods, with one blank cell ending the middle row and one starting the
// last. The label expected further down counts 12 sea states, which is 3 x 4 with the blanks
// included.
const char* const kSite = "# a test site, not a real one\n"
                          "Hs/Tp, 6, 9, 12, 15\n"
                          "1, 10, 20, 5, 1\n"
                          "3, 4, 30, 12, \n"
                          "6, , 3, 9, 2\n";

// The window starts its first study by itself, so callers go straight to waitShown(). Deletion on
// close is switched off because the unique_ptr would otherwise delete the window a second time.
std::unique_ptr<DesignStudyWindow> openWindow()
{
    auto window = std::make_unique<DesignStudyWindow>(kDesign, NumberText{}, nullptr, 2);
    window->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
    return window;
}

// Waits for the next complete study on screen. The time allowed is a guard
// against a study that never ends, not a speed to meet: a study of 20,000
// designs with the check's motions takes tens of seconds in a sanitized
// build on a loaded machine.
bool waitShown(DesignStudyWindow& window, int timeoutMs = 240000)
{
    QSignalSpy shown(&window, &DesignStudyWindow::studyShown);
    return shown.wait(timeoutMs);
}

// The check of one design of the study, with `scatter` as its site.
std::optional<check::DesignCheckOutcome> checkOf(const StudyResult& result, std::uint64_t design, int percent,
                                                 std::shared_ptr<const ScatterDiagram> scatter)
{
    const DesignInputs inputs = result.plan.grid().inputs(design, NumberText{});
    const Design computed = runLoadSequence(*findArrangementRow(percent), inputs, NumberText{});
    check::CheckChoices choices;
    choices.scatter = std::move(scatter);
    return check::checkDesign(computed, inputs, NumberText{}, check::kDefaultDampingRatio, choices);
}

} // namespace

class DesignStudySiteTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void siteOpensThroughTheDialogAndOperabilityPlots();
    void badSiteFileIsToldAndTheStudyStays();
    void hullQuantitiesPlotTheChecksFigures_data();
    void hullQuantitiesPlotTheChecksFigures();
};

void DesignStudySiteTest::initTestCase()
{
    // Qt's own dialog, which a test can answer on any platform; its history
    // and last folder go to the test's settings, not the user's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QStandardPaths::setTestModeEnabled(true);
}

void DesignStudySiteTest::siteOpensThroughTheDialogAndOperabilityPlots()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    QCOMPARE(window->siteLabel->text(), QStringLiteral("No site"));

    // Without a site, a quantity of the site is refused and said so.
    window->secondQuantityBox->setCurrentIndex(
        window->secondQuantityBox->findData(QStringLiteral("check_ballast_operability")));
    QTRY_COMPARE_WITH_TIMEOUT(window->problem(),
                              QStringLiteral("Operability, ballast (site) needs the site's scatter diagram."), 10000);
    QVERIFY(window->status->text().contains(QStringLiteral("last complete study")));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, QStringLiteral("test-site.csv"), kSite);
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
    QSignalSpy shown(window.get(), &DesignStudyWindow::studyShown);
    window->siteButton->click();
    QVERIFY(answer.answered);
    QCOMPARE(answer.unexpected, 0);
    QCOMPARE(title, QStringLiteral("Open site"));
    QVERIFY(window->site());
    QVERIFY(window->siteLabel->text().startsWith(QStringLiteral("test-site.csv: 12 sea states")));
    QVERIFY(shown.wait(30000));
    QCOMPARE(window->problem(), QString());

    // Operability over the capacity, every design's the check's own.
    const StudyResult* result = window->result();
    QVERIFY(result);
    QCOMPARE(result->arrangements.size(), 3u);
    QCOMPARE(window->chart->curves().size(), 6u);
    const std::shared_ptr<const ScatterDiagram> site = result->plan.checkChoices.scatter;
    QVERIFY(site);
    const ArrangementStudy& study = result->arrangements.front();
    for (const std::uint64_t design : {std::uint64_t{0}, result->designs() / 2, result->designs() - 1}) {
        const auto checked = checkOf(*result, design, study.arrangementRow->percent, site);
        QVERIFY(checked && checked->result && checked->result->site);
        QVERIFY(study.value(1, design));
        QCOMPARE(*study.value(1, design), checked->result->site->ballast.operability);
    }
    QCOMPARE(window->chart->secondAxisY()->titleText(), QStringLiteral("Operability, ballast (site)"));
}

void DesignStudySiteTest::badSiteFileIsToldAndTheStudyStays()
{
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    QTemporaryDir dir;
    QVERIFY(window->openSite(writeFile(dir, QStringLiteral("good.csv"), kSite)));
    window->secondQuantityBox->setCurrentIndex(
        window->secondQuantityBox->findData(QStringLiteral("check_loaded_long_term_heave")));
    QVERIFY(waitShown(*window));
    const StudyResult* before = window->result();
    const QString label = window->siteLabel->text();

    const struct {
        QByteArray bytes;
        QString place;
    } bad[] = {
        {"Hs/Tp, 6, 9\n1, 10, x\n", QStringLiteral("line 2, column 3")},
        {"Hs/Tp, 6, 9\n1, 10\n", QStringLiteral("line 2")},
        {"# only a comment\n", QString()},
    };
    for (const auto& file : bad) {
        QVERIFY(!window->openSite(writeFile(dir, QStringLiteral("bad.csv"), file.bytes)));
        const QString told = window->status->text();
        QVERIFY2(told.startsWith(QStringLiteral("bad.csv is no scatter diagram: ") + file.place), qPrintable(told));
        // The site, its label and the study on screen are those of good.csv.
        QCOMPARE(window->site()->heights, (std::vector<double>{1, 3, 6}));
        QCOMPARE(window->siteLabel->text(), label);
        QVERIFY(window->result() == before);
        QVERIFY(!window->isRunning());
    }
}

void DesignStudySiteTest::hullQuantitiesPlotTheChecksFigures_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("GM loaded") << "check_loaded_gm";
    QTest::newRow("roll period ballast") << "check_ballast_roll_period";
    QTest::newRow("significant pitch loaded") << "check_loaded_significant_pitch";
    QTest::newRow("hull girder utilisation") << "check_strength_utilisation";
}

void DesignStudySiteTest::hullQuantitiesPlotTheChecksFigures()
{
    QFETCH(QString, key);
    auto window = openWindow();
    QVERIFY(waitShown(*window));
    window->secondQuantityBox->setCurrentIndex(window->secondQuantityBox->findData(key));
    QVERIFY(waitShown(*window));
    const StudyResult* result = window->result();
    QVERIFY(result);
    const StudyQuantity* quantity = findStudyQuantity(key.toStdString());
    QVERIFY(quantity);
    const ArrangementStudy& study = result->arrangements.back();
    for (const std::uint64_t design : {std::uint64_t{0}, result->designs() - 1}) {
        const auto checked = checkOf(*result, design, study.arrangementRow->percent, nullptr);
        QVERIFY(checked && checked->result);
        const std::optional<double> expected = quantity->checkValue(*checked->result);
        QVERIFY(expected);
        QVERIFY(study.value(1, design));
        QCOMPARE(*study.value(1, design), *expected);
    }
}

// The moc include below has to stay in this .cpp file, since the Q_OBJECT class is defined here
// and not in a header.
QTEST_MAIN(DesignStudySiteTest)
#include "DesignStudySiteTest.moc"
