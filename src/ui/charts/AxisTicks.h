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

} // namespace dravelin
