// The chart windows: chart texts and sizes, the point operations, a plot
// that stays inside the part of the chart that is seen, the frequency axis,
// what hovering tells, the copied data and images, and the sea-state note of
// the spectrum.

#include "ui/charts/ChartWindow.h"
#include "core/numeric/Curve.h"
#include "core/sea/WaveSpectrum.h"
#include "support/GuiTestSupport.h"
#include "ui/charts/ChartExport.h"
#include "ui/charts/ChartWindowLayout.h"
#include "ui/charts/PointChart.h"
#include "ui/common/Twips.h"

#include <QAction>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <QToolTip>
#include <QValueAxis>
#include <cerrno>

#include <memory>

using namespace dravelin;
using namespace dravelin::test;

// Lets a test table hold layout pointers in a column. The macro specializes a Qt template, so it
// stands outside the namespaces.
Q_DECLARE_METATYPE(const ChartWindowLayout*)

namespace {

// A string view need not end in a null character, so its length goes along.
QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A curve through negative and positive values, with texts as the core
// writes them: no group separators, no trailing zeros.
Curve swingingCurve(const char* decimal)
{
    // Counts are ten-thousandths. For i = 0 the count is -3 * 12345 = -37035, which gives the text
    // -3.7035; the multiplier runs from -3 to 3, so both signs turn up in every seven points.
    Curve curve;
    for (int i = 0; i < Curve::Points; ++i) {
        const std::int64_t count = (i % 7 - 3) * 12345 + i;
        curve.values[static_cast<std::size_t>(i)] = CY::fromCount(count);
        const std::int64_t whole = count / 10000;
        std::int64_t fraction = std::abs(count % 10000);
        QString text = QString::number(whole);
        // Division drops the sign when the whole part is zero: a count of -5000 splits into 0 and
        // 5000, and the minus has to be put back for the text to read -0.5.
        if (count < 0 && whole == 0)
            text.prepend(QLatin1Char('-'));
        if (fraction != 0) {
            // Padding keeps the place value: at i = 10 the count is 10, the digits become 0010,
            // then 001 without the trailing zero, and the text reads 0.001.
            QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
            while (digits.endsWith(QLatin1Char('0')))
                digits.chop(1);
            text += QLatin1String(decimal) + digits;
        }
        curve.texts[static_cast<std::size_t>(i)] = text.toStdString();
    }
    return curve;
}

// The spectrum of a wave height, as a press computes it.
Curve spectrumCurve(const char* height, const NumberText& numbers)
{
    SpectrumOutcome outcome = computeWaveSpectrum(height, numbers);
    // A height that yields no curve gives a default one instead of failing here, so the caller's
    // checks on the values have to catch it.
    return outcome.curve ? *outcome.curve : Curve{};
}

// A chart window with a curve, shown and laid out.
struct ShownChart {
    // Feeds before showing, because the points reach the series only in showChart(). The caller
    // checks ok before relying on drawn positions.
    ShownChart(const ChartWindowLayout& layout, const Curve& curve, NumberText numbers = {})
        : window(layout, std::move(numbers))
    {
        // The window is a member of this struct, which ends its life, so it must not delete itself
        // on close.
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.feed(curve);
        window.showChart();
        ok = QTest::qWaitForWindowExposed(&window);
    }
    PointChart& chart() { return *window.chart; }
    // Where point `index` is drawn, in the view's coordinates.
    QPoint drawnAt(int index)
    {
        QChart* c = chart().chart();
        // Three steps lead to the result: series values to chart item, chart item to scene, scene
        // to view. Only then can it serve as a mouse position.
        const QPointF inChart =
            c->mapToPosition(QPointF(PointChart::frequency(index), chart().value(index)), chart().series());
        return chart().mapFromScene(c->mapToScene(inChart));
    }

    ChartWindow window;
    bool ok = false;
};

} // namespace

// Each test builds its own chart or window, so their order does not matter. What they share is the
// system clipboard, which is why the tests that read it first put something known there or clear
// it.
class ChartWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void windowsHaveTheirStoredTexts_data();
    void windowsHaveTheirStoredTexts();
    void pointsReachTheSeriesAllAtOnceWhenShown();
    void pointOperations();
    void decimalCommaIsRead();
    void frequencyAxisReadsInRadPerSecond_data();
    void frequencyAxisReadsInRadPerSecond();
    void dataTableHasEveryPoint_data();
    void dataTableHasEveryPoint();
    void hoverTellsTheNearestPoint();
    void ticksAndReadoutsAreRegional_data();
    void ticksAndReadoutsAreRegional();
    void spectrumNotesItsSeaState_data();
    void spectrumNotesItsSeaState();
    void everyChartTextLiesInsideItsWindow_data();
    void everyChartTextLiesInsideItsWindow();
    void contextMenuOffersDataAndImages();
    void imagesAreCopiedAndSaved();
    void failedSaveIsReported();
    void saveOnAFullDiskNamesTheCause();
};

void ChartWindowTest::windowsHaveTheirStoredTexts_data()
{
    QTest::addColumn<const ChartWindowLayout*>("layout");
    QTest::addColumn<QString>("caption");
    // Sizes are in twips, 1440 to the inch; at 96 dpi that is 15 to the pixel, so 11880 x 8190
    // stands for 792 x 546.
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("chart");
    QTest::addColumn<QStringList>("texts"); // title, x, y, series
    // Spelling and spaces are compared exactly as stored, so they must not be tidied here alone.
    // In each row the chart is taller than the client area, so part of it lies out of sight.
    QTest::newRow("Form2") << &spectrumChartLayout() << "Pierson - Moscowitz Spectrum" << QSize(11880, 8190)
                           << QSize(11895, 8655) << QStringList{"Pierson-Moscowitz Spectrum", "w", "S(w)", "S(w)"};
    QTest::newRow("Form3") << &excitingForceChartLayout() << "Heave responce" << QSize(11940, 8220)
                           << QSize(11895, 8655)
                           << QStringList{"Heave responce", "w", "Heave responce (m./m.)", "S(w)"};
    QTest::newRow("Form5") << &heaveChartLayout() << "Heave in meters " << QSize(11925, 8220) << QSize(12135, 8775)
                           << QStringList{"Heave in meters ", "Wave frequency  (w)", "Meters (m)", "Meters"};
}

void ChartWindowTest::windowsHaveTheirStoredTexts()
{
    QFETCH(const ChartWindowLayout*, layout);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QSize, chart);
    QFETCH(QStringList, texts);

    ChartWindow window(*layout, NumberText{});
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Converting at run time keeps the expected pixel sizes from being tied to one screen
    // resolution.
    const Twips twips = Twips::forScreen();
    QCOMPARE(window.objectName(), q(layout->name));
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.size(), twips.size(client.width(), client.height()));
    PointChart* view = window.chart;
    QCOMPARE(view->objectName(), QStringLiteral("MSChart1"));
    QCOMPARE(view->geometry(), QRect(QPoint(0, 0), twips.size(chart.width(), chart.height())));

    QCOMPARE(view->chart()->title(), texts[0]);
    QCOMPARE(view->axisX()->titleText(), texts[1]);
    QCOMPARE(view->axisY()->titleText(), texts[2]);
    QCOMPARE(view->series()->name(), texts[3]);
    QCOMPARE(view->rowLabel(), texts[3]);
    // Column 4 alone among those checked has a label of its own, the same in all three layouts;
    // the others are C and their number.
    QCOMPARE(view->columnLabel(1), QStringLiteral("C1"));
    QCOMPARE(view->columnLabel(3), QStringLiteral("C3"));
    QCOMPARE(view->columnLabel(4), QStringLiteral("S(w)"));
    QCOMPARE(view->columnLabel(5), QStringLiteral("C5"));
    QCOMPARE(view->columnLabel(300), QStringLiteral("C300"));
    // 300 placeholder points before any filling.
    QCOMPARE(view->series()->count(), 300);

    // The plot, with room for the x labels and the axis title below it,
    // lies inside the client area although the chart reaches beyond it.
    window.feed(swingingCurve("."));
    // The plot area is settled only once the window is shown and laid out, so it is measured after
    // this.
    window.showChart();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRectF plot = view->chart()->plotArea();
    const QFontMetrics labels(view->axisX()->labelsFont());
    const QFontMetrics title(view->axisX()->titleFont());
    const qreal below = labels.height() + title.height();
    // The chart reaches below the window, so the limit is the window's height and not the chart's.
    QVERIFY2(plot.bottom() + below <= window.height(),
             qPrintable(QStringLiteral("plot bottom %1 + %2 > %3").arg(plot.bottom()).arg(below).arg(window.height())));
    QVERIFY(plot.right() <= window.width());
}

void ChartWindowTest::pointsReachTheSeriesAllAtOnceWhenShown()
{
    ChartWindow window(excitingForceChartLayout(), NumberText{});
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Both signals are counted: replacing the points one by one would give 300 changes, replacing
    // the whole list gives one.
    int changes = 0;
    connect(window.chart->series(), &QLineSeries::pointsReplaced, this, [&] { ++changes; });
    connect(window.chart->series(), &QLineSeries::pointReplaced, this, [&] { ++changes; });

    const Curve curve = swingingCurve(".");
    // Feeding alone must leave the series as it is; the points wait until showChart().
    window.feed(curve);
    QCOMPARE(changes, 0);
    window.showChart();
    QCOMPARE(changes, 1);
    QVERIFY(window.isVisible());

    const QList<QPointF> points = window.chart->series()->points();
    QCOMPARE(points.size(), 300);
    double lowest = 0;
    for (int i = 0; i < 300; ++i) {
        // Column i + 1 stands at its wave frequency.
        QCOMPARE(points[i].x(), (i + 1) * 0.005);
        QCOMPARE(points[i].y(), curve.values[static_cast<std::size_t>(i)].toDouble());
        lowest = std::min(lowest, points[i].y());
    }
    // Negative values are drawn below zero, inside the axis range.
    QVERIFY(lowest < 0);
    QVERIFY(window.chart->axisY()->min() <= lowest);
    QVERIFY(window.chart->axisY()->max() >= 0.0);
}

void ChartWindowTest::pointOperations()
{
    PointChart chart(spectrumChartLayout().texts, NumberText{});
    // Filling takes two steps: the index selects a point, and the value that follows goes to it as
    // text.
    chart.setPointIndex(7);
    chart.setPointValue("-12.5");
    QCOMPARE(chart.value(7), -12.5);
    // A new pair for an index replaces that point.
    chart.setPointIndex(7);
    chart.setPointValue("3");
    QCOMPARE(chart.value(7), 3.0);
    // Outside 1 ... 300 nothing is selected and nothing changes.
    for (std::int16_t index : {std::int16_t{0}, std::int16_t{301}, std::int16_t{-1}}) {
        chart.setPointIndex(index);
        chart.setPointValue("99");
    }
    chart.setPointIndex(300);
    // Text that is no number leaves the point at zero. The 0.0001 that follows is one count of CY,
    // the smallest step, and must not be rounded away.
    chart.setPointValue("not a number");
    QCOMPARE(chart.value(300), 0.0);
    chart.setPointValue("0.0001");
    QCOMPARE(chart.value(300), 0.0001);
    // Reads the other points back to show that no write strayed to them.
    for (int i = 1; i <= 300; ++i) {
        if (i != 7 && i != 300)
            QCOMPARE(chart.value(i), 0.0);
    }
}

void ChartWindowTest::decimalCommaIsRead()
{
    // Decimal sign first, then group sign. The curve's texts carry the same comma, so -3,7035 has
    // to come out as -3.7035.
    ChartWindow window(heaveChartLayout(), NumberText(Separators{",", "."}));
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const Curve curve = swingingCurve(",");
    window.feed(curve);
    window.showChart();
    const QList<QPointF> points = window.chart->series()->points();
    for (int i = 0; i < 300; ++i)
        QCOMPARE(points[i].y(), curve.values[static_cast<std::size_t>(i)].toDouble());
}

void ChartWindowTest::frequencyAxisReadsInRadPerSecond_data()
{
    QTest::addColumn<const ChartWindowLayout*>("layout");
    QTest::addColumn<QString>("title");
    QTest::newRow("Form2") << &spectrumChartLayout() << "w";
    QTest::newRow("Form3") << &excitingForceChartLayout() << "w";
    QTest::newRow("Form5") << &heaveChartLayout() << "Wave frequency  (w)";
}

void ChartWindowTest::frequencyAxisReadsInRadPerSecond()
{
    QFETCH(const ChartWindowLayout*, layout);
    QFETCH(QString, title);
    ShownChart shown(*layout, swingingCurve("."));
    QVERIFY(shown.ok);
    QValueAxis* axis = shown.chart().axisX();
    // The stored title; ticks at 0, 0.25, ... 1.5 rad/s.
    QCOMPARE(axis->titleText(), title);
    QCOMPARE(axis->min(), 0.0);
    QCOMPARE(axis->max(), 1.5);
    // Six steps of 0.25 cover 0 to 1.5, and the tick at zero makes seven. The labels need two
    // decimals to write 0.25.
    QCOMPARE(axis->tickCount(), 7);
    QCOMPARE(axis->labelFormat(), QStringLiteral("%.2f"));
    // The first point is drawn one step right of the plot's left edge, the
    // last at its right edge.
    const QRectF plot = shown.chart().chart()->plotArea();
    const QPoint first = shown.drawnAt(1);
    const QPoint last = shown.drawnAt(300);
    // One step is 0.005 of 1.5 rad/s, a 300th of the plot's width. The pixel of tolerance covers
    // rounding, as drawnAt() gives whole pixels.
    QVERIFY(std::abs(first.x() - (plot.left() + plot.width() / 300.0)) <= 1.0);
    QVERIFY(std::abs(last.x() - plot.right()) <= 1.0);
    // The stored column labels stay the data's.
    QCOMPARE(shown.chart().columnLabel(4), QStringLiteral("S(w)"));
}

void ChartWindowTest::dataTableHasEveryPoint_data()
{
    QTest::addColumn<const ChartWindowLayout*>("layout");
    QTest::addColumn<QString>("decimal");
    // The header names each quantity with its unit, in words that differ from the stored axis
    // titles.
    QTest::addColumn<QString>("header");
    QTest::newRow("Form2") << &spectrumChartLayout() << "."
                           << "Point\tFrequency (rad/s)\tWave spectrum S(\u03c9) (m\u00b2\u00b7s)";
    QTest::newRow("Form3 decimal comma") << &excitingForceChartLayout() << ","
                                         << "Point\tFrequency (rad/s)\tHeave exciting force (kN)";
    QTest::newRow("Form5") << &heaveChartLayout() << "."
                           << "Point\tFrequency (rad/s)\tHeave amplitude (m)";
}

void ChartWindowTest::dataTableHasEveryPoint()
{
    QFETCH(const ChartWindowLayout*, layout);
    QFETCH(QString, decimal);
    QFETCH(QString, header);
    // The group sign is whichever of the two the decimal sign is not, so they never coincide.
    const NumberText numbers(Separators{decimal.toStdString(), decimal == QLatin1String(",") ? "." : ","});
    const Curve curve = swingingCurve(decimal.toLatin1().constData());
    ShownChart shown(*layout, curve, numbers);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The unique_ptr deletes the menu at the end of the test. Triggering an action works without
    // opening the menu.
    std::unique_ptr<QMenu> menu(shown.chart().createContextMenu());
    menu->findChild<QAction*>(QStringLiteral("copyData"))->trigger();
    const QString table = QGuiApplication::clipboard()->text();
    QCOMPARE(table, shown.chart().dataTable());
    // The closing line break is cut before splitting; left in, it would add an empty line after
    // the header and the 300 points.
    QVERIFY(table.endsWith(QLatin1Char('\n')));
    const QStringList lines = table.left(table.size() - 1).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 301);
    QCOMPARE(lines[0], header);
    for (int i = 1; i <= 300; ++i) {
        // The frequency i * 0.005 to three decimals, written independently.
        QString omega = QString::number(i * 0.005, 'f', 3);
        omega.replace(QLatin1Char('.'), decimal);
        // The value column repeats the curve's own text unrounded: with a decimal point the first
        // line holds 1, 0.005 and -3.7035. Texts count from 0, points from 1.
        const QString expected =
            QStringLiteral("%1\t%2\t%3").arg(i).arg(omega, QString::fromStdString(curve.texts[i - 1]));
        QCOMPARE(lines[i], expected);
    }
}

void ChartWindowTest::hoverTellsTheNearestPoint()
{
    ShownChart shown(spectrumChartLayout(), spectrumCurve("10", NumberText{}));
    QVERIFY(shown.ok);
    // Point 79 stands at 79 * 0.005 = 0.395 rad/s, where this spectrum peaks.
    PointChart& chart = shown.chart();
    // The axis ticks every 5, so the readout has two decimals.
    QCOMPARE(chart.pointText(79),
             QStringLiteral("Point 79\n\u03c9: 0.395 rad/s\nWave spectrum S(\u03c9): 22.88 m\u00b2\u00b7s"));
    QCOMPARE(chart.pointText(1),
             QStringLiteral("Point 1\n\u03c9: 0.005 rad/s\nWave spectrum S(\u03c9): 0.00 m\u00b2\u00b7s"));
    QCOMPARE(chart.pointText(0), QString());
    QCOMPARE(chart.pointText(301), QString());

    // Over the plot, the nearest point by frequency, on the curve or not;
    // outside the plot, none.
    const QPoint peak = shown.drawnAt(79);
    QCOMPARE(chart.pointIndexAt(peak), 79);
    // Forty pixels below the curve the frequency is unchanged, so the point is too; the height
    // does not count.
    QCOMPARE(chart.pointIndexAt(peak + QPoint(0, 40)), 79);
    // The last point lies on the plot's right edge, so one pixel to the left keeps the position
    // inside.
    QCOMPARE(chart.pointIndexAt(shown.drawnAt(300) - QPoint(1, 0)), 300);
    const QRectF plot = chart.chart()->plotArea();
    // Zero can mean no point because numbering starts at 1.
    QCOMPARE(chart.pointIndexAt(QPointF(plot.left() - 5, plot.center().y())), 0);
    QCOMPARE(chart.pointIndexAt(QPointF(plot.center().x(), plot.top() - 5)), 0);

    // Moving the mouse there shows it.
    QTest::mouseMove(chart.viewport(), peak + QPoint(0, 40));
    // The tip appears and goes through the event loop, so these checks retry until it has changed.
    QTRY_COMPARE(QToolTip::text(), chart.pointText(79));
    QTest::mouseMove(chart.viewport(), QPoint(2, 2));
    QTRY_VERIFY(QToolTip::text().isEmpty());

    // Form5 names its value by what it is, in metres, and reads a decimal
    // comma.
    Curve heave = swingingCurve(",");
    // Point 2 is i = 1, with the count -2 * 12345 + 1 = -24689; -2.4689 is rounded to two decimals
    // and written -2,47.
    ShownChart form5(heaveChartLayout(), heave, NumberText(Separators{",", "."}));
    QCOMPARE(form5.chart().pointText(2), QStringLiteral("Point 2\n\u03c9: 0,010 rad/s\nHeave amplitude: -2,47 m"));
}

void ChartWindowTest::ticksAndReadoutsAreRegional_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("topTick");
    QTest::addColumn<QString>("tickFormat");
    // The readout has two decimals more than the ticks: steps of 0.1 with one decimal give 0.300,
    // whole steps give 1,000,000.00.
    QTest::addColumn<QString>("readout"); // of point 300
    QTest::addColumn<QStringList>("ticks");
    // A force that reaches a million: grouped, no exponent, no decimals
    // where the ticks are whole.
    QTest::newRow("a million, C") << "." << 1000000.0 << "1,000,000"
                                  << "%.0f"
                                  << "1,000,000.00" << QStringList{"0", "200,000", "800,000"};
    QTest::newRow("a million, de_DE") << "," << 1000000.0 << "1.000.000"
                                      << "%.0f"
                                      << "1.000.000,00" << QStringList{"0", "200.000", "800.000"};
    // A small heave: ticks every 0.1, all of them with one decimal ("0.0",
    // never "0" beside "0.1").
    QTest::newRow("a small heave, C") << "." << 0.3 << "0.3"
                                      << "%.1f"
                                      << "0.300" << QStringList{"0.0", "0.1", "0.2"};
    QTest::newRow("a small heave, de_DE") << "," << 0.3 << "0,3"
                                          << "%.1f"
                                          << "0,300" << QStringList{"0,0", "0,1", "0,2"};
}

void ChartWindowTest::ticksAndReadoutsAreRegional()
{
    QFETCH(QString, decimal);
    QFETCH(double, top);
    QFETCH(QString, topTick);
    QFETCH(QString, tickFormat);
    QFETCH(QString, readout);
    QFETCH(QStringList, ticks);
    // A straight rise from 0 to `top` at point 300.
    Curve curve;
    // A million is 10,000,000,000 counts, past 32 bits, so the arithmetic is done in 64.
    // Multiplying before dividing makes the last point exactly the top: topCount * 300 / 300.
    const auto topCount = static_cast<std::int64_t>(top * 10000.0);
    for (int i = 0; i < Curve::Points; ++i)
        curve.values[static_cast<std::size_t>(i)] = CY::fromCount(topCount * (i + 1) / Curve::Points);
    const NumberText numbers(Separators{decimal.toStdString(), decimal == QLatin1String(",") ? "." : ","});
    ShownChart shown(excitingForceChartLayout(), curve, numbers);
    QVERIFY(shown.ok);
    // The format fixes only the number of decimals. Separators show only in the drawn labels,
    // which is why these are read from the scene below.
    QCOMPARE(shown.chart().axisY()->labelFormat(), tickFormat);
    QCOMPARE(shown.chart().axisX()->labelFormat(), QStringLiteral("%.2f"));

    // The tick labels as drawn.
    QStringList drawn;
    for (const QGraphicsItem* item : shown.chart().scene()->items()) {
        // Hidden items are left out, so only labels a user can see count. Titles may be collected
        // as well, so the checks look for single texts and not for an exact list.
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && item->isVisible())
            drawn << text->toPlainText();
    }
    QVERIFY2(drawn.contains(topTick), qPrintable(drawn.join(QLatin1String(" | "))));
    for (const QString& tick : ticks)
        QVERIFY2(drawn.contains(tick), qPrintable(tick + QLatin1String(" not in ") + drawn.join(QLatin1String(" | "))));
    QVERIFY(drawn.contains(decimal == QLatin1String(",") ? QStringLiteral("1,50") : QStringLiteral("1.50")));
    // An exponent would show as E or e+. A bare e is no sign of one, as it occurs in the titles.
    for (const QString& text : drawn)
        QVERIFY2(!text.contains(QLatin1Char('E')) && !text.contains(QLatin1String("e+")), qPrintable(text));

    // The part after the last colon is the value with its unit, which leaves out the point number
    // and the frequency.
    QCOMPARE(shown.chart().pointText(300).section(QStringLiteral(": "), -1), readout + QStringLiteral(" kN"));
}

void ChartWindowTest::spectrumNotesItsSeaState_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("decimal");
    // The peak is the frequency of a point: 0.395 is point 79, 0.560 point 112 and 0.325 point 65.
    QTest::addColumn<QString>("note");
    // Hs and m0 figured independently: trapezoids over the rounded points,
    // from 0 at 0 rad/s, Hs = 4 sqrt(m0).
    QTest::newRow("10 m") << "10"
                          << "."
                          << "Hs from spectrum 10.03 m, peak 0.395 rad/s";
    QTest::newRow("5 m, decimal comma") << "5"
                                        << ","
                                        << "Hs from spectrum 4,97 m, peak 0,560 rad/s";
    QTest::newRow("15 m") << "15"
                          << "."
                          << "Hs from spectrum 15.07 m, peak 0.325 rad/s";
}

void ChartWindowTest::spectrumNotesItsSeaState()
{
    QFETCH(QString, height);
    QFETCH(QString, decimal);
    QFETCH(QString, note);
    const NumberText numbers(Separators{decimal.toStdString(), decimal == QLatin1String(",") ? "." : ","});
    ShownChart shown(spectrumChartLayout(), spectrumCurve(height.toLatin1().constData(), numbers), numbers);
    QVERIFY(shown.ok);
    PointChart& chart = shown.chart();
    QVERIFY(chart.showsSeaState());
    QCOMPARE(chart.seaStateText(), note);
    // This pointer is used again after the second curve, so the chart has to change the text of
    // the same item and not replace it.
    QGraphicsSimpleTextItem* item = chart.seaStateItem();
    QVERIFY(item);
    QVERIFY(item->isVisible());
    QCOMPARE(item->text(), note);
    // Inside the plot, in its top right corner; the chart texts untouched.
    const QRectF plot = chart.chart()->plotArea();
    const QRectF where = item->mapRectToItem(chart.chart(), item->boundingRect());
    QVERIFY(plot.contains(where));
    // The corner is judged in the note's own height: within two heights of the right and top
    // edges, whatever the font.
    QVERIFY(where.right() > plot.right() - where.height() * 2);
    QVERIFY(where.top() < plot.top() + where.height() * 2);
    QCOMPARE(chart.chart()->title(), QStringLiteral("Pierson-Moscowitz Spectrum"));
    // A screen reader hears it too.
    QCOMPARE(chart.accessibleName(), QStringLiteral("Pierson-Moscowitz Spectrum"));
    QCOMPARE(chart.accessibleDescription(), note);

    // A new curve brings a new note.
    shown.window.feed(spectrumCurve("5", numbers));
    // The height 5 has no decimal sign and reads alike under either setting; its note gives 4.97
    // or 4,97.
    shown.window.showChart();
    QVERIFY(item->text().startsWith(QStringLiteral("Hs from spectrum 4%1").arg(decimal)));
}

void ChartWindowTest::everyChartTextLiesInsideItsWindow_data()
{
    QTest::addColumn<const ChartWindowLayout*>("layout");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("decimal");
    // The low seas have the longest note (the band holds only part of their
    // energy); 1 m to 7 m is where it once started left of the window.
    for (const char* height : {"1", "2", "3", "4", "5", "6", "7", "10", "15"}) {
        QTest::addRow("Form2, Hs %s m", height) << &spectrumChartLayout() << height << ".";
        QTest::addRow("Form2, Hs %s m, decimal comma", height) << &spectrumChartLayout() << height << ",";
    }
    // An empty height marks a chart without a sea-state note; the test then plots the swinging
    // curve instead of a spectrum.
    QTest::newRow("Form3") << &excitingForceChartLayout() << ""
                           << ".";
    QTest::newRow("Form5") << &heaveChartLayout() << ""
                           << ",";
}

void ChartWindowTest::everyChartTextLiesInsideItsWindow()
{
    QFETCH(const ChartWindowLayout*, layout);
    QFETCH(QString, height);
    QFETCH(QString, decimal);
    const NumberText numbers(Separators{decimal.toStdString(), decimal == QLatin1String(",") ? "." : ","});
    const Curve curve = height.isEmpty() ? swingingCurve(decimal.toLatin1().constData())
                                         : spectrumCurve(height.toLatin1().constData(), numbers);
    ShownChart shown(*layout, curve, numbers);
    QVERIFY(shown.ok);
    if (!height.isEmpty()) {
        // As a press does: the note knows the sea the points stand for.
        shown.chart().setSeaWaveHeight(height.toInt());
        // The chart was first shown before the height was known, so it is shown again to bring the
        // note up to date.
        shown.window.showChart();
        // The note is there, whole, and says what it says unbroken.
        QVERIFY(shown.chart().seaStateItem());
        // The note may be broken over lines to fit; with each break turned back into a space it
        // must equal the full text.
        QCOMPARE(shown.chart().seaStateItem()->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 shown.chart().seaStateText());
    }
    const QStringList problems = chartTextProblems(&shown.chart(), &shown.window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // The saved image is the part of the chart the window shows, so it
    // holds the same whole texts.
    QCOMPARE(ChartExport::visibleRect(&shown.chart()), shown.chart().rect().intersected(shown.window.rect()));
}

void ChartWindowTest::contextMenuOffersDataAndImages()
{
    // The heave charts say nothing about the sea.
    ShownChart form3(excitingForceChartLayout(), swingingCurve("."));
    QVERIFY(!form3.chart().showsSeaState());
    QVERIFY(!form3.chart().seaStateItem());

    std::unique_ptr<QMenu> menu(form3.chart().createContextMenu());
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text();
    }
    QCOMPARE(entries, (QStringList{"Copy data", "Copy image", QStringLiteral("Save image\u2026")}));
    // Known text first, so that a copy that did nothing cannot pass on what an earlier test left.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    menu->findChild<QAction*>(QStringLiteral("copyData"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), form3.chart().dataTable());
}

void ChartWindowTest::imagesAreCopiedAndSaved()
{
    // Runs from the start, so a warning raised by a save below is closed at once and found by the
    // last check.
    ModalWatchdog watchdog;
    ShownChart shown(heaveChartLayout(), swingingCurve("."));
    QVERIFY(shown.ok);
    PointChart& chart = shown.chart();
    // Only what is seen: the chart reaches past the window.
    const QSize seen = shown.window.size();
    // Images are measured in device pixels, windows in logical ones: at a ratio of 2, a width of
    // 795 becomes 1590.
    const qreal ratio = shown.window.devicePixelRatioF();

    QGuiApplication::clipboard()->clear();
    ChartExport::copyImage(&chart);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), (QSizeF(seen) * ratio).toSize());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // No extension is given, so PNG is used and .png added; the save after it picks SVG by its
    // extension.
    QVERIFY(ChartExport::saveImageAs(&chart, dir.filePath(QStringLiteral("heave"))));
    QImage png(dir.filePath(QStringLiteral("heave.png")));
    QCOMPARE(png.size(), copied.size());

    QVERIFY(ChartExport::saveImageAs(&chart, dir.filePath(QStringLiteral("heave.svg"))));
    QFile svg(dir.filePath(QStringLiteral("heave.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray content = svg.readAll();
    QVERIFY(content.contains("<svg"));
    // The viewBox takes the logical size without the device ratio, as a vector image has no pixels
    // of its own.
    QVERIFY(content.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(seen.width()).arg(seen.height()).toUtf8()));
    QVERIFY(content.contains("Heave in meters"));
    QVERIFY(watchdog.clean());
}

void ChartWindowTest::saveOnAFullDiskNamesTheCause()
{
    // A full file system cannot be made without privileges, so this runs
    // where one is given: DRAVELIN_FULL_DIR names a folder on a full disk,
    // e.g. a 64 KiB tmpfs filled with dd.
    const QString full = qEnvironmentVariable("DRAVELIN_FULL_DIR");
    if (full.isEmpty())
        QSKIP("DRAVELIN_FULL_DIR names no folder on a full disk");
    ModalWatchdog watchdog;
    ShownChart shown(spectrumChartLayout(), spectrumCurve("10", NumberText{}));
    const QString path = QDir(full).filePath(QStringLiteral("spectrum.svg"));
    QVERIFY(!ChartExport::saveImageAs(&shown.chart(), path));
    const QList<SeenBox> boxes = watchdog.take();
    QCOMPARE(boxes.size(), 1);
    // The expected words come from the system at run time, so the check is not tied to one
    // language.
    QVERIFY2(boxes[0].text.contains(qt_error_string(ENOSPC)), qPrintable(boxes[0].text));
    QVERIFY(!QFile::exists(path));
    // The folder already holds what fills the disk, so only names with spectrum count. Hidden ones
    // are included to catch a leftover temporary file.
    QCOMPARE(QDir(full).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("spectrum")), QStringList());
}

void ChartWindowTest::failedSaveIsReported()
{
    ModalWatchdog watchdog;
    ShownChart shown(spectrumChartLayout(), spectrumCurve("10", NumberText{}));
    QTemporaryDir dir;
    // The folder is never made, so the file cannot be created and the system answers ENOENT.
    const QString path = dir.filePath(QStringLiteral("no such folder/spectrum.png"));
    QVERIFY(!ChartExport::saveImageAs(&shown.chart(), path));
    const QList<SeenBox> boxes = watchdog.take();
    // take() hands over the box that the watchdog has already closed; exactly one means the
    // failure is told once.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Dravelin"));
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QVERIFY2(boxes[0].text.contains(path), qPrintable(boxes[0].text));
    // The cause in the system's words.
    QVERIFY2(boxes[0].text.contains(qt_error_string(ENOENT)), qPrintable(boxes[0].text));
    QVERIFY(!QFile::exists(path));
    // The window goes on as it was.
    QVERIFY(shown.window.isVisible());
    // The stored value keeps its four decimals; hovering shows it as 22.88.
    QCOMPARE(shown.chart().value(79), 22.8793);
}

// Makes a QApplication and runs the slots. The moc file is included below because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_MAIN(ChartWindowTest)
#include "ChartWindowTest.moc"
