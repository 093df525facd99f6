/*
 * Chooses rounded axis ranges and the label decimals that suit them. A range is computed first,
 * then applied, and the decimals are fixed last, because they are read from the axis as it stands.
 */
#include "ui/charts/AxisTicks.h"

#include <algorithm>

#include <QString>
#include <QValueAxis>

#include <cmath>

namespace dravelin {

namespace {

constexpr int kMostDecimals = 6;

// Whether `value` is written exactly with `decimals` decimals, within what
// a nice-number interval carries of binary noise (0.1 + 0.2).
bool writtenExactly(double value, int decimals)
{
    // The tolerance is absolute up to a scaled value of 1 and relative above it.
    const double scaled = std::abs(value) * std::pow(10.0, decimals);
    return std::abs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, scaled);
}

} // namespace

int tickDecimals(double min, double max, int tickCount)
{
    const double interval = tickCount > 1 ? (max - min) / (tickCount - 1) : max - min;
    for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
        // Ticks are min plus multiples of the interval, so testing these two covers them; 0 to 1.5
        // with 4 ticks steps by 0.5 and gives 1.
        if (writtenExactly(min, decimals) && writtenExactly(interval, decimals))
            return decimals;
    }
    return kMostDecimals;
}

AxisRange niceRange(const QValueAxis* axis, double min, double max)
{
    return niceRange(axis->tickCount(), min, max);
}

AxisRange niceRange(int tickCount, double min, double max)
{
    // A scratch axis does the rounding, which may change the tick count too, so the caller's axis
    // stays untouched.
    QValueAxis scratch;
    scratch.setTickCount(tickCount);
    scratch.setRange(min, max);
    scratch.applyNiceNumbers();
    return {scratch.min(), scratch.max(), scratch.tickCount()};
}

AxisRange niceRangeFromZero(const QValueAxis* axis, double highest, double least)
{
    // The least value keeps an all-zero curve from collapsing the range; 20 asks for 21 before
    // rounding.
    return niceRange(axis, 0.0, std::max(highest, least) * 1.05);
}

bool applyRange(QValueAxis* axis, const AxisRange& range)
{
    if (axis->tickCount() == range.tickCount && axis->min() == range.min && axis->max() == range.max)
        return false;
    axis->setTickCount(range.tickCount);
    axis->setRange(range.min, range.max);
    return true;
}

void fixTickDecimals(QValueAxis* axis)
{
    const int decimals = tickDecimals(axis->min(), axis->max(), axis->tickCount());
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

} // namespace dravelin
