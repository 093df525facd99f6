// The chart windows: stored texts and sizes, the point operations, and a
// plot that stays inside the part of the chart that is seen.

#include "charts/ChartWindow.h"
#include "app/Twips.h"
#include "charts/ChartWindowSpec.h"
#include "charts/PointChart.h"
#include "numeric/Curve.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

using namespace dravelin;

// addColumn() and QFETCH carry their values by metatype, and this pointer type has none of its
// own.
Q_DECLARE_METATYPE(const ChartWindowSpec*)

namespace {

QString q(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A curve through negative and positive values, with texts as the core
// writes them: no group separators, no trailing zeros.
Curve swingingCurve(const char* decimal)
{
    Curve curve;
    for (int i = 0; i < Curve::Points; ++i) {
        // The count is in ten-thousandths and its factor runs from -3 to 3. At i = 0 it is -37035,
        // the value -3.7035; at i = 3 it is 3, the value 0.0003.
        const std::int64_t count = (i % 7 - 3) * 12345 + i;
        curve.values[static_cast<std::size_t>(i)] = CY::fromCount(count);
        const std::int64_t whole = count / 10000;
        std::int64_t fraction = std::abs(count % 10000);
        QString text = QString::number(whole);
        if (count < 0 && whole == 0)
            text.prepend(QLatin1Char('-'));
        if (fraction != 0) {
            // The padding keeps the leading zeros of the fraction: count 10, at i = 10, gives
            // "0010", then "001" and the text "0.001". The loop ends because a fraction other than
            // 0 has a digit other than 0.
            QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
            while (digits.endsWith(QLatin1Char('0')))
                digits.chop(1);
            text += QLatin1String(decimal) + digits;
        }
        curve.texts[static_cast<std::size_t>(i)] = text.toStdString();
    }
    return curve;
}

} // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs the private slots as tests. The one ending in _data fills the table for the
    // slot of the same name, which then runs once per row.
    void windowsHaveTheirStoredTexts_data();
    void windowsHaveTheirStoredTexts();
    void pointsReachTheSeriesAllAtOnceWhenShown();
    void pointOperations();
    void decimalCommaIsRead();
};

void ChartWindowTest::windowsHaveTheirStoredTexts_data()
{
    QTest::addColumn<const ChartWindowSpec*>("spec");
    QTest::addColumn<QString>("caption");
    // Both sizes are in twips. In each row the chart is taller than the client area, which is what
    // the plot check at the end of the test depends on.
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("chart");
    QTest::addColumn<QStringList>("texts"); // title, x, y, series
    QTest::newRow("Form2") << &form2Spec() << "Pierson - Moscowitz Spectrum" << QSize(11880, 8190) << QSize(11895, 8655)
                           << QStringList{"Pierson-Moscowitz Spectrum", "w", "S(w)", "S(w)"};
    QTest::newRow("Form3") << &form3Spec() << "Heave responce" << QSize(11940, 8220) << QSize(11895, 8655)
                           << QStringList{"Heave responce", "w", "Heave responce (m./m.)", "S(w)"};
    // The blank at the end of the caption and of the title is part of the stored text, and the
    // comparison is exact.
    QTest::newRow("Form5") << &form5Spec() << "Heave in meters " << QSize(11925, 8220) << QSize(12135, 8775)
                           << QStringList{"Heave in meters ", "Wave frequency  (w)", "Meters (m)", "Meters"};
}

void ChartWindowTest::windowsHaveTheirStoredTexts()
{
    QFETCH(const ChartWindowSpec*, spec);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QSize, chart);
    QFETCH(QStringList, texts);

    ChartWindow window(*spec, NumberText{});
    // The window is a local variable, so closing it must not delete it as well.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const Twips twips = Twips::forScreen();
    QCOMPARE(window.objectName(), q(spec->name));
    QCOMPARE(window.windowTitle(), caption);
    // The expected size is converted for the screen the test runs on, so no pixel count is fixed
    // here.
    QCOMPARE(window.size(), twips.size(client.width(), client.height()));
    PointChart* view = window.MSChart1;
    QCOMPARE(view->objectName(), QStringLiteral("MSChart1"));
    QCOMPARE(view->geometry(), QRect(QPoint(0, 0), twips.size(chart.width(), chart.height())));

    QCOMPARE(view->chart()->title(), texts[0]);
    QCOMPARE(view->axisX()->titleText(), texts[1]);
    QCOMPARE(view->axisY()->titleText(), texts[2]);
    QCOMPARE(view->series()->name(), texts[3]);
    QCOMPARE(view->rowLabel(), texts[3]);
    QCOMPARE(view->columnLabel(1), QStringLiteral("C1"));
    QCOMPARE(view->columnLabel(3), QStringLiteral("C3"));
    // Column 4 carries this label in all three windows, even in Form5, whose series is called
    // "Meters". The other columns asked for here are "C" and their number.
    QCOMPARE(view->columnLabel(4), QStringLiteral("S(w)"));
    QCOMPARE(view->columnLabel(5), QStringLiteral("C5"));
    QCOMPARE(view->columnLabel(300), QStringLiteral("C300"));
    // 300 placeholder points before any filling.
    QCOMPARE(view->series()->count(), 300);

    // The plot, with room for the x labels and the axis title below it,
    // lies inside the client area although the chart reaches beyond it.
    window.feed(swingingCurve("."));
    window.showChart();
    // The plot area comes from the chart's layout, so it is measured only once the window is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRectF plot = view->chart()->plotArea();
    const QFontMetrics labels(view->axisX()->labelsFont());
    const QFontMetrics title(view->axisX()->titleFont());
    // One line of labels and one line of title, the least height the two need under the plot.
    const qreal below = labels.height() + title.height();
    QVERIFY2(plot.bottom() + below <= window.height(),
             qPrintable(QStringLiteral("plot bottom %1 + %2 > %3").arg(plot.bottom()).arg(below).arg(window.height())));
    QVERIFY(plot.right() <= window.width());
}

void ChartWindowTest::pointsReachTheSeriesAllAtOnceWhenShown()
{
    ChartWindow window(form3Spec(), NumberText{});
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Both signals count: replacing the whole list emits the first once, while filling point by
    // point would emit the second up to 300 times. They are connected after construction, so the
    // placeholder points do not count.
    int changes = 0;
    connect(window.MSChart1->series(), &QLineSeries::pointsReplaced, this, [&] { ++changes; });
    connect(window.MSChart1->series(), &QLineSeries::pointReplaced, this, [&] { ++changes; });

    const Curve curve = swingingCurve(".");
    window.feed(curve);
    // feed() alone leaves the series untouched; the points arrive with showChart().
    QCOMPARE(changes, 0);
    window.showChart();
    QCOMPARE(changes, 1);
    QVERIFY(window.isVisible());

    const QList<QPointF> points = window.MSChart1->series()->points();
    QCOMPARE(points.size(), 300);
    // Starting at 0, this ends below 0 only if some point is negative, as the first one is with
    // -3.7035. Without that the axis check below would prove little.
    double lowest = 0;
    for (int i = 0; i < 300; ++i) {
        // The x values are the point numbers, which start at 1, while the list starts at 0.
        QCOMPARE(points[i].x(), double(i + 1));
        QCOMPARE(points[i].y(), curve.values[static_cast<std::size_t>(i)].toDouble());
        lowest = std::min(lowest, points[i].y());
    }
    // Negative values are drawn below zero, inside the axis range.
    QVERIFY(lowest < 0);
    QVERIFY(window.MSChart1->axisY()->min() <= lowest);
    QVERIFY(window.MSChart1->axisY()->max() >= 0.0);
}

void ChartWindowTest::pointOperations()
{
    PointChart chart(form2Spec().texts, NumberText{});
    // A point is set by two calls: the index selects it, then the value arrives as text and is
    // read as a number.
    chart.SetPointIndex(7);
    chart.SetPointValue("-12.5");
    QCOMPARE(chart.value(7), -12.5);
    // A new pair for an index replaces that point.
    chart.SetPointIndex(7);
    chart.SetPointValue("3");
    QCOMPARE(chart.value(7), 3.0);
    // Outside 1 ... 300 nothing is selected and nothing changes.
    for (std::int16_t index : {std::int16_t{0}, std::int16_t{301}, std::int16_t{-1}}) {
        chart.SetPointIndex(index);
        chart.SetPointValue("99");
    }
    chart.SetPointIndex(300);
    chart.SetPointValue("not a number");
    // A text that is no number raises no error and leaves the point at 0.
    QCOMPARE(chart.value(300), 0.0);
    // There is no new index here: the selection outlasts a value, so this text goes to point 300
    // again.
    chart.SetPointValue("0.0001");
    QCOMPARE(chart.value(300), 0.0001);
    // The points never selected are still 0, so none of the 99s above landed on them.
    for (int i = 1; i <= 300; ++i) {
        if (i != 7 && i != 300)
            QCOMPARE(chart.value(i), 0.0);
    }
}

void ChartWindowTest::decimalCommaIsRead()
{
    // Decimal comma and group point, the reverse of the English signs.
    ChartWindow window(form5Spec(), NumberText(Separators{",", "."}));
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The texts must use the window's decimal sign: the first one is "-3,7035" and has to arrive
    // as -3.7035, neither cut at the comma nor read as a whole number.
    const Curve curve = swingingCurve(",");
    window.feed(curve);
    window.showChart();
    const QList<QPointF> points = window.MSChart1->series()->points();
    for (int i = 0; i < 300; ++i)
        QCOMPARE(points[i].y(), curve.values[static_cast<std::size_t>(i)].toDouble());
}

// The class is defined in a source file, so the code moc generates for it is included below;
// without it the Q_OBJECT members would have no definition.
QTEST_MAIN(ChartWindowTest)
#include "ChartWindowTest.moc"
