// The main window with its design windows as the program has them: loaded
// from the module file after the first paint, or at the first press, and a
// module that cannot be loaded reported without losing anything.

#include "ui/main/DesignWindowsModule.h"
#include "support/GuiTestSupport.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SpectrumList.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace dravelin;
using namespace dravelin::test;

namespace {

// The visible top-level window of that object name, if there is one.
QWidget* shownWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

int shownWindowCount()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->isVisible() ? 1 : 0;
    return count;
}

} // namespace

class DesignWindowsModuleTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void loadsAfterTheFirstPaintAndTakesEveryPress();
    void aPressBeforeAnyPaintLoadsTheModule();
    void designStudyOfTheMainWindowGoesThroughTheModule();
    void aModuleThatCannotBeLoadedIsReportedAndNothingChanges_data();
    void aModuleThatCannotBeLoadedIsReportedAndNothingChanges();

  private:
    void start(const QString& moduleFile);
    void typeInputs();

    std::unique_ptr<ModalWatchdog> watchdog_;
    FakeTimeSource time_;
    NumberText numbers_;
    QPointer<MainWindow> form1_;
    std::unique_ptr<DesignWindowsModule> module_;
};

void DesignWindowsModuleTest::init()
{
    watchdog_ = std::make_unique<ModalWatchdog>();
}

void DesignWindowsModuleTest::cleanup()
{
    // As at the program's end: the design windows go first, taking the main
    // window with them once the module has been loaded.
    module_.reset();
    delete form1_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(watchdog_->clean(), qPrintable(watchdog_->take().value(0).text));
    watchdog_.reset();
}

void DesignWindowsModuleTest::start(const QString& moduleFile)
{
    form1_ = new MainWindow(numbers_, time_);
    module_ = std::make_unique<DesignWindowsModule>(*form1_, numbers_, time_, moduleFile);
}

void DesignWindowsModuleTest::typeInputs()
{
    form1_->capacityBox->setText(QStringLiteral("500"));
    form1_->payloadBox->setText(QStringLiteral("900"));
    form1_->waveHeightBox->setText(QStringLiteral("10"));
}

void DesignWindowsModuleTest::loadsAfterTheFirstPaintAndTakesEveryPress()
{
    start(QStringLiteral(DRAVELIN_WINDOWS_MODULE_PATH));
    // Nothing of the design windows is needed to show the main window.
    QVERIFY(!module_->isLoaded());
    form1_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1_));
    QTRY_VERIFY2(module_->isLoaded(), qPrintable(module_->loadError()));
    QCOMPARE(shownWindowCount(), 1);

    typeInputs();
    form1_->cubic40Button->click();
    QTRY_VERIFY(shownWindow(QStringLiteral("Cub40")));
    QVERIFY(shownWindow(QStringLiteral("Form2")));
    QCOMPARE(form1_->spectrumList->lineCount(), 300);

    // Every later press goes the same way: the spectrum is appended again,
    // and the other variant gets its own window.
    form1_->cubic50Button->click();
    QTRY_VERIFY(shownWindow(QStringLiteral("Cub50")));
    QCOMPARE(form1_->spectrumList->lineCount(), 600);
    QVERIFY(shownWindow(QStringLiteral("Cub40")));
}

void DesignWindowsModuleTest::aPressBeforeAnyPaintLoadsTheModule()
{
    start(QStringLiteral(DRAVELIN_WINDOWS_MODULE_PATH));
    typeInputs();
    form1_->cubic60Button->click();
    QVERIFY(module_->isLoaded());
    QTRY_VERIFY(shownWindow(QStringLiteral("cubic60")));
    QCOMPARE(form1_->spectrumList->lineCount(), 300);
}

void DesignWindowsModuleTest::designStudyOfTheMainWindowGoesThroughTheModule()
{
    start(QStringLiteral(DRAVELIN_WINDOWS_MODULE_PATH));
    typeInputs();
    form1_->designStudyAction->trigger();
    QTRY_VERIFY(shownWindow(QStringLiteral("designStudy")));
}

void DesignWindowsModuleTest::aModuleThatCannotBeLoadedIsReportedAndNothingChanges_data()
{
    QTest::addColumn<QString>("moduleFile");
    QTest::addColumn<QString>("reason");
    // The system's own words for why follow in its language; the file is
    // named in any.
    QTest::newRow("missing") << QStringLiteral("/nonexistent/dravelin-windows.so")
                             << QStringLiteral("/nonexistent/dravelin-windows.so");
#ifdef DRAVELIN_OTHER_MODULE_PATH
    // A shared object that loads but is not the design windows' module.
    QTest::newRow("another module") << QStringLiteral(DRAVELIN_OTHER_MODULE_PATH)
                                    << QStringLiteral("is not the module of this program");
#endif
}

void DesignWindowsModuleTest::aModuleThatCannotBeLoadedIsReportedAndNothingChanges()
{
    QFETCH(QString, moduleFile);
    QFETCH(QString, reason);
    start(moduleFile);
    form1_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1_));
    // The load after the first paint fails without a word.
    QTRY_VERIFY(!module_->loadError().isEmpty());
    QVERIFY(watchdog_->clean());

    typeInputs();
    // Each press tries again and says why it cannot go on.
    for (int press = 0; press < 2; ++press) {
        form1_->cubic40Button->click();
        const QList<SeenBox> seen = watchdog_->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Dravelin"));
        QVERIFY2(seen[0].text.startsWith(QStringLiteral("The design windows could not be loaded: ")),
                 qPrintable(seen[0].text));
        QVERIFY2(seen[0].text.contains(reason), qPrintable(seen[0].text));
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
    }
    form1_->designStudyAction->trigger();
    QCOMPARE(watchdog_->take().size(), 1);

    // The main window keeps what it showed; no other window appears.
    QVERIFY(!module_->isLoaded());
    QCOMPARE(form1_->capacityBox->text(), QStringLiteral("500"));
    QCOMPARE(form1_->payloadBox->text(), QStringLiteral("900"));
    QCOMPARE(form1_->waveHeightBox->text(), QStringLiteral("10"));
    QCOMPARE(form1_->spectrumList->lineCount(), 0);
    QCOMPARE(shownWindowCount(), 1);
}

QTEST_MAIN(DesignWindowsModuleTest)
#include "DesignWindowsModuleTest.moc"
