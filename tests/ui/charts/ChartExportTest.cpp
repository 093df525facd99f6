// The image file a name chosen in the save dialog stands for, and a save
// on a disk that fills.

#include "ui/charts/ChartExport.h"

#include "ui/common/WholeFile.h"

#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <cerrno>

using namespace dravelin;

class ChartExportTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls the _data slot first and then runs the slot of the same name once for each
    // row.
    void imageFileFollowsTheChosenName_data();
    void imageFileFollowsTheChosenName();
    void aDiskThatFillsMidwayNamesTheCause();
};

namespace {

// write(2) on a disk that fills: a few hundred bytes, then no more room.
std::size_t room = 0;
// Stands in for write(2): at most 100 bytes a call, then ENOSPC. With room at 300 and large
// requests, three calls succeed and the fourth fails, so the writer meets short writes as well as
// the full disk.
ssize_t fillingDisk(int descriptor, const void* data, std::size_t size)
{
    if (room == 0) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t now = std::min({size, room, std::size_t{100}});
    room -= now;
    return ::write(descriptor, data, now);
}

} // namespace

void ChartExportTest::aDiskThatFillsMidwayNamesTheCause()
{
    QChartView view;
    auto* series = new QLineSeries;
    for (int i = 0; i <= 20; ++i)
        series->append(i, i % 5);
    view.chart()->addSeries(series);
    view.chart()->createDefaultAxes();
    view.resize(480, 320);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTemporaryDir dir;
    // Runs on every way out, also when a failing check returns early, so that fillingDisk is not
    // left in place for a later test.
    const auto restore = qScopeGuard([] { setWholeFileWriteCall(nullptr); });
    for (const auto format : {ChartExport::ImageFormat::Png, ChartExport::ImageFormat::Svg}) {
        const ChartExport::ImageFile file{dir.filePath(QStringLiteral("chart")), format};
        // Set anew for each format, since the pass before used it up.
        room = 300;
        setWholeFileWriteCall(&fillingDisk);
        QString error;
        QVERIFY(!ChartExport::writeImage(&view, file, &error));
        QCOMPARE(error, QStringLiteral("No space left on device"));
        // Hidden names count too, so a temporary file left behind would show. The folder must be
        // empty again for the second format.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
}

void ChartExportTest::imageFileFollowsTheChosenName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("svg");
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString svg = QStringLiteral("SVG image (*.svg)");
    // A .png or .svg extension beats the chosen type, whatever its case, and the path stays as
    // typed. The type decides when the extension is missing or another one, and with neither the
    // image is PNG.
    QTest::newRow("png") << "/d/a.png" << svg << "/d/a.png" << false;
    QTest::newRow("PNG") << "/d/a.PNG" << png << "/d/a.PNG" << false;
    QTest::newRow("svg") << "/d/a.svg" << png << "/d/a.svg" << true;
    QTest::newRow("Svg") << "/d/a.Svg" << QString() << "/d/a.Svg" << true;
    QTest::newRow("no extension") << "/d/a" << QString() << "/d/a.png" << false;
    QTest::newRow("no extension, PNG type") << "/d/a" << png << "/d/a.png" << false;
    QTest::newRow("no extension, SVG type") << "/d/a" << svg << "/d/a.svg" << true;
    QTest::newRow("other extension") << "/d/a.jpg" << png << "/d/a.jpg.png" << false;
    // Only the last part of the path is searched for an extension: the .svg in the folder's name
    // decides nothing.
    QTest::newRow("dotted folder") << "/d.svg/a" << png << "/d.svg/a.png" << false;
}

void ChartExportTest::imageFileFollowsTheChosenName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, filter);
    QFETCH(QString, path);
    QFETCH(bool, svg);
    const ChartExport::ImageFile file = ChartExport::imageFileFor(chosen, filter);
    QCOMPARE(file.path, path);
    QCOMPARE(file.format == ChartExport::ImageFormat::Svg, svg);
}

QTEST_MAIN(ChartExportTest)
#include "ChartExportTest.moc"
