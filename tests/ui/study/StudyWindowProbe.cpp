// dravelin_study_probe: the "Design study" window as a person sees it, for
// the README's screenshot; not a test.
//
//   dravelin_study_probe FILE.png [SCATTER.csv SITE.png]
//   dravelin_study_probe --carpet FILE.png
//
// It opens the window around the manual's design (500, 900, 10), plots the
// steel weight and, on the right axis, the check's significant heave in
// ballast, over a capacity range that starts below zero so that the stopped
// designs show as gaps and named rows, and grabs it once painted. With a
// scatter file it then opens that site and grabs the operability, ballast
// and loaded, over capacity as SITE.png. With --carpet it draws the loaded
// draft over capacity on five curves of payload for arrangements 40 and 60,
// the table side by side, at the size of a 1366 x 768 laptop's screen. Run
// it under xvfb-run with the fonts of the tests.

#include "ui/common/RegionalNumbers.h"
#include "ui/study/DesignStudyWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>

#include <cstdio>

using namespace dravelin;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const bool carpet = argc == 3 && QByteArray(argv[1]) == "--carpet";
    if (argc != 2 && argc != 4 && !carpet) {
        std::fprintf(stderr, "usage: dravelin_study_probe FILE.png [SCATTER.csv SITE.png]\n"
                             "       dravelin_study_probe --carpet FILE.png\n");
        return 2;
    }
    const char* file = carpet ? argv[2] : argv[1];
    DesignStudyWindow window(DesignStudyWindow::defaultInputs(), regionalNumberText());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    if (carpet) {
        window.quantityBox->setCurrentIndex(window.quantityBox->findData(QStringLiteral("Draft2")));
        window.arrangementBoxes[1]->setChecked(false);
        window.fromBox->setText(QStringLiteral("200"));
        window.toBox->setText(QStringLiteral("1500"));
        window.stepBox->setText(QStringLiteral("50"));
        window.setCurveInput(StudyInput::Payload);
        window.sideBySideBox->setChecked(true);
        // A laptop's screen less the window's frame and a panel.
        window.resize(1340, 700);
    } else {
        window.secondQuantityBox->setCurrentIndex(
            window.secondQuantityBox->findData(QStringLiteral("check_ballast_significant_heave")));
        window.fromBox->setText(QStringLiteral("-50"));
        window.toBox->setText(QStringLiteral("1500"));
        window.stepBox->setText(QStringLiteral("50"));
    }
    bool shown = false;
    QObject::connect(&window, &DesignStudyWindow::studyShown, [&] { shown = true; });
    window.show();
    QElapsedTimer timer;
    timer.start();
    while (!shown && timer.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The table opens on the first stopped designs and their errors.
    window.table->scrollToTop();
    if (!carpet)
        window.table->horizontalScrollBar()->setValue(window.table->horizontalScrollBar()->maximum());
    while (timer.elapsed() < 20000 && timer.elapsed() < 1500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool saved = shown && window.grab().save(QString::fromLocal8Bit(file), "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", file);
    if (!saved || carpet || argc != 4)
        return saved ? 0 : 1;

    shown = false;
    if (!window.openSite(QString::fromLocal8Bit(argv[2])))
        return 1;
    window.quantityBox->setCurrentIndex(window.quantityBox->findData(QStringLiteral("check_ballast_operability")));
    window.secondQuantityBox->setCurrentIndex(
        window.secondQuantityBox->findData(QStringLiteral("check_loaded_operability")));
    window.fromBox->setText(QStringLiteral("200"));
    window.toBox->setText(QStringLiteral("2000"));
    window.stepBox->setText(QStringLiteral("50"));
    timer.restart();
    while (!shown && timer.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    timer.restart();
    while (timer.elapsed() < 1500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool site = shown && window.grab().save(QString::fromLocal8Bit(argv[3]), "PNG");
    std::printf("%s %s\n", site ? "wrote" : "FAILED", argv[3]);
    return site ? 0 : 1;
}
