// dravelin_check_probe: the "Design check" window as a person sees it, for
// the screenshots under docs/; not a test.
//
//   dravelin_check_probe DIR SCATTER.csv
//
// It presses "Cubic &40" on the manual's design (500, 900, 10) and opens its
// check, then grabs it: in the textbook sea (design-check-textbook.png), in
// a sea state of Tp 12 s and gamma 3.3 at the site of SCATTER.csv with the
// loaded condition chosen (design-check-site.png), its pitch
// (design-check-pitch.png), its roll and its points in beam seas where the
// window has a heading box (design-check-roll.png, design-check-points.png),
// its stability and strength with the estimated
// KG at 1366 x 768, a laptop's screen (design-check-stability.png), and with
// a KG of 16 m typed (design-check-kg.png). Run it under xvfb-run with the
// fonts of the tests.

#include "ui/charts/RollChart.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/check/HullPointsPanel.h"
#include "ui/check/PitchChart.h"
#include "ui/check/SeaGroup.h"
#include "ui/check/SiteScatterView.h"
#include "ui/check/StabilityPanel.h"
#include "ui/common/RegionalNumbers.h"
#include "ui/common/TimeSource.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PressController.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdio>

using namespace dravelin;

namespace {

void settle(int msecs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < msecs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void type(QLineEdit* box, const QString& text)
{
    box->setText(text);
    emit box->textEdited(text);
}

// Brings the page of the check's parts that holds `part` to the front.
void showPageOf(QTabWidget* parts, QWidget* part)
{
    for (int page = 0; page < parts->count(); ++page)
        if (parts->widget(page) == part || parts->widget(page)->isAncestorOf(part))
            parts->setCurrentIndex(page);
}

bool grab(QWidget* window, const QString& path)
{
    settle(300);
    const bool saved = window->grab().save(path, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: dravelin_check_probe DIR SCATTER.csv\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    const SystemTimeSource time;
    PressController controller(regionalNumberText(), time);
    MainWindow& form = controller.showMainWindow();
    form.capacityBox->setText(QStringLiteral("500"));
    form.payloadBox->setText(QStringLiteral("900"));
    form.waveHeightBox->setText(QStringLiteral("10"));
    form.cubic40Button->click();
    controller.showDesignCheck(Arrangement::CubicNumber40);
    DesignCheckWindow* window = controller.checkWindow(Arrangement::CubicNumber40);
    if (!window)
        return 1;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->move(0, 0);
    bool ok = grab(window, dir + QStringLiteral("/design-check-textbook.png"));

    SeaGroup* sea = window->seaGroup();
    sea->seaStateButton->setChecked(true);
    type(sea->peakPeriodBox, QStringLiteral("12"));
    type(sea->peakednessBox, QStringLiteral("3.3"));
    ok &= window->openSite(QString::fromLocal8Bit(argv[2]));
    window->siteView()->conditionBox->setCurrentIndex(1);
    auto* parts = window->findChild<QTabWidget*>(QStringLiteral("checkParts"));
    if (!parts)
        return 1;
    showPageOf(parts, window->siteView());
    ok &= grab(window, dir + QStringLiteral("/design-check-site.png"));
    showPageOf(parts, window->pitchChart());
    ok &= grab(window, dir + QStringLiteral("/design-check-pitch.png"));
    // The roll in beam seas, the heading typed into its box, and the
    // points' page with a turret 0.4 L forward of midships.
    if (auto* heading = window->findChild<QLineEdit*>(QStringLiteral("heading"))) {
        type(heading, QStringLiteral("90"));
        showPageOf(parts, window->rollChart()->parentWidget());
        ok &= grab(window, dir + QStringLiteral("/design-check-roll.png"));
        HullPointsPanel* points = window->pointsPanel();
        points->addButton->click();
        points->pointsTable->item(0, 0)->setText(QStringLiteral("turret"));
        points->pointsTable->item(0, 1)->setText(QString::number(0.4 * window->inputs().length, 'f', 2));
        showPageOf(parts, points);
        ok &= grab(window, dir + QStringLiteral("/design-check-points.png"));
        type(heading, QStringLiteral("180"));
    }

    showPageOf(parts, window->stabilityPanel());
    const QSize size = window->size();
    window->resize(1366, 768);
    // The boundary dragged up, as one does to read the page, and the page
    // scrolled to the curves and the criteria.
    if (auto* splitter = window->findChild<QSplitter*>(QStringLiteral("checkSplitter")))
        splitter->setSizes({120, 10000});
    settle(100);
    StabilityPanel* stability = window->stabilityPanel();
    stability->scrollArea->ensureWidgetVisible(stability->criteriaTable, 0, 0);
    ok &= grab(window, dir + QStringLiteral("/design-check-stability.png"));
    stability->scrollArea->ensureWidgetVisible(stability->kgBox);
    window->resize(size);
    type(window->stabilityPanel()->kgBox, QStringLiteral("16"));
    ok &= grab(window, dir + QStringLiteral("/design-check-kg.png"));
    return ok ? 0 : 1;
}
