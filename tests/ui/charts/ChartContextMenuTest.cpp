// The chart windows' copy and save menu on a plain QChartView, as a window
// other than a chart window uses it: its entries, what each one does, the
// menu on a right click, and a menu that outlives its view.

#include "ui/charts/ChartContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace dravelin;

namespace {

// A chart view as a study window might make one: a titled chart, one curve,
// shown on its own.
struct PlainChartView {
    explicit PlainChartView(const QString& title)
    {
        auto* series = new QLineSeries;
        for (int i = 0; i <= 20; ++i)
            series->append(i * 0.1, (i % 5) * 1.5 - 3.0);
        view.chart()->addSeries(series);
        view.chart()->createDefaultAxes();
        view.chart()->setTitle(title);
        view.resize(480, 320);
        view.show();
        ok = QTest::qWaitForWindowExposed(&view);
    }
    QSize pixels() const { return (QSizeF(view.size()) * view.devicePixelRatioF()).toSize(); }

    QChartView view;
    bool ok = false;
};

QStringList entries(const QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text() + QLatin1Char('=') + action->objectName();
    }
    return texts;
}

// Runs `answer` on the first modal window that opens while it lives, so a
// test can fill in a dialog the code under test opens and waits on.
class ModalAnswer : public QObject {
  public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer)
        : answer_(std::move(answer))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timer_.stop();
                answered = true;
                answer_(modal);
            }
        });
        timer_.start(10);
    }
    bool answered = false;

  private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
};

} // namespace

class ChartContextMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void entriesCopyTheDataAndTheImage();
    void saveAsksForAFileAndWritesThePng();
    void withoutADataTableThereIsNoCopyData();
    void rightClickOpensTheMenu();
    void menuOutlivingItsViewDoesNothing();
};

void ChartContextMenuTest::entriesCopyTheDataAndTheImage()
{
    PlainChartView plain(QStringLiteral("Design check"));
    QVERIFY(plain.ok);
    int asked = 0;
    ChartContextMenu menu(&plain.view, [&] {
        ++asked;
        return QStringLiteral("Point\tValue\n1\t2\n");
    });
    QCOMPARE(entries(menu),
             (QStringList{"Copy data=copyData", "Copy image=copyImage", QStringLiteral("Save image\u2026=saveImage")}));

    // The table is read when it is copied, not when the menu is made.
    QCOMPARE(asked, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    menu.findChild<QAction*>(QStringLiteral("copyData"))->trigger();
    QCOMPARE(asked, 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Point\tValue\n1\t2\n"));

    // A view without a parent window is seen whole.
    QGuiApplication::clipboard()->clear();
    menu.findChild<QAction*>(QStringLiteral("copyImage"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), plain.pixels());
}

void ChartContextMenuTest::saveAsksForAFileAndWritesThePng()
{
    // The offered name is the chart's title, trimmed, with no folder
    // separator in it.
    PlainChartView plain(QStringLiteral(" Heave / Hs 5 m "));
    QVERIFY(plain.ok);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString title;
    QString offered;
    ModalAnswer answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        title = dialog->windowTitle();
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // Answered as a person does, at once: a whole path typed into the
        // name field and Enter pressed, before the dialog has read its
        // folder. QFileDialog::selectFile() is no such answer: it leaves the
        // name field alone once that has the keyboard focus, and when the
        // focus arrives depends on the machine's speed. No extension typed:
        // the PNG type offered first decides it.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            dialog->reject();
            return;
        }
        name->setText(dir.filePath(QStringLiteral("heave")));
        QTest::keyClick(name, Qt::Key_Return);
    });

    ChartContextMenu menu(&plain.view, [] { return QString(); });
    menu.findChild<QAction*>(QStringLiteral("saveImage"))->trigger();
    QVERIFY(answer.answered);
    QCOMPARE(title, QStringLiteral("Save image"));
    QCOMPARE(offered, QStringLiteral("Heave - Hs 5 m.png"));
    const QImage png(dir.filePath(QStringLiteral("heave.png")), "PNG");
    QVERIFY(!png.isNull());
    QCOMPARE(png.size(), plain.pixels());
}

void ChartContextMenuTest::withoutADataTableThereIsNoCopyData()
{
    PlainChartView plain(QStringLiteral("Study"));
    ChartContextMenu menu(&plain.view);
    QCOMPARE(entries(menu), (QStringList{"Copy image=copyImage", QStringLiteral("Save image\u2026=saveImage")}));
}

void ChartContextMenuTest::rightClickOpensTheMenu()
{
    PlainChartView plain(QStringLiteral("Study"));
    QVERIFY(plain.ok);
    ChartContextMenu::attachTo(&plain.view, [] { return QStringLiteral("table"); });

    // Looks until the menu is up, however long its showing takes: a single
    // look that came too early would leave the menu open and the test hung.
    QStringList shown;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        if (auto* menu = qobject_cast<ChartContextMenu*>(QApplication::activePopupWidget())) {
            look.stop();
            shown = entries(*menu);
            menu->close();
        }
    });
    look.start(10);
    const QPoint at(100, 100);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, plain.view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(plain.view.viewport(), &event);
    QCOMPARE(shown,
             (QStringList{"Copy data=copyData", "Copy image=copyImage", QStringLiteral("Save image\u2026=saveImage")}));
    QVERIFY(!QApplication::activePopupWidget());
}

void ChartContextMenuTest::menuOutlivingItsViewDoesNothing()
{
    auto plain = std::make_unique<PlainChartView>(QStringLiteral("Study"));
    QVERIFY(plain->ok);
    ChartContextMenu menu(&plain->view, [] { return QStringLiteral("table"); });
    plain.reset();
    // Were the save entry still connected, its dialog is closed again.
    ModalAnswer answer([](QWidget* modal) { modal->close(); });
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    for (const char* name : {"copyData", "copyImage", "saveImage"})
        menu.findChild<QAction*>(QLatin1String(name))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(!answer.answered);
}

QTEST_MAIN(ChartContextMenuTest)
#include "ChartContextMenuTest.moc"
