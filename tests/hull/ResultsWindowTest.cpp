// The results windows: layout from the variant table and the caption table,
// and the order in which a load is shown.

#include "hull/ResultsWindow.h"
#include "app/GuiTestSupport.h"
#include "app/PanelStatusBar.h"
#include "app/Twips.h"
#include "charts/ChartWindow.h"
#include "charts/ChartWindows.h"
#include "charts/PointChart.h"
#include "hull/LoadSequence.h"
#include "hull/ResultCaptions.h"

#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTest>

using namespace dravelin;
using namespace dravelin::test;

namespace {

// The length is passed along because a string_view need not end in a null character.
QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Records, at the moment a chart window is shown, which result fields are
// already filled.
class ShowWatcher : public QObject {
  public:
    // Both are kept as references, so the window and the log must outlive the watcher.
    ShowWatcher(ResultsWindow& results, QStringList& log)
        : results_(results)
        , log_(log)
    {
    }

  protected:
    // Installed on the chart windows, it reads the results window's fields while the show event is
    // being delivered, so the log holds the state in the middle of the load and not after it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            log_.push_back(
                QStringLiteral("%1 shown: txtwnl '%2', vBM '%3'")
                    .arg(watched->objectName(), fieldText(&results_, "txtwnl"), fieldText(&results_, "vBM")));
        }
        // The event is passed on, so the chart window still handles its own showing.
        return false;
    }

  private:
    ResultsWindow& results_;
    QStringList& log_;
};

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once for every
// row added there.
class ResultsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void layoutFollowsTheVariant_data();
    void layoutFollowsTheVariant();
    void captionsAndFieldsOfEveryRow_data();
    void captionsAndFieldsOfEveryRow();
    void loadIsShownInLoadOrder_data();
    void loadIsShownInLoadOrder();

  private:
    // The windows are given this object, and as a member it outlives those that the test slots
    // create.
    FakeTimeSource time_;
};

// Sizes and heights are in twips; the test turns them into pixels.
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

    ResultsWindow window(*findDesignVariant(percent), time_);
    // The expected sizes go through the screen's own conversion, so the test does not rest on one
    // screen resolution.
    const Twips twips = Twips::forScreen();
    QCOMPARE(window.objectName(), name);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.size(), twips.size(client.width(), client.height()));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 192));
    QCOMPARE(window.status1->height(), twips.y(statusHeight));
    // QRect's bottom is the last row inside it, top + height - 1, so a bar that touches the lower
    // edge ends at height - 1.
    QCOMPARE(window.status1->geometry().bottom(), window.height() - 1);
    QCOMPARE(window.status1->width(), window.width());

    auto* description = window.findChild<QLabel*>(QStringLiteral("Description"));
    QVERIFY(description);
    QCOMPARE(description->text(), q(findDesignVariant(percent)->description));

    // The cubic number's field has a different name in each window, so it is looked up by the name
    // from the table.
    QLineEdit* cubic = window.field(cubicField.toStdString());
    QVERIFY(cubic);
    // CN60 accepts typing and keeps the default colour; the other two are white.
    QCOMPARE(cubic->isReadOnly(), percent != 60);
    if (percent != 60)
        QCOMPARE(cubic->palette().color(QPalette::Base), QColor(255, 255, 255));
    // The two ballast fields are the same in all three windows: read-only and in one colour.
    for (const char* ballast : {"BC1", "BC2"}) {
        QVERIFY(window.field(ballast)->isReadOnly());
        QCOMPARE(window.field(ballast)->palette().color(QPalette::Base), QColor(128, 255, 255));
    }
    auto* ballastCaption = window.findChild<QLabel*>(QStringLiteral("BallastCaption"));
    QVERIFY(ballastCaption);
    QCOMPARE(ballastCaption->text(), QStringLiteral("Ballast Capasity between (cu.m)"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("BallastAnd"))->text(), QStringLiteral("And"));
}

// rowBase is how far, in twips, a window's rows are moved down: not at all in Cub50, by 120 in
// Cub40 and by 360 in cubic60.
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
    const DesignVariant& variant = *findDesignVariant(percent);
    ResultsWindow window(variant, time_);
    const Twips twips = Twips::forScreen();
    // Rows are counted from 3 and lie 480 twips apart. In Cub40 row 3 is at 120 + 1200 = 1320, and
    // the last, row 14, at 1320 + 11 x 480 = 6600.
    int row = 3;
    for (const ResultCaption& caption : resultCaptions(variant)) {
        const int top = rowBase + 1200 + 480 * (row - 3);
        auto* label = window.findChild<QLabel*>(q(caption.field) + QStringLiteral("Caption"));
        QVERIFY2(label, caption.field.data());
        QCOMPARE(label->text(), q(caption.caption));
        // Rich text would fold the captions' runs of blanks into one, and word wrap could break a
        // caption at them; both must be off for the text to show as stored.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->wordWrap());
        const QRect stored = twips.rect(0, top, caption.labelWidthTwips, 255);
        QCOMPARE(label->pos(), stored.topLeft());
        QCOMPARE(label->height(), stored.height());
        // At least its stored width, grown where the caption needs it, but
        // never under the field.
        QVERIFY(label->width() >= stored.width());
        // The fields begin at 3960 twips, and a label's right is its last column, so it has to be
        // less than that.
        QVERIFY(label->geometry().right() < twips.x(3960));
        // The text as drawn in the label's font has to fit, so that no caption is cut off.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), caption.field.data());

        QLineEdit* box = window.field(caption.field);
        QVERIFY2(box, caption.field.data());
        QCOMPARE(box->objectName(), q(caption.field));
        QCOMPARE(box->geometry(), twips.rect(3960, top, 2295, 285));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(192, 255, 255));
        // txtwnl is the one result field that accepts typing.
        QCOMPARE(box->isReadOnly(), caption.field != "txtwnl");
        ++row;
    }
    // Twelve rows from 3 to 14 leave the counter at 15, so a caption table that is too short does
    // not pass unnoticed.
    QCOMPARE(row, 15);
}

void ResultsWindowTest::loadIsShownInLoadOrder_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("Cub40") << 40;
    QTest::newRow("Cub50") << 50;
    QTest::newRow("cubic60") << 60;
}

// Form_Load fills the fields and shows the two chart windows on the way. The order is seen from
// which fields are filled at the moment each chart appears.
void ResultsWindowTest::loadIsShownInLoadOrder()
{
    QFETCH(int, percent);
    const DesignVariant& variant = *findDesignVariant(percent);
    const NumberText numbers;
    const Design design = runLoadSequence(variant, {"500", "900", "10"}, numbers);
    // A design that stopped early would lack later fields, and the comparisons below need them
    // all.
    QVERIFY(design.complete());

    ResultsWindow window(variant, time_);
    // The window lives on the stack, so Qt must not delete it when it closes.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    ChartWindows charts(numbers);
    QStringList log;
    ShowWatcher watcher(window, log);
    // The watchers have to be in place before Form_Load, as the charts are shown inside that call.
    charts.Form3().installEventFilter(&watcher);
    charts.Form5().installEventFilter(&watcher);

    window.Form_Load(design, charts);

    // The curves come after the natural frequencies and before the bending
    // moment; Form3 before Form5.
    const QString txtwnl = q(design.field("txtwnl")->text);
    QCOMPARE(log, (QStringList{QStringLiteral("Form3 shown: txtwnl '%1', vBM ''").arg(txtwnl),
                               QStringLiteral("Form5 shown: txtwnl '%1', vBM ''").arg(txtwnl)}));
    // After the load every field of the design is filled, those still empty in the log included.
    for (const ShownField& shown : design.fields)
        QCOMPARE(fieldText(&window, shown.name.data()), QString::fromStdString(shown.text));
    // The curve has 300 points, and a point's index is also the index of its value: point 51 must
    // have the height of heave value 51.
    QCOMPARE(charts.Form3().MSChart1->series()->count(), 300);
    QCOMPARE(charts.Form5().MSChart1->series()->at(51).y(), design.heave->values[51].toDouble());
    // Showing the window itself is left to the caller.
    QVERIFY(!window.isVisible());
}

// Supplies main with the application object that widgets need.
QTEST_MAIN(ResultsWindowTest)
#include "ResultsWindowTest.moc"
