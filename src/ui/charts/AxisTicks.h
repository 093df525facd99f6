#pragma once

class QValueAxis;

namespace dravelin {

// The decimals that every tick of an axis from `min` to `max` with
// `tickCount` ticks needs, and no more: the fewest (0 to 6) that write both
// the first tick and the tick interval exactly. 0 to 1 000 000 in five
// steps needs 0, 0 to 1.5 in steps of 0.25 needs 2, 0 to 2 in steps of 0.5
// needs 1 ("0.0, 0.5, 1.0", never "0, 0.5, 1").
int tickDecimals(double min, double max, int tickCount);

// Writes the ticks of `axis` with the decimals its range and tick count
// need, fixed, and never in exponent form: the chart's locale (with
// localised numbers on) adds the regional decimal and group separators.
// Called again whenever the axis gets a new range.
void fixTickDecimals(QValueAxis* axis);

// A value axis' range and its tick count.
struct AxisRange {
    double min = 0.0;
    double max = 0.0;
    int tickCount = 5;
};

// The range and tick count that `axis` would take from setRange(min, max)
// followed by applyNiceNumbers() (which starts from the axis' tick count),
// worked out on a free axis of the same tick count. On the chart's own axis
// that sets a range twice, and each range re-lays every series on the axis
// and lays out its labels again; a chart that works its ranges out first
// sets each once.
AxisRange niceRange(const QValueAxis* axis, double min, double max);
// The same from `tickCount` ticks, as setTickCount(tickCount) before
// applyNiceNumbers() gives.
AxisRange niceRange(int tickCount, double min, double max);

// The nice range of `axis` that shows 0 to `highest` with 5 % to spare, its
// top at least 1.05 `least` (an empty or flat curve still gets an axis).
AxisRange niceRangeFromZero(const QValueAxis* axis, double highest, double least);

// Gives `axis` the tick count and range of `range`, or leaves it alone (its
// series and labels too) where it has them already. Whether it moved.
bool applyRange(QValueAxis* axis, const AxisRange& range);

} // namespace dravelin
