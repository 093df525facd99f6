#pragma once

#include "core/check/DesignCheck.h"
#include "core/numeric/Separators.h"

#include <QChart>

#include <optional>
#include <vector>

class QLineSeries;
class QValueAxis;

namespace dravelin {

// The righting levers of both conditions of a design check over the heel,
// 0 to 90 degrees, on Qt Charts: each condition's fluid GZ curve, the
// tangent of its fluid GM at the origin drawn to one radian (57.3 degrees,
// where it stands GM high, the classic check of a curve's start), and a
// mark at the heel of its largest GZ; the heels of 30 and 40 degrees that
// the criteria's areas end at are marked in grey. A condition's lines share
// the heave chart's colour of that condition, and a line's style says what
// it is (GZ solid, tangent dashed, mark dotted). A condition without a
// curve draws nothing. Ticks are in the regional format of `separators`.
// The check window's stability page shows it, and the report paints it;
// Qt's legend is hidden and each draws its own (CheckChart::lineSample()).
class GzChart : public QChart {
    Q_OBJECT

  public:
    explicit GzChart(const Separators& separators);

    // The curves of `result`'s conditions.
    void showStability(const check::DesignCheckResult& result);
    // No curves, no marks and no axes: a check that stopped.
    void showNothing();

    QLineSeries* ballastGz() const { return ballastGz_; }
    QLineSeries* loadedGz() const { return loadedGz_; }

  private:
    // What one condition draws.
    struct Condition {
        std::vector<check::GzPoint> curve;
        double gmFluid = 0.0;
        double angleOfMaxGz = 0.0;
        double maxGz = 0.0;
        bool operator==(const Condition& other) const;
    };
    static std::optional<Condition> conditionOf(const check::ConditionCheck& check);
    void draw();

    std::optional<Condition> ballast_;
    std::optional<Condition> loaded_;
    bool drawn_ = false;
    QValueAxis* axisHeel_ = nullptr;
    QValueAxis* axisGz_ = nullptr;
    QLineSeries* ballastGz_ = nullptr;
    QLineSeries* loadedGz_ = nullptr;
    QLineSeries* ballastTangent_ = nullptr;
    QLineSeries* loadedTangent_ = nullptr;
    QLineSeries* ballastMax_ = nullptr;
    QLineSeries* loadedMax_ = nullptr;
    QLineSeries* mark30_ = nullptr;
    QLineSeries* mark40_ = nullptr;
};

} // namespace dravelin
