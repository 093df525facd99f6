#include "core/check/WeightItems.h"

#include "core/check/CheckArithmetic.h"

namespace dravelin::check {

double kgByItems(double steelWeight, double payload, double mouldedDepth, double topsidesVcg, double liquidMoment,
                 double displacement)
{
    // The first moments about the keel, t m, summed in the order written.
    const double steel = finite(finite(steelWeight * kSteelCentroidFactor) * mouldedDepth);
    const double topsides = finite(payload * finite(mouldedDepth + topsidesVcg));
    return quotient(finite(finite(steel + topsides) + liquidMoment), displacement);
}

} // namespace dravelin::check
