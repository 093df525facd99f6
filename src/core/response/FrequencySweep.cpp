/*
 * Runs the shared sweep once, stores what each point yields, and returns that same table at every
 * call.
 */
#include "core/response/FrequencySweep.h"

namespace dravelin {

namespace {

SweepPoints makeSweepPoints()
{
    SweepPoints points{};
    // The sweep counts from 1 and the array from 0, so point 300 lands at [299].
    std::size_t index = 0;
    sweepFrequencies("the frequency sweep", [&](int, Double omega, Double lambda) {
        SweepPoint& point = points[index++];
        point.omega = omega;
        point.lambda = lambda;
        point.twoLambda = Double(2) * lambda;
        point.froudeKrylovLength = (Double(2) * lambda) / (Double(2) * Double(kPi));
    });
    return points;
}

} // namespace

const SweepPoints& sweepPoints()
{
    static const SweepPoints points = makeSweepPoints();
    return points;
}

} // namespace dravelin
