// The study runner: a Cancel is answered at once, however much the running
// study's designs cost, and a study's CSV is saved off the window thread,
// byte for byte what studyCsv writes, with a clear error for a file that
// cannot be written.

#include "ui/study/StudyRunner.h"

#include "core/hull/ArrangementRow.h"
#include "core/study/StudyEvaluation.h"
#include "core/study/StudyPlan.h"
#include "core/study/StudyQuantity.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <variant>

using namespace dravelin;

namespace {

const DesignInputs kDesign{"500", "900", "10"};

StudyPlan planOf(const std::string& from, const std::string& to, const std::string& step,
                 std::vector<std::string> quantities = {"WS"}, const NumberText& numbers = {})
{
    const StudyRequest request{StudyInput::Capacity, from, to, step, kDesign, {40, 50, 60}, std::move(quantities), {}};
    auto plan = readStudyRequest(request, numbers);
    if (const auto* problem = std::get_if<std::string>(&plan))
        qFatal("the test's study does not read: %s", problem->c_str());
    return std::get<StudyPlan>(std::move(plan));
}

// A complete study of `plan`, as the window holds it.
std::shared_ptr<const StudyResult> studied(const StudyPlan& plan, const NumberText& numbers)
{
    const std::atomic<bool> never{false};
    auto evaluated = evaluateStudy(plan, numbers, 2, never);
    if (!evaluated)
        qFatal("the test's study did not complete");
    return std::make_shared<const StudyResult>(std::move(*evaluated));
}

// Whether the file at `path` holds the bytes studyCsv writes for `arrangement` of `result`.
bool holdsTheCsv(const QString& path, const StudyResult& result, Arrangement arrangement, const NumberText& numbers)
{
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const std::atomic<bool> never{false};
    const std::string expected = studyCsv(result.plan, arrangementRow(arrangement), numbers, 1, never);
    return written.readAll() == QByteArray(expected.data(), static_cast<qsizetype>(expected.size()));
}

} // namespace

class StudyRunnerTest : public QObject {
    Q_OBJECT

  private slots:
    void cancelIsAnsweredAtOnceAndOnlyOnce();
    void aCancelledStudyDoesNotSpeakForTheNextOne();
    void csvIsSavedOffTheWindowThread();
    void csvThatCannotBeWrittenSaysWhy();
    void aSaveAskedForIsFinishedWhenTheRunnerGoes();
};

void StudyRunnerTest::cancelIsAnsweredAtOnceAndOnlyOnce()
{
    StudyRunner runner{NumberText()};
    QSignalSpy cancelled(&runner, &StudyRunner::cancelled);
    QSignalSpy finished(&runner, &StudyRunner::finished);
    runner.start(planOf("1", "100000", "1"), 2);
    QVERIFY(runner.running());
    runner.cancel();
    // Not running the moment Cancel returns, and said in the next turn of
    // the event loop, before the study's thread need have stopped.
    QVERIFY(!runner.running());
    QTRY_COMPARE(cancelled.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(runner.threadsEnded(), 60000);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(finished.count(), 0);
}

void StudyRunnerTest::aCancelledStudyDoesNotSpeakForTheNextOne()
{
    StudyRunner runner{NumberText()};
    QSignalSpy cancelled(&runner, &StudyRunner::cancelled);
    QSignalSpy finished(&runner, &StudyRunner::finished);
    runner.start(planOf("1", "100000", "1"), 2);
    runner.cancel();
    runner.start(planOf("400", "500", "10"), 2);
    QVERIFY(finished.wait(60000));
    QTRY_VERIFY_WITH_TIMEOUT(runner.threadsEnded(), 60000);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(cancelled.count(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<std::shared_ptr<const StudyResult>>()->designs(), 11u);
}

void StudyRunnerTest::csvIsSavedOffTheWindowThread()
{
    // With and without the check's columns, under both separators.
    std::string fromCheck;
    for (const StudyQuantity& quantity : studyQuantities())
        if (quantity.fromCheck() && fromCheck.empty())
            fromCheck = std::string(quantity.key);
    QVERIFY(!fromCheck.empty());
    struct Case {
        std::string quantity;
        Separators separators;
    };
    const Case cases[] = {
        {"WS", Separators{".", ","}}, {"WS", Separators{",", "."}}, {fromCheck, Separators{".", ","}}};
    for (const Case& c : cases) {
        const NumberText numbers(c.separators);
        const auto result = studied(planOf("400", "900", "5", {c.quantity}, numbers), numbers);
        StudyRunner runner{numbers};
        QSignalSpy saved(&runner, &StudyRunner::csvSaved);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("study.csv"));
        runner.saveCsv(result, arrangementRow(Arrangement::CubicNumber50), path, 3);
        QCOMPARE(runner.savesRunning(), 1);
        QVERIFY(saved.wait(60000));
        QCOMPARE(saved.first().at(0).toString(), path);
        QCOMPARE(saved.first().at(1).toString(), QString());
        QCOMPARE(runner.savesRunning(), 0);
        QVERIFY(holdsTheCsv(path, *result, Arrangement::CubicNumber50, numbers));
    }
}

void StudyRunnerTest::csvThatCannotBeWrittenSaysWhy()
{
    const NumberText numbers;
    const auto result = studied(planOf("400", "500", "10"), numbers);
    StudyRunner runner{numbers};
    QSignalSpy saved(&runner, &StudyRunner::csvSaved);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("no such folder/study.csv"));
    runner.saveCsv(result, arrangementRow(Arrangement::CubicNumber40), path);
    QVERIFY(saved.wait(60000));
    QCOMPARE(saved.first().at(0).toString(), path);
    QVERIFY(!saved.first().at(1).toString().isEmpty());
    QVERIFY(!QFile::exists(path));
}

void StudyRunnerTest::aSaveAskedForIsFinishedWhenTheRunnerGoes()
{
    // The window closed the moment its save began: the file is still
    // written whole.
    const NumberText numbers;
    const auto result = studied(planOf("1", "20000", "1"), numbers);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("study.csv"));
    {
        StudyRunner runner{numbers};
        runner.saveCsv(result, arrangementRow(Arrangement::CubicNumber60), path, 2);
    }
    QVERIFY(holdsTheCsv(path, *result, Arrangement::CubicNumber60, numbers));
}

QTEST_MAIN(StudyRunnerTest)
#include "StudyRunnerTest.moc"
