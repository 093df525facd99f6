// The transcendental calls of one press, with the arguments and the
// dependencies its formulas give them, for the floors of press_bench and
// study_bench.
#pragma once

#include "core/hull/ArrangementRow.h"
#include "core/hull/HeaveNaturalPeriod.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/response/FrequencySweep.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace dravelin {

// The transcendental calls of one press, in the order the press makes them,
// each with the call whose result its argument is formed from (-1: none).
struct CallArguments {
    std::vector<std::pair<double, double>> pow;
    std::vector<double> exp;
    std::vector<double> sin;
    // Per call, in the press's order: 'p', 'e' or 's', and what it waits for.
    std::string order;
    std::vector<int> waitsFor;

    int addPow(double x, double y, int after = -1) { return pow.emplace_back(x, y), add('p', after); }
    int addExp(double x, int after = -1) { return exp.push_back(x), add('e', after); }
    int addSin(double x, int after = -1) { return sin.push_back(x), add('s', after); }

  private:
    int add(char kind, int after)
    {
        order.push_back(kind);
        waitsFor.push_back(after);
        return static_cast<int>(order.size()) - 1;
    }
};

// Rebuilds the arguments from the held values of a finished load, forming
// each one with the same grouping as the press does, and records what each
// formula waits for; without the spectrum's, as a study row makes them
// (its spectrum is computed once per wave height). Only the calls a press makes today: the spectrum's w^2
// and (0.0081 g^2) w^-5 and the sweep's wavelengths are tables formed once
// per process, and the amplitude takes the force from the force curve.
// Without the sweep's, as a study row makes them where a cheap bound proves
// that its heave curves cannot stop the design (the row then skips them).
inline CallArguments pressCalls(const ArrangementRow& variant, const DesignInputs& inputs, bool withSpectrum = true,
                                bool withSweep = true)
{
    const NumberText numbers;
    const Design design = runLoadSequence(variant, inputs, numbers);
    const HeldValues& h = design.held;
    CallArguments calls;

    // The spectrum: one power and one exponential a point. w^2 comes from
    // the table, so no point waits for another; within a point q^2 feeds the
    // exponential.
    const double hs = numbers.toLong(inputs.waveHeight);
    for (int k = 1; withSpectrum && k <= Curve::Points; ++k) {
        const double w = CY::fromCount(50 * k).toDouble();
        const double q = 9.81 / (hs * std::pow(w, 2));
        const int q2 = calls.addPow(q, 2);
        calls.addExp(-0.032 * std::pow(q, 2), q2);
    }

    // The load: two powers per principal dimension (the cube root, then its
    // power), then the steel weight (from the dimensions), the added-mass
    // coefficient (from the draught), the heave mass's half beam squared and
    // the period's square root (from the steel weight, through the draft),
    // the two frequencies' half beams squared (from the beam), and the
    // bending moment (from the length).
    const double x = variant.dimensionsFromShownCubicNumber
                         ? numbers.toDouble(design.field(variant.cubicField)->text).value()
                         : h.CN.toDouble();
    const double exponents[] = {0.725, 1.044, 1.231, 1.326};
    int dimension[4] = {};
    for (int d = 0; d < 4; ++d) {
        const int root = calls.addPow(x, 1.0 / 3);
        dimension[d] = calls.addPow(std::pow(x, 1.0 / 3), exponents[d], root);
    }
    const int lbp = dimension[0], beam = dimension[1], draught = dimension[3];
    const CY L = h.LBP, B = h.Beam, D = h.MD1, T = h.MDD1;
    const CY E =
        ((L * (T + B) + toCY((Double(0.85) * L) * (D - T))) + toCY(Double(0.85) * (L * D))) + toCY(Double(0.75) * 225);
    const int steel = calls.addPow(E.toDouble(), 1.36, draught);
    const CY BT = toCY(numbers.toDouble(design.field("Beam")->text) / (T * 2));
    calls.addPow(BT.toDouble(), -0.1482, draught);
    const double halfBeam = B.toDouble() / 2;
    calls.addPow(halfBeam, 2, beam);
    calls.addPow((heaveMass(L, B, h.Draft, h.Cm).toDouble() / (((1.025 * 9.81) * L.toDouble()) * B.toDouble())), 0.5,
                 steel);
    calls.addPow(halfBeam, 2, beam);
    calls.addPow(halfBeam, 2, beam);

    // The force sweep: an exponential of the draught and a sine of the
    // length a point, each from its hull factor and the tabled wavelength,
    // and not from each other or from the point before. The amplitude sweep
    // makes no call of its own.
    for (const SweepPoint& point : std::span(sweepPoints()).first(withSweep ? Curve::Points : 0)) {
        calls.addExp(((-2 * 3.14) * T.toDouble()) / point.lambda.value(), draught);
        calls.addSin(((2 * 3.14) * L.toDouble()) / point.twoLambda.value(), lbp);
    }
    calls.addPow(0.5 * L.toDouble(), 2, lbp);
    return calls;
}

// Runs the calls of one press. With `chained`, each call's argument waits
// for the result of the call it is formed from (x + 0 * result is x for every
// finite result, and the compiler may not drop it); without it the processor
// may overlap the calls freely. Both read the same arrays the same way.
template <bool chained> void runCalls(const CallArguments& calls, std::vector<double>& results)
{
    std::size_t p = 0, e = 0, s = 0;
    for (std::size_t c = 0; c < calls.order.size(); ++c) {
        const int after = calls.waitsFor[c];
        const double link = chained && after >= 0 ? 0 * results[static_cast<std::size_t>(after)] : 0;
        double result;
        const char call = calls.order[c];
        if (call == 'p') {
            result = std::pow(calls.pow[p].first + link, calls.pow[p].second);
            ++p;
        } else if (call == 'e') {
            result = std::exp(calls.exp[e++] + link);
        } else {
            result = std::sin(calls.sin[s++] + link);
        }
        results[c] = result;
    }
    benchmark::DoNotOptimize(results.data());
    benchmark::ClobberMemory();
}

} // namespace dravelin
