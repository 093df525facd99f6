// The check window's pages as a person first sees them: the site's scatter
// coloured by each cell's own heave against the limit at its first paint,
// and every page laid out whole at a laptop's 1366 x 768, scrolling rather
// than drawing one part over another.

#include "core/check/DesignCheck.h"
#include "support/GuiTestSupport.h"
#include "ui/check/DesignCheckWindow.h"
#include "ui/check/SeaGroup.h"
#include "ui/check/SiteScatterModel.h"
#include "ui/check/SiteScatterView.h"
#include "ui/main/PressController.h"

#include <QAbstractScrollArea>
#include <QChartView>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace dravelin;
using namespace dravelin::test;

namespace {

// Replaces a box's text as a user does, key by key.
void retype(QLineEdit* box, const QString& typed)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
}

QTabWidget* partsOf(DesignCheckWindow* window)
{
    return window->findChild<QTabWidget*>(QStringLiteral("checkParts"));
}

// Moves the check's pages on by the tab bar's arrow keys until `title`
// is in front; false when no page has that title.
bool showPageByKeyboard(QTabWidget* parts, const QString& title)
{
    QTabBar* bar = parts->tabBar();
    bar->setFocus();
    for (int step = 0; step < parts->count(); ++step) {
        if (parts->tabText(parts->currentIndex()) == title)
            return true;
        QTest::keyClick(bar, Qt::Key_Right);
    }
    return parts->tabText(parts->currentIndex()) == title;
}

// The parts of a page a person reads: its labels, tables and charts, each
// shown, with where it lies on the page.
struct Part {
    QString name;
    QRect rect;
};

// The widget a scroll area scrolls that holds `widget`, or none.
QWidget* scrolledContentOf(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        QWidget* viewport = up->parentWidget();
        auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
        if (area && area->widget() == up)
            return up;
    }
    return nullptr;
}

// The parts of `page` that `scrolled` scrolls (none: that no scroll area
// scrolls), not those of a scroll area of their own within it.
std::vector<Part> readableParts(QWidget* page, const QWidget* scrolled)
{
    std::vector<Part> parts;
    for (QWidget* child : page->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(page) || child->width() <= 0 || child->height() <= 0 ||
            scrolledContentOf(child) != scrolled)
            continue;
        const bool readable =
            qobject_cast<QLabel*>(child) || qobject_cast<QAbstractItemView*>(child) || qobject_cast<QChartView*>(child);
        if (!readable)
            continue;
        // A part inside another readable part (a label in a table's cell,
        // the header of a table) is the other's own.
        bool inner = false;
        for (QWidget* up = child->parentWidget(); up && up != page; up = up->parentWidget())
            if (qobject_cast<QAbstractItemView*>(up) || qobject_cast<QChartView*>(up))
                inner = true;
        if (inner)
            continue;
        // A label without text takes no room a person sees.
        if (const auto* label = qobject_cast<QLabel*>(child); label && label->text().isEmpty() && !label->pixmap())
            continue;
        const QString name =
            child->objectName().isEmpty() ? QString::fromLatin1(child->metaObject()->className()) : child->objectName();
        parts.push_back({name, QRect(child->mapTo(page, QPoint(0, 0)), child->size())});
    }
    return parts;
}

// The occurring cells of the scatter table in view whose colour in
// `painted` (the table's viewport) is not that of their ballast heave
// against the site's limit; `within` and `beyond` count those seen right.
QStringList miscolouredCells(const QImage& painted, const QTableView* table, const check::SiteCheck& site, int* within,
                             int* beyond)
{
    QStringList problems;
    const double limit = site.settings.heaveLimit;
    for (const check::SiteSeaState& state : site.seaStates) {
        if (state.occurrence <= 0.0)
            continue;
        const QRect cell =
            table->visualRect(table->model()->index(static_cast<int>(state.row), static_cast<int>(state.column)));
        if (!table->viewport()->rect().contains(cell))
            continue; // scrolled out of view: not painted
        // The cell's left edge: its figure stands at the right.
        const QPoint sample(cell.left() + 2, cell.center().y());
        const QPoint pixel = (QPointF(sample) * painted.devicePixelRatio()).toPoint();
        const QColor colour = painted.valid(pixel) ? painted.pixelColor(pixel) : QColor();
        const bool ok = state.ballast.significantHeave <= limit;
        if (colour != (ok ? SiteScatterModel::withinLimitColour() : SiteScatterModel::beyondLimitColour()))
            problems << QStringLiteral("Hs %1 m, Tp %2 s: heave %3 m against %4 m painted %5")
                            .arg(state.significantWaveHeight)
                            .arg(state.peakPeriod)
                            .arg(state.ballast.significantHeave)
                            .arg(limit)
                            .arg(colour.name());
        else if (ok && within)
            ++*within;
        else if (!ok && beyond)
            ++*beyond;
    }
    return problems;
}

} // namespace

class CheckPagesTest : public QObject {
    Q_OBJECT

  private slots:
    void scatterIsColouredByItsHeaveAtTheFirstPaint();
    void everyPageLiesWholeOnALaptop();
};

void CheckPagesTest::scatterIsColouredByItsHeaveAtTheFirstPaint()
{
    // 800 kbbl, 900 t, Hs 5, Cubic 60; the sea state Tp 12 s, gamma 3.3;
    // the shipped illustrative site; then the Site page by keyboard, the
    // pointer kept away, and the table as first painted.
    ModalWatchdog watchdog;
    GuiSession session;
    session.type(QStringLiteral("800"), QStringLiteral("900"), QStringLiteral("5"));
    session.click("cmdcub60");
    session.controller->showDesignCheck(Arrangement::CubicNumber60);
    DesignCheckWindow* window = session.controller->checkWindow(Arrangement::CubicNumber60);
    QVERIFY(window);
    window->resize(1366, 768);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    SeaGroup* sea = window->seaGroup();
    sea->seaStateButton->click();
    retype(sea->peakednessBox, QStringLiteral("3.3"));
    retype(sea->peakPeriodBox, QStringLiteral("12"));
    QCOMPARE(sea->problemLabel->text(), QString());

    // The site opened with the limit as the box holds it (1.50 m), which
    // the site's sea states lie on both sides of.
    SiteScatterView* view = window->siteView();
    const QString path = QDir(QStringLiteral(DRAVELIN_SITES_DIR)).filePath(QStringLiteral("illustrative-scatter.csv"));
    QVERIFY(window->openSite(path));
    QVERIFY(window->outcome().result && window->outcome().result->site);

    QTabWidget* parts = partsOf(window);
    QVERIFY(parts);
    QVERIFY(showPageByKeyboard(parts, QStringLiteral("Site")));
    QTableView* table = view->scatterTable;
    QTRY_VERIFY(table->isVisible());

    // The table as its view paints it, and as the screen shows it once
    // the window has been drawn: a view that missed the check's colours
    // shows old ones there until the pointer passes.
    const auto onScreen = [&] {
        QWidget* viewport = table->viewport();
        const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
        const qreal ratio = screen.devicePixelRatio();
        const QImage shown =
            screen.copy(QRect(viewport->mapTo(window, QPoint(0, 0)) * ratio, viewport->size() * ratio));
        return miscolouredCells(shown, table, *window->outcome().result->site, nullptr, nullptr);
    };
    const auto paintedRight = [&](const QString& when) {
        const check::SiteCheck& site = *window->outcome().result->site;
        int within = 0;
        int beyond = 0;
        const QStringList painted =
            miscolouredCells(table->viewport()->grab().toImage(), table, site, &within, &beyond);
        if (!painted.isEmpty())
            return when + QStringLiteral(": ") + painted.join(QLatin1Char('\n'));
        if (within == 0 || beyond == 0)
            return when + QStringLiteral(": no cells on both sides of the limit");
        return QString();
    };
    QCOMPARE(window->outcome().result->site->settings.heaveLimit, 1.5);
    QCOMPARE(paintedRight(QStringLiteral("as opened")), QString());
    QTRY_VERIFY2(onScreen().isEmpty(), qPrintable(onScreen().join(QLatin1Char('\n'))));

    // A new limit typed into the page's box, halfway up the site's heaves:
    // the cells in view recoloured at once.
    std::vector<double> heaves;
    for (const check::SiteSeaState& state : window->outcome().result->site->seaStates)
        if (state.occurrence > 0.0)
            heaves.push_back(state.ballast.significantHeave);
    std::sort(heaves.begin(), heaves.end());
    QVERIFY(heaves.size() > 10);
    const double limit = std::round(heaves[heaves.size() / 2] * 100.0 + 0.5) / 100.0;
    QVERIFY(limit > heaves.front() && limit < heaves.back() && limit != 1.5);
    view->heaveLimitBox->setFocus();
    view->heaveLimitBox->selectAll();
    // Typed under the box's own separators, as the system's locale has them.
    QTest::keyClicks(view->heaveLimitBox, view->heaveLimitBox->locale().toString(limit, 'f', 2));
    QTest::keyClick(view->heaveLimitBox, Qt::Key_Return);
    QCOMPARE(window->outcome().result->site->settings.heaveLimit, limit);
    QCOMPARE(paintedRight(QStringLiteral("with the new limit")), QString());
    QTRY_VERIFY2(onScreen().isEmpty(), qPrintable(onScreen().join(QLatin1Char('\n'))));
    QVERIFY(watchdog.clean());
}

void CheckPagesTest::everyPageLiesWholeOnALaptop()
{
    // A design with many notes, at a laptop's screen: on each page no
    // label or table lies over another, and each lies within its page.
    ModalWatchdog watchdog;
    GuiSession session;
    session.type(QStringLiteral("2000"), QStringLiteral("900"), QStringLiteral("10"));
    session.click("cmdcub50");
    session.controller->showDesignCheck(Arrangement::CubicNumber50);
    DesignCheckWindow* window = session.controller->checkWindow(Arrangement::CubicNumber50);
    QVERIFY(window);
    window->resize(1366, 768);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTabWidget* parts = partsOf(window);
    QVERIFY(parts);
    const QStringList titles{QStringLiteral("Heave"), QStringLiteral("Site"), QStringLiteral("Stability and strength"),
                             QStringLiteral("Pitch"), QStringLiteral("Roll"), QStringLiteral("Points")};
    QStringList seen;
    for (const QString& title : titles) {
        int index = -1;
        for (int tab = 0; tab < parts->count(); ++tab)
            if (parts->tabText(tab) == title)
                index = tab;
        QVERIFY2(index >= 0, qPrintable(title));
        QTest::mouseClick(parts->tabBar(), Qt::LeftButton, {}, parts->tabBar()->tabRect(index).center());
        QCOMPARE(parts->currentIndex(), index);
        // The page scrolls what it cannot hold.
        QStringList problems;
        auto* page = qobject_cast<QScrollArea*>(parts->widget(index));
        if (!page || !page->widgetResizable())
            problems << QStringLiteral("the page does not scroll");
        QWidget* content = page ? page->widget() : parts->widget(index);
        QVERIFY(content);
        QTRY_VERIFY(content->isVisible());
        QCoreApplication::sendPostedEvents();
        // The page's own parts within it, and those of a pane that
        // scrolls on the page within that pane.
        QList<std::pair<QWidget*, const QWidget*>> panes{{content, page ? content : nullptr}};
        for (QScrollArea* inner : content->findChildren<QScrollArea*>())
            if (inner->widget() && inner->isVisibleTo(content))
                panes.append(std::pair<QWidget*, const QWidget*>(inner->widget(), inner->widget()));
        for (const auto& [pane, scrolled] : panes) {
            const std::vector<Part> shown = readableParts(pane, scrolled);
            const QRect whole = pane->rect();
            for (std::size_t i = 0; i < shown.size(); ++i) {
                if (!whole.contains(shown[i].rect))
                    problems << QStringLiteral("%1 runs out of the page").arg(shown[i].name);
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    if (shown[i].rect.intersects(shown[j].rect))
                        problems << QStringLiteral("%1 overlaps %2").arg(shown[i].name, shown[j].name);
            }
        }
        for (const QString& problem : problems)
            seen << title + QStringLiteral(": ") + problem;
    }
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
    QVERIFY(watchdog.clean());
}

QTEST_MAIN(CheckPagesTest)
#include "CheckPagesTest.moc"
