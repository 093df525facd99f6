// The main window on its own: its controls, keyboard, the numeric test of
// the inputs and the hidden spectrum list.

#include "ui/main/MainWindow.h"
#include "core/numeric/Curve.h"
#include "support/GuiTestSupport.h"
#include "ui/common/PanelStatusBar.h"
#include "ui/common/Twips.h"
#include "ui/main/SpectrumList.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace dravelin;
using namespace dravelin::test;

// Each test drives a fresh main window that init() has built, shown and made active, and cleanup()
// then destroys it and fails the test if a message box was left unclaimed. The _data functions
// fill tables that the functions of the same name read row by row, and controls are mostly looked
// up by object name. Presses are judged by the variantAccepted signal and the boxes the watchdog
// records. No controller is attached to the window, so the spectrum list is filled by calling
// appendSpectrum() directly.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void controlsHaveTheirCaptionsAndPlaces_data();
    void controlsHaveTheirCaptionsAndPlaces();
    void windowLook();
    void tabRunsThroughInputsButtonsAndList();
    void inputsAreNamedForAScreenReader();
    void cubic40StaysTheDefaultButton();
    void everyCaptionReadsWhole();
    void captionsUseTheFontsSetupInstalls();
    void enterInAnInputPressesCubic40_data();
    void enterInAnInputPressesCubic40();
    void accessKeysPressTheirVariant_data();
    void accessKeysPressTheirVariant();
    void firstFailingInputIsReportedEmptiedAndFocused_data();
    void firstFailingInputIsReportedEmptiedAndFocused();
    void numericTestAcceptsWhatIsANumber_data();
    void numericTestAcceptsWhatIsANumber();
    void spectrumListAppendsLinesWithLineEnds();
    void spectrumListKeepsTheMostRecentPresses();

  private:
    // Emptied by cleanup() after a test, so the window is gone before time_, which it was built
    // with and which, being declared later, is destroyed first.
    std::unique_ptr<MainWindow> form_;
    std::unique_ptr<ModalWatchdog> watchdog_;
    FakeTimeSource time_;
};

void MainWindowTest::init()
{
    // The watchdog is in place before the window is built, so a box opened while the window is
    // constructed or shown is recorded too.
    watchdog_ = std::make_unique<ModalWatchdog>();
    form_ = std::make_unique<MainWindow>(NumberText{}, time_);
    // form_ owns the window. If closing it also deleted it, the pointer would delete it a second
    // time in cleanup().
    form_->setAttribute(Qt::WA_DeleteOnClose, false);
    form_->show();
    // Qt reports no focus widget while none of the application's windows is active, so the focus
    // and keyboard tests depend on this activation and on the wait after it.
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainWindowTest::cleanup()
{
    // The window goes before the boxes are collected, so a box raised during its destruction still
    // counts against the test.
    form_.reset();
    // A test that expects a box takes it itself; whatever is still here was not expected.
    const QList<SeenBox> unexpected = watchdog_->take();
    // The message may be evaluated even when the check passes, so front() is kept away from an
    // empty list.
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.isEmpty() ? QString() : unexpected.front().text));
}

void MainWindowTest::controlsHaveTheirCaptionsAndPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel: txtOSC at 3840, 1560 and 2775 by
    // 285 comes to 256, 104 and 185 by 19.
    QTest::addColumn<QRect>("twips");
    // In stacking order; labels and buttons with their captions.
    QTest::newRow("txtwave") << "txtwave" << QString() << QRect(8760, 360, 1215, 3255);
    QTest::newRow("txtHs") << "txtHs" << QString() << QRect(3840, 2520, 2775, 285);
    QTest::newRow("txtPay") << "txtPay" << QString() << QRect(3840, 2040, 2775, 285);
    QTest::newRow("status1") << "status1" << QString() << QRect(0, 3960, 6870, 270);
    QTest::newRow("cmdcub60") << "cmdcub60"
                              << "Cubic &60" << QRect(4560, 3360, 1695, 375);
    QTest::newRow("cmdcub50") << "cmdcub50"
                              << "Cubic &50" << QRect(2640, 3360, 1575, 375);
    QTest::newRow("cmdcub40") << "cmdcub40"
                              << "Cubic &40" << QRect(480, 3360, 1815, 375);
    QTest::newRow("txtOSC") << "txtOSC" << QString() << QRect(3840, 1560, 2775, 285);
    QTest::newRow("Label3") << "Label3"
                            << "Wave amplitude (Hs)" << QRect(120, 2400, 3375, 375);
    // The leading blanks belong to the caption and are compared as they stand.
    QTest::newRow("Label1") << "Label1"
                            << "     (tonnes)" << QRect(2760, 2040, 1095, 255);
    // The first text only names the row in the test's output; the object looked up is Label12_1.
    QTest::newRow("Label12(1)") << "Label12_1"
                                << "Payload" << QRect(120, 1920, 2535, 375);
    QTest::newRow("Label13") << "Label13"
                             << "Dravelin" << QRect(120, 360, 6495, 615);
    QTest::newRow("Label12(0)") << "Label12_0"
                                << "(1000 bbls)" << QRect(2880, 1560, 1095, 255);
    QTest::newRow("Label2") << "Label2"
                            << "Oil Storage Capasity " << QRect(120, 1440, 2535, 375);
}

void MainWindowTest::controlsHaveTheirCaptionsAndPlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    // A renamed or absent control gives null here, and the check below ends the row before it is
    // used.
    auto* control = form_->findChild<QWidget*>(name);
    QVERIFY(control);
    const Twips t = Twips::forScreen();
    const QRect stored = t.rect(twips.x(), twips.y(), twips.width(), twips.height());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), caption);
        // Plain text keeps Qt from guessing at markup in a caption.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // A label may have grown where the font at hand sets its caption
        // wider; it starts where it stands and is never smaller.
        QCOMPARE(label->pos(), stored.topLeft());
        QVERIFY(label->width() >= stored.width());
        QVERIFY(label->height() >= stored.height());
    } else {
        QCOMPARE(control->geometry(), stored);
    }
    // The inputs, the status bar and the list have no caption; the empty text in their rows is not
    // compared.
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
}

void MainWindowTest::windowLook()
{
    const Twips t = Twips::forScreen();
    QCOMPARE(form_->windowTitle(), QStringLiteral("Dravelin"));
    // At 96 dpi this is 458 by 282 pixels.
    QCOMPARE(form_->size(), t.size(6870, 4230));
    QCOMPARE(form_->palette().color(QPalette::Window), QColor(255, 255, 192));
    QCOMPARE(form_->capacityBox->palette().color(QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(form_->payloadBox->palette().color(QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(form_->heading->font().pointSizeF(), 24.0);
    // This is the family asked for, whether or not it is installed;
    // captionsUseTheFontsSetupInstalls() checks the one really found.
    QCOMPARE(form_->heading->font().families().front(), QStringLiteral("MS Sans Serif"));
    // 13.5 pt, unless the font at hand is so wide that only a smaller size
    // shows the whole caption.
    for (QLabel* label : {form_->capacityCaption, form_->waveHeightCaption, form_->payloadCaption}) {
        QVERIFY(label->font().pointSizeF() <= 13.5);
        // A size below 13.5 pt passes only if the label is also wider than 2535 twips, the width
        // the table stores for Label2 and Label12_1.
        QVERIFY(label->font().pointSizeF() == 13.5 || label->width() > Twips::forScreen().x(2535));
    }
    QVERIFY(form_->cubic40Button->isDefault());
    QVERIFY(!form_->cubic50Button->isDefault());
    // The spectrum list lies beyond the right edge of the window.
    QVERIFY(form_->spectrumList->geometry().left() >= form_->width());
    // QRect::bottom() is top + height - 1. At 96 dpi the bar starts at 264 and is 18 high, so its
    // bottom is 281 in a window 282 high.
    QCOMPARE(form_->statusBar->geometry().bottom(), form_->height() - 1);
    for (const char* line : {"Line1", "Line2"}) {
        auto* rule = form_->findChild<QFrame*>(QLatin1String(line));
        QVERIFY(rule);
        QCOMPARE(rule->frameShape(), QFrame::HLine);
    }
    QCOMPARE(QApplication::focusWidget(), form_->capacityBox);
}

void MainWindowTest::inputsAreNamedForAScreenReader()
{
    // Each box by its caption and unit, without the blanks that line them
    // up, and with its caption as its buddy.
    const struct {
        QLineEdit* box;
        const char* caption;
        const char* name;
    } inputs[] = {
        {form_->capacityBox, "Label2", "Oil Storage Capasity (1000 bbls)"},
        {form_->payloadBox, "Label12_1", "Payload (tonnes)"},
        {form_->waveHeightBox, "Label3", "Wave amplitude (Hs)"},
    };
    for (const auto& input : inputs) {
        QCOMPARE(input.box->accessibleName(), QString::fromUtf8(input.name));
        auto* caption = form_->findChild<QLabel*>(QString::fromLatin1(input.caption));
        QVERIFY(caption);
        QCOMPARE(caption->buddy(), input.box);
    }
    // The spectrum's list has no caption of its own: its name says what it is.
    QCOMPARE(form_->spectrumList->accessibleName(), QStringLiteral("Wave spectrum values"));
}

void MainWindowTest::tabRunsThroughInputsButtonsAndList()
{
    // The seven stops in the order Tab reaches them from the capacity box, which comes last to
    // close the circle. The list is one of them although it lies outside the visible window.
    const QList<QWidget*> order{form_->payloadBox,    form_->waveHeightBox, form_->cubic40Button, form_->cubic50Button,
                                form_->cubic60Button, form_->spectrumList,  form_->capacityBox};
    form_->capacityBox->setFocus();
    for (QWidget* expected : order) {
        // The key goes to whatever has the focus now, so one wrong stop fails the test at that
        // point.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

// In a Qt dialog an autoDefault button takes over as the default while it has the focus. Here
// Enter must go on meaning Cubic 40 wherever the focus has been.
void MainWindowTest::cubic40StaysTheDefaultButton()
{
    // Two full Tab cycles: the focus passes every button, then returns to
    // the inputs; a click on another button moves the focus there too.
    form_->capacityBox->setFocus();
    // Seven stops make a cycle, so 14 presses end where they began.
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->capacityBox);
    QVERIFY(form_->cubic40Button->isDefault());
    QVERIFY(!form_->cubic50Button->isDefault());
    QVERIFY(!form_->cubic60Button->isDefault());

    // Only the focus moves, as a click would move it; the button is not pressed, so the inputs are
    // not tested.
    form_->cubic60Button->setFocus(Qt::MouseFocusReason);
    form_->waveHeightBox->setFocus(Qt::MouseFocusReason);
    QVERIFY(form_->cubic40Button->isDefault());
    QVERIFY(!form_->cubic60Button->isDefault());
}

void MainWindowTest::everyCaptionReadsWhole()
{
    const QStringList problems = test::captionProblems(form_.get());
    // The problems are joined into one message, so a single run names them all.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void MainWindowTest::captionsUseTheFontsSetupInstalls()
{
    // The window tests run with exactly the fonts scripts/setup installs, or
    // DejaVu alone; a font missing from setup shows here first.
    const bool dejaVuOnly = qEnvironmentVariable("DRAVELIN_TEST_FONTS") == QStringLiteral("dejavu");
    if (qEnvironmentVariable("DRAVELIN_TEST_FONTS") == QStringLiteral("system"))
        QSKIP("DRAVELIN_TEST_FONTS=system: the machine's own fonts");
    const QString expected = dejaVuOnly ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans");
    QCOMPARE(QFontInfo(form_->capacityCaption->font()).family(), expected);
    QCOMPARE(QFontInfo(form_->font()).family(), expected);
}

void MainWindowTest::enterInAnInputPressesCubic40_data()
{
    // Boxes are given by object name because Qt Test fills the table before init() runs, when
    // there is no window to point into.
    QTest::addColumn<QString>("box");
    QTest::newRow("capacity") << "txtOSC";
    QTest::newRow("payload") << "txtPay";
    QTest::newRow("wave height") << "txtHs";
}

void MainWindowTest::enterInAnInputPressesCubic40()
{
    QFETCH(QString, box);
    form_->capacityBox->setText(QStringLiteral("500"));
    form_->payloadBox->setText(QStringLiteral("900"));
    form_->waveHeightBox->setText(QStringLiteral("10"));
    QSignalSpy accepted(form_.get(), &MainWindow::arrangementAccepted);
    auto* input = form_->findChild<QLineEdit*>(box);
    input->setFocus();
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(accepted.front().front().value<Arrangement>(), Arrangement::CubicNumber40);
}

void MainWindowTest::accessKeysPressTheirVariant_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("percent");
    QTest::newRow("Alt+4") << int(Qt::Key_4) << 40;
    QTest::newRow("Alt+5") << int(Qt::Key_5) << 50;
    QTest::newRow("Alt+6") << int(Qt::Key_6) << 60;
}

void MainWindowTest::accessKeysPressTheirVariant()
{
    QFETCH(int, key);
    QFETCH(int, percent);
    form_->capacityBox->setText(QStringLiteral("500"));
    form_->payloadBox->setText(QStringLiteral("900"));
    form_->waveHeightBox->setText(QStringLiteral("10"));
    QSignalSpy accepted(form_.get(), &MainWindow::arrangementAccepted);
    QTest::keyClick(form_->capacityBox, static_cast<Qt::Key>(key), Qt::AltModifier);
    // An access key presses its button visibly, so the click comes a moment later.
    QTRY_COMPARE(accepted.count(), 1);
    QCOMPARE(accepted.front().front().value<Arrangement>(), arrangementOf(percent).value());
}

// Inputs are tested in the order capacity, payload, wave height, and the first failure ends the
// test. Empty text fails, and so does a number with something after it, such as 500x.
void MainWindowTest::firstFailingInputIsReportedEmptiedAndFocused_data()
{
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("waveHeight");
    QTest::addColumn<QString>("failing");
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << "txtOSC";
    QTest::newRow("payload abc") << "500"
                                 << "abc"
                                 << "10"
                                 << "txtPay";
    QTest::newRow("wave height abc") << "500"
                                     << "900"
                                     << "abc"
                                     << "txtHs";
    QTest::newRow("partly wrong capacity") << "500x"
                                           << "abc"
                                           << "abc"
                                           << "txtOSC";
}

void MainWindowTest::firstFailingInputIsReportedEmptiedAndFocused()
{
    QFETCH(QString, capacity);
    QFETCH(QString, payload);
    QFETCH(QString, waveHeight);
    QFETCH(QString, failing);
    form_->capacityBox->setText(capacity);
    form_->payloadBox->setText(payload);
    form_->waveHeightBox->setText(waveHeight);
    QSignalSpy accepted(form_.get(), &MainWindow::arrangementAccepted);

    QTest::mouseClick(form_->cubic50Button, Qt::LeftButton);

    const QList<SeenBox> boxes = watchdog_->take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, QStringLiteral("Dravelin"));
    QCOMPARE(boxes.front().text, QStringLiteral("Not a Number!"));
    QCOMPARE(boxes.front().icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.front().buttons, 1);
    QCOMPARE(accepted.count(), 0);
    auto* box = form_->findChild<QLineEdit*>(failing);
    QVERIFY(box->text().isEmpty());
    QCOMPARE(form_->focusWidget(), box);
    // The other boxes keep their texts.
    for (auto [name, text] :
         {std::pair{"txtOSC", capacity}, std::pair{"txtPay", payload}, std::pair{"txtHs", waveHeight}}) {
        if (failing != QLatin1String(name))
            QCOMPARE(form_->findChild<QLineEdit*>(QLatin1String(name))->text(), text);
    }
}

// The test asks only whether the text is a number, not whether it makes sense as a capacity, so
// zero and negative values pass.
void MainWindowTest::numericTestAcceptsWhatIsANumber_data()
{
    QTest::addColumn<QString>("capacity");
    QTest::newRow("blanks around") << "  500  ";
    // The comma counts as a group separator under the NumberText{} that init() hands to the
    // window.
    QTest::newRow("group separator") << "1,000";
    QTest::newRow("negative") << "-5";
    QTest::newRow("zero") << "0";
    QTest::newRow("exponent") << "5e2";
}

void MainWindowTest::numericTestAcceptsWhatIsANumber()
{
    QFETCH(QString, capacity);
    form_->capacityBox->setText(capacity);
    form_->payloadBox->setText(QStringLiteral("900"));
    form_->waveHeightBox->setText(QStringLiteral("10"));
    QSignalSpy accepted(form_.get(), &MainWindow::arrangementAccepted);
    QTest::mouseClick(form_->cubic60Button, Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(accepted.front().front().value<Arrangement>(), Arrangement::CubicNumber60);
    QCOMPARE(form_->capacityBox->text(), capacity);
}

namespace {

// Makes a curve whose texts tell press and point, counted from 1: press 2 at i = 299 gives
// "2.300". They are compared as texts, so 1.1 and 1.10 stay different lines.
Curve countingCurve(int press)
{
    Curve curve;
    for (int i = 0; i < Curve::Points; ++i)
        curve.texts[static_cast<std::size_t>(i)] = std::to_string(press) + "." + std::to_string(i + 1);
    return curve;
}

} // namespace

void MainWindowTest::spectrumListAppendsLinesWithLineEnds()
{
    form_->appendSpectrum(countingCurve(1));
    form_->appendSpectrum(countingCurve(2));
    SpectrumList* list = form_->spectrumList;
    QCOMPARE(list->lineCount(), 600);
    const QStringList lines = list->lines();
    QCOMPARE(lines.front(), QStringLiteral("1.1"));
    // A curve has 300 points, so index 299 ends the first press and index 300 starts the second.
    QCOMPARE(lines[299], QStringLiteral("1.300"));
    QCOMPARE(lines[300], QStringLiteral("2.1"));
    QCOMPARE(lines.back(), QStringLiteral("2.300"));
    const QString text = list->text();
    QVERIFY(text.startsWith(QStringLiteral("1.1\r\n1.2\r\n")));
    QVERIFY(text.endsWith(QStringLiteral("2.299\r\n2.300\r\n")));
    // The last line has its line end too, which makes 600 of them and not 599.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 600);
}

void MainWindowTest::spectrumListKeepsTheMostRecentPresses()
{
    // Three presses more than the list keeps, so presses 1 to 3 must drop out and press 4 becomes
    // the oldest.
    const int presses = SpectrumList::KeptPresses + 3;
    for (int press = 1; press <= presses; ++press)
        form_->appendSpectrum(countingCurve(press));
    const QStringList lines = form_->spectrumList->lines();
    QCOMPARE(lines.size(), SpectrumList::MaxLines);
    // Whole old presses are gone; the list starts at a press's first line.
    QCOMPARE(lines.front(), QStringLiteral("4.1"));
    // The placeholder ends at the dot, so only the press number is filled in and .300 stays as
    // written.
    QCOMPARE(lines.back(), QStringLiteral("%1.300").arg(presses));
}

// Supplies main() with a QApplication and runs the private slots. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
