// The design check's chart: the lines it draws leave out only points that
// would not move them, its data keeps every point, and a new check sets each
// axis' range and each line's points once.

#include "ui/charts/CheckChart.h"

#include "core/check/CheckCurves.h"
#include "core/check/DesignCheck.h"

#include <QChartView>
#include <QLineSeries>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace dravelin;

namespace {

// The height of the line through `line` at `x` (x within its ends).
double heightAt(const QList<QPointF>& line, double x)
{
    const auto after =
        std::lower_bound(line.begin(), line.end(), x, [](const QPointF& point, double at) { return point.x() < at; });
    if (after == line.begin())
        return after->y();
    const QPointF& b = *after;
    const QPointF& a = *(after - 1);
    return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
}

// The farthest any point of (x, y) lies off `line`, vertically.
double farthestOff(const std::vector<double>& x, const std::vector<double>& y, const QList<QPointF>& line)
{
    double farthest = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i)
        farthest = std::max(farthest, std::abs(y[i] - heightAt(line, x[i])));
    return farthest;
}

check::DesignCheckInputs cubic40(double dampingRatio)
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
    inputs.dampingRatio = dampingRatio;
    inputs.motions.radiationDamping = false; // the chart at each given ratio
    return inputs;
}

QLineSeries* seriesNamed(const QChart& chart, const QString& name)
{
    for (QAbstractSeries* each : chart.series()) {
        if (each->name() == name)
            return qobject_cast<QLineSeries*>(each);
    }
    return nullptr;
}

} // namespace

class CheckChartTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void drawnLineKeepsWhatMovesTheLine_data();
    void drawnLineKeepsWhatMovesTheLine();
    void drawnLineOfTheCheckCurvesStaysWithinTolerance();
    void newCheckSetsEachRangeAndLineOnce();
    void chartKeepsEveryPointOfTheCurves();
};

void CheckChartTest::drawnLineKeepsWhatMovesTheLine_data()
{
    QTest::addColumn<QList<double>>("y");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QList<int>>("kept");
    // x is 0, 1, 2, ...
    QTest::newRow("no points") << QList<double>{} << 0.1 << QList<int>{};
    QTest::newRow("one point") << QList<double>{3.0} << 0.1 << QList<int>{0};
    QTest::newRow("flat") << QList<double>{0, 0, 0, 0, 0, 0} << 0.1 << QList<int>{0, 5};
    QTest::newRow("straight, sloping") << QList<double>{1, 2, 3, 4, 5} << 0.1 << QList<int>{0, 4};
    // A dip under the tolerance goes; one at it or beyond stays, with the
    // points that turn the line into and out of it.
    QTest::newRow("dip under the tolerance") << QList<double>{5, 5, 4.875, 5, 5} << 0.25 << QList<int>{0, 4};
    QTest::newRow("dip at the tolerance") << QList<double>{5, 5, 4.75, 5, 5} << 0.25 << QList<int>{0, 2, 4};
    QTest::newRow("dip beyond the tolerance") << QList<double>{5, 5, 5, 2, 5, 5} << 0.25 << QList<int>{0, 2, 3, 4, 5};
    QTest::newRow("narrow peak on a flat sea")
        << QList<double>{0, 0, 0, 0, 1, 9, 1, 0, 0, 0} << 0.1 << QList<int>{0, 3, 4, 5, 6, 7, 9};
    // The highest point stays even where the line would hide it.
    QTest::newRow("highest point of a gentle hill")
        << QList<double>{0, 0.02, 0.04, 0.05, 0.04, 0.02, 0} << 0.1 << QList<int>{0, 3, 6};
    // A turn of the line stays though each point on its own is near the
    // straight line between the ends.
    QTest::newRow("step") << QList<double>{0, 0, 0, 1, 1, 1} << 0.1 << QList<int>{0, 2, 3, 5};
}

void CheckChartTest::drawnLineKeepsWhatMovesTheLine()
{
    QFETCH(QList<double>, y);
    QFETCH(double, tolerance);
    QFETCH(QList<int>, kept);
    std::vector<double> xs;
    for (qsizetype i = 0; i < y.size(); ++i)
        xs.push_back(static_cast<double>(i));
    const std::vector<double> ys(y.begin(), y.end());
    const QList<QPointF> line = drawnLine(xs, ys, tolerance);
    std::sort(kept.begin(), kept.end());
    QList<QPointF> expected;
    for (int i : kept)
        expected.append(QPointF(xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(i)]));
    QCOMPARE(line, expected);
}

void CheckChartTest::drawnLineOfTheCheckCurvesStaysWithinTolerance()
{
    // On the curves a check draws, from the lightly damped to the heavily
    // damped: the line keeps its ends and its peak, moves under the
    // tolerance everywhere, and needs far fewer points.
    for (const double zeta : {0.01, 0.05, 0.3}) {
        const check::DesignCheckInputs inputs = cubic40(zeta);
        const check::DesignCheckOutcome outcome = check::runDesignCheck(inputs);
        QVERIFY(outcome.result);
        const check::CheckCurves curves = check::checkCurves(inputs, *outcome.result, 2.0, 400);
        for (const std::vector<double>* y : {&curves.waveSpectrum, &curves.ballastResponse, &curves.loadedResponse,
                                             &curves.ballastRao, &curves.loadedRao}) {
            const double top = *std::max_element(y->begin(), y->end());
            const double tolerance = top / 4000.0;
            const QList<QPointF> line = drawnLine(curves.frequency, *y, tolerance);
            QCOMPARE(line.first(), QPointF(curves.frequency.front(), y->front()));
            QCOMPARE(line.last(), QPointF(curves.frequency.back(), y->back()));
            QVERIFY(std::any_of(line.begin(), line.end(), [top](const QPointF& point) { return point.y() == top; }));
            QVERIFY2(farthestOff(curves.frequency, *y, line) < tolerance, qPrintable(QString::number(zeta)));
            QVERIFY(line.size() < 300);
        }
    }
}

void CheckChartTest::newCheckSetsEachRangeAndLineOnce()
{
    // Each new range of an axis re-lays every line on it, and each new set
    // of points re-lays its line: a change of the check sets each once.
    auto* owned = new CheckChart{Separators{}};
    CheckChart& chart = *owned;
    QChartView view(owned); // owns the chart
    view.resize(800, 500);
    const check::DesignCheckInputs first = cubic40(0.05);
    chart.showCheck(first, *check::runDesignCheck(first).result);
    std::vector<std::unique_ptr<QSignalSpy>> ranges;
    QCOMPARE(chart.axes().first()->orientation(), Qt::Horizontal);
    for (QAbstractAxis* axis : chart.axes())
        ranges.push_back(std::make_unique<QSignalSpy>(qobject_cast<QValueAxis*>(axis), &QValueAxis::rangeChanged));
    std::vector<std::unique_ptr<QSignalSpy>> replaced;
    for (QAbstractSeries* series : chart.series())
        replaced.push_back(
            std::make_unique<QSignalSpy>(qobject_cast<QLineSeries*>(series), &QXYSeries::pointsReplaced));

    const check::DesignCheckInputs second = cubic40(0.2);
    chart.showCheck(second, *check::runDesignCheck(second).result);
    int axesMoved = 0;
    for (const auto& spy : ranges) {
        QVERIFY(spy->count() <= 1);
        axesMoved += static_cast<int>(spy->count());
    }
    // The responses and the RAOs get new ranges at least; the frequencies
    // keep theirs.
    QVERIFY(axesMoved >= 2);
    QCOMPARE(ranges.front()->count(), 0);
    for (const auto& spy : replaced)
        QCOMPARE(spy->count(), 1);
}

void CheckChartTest::chartKeepsEveryPointOfTheCurves()
{
    CheckChart chart{Separators{}};
    const check::DesignCheckInputs inputs = cubic40(0.05);
    const check::DesignCheckResult result = *check::runDesignCheck(inputs).result;
    chart.showCheck(inputs, result);
    const double band = check::seaBandTop(inputs);
    const check::CheckCurves full =
        check::checkCurves(inputs, result, band, static_cast<int>(std::lround(band * 200.0)));
    QCOMPARE(chart.curves().frequency, full.frequency);
    QCOMPARE(chart.curves().ballastRao, full.ballastRao);
    QCOMPARE(chart.curves().waveSpectrum, full.waveSpectrum);
    QLineSeries* rao = seriesNamed(chart, QStringLiteral("RAO, ballast"));
    QVERIFY(rao);
    QVERIFY(rao->count() < static_cast<int>(full.ballastRao.size()));
    QCOMPARE(rao->points().last(), QPointF(full.frequency.back(), full.ballastRao.back()));
    // A check that stopped leaves no data behind to copy.
    chart.showNothing();
    QVERIFY(chart.curves().frequency.empty());
}

QTEST_MAIN(CheckChartTest)
#include "CheckChartTest.moc"
