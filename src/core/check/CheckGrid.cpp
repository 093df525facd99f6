/*
 * Builds the frequency table on the first call and returns the same vector afterwards; concurrent
 * first callers wait for it.
 */
#include "core/check/CheckGrid.h"

namespace dravelin::check {

const std::vector<GridPoint>& frequencyGrid()
{
    static const std::vector<GridPoint> grid = [] {
        std::vector<GridPoint> points;
        points.reserve(kFrequencyPoints);
        // Starting at 1 keeps w above 0, where the quotients below would divide by zero.
        for (int i = 1; i <= kFrequencyPoints; ++i) {
            const double w = kFrequencyStep * i;
            const double w2 = w * w;
            const double w4 = w2 * w2;
            const double k = w2 / kGravity;
            points.push_back({w, w2, 1 / w4, 1 / (w4 * w), k, 2 / k, 1 / k});
        }
        return points;
    }();
    return grid;
}

} // namespace dravelin::check
