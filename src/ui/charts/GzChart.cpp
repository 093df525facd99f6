#include "ui/charts/GzChart.h"

#include "core/check/PitchResponse.h"
#include "ui/charts/AxisTicks.h"
#include "ui/charts/ChartCurve.h"
#include "ui/common/RegionalNumbers.h"

#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace dravelin {

namespace {

// Each condition in the colour the heave chart gives it, the criteria's
// heels in a grey that stays behind the curves.
const QColor kBallastColour(31, 119, 180);
const QColor kLoadedColour(214, 95, 0);
const QColor kCriteriaColour(120, 120, 120);

// The heels at which the criteria's areas end, degrees.
constexpr double kFirstAreaEnd = 30.0;
constexpr double kSecondAreaEnd = 40.0;

// The least top of the GZ axis, for a flat or missing curve.
constexpr double kLeastTop = 0.1;

} // namespace

bool GzChart::Condition::operator==(const Condition& other) const
{
    if (gmFluid != other.gmFluid || angleOfMaxGz != other.angleOfMaxGz || maxGz != other.maxGz ||
        curve.size() != other.curve.size())
        return false;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (curve[i].heel != other.curve[i].heel || curve[i].gz != other.curve[i].gz)
            return false;
    }
    return true;
}

GzChart::GzChart(const Separators& separators)
{
    setObjectName(QStringLiteral("gzChartArea"));
    setTitle(QStringLiteral("Righting lever GZ over the heel, free surface counted"));
    // The legend is the page's and the report's own, as the heave chart's
    // is: Qt's cuts the names short where they do not fit under the plot.
    legend()->hide();
    setLocalizeNumbers(true);
    setLocale(localeWriting(separators));

    axisHeel_ = new QValueAxis;
    axisHeel_->setTitleText(QStringLiteral("Heel \u03c6 (\u00b0)"));
    axisHeel_->setRange(0.0, 90.0);
    axisHeel_->setTickCount(10);
    fixTickDecimals(axisHeel_);
    axisGz_ = new QValueAxis;
    axisGz_->setTitleText(QStringLiteral("GZ (m)"));
    addAxis(axisHeel_, Qt::AlignBottom);
    addAxis(axisGz_, Qt::AlignLeft);

    ballastGz_ = addChartCurve(this, QStringLiteral("GZ, ballast"), axisHeel_, axisGz_, kBallastColour);
    loadedGz_ = addChartCurve(this, QStringLiteral("GZ, loaded"), axisHeel_, axisGz_, kLoadedColour);
    ballastTangent_ = addChartCurve(this, QStringLiteral("GM at 57.3\u00b0, ballast"), axisHeel_, axisGz_,
                                    kBallastColour, Qt::DashLine);
    loadedTangent_ = addChartCurve(this, QStringLiteral("GM at 57.3\u00b0, loaded"), axisHeel_, axisGz_, kLoadedColour,
                                   Qt::DashLine);
    ballastMax_ =
        addChartCurve(this, QStringLiteral("Largest GZ, ballast"), axisHeel_, axisGz_, kBallastColour, Qt::DotLine);
    loadedMax_ =
        addChartCurve(this, QStringLiteral("Largest GZ, loaded"), axisHeel_, axisGz_, kLoadedColour, Qt::DotLine);
    mark30_ = addChartCurve(this, QStringLiteral("30\u00b0"), axisHeel_, axisGz_, kCriteriaColour, Qt::DotLine);
    mark40_ = addChartCurve(this, QStringLiteral("40\u00b0"), axisHeel_, axisGz_, kCriteriaColour, Qt::DotLine);
    showNothing();
}

std::optional<GzChart::Condition> GzChart::conditionOf(const check::ConditionCheck& check)
{
    if (!check.gzCurve || !check.gmFluid)
        return std::nullopt;
    Condition condition;
    condition.curve = *check.gzCurve;
    condition.gmFluid = *check.gmFluid;
    if (check.intact) {
        condition.angleOfMaxGz = check.intact->angleOfMaxGz;
        condition.maxGz = check.intact->maxGz;
    }
    return condition;
}

void GzChart::showStability(const check::DesignCheckResult& result)
{
    std::optional<Condition> ballast = conditionOf(result.ballast);
    std::optional<Condition> loaded = conditionOf(result.loaded);
    // The curves do not change with the damping or the sea: a check that
    // draws the same curves leaves the chart as it is, without laying it
    // out again.
    if (drawn_ && ballast == ballast_ && loaded == loaded_)
        return;
    ballast_ = std::move(ballast);
    loaded_ = std::move(loaded);
    draw();
}

void GzChart::draw()
{
    // The GZ axis holds both curves and both tangents' ends, and 0.
    double lowest = 0.0;
    double highest = 0.0;
    for (const std::optional<Condition>* each : {&ballast_, &loaded_}) {
        if (!*each)
            continue;
        for (const check::GzPoint& point : (*each)->curve) {
            lowest = std::min(lowest, point.gz);
            highest = std::max(highest, point.gz);
        }
        lowest = std::min(lowest, (*each)->gmFluid);
        highest = std::max(highest, (*each)->gmFluid);
    }
    highest = std::max(highest, kLeastTop);
    const double spare = 0.05 * (highest - lowest);
    const AxisRange range = niceRange(axisGz_, lowest < 0.0 ? lowest - spare : 0.0, highest + spare);
    for (QAbstractSeries* each : series()) {
        if (auto* line = qobject_cast<QXYSeries*>(each))
            line->clear();
    }
    applyRange(axisGz_, range);
    fixTickDecimals(axisGz_);

    const auto drawCondition = [&](const std::optional<Condition>& condition, QLineSeries* gz, QLineSeries* tangent,
                                   QLineSeries* largest) {
        const bool shown = condition.has_value();
        gz->setVisible(shown);
        tangent->setVisible(shown);
        largest->setVisible(shown);
        if (!shown)
            return;
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(condition->curve.size()));
        for (const check::GzPoint& point : condition->curve)
            points.append(QPointF(point.heel, point.gz));
        gz->replace(points);
        // GZ = GM phi near the origin: one radian on, the tangent stands GM high.
        tangent->replace({QPointF(0.0, 0.0), QPointF(check::kDegreesPerRadian, condition->gmFluid)});
        largest->replace({QPointF(condition->angleOfMaxGz, 0.0), QPointF(condition->angleOfMaxGz, condition->maxGz)});
    };
    drawCondition(ballast_, ballastGz_, ballastTangent_, ballastMax_);
    drawCondition(loaded_, loadedGz_, loadedTangent_, loadedMax_);
    mark30_->replace({QPointF(kFirstAreaEnd, range.min), QPointF(kFirstAreaEnd, range.max)});
    mark40_->replace({QPointF(kSecondAreaEnd, range.min), QPointF(kSecondAreaEnd, range.max)});
    mark30_->setVisible(true);
    mark40_->setVisible(true);
    for (QAbstractAxis* axis : axes())
        axis->setVisible(true);
    drawn_ = true;
}

void GzChart::showNothing()
{
    drawn_ = false;
    ballast_.reset();
    loaded_.reset();
    for (QAbstractSeries* each : series())
        each->setVisible(false);
    for (QAbstractAxis* axis : axes())
        axis->setVisible(false);
}

} // namespace dravelin
