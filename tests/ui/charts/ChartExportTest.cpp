// The image file a name chosen in the save dialog stands for.

#include "ui/charts/ChartExport.h"

#include <QObject>
#include <QTest>

using namespace dravelin;

class ChartExportTest : public QObject {
    Q_OBJECT

  private slots:
    void imageFileFollowsTheChosenName_data();
    void imageFileFollowsTheChosenName();
};

void ChartExportTest::imageFileFollowsTheChosenName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("svg");
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString svg = QStringLiteral("SVG image (*.svg)");
    QTest::newRow("png") << "/d/a.png" << svg << "/d/a.png" << false;
    QTest::newRow("PNG") << "/d/a.PNG" << png << "/d/a.PNG" << false;
    QTest::newRow("svg") << "/d/a.svg" << png << "/d/a.svg" << true;
    QTest::newRow("Svg") << "/d/a.Svg" << QString() << "/d/a.Svg" << true;
    QTest::newRow("no extension") << "/d/a" << QString() << "/d/a.png" << false;
    QTest::newRow("no extension, PNG type") << "/d/a" << png << "/d/a.png" << false;
    QTest::newRow("no extension, SVG type") << "/d/a" << svg << "/d/a.svg" << true;
    QTest::newRow("other extension") << "/d/a.jpg" << png << "/d/a.jpg.png" << false;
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
