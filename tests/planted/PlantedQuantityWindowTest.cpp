// A build with one planted row in the check's table of quantities
// (DRAVELIN_PLANTED_QUANTITY): the row reaches the check window's table and
// the study window's plot list, and a study plots its figure, with nothing
// written for it but the row.

#include "core/check/CheckQuantities.h"
#include "core/check/DesignCheckInputs.h"
#include "core/study/StudyEvaluation.h"
#include "support/GuiTestSupport.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/study/DesignStudyWindow.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using namespace dravelin;

class PlantedQuantityWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void checkWindowTablesThePlantedRow();
    void studyWindowPlotsThePlantedFigure();
};

void PlantedQuantityWindowTest::checkWindowTablesThePlantedRow()
{
    check::DesignCheckInputs inputs;
    inputs.length = 226.65;
    inputs.beam = 40.36;
    inputs.mouldedDepth = 21.85;
    inputs.maxDraught = 14.1;
    inputs.steelWeight = 20361.55;
    inputs.ballastCapacity = 48000;
    inputs.capacity = 500;
    inputs.payload = 900;
    inputs.waveHeight = 10.0;
    DesignCheckWindow window(QStringLiteral("Cubic 40"), inputs, NumberText{});
    QVERIFY(window.outcome().result);
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("checkTable"));
    QVERIFY(table);
    int planted = -1;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == QStringLiteral("Planted depth, draft + freeboard"))
            planted = row;
    QVERIFY(planted >= 0);
    // Draft and freeboard add up to the moulded depth the check was given.
    QCOMPARE(table->item(planted, 1)->text(), QStringLiteral("21.85"));
    QCOMPARE(table->item(planted, 2)->text(), QStringLiteral("21.85"));
    QCOMPARE(table->item(planted, 3)->text(), QStringLiteral("m"));
    QVERIFY(window.tableText().contains(QStringLiteral("\nPlanted depth, draft + freeboard\t21.85\t21.85\tm\n")));
}

void PlantedQuantityWindowTest::studyWindowPlotsThePlantedFigure()
{
    DesignStudyWindow window(DesignStudyWindow::defaultInputs(), NumberText{}, nullptr, 2);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const int index = window.secondQuantityBox->findData(QStringLiteral("check_loaded_planted_depth"));
    QVERIFY(index > 0);
    QCOMPARE(window.secondQuantityBox->itemText(index), QStringLiteral("Planted depth, loaded (check) (m)"));
    QVERIFY(window.quantityBox->findData(QStringLiteral("check_ballast_planted_depth")) >= 0);

    // The moulded depth on the left axis, the planted figure on the right.
    window.quantityBox->setCurrentIndex(window.quantityBox->findData(QStringLiteral("MD1")));
    window.secondQuantityBox->setCurrentIndex(index);
    QTRY_VERIFY_WITH_TIMEOUT(window.result() && window.result()->plan.quantities.size() == 2 &&
                                 window.result()->plan.quantities[0]->key == "MD1" && !window.isRunning(),
                             60000);
    const ArrangementStudy& study = window.result()->arrangements.front();
    // Each design's draft and freeboard add up to the depth the check read.
    int plotted = 0;
    for (std::uint64_t design = 0; design < window.result()->designs(); ++design) {
        const std::optional<double> depth = study.value(0, design);
        const std::optional<double> planted = study.value(1, design);
        QCOMPARE(planted.has_value(), depth.has_value());
        if (depth) {
            QVERIFY(std::abs(*planted - *depth) < 1e-9 * *depth);
            ++plotted;
        }
    }
    QVERIFY(plotted > 0);
}

QTEST_MAIN(PlantedQuantityWindowTest)
#include "PlantedQuantityWindowTest.moc"
