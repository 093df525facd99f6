// The check's kernel against one plain loop over the grid: every sum the
// very double of the trapezoid rule taken point by point in order, with the
// library's exp, sin and cos, in a sequence of checks on one workspace that
// meets new and kept hulls and seas (the two conditions of one hull, and of
// hulls of different lengths, whose phases must not overwrite each other),
// and on workspaces of threads of their own.
#include "core/check/CheckKernel.h"
#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/DesignCheck.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace dravelin::check {
namespace {

// One condition of a checked design, as the kernel takes it.
struct Condition {
    HeaveCondition heave;
    PitchCondition pitch;
};

struct Checked {
    Condition ballast, loaded;
};

Checked checked(const char* capacity, const char* payload, const char* hs)
{
    const NumberText numbers;
    const DesignInputs typed{capacity, payload, hs};
    const Design design = runLoadSequence(*findArrangementRow(40), typed, numbers);
    EXPECT_TRUE(design.complete());
    const DesignCheckOutcome outcome = runDesignCheck(designCheckInputs(design, typed, numbers).value());
    EXPECT_TRUE(outcome.complete());
    const DesignCheckResult& r = outcome.result.value();
    return {{r.ballast.heave, r.ballast.pitch}, {r.loaded.heave, r.loaded.pitch}};
}

// RAO^2 S of heave and of pitch at one point, each operation in the
// formula's grouping, the exponential and the phase from the library.
struct Terms {
    double heave, pitch;
};

Terms plainTerms(const Condition& c, const GridPoint& p, double s)
{
    const double forceScale = kWaterDensity * kGravity * c.heave.beam;
    const double mass = c.heave.displacement + c.heave.addedMass;
    const double pitchMass = c.pitch.inertia + c.pitch.addedInertia;
    const double decay = std::exp(-p.k * c.heave.draft);
    const double x = p.k * (c.heave.length / 2);
    const double sine = std::sin(x);
    const double cosine = std::cos(x);
    const double pressure = forceScale * decay;
    const double force = pressure * p.twoOverK * sine;
    const double spring = c.heave.stiffness - mass * p.w2;
    const double damper = c.heave.damping * p.w;
    const double moment = pressure * ((p.twoOverK * sine - c.heave.length * cosine) * p.inverseK);
    const double pitchSpring = c.pitch.stiffness - pitchMass * p.w2;
    const double pitchDamper = c.pitch.damping * p.w;
    return {force * force / (spring * spring + damper * damper) * s,
            moment * moment / (pitchSpring * pitchSpring + pitchDamper * pitchDamper) * s};
}

// The trapezoid sums of both conditions and the sea in one loop over the
// points in order.
GridSums plainSums(const Condition& ballast, const Condition& loaded, const SpectrumOnGrid& s)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    GridSums sums;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const double weight = trapezoidWeight(i, grid.size());
        sums.sea += weight * s[i];
        for (auto [condition, into] : {std::pair{&ballast, &sums.ballast}, std::pair{&loaded, &sums.loaded}}) {
            const Terms t = plainTerms(*condition, grid[i], s[i]);
            into->heave.m0 += weight * t.heave;
            into->heave.m2 += weight * (grid[i].w2 * t.heave);
            into->pitch.m0 += weight * t.pitch;
            into->pitch.m2 += weight * (grid[i].w2 * t.pitch);
        }
    }
    return sums;
}

std::vector<std::uint64_t> bitsOf(const GridSums& s)
{
    std::vector<std::uint64_t> bits{std::bit_cast<std::uint64_t>(s.sea)};
    for (const ConditionSums* c : {&s.ballast, &s.loaded})
        for (double x : {c->heave.m0, c->heave.m2, c->pitch.m0, c->pitch.m2})
            bits.push_back(std::bit_cast<std::uint64_t>(x));
    return bits;
}

std::string describe(const GridSums& s)
{
    std::ostringstream text;
    text << std::setprecision(17) << "sea " << s.sea;
    for (const ConditionSums* c : {&s.ballast, &s.loaded})
        text << " | heave " << c->heave.m0 << ", " << c->heave.m2 << "; pitch " << c->pitch.m0 << ", " << c->pitch.m2;
    return text.str();
}

// Three hulls (three capacities, so three lengths) and two seas.
struct Fixture {
    std::vector<Checked> hulls{checked("1000", "5000", "10"), checked("1500", "5000", "10"),
                               checked("2500", "900", "10")};
    std::vector<std::shared_ptr<const SpectrumOnGrid>> seas{spectrumOnGrid(10.0, std::nullopt),
                                                            spectrumOnGrid(4.5, SeaState{4.5, 9.0, 3.3})};
};

// One call of the kernel: the ballast condition of one hull, the loaded
// condition of the same hull or of another, in one sea.
struct Call {
    std::size_t ballastHull, loadedHull, sea;
};

void PrintTo(const Call& c, std::ostream* os)
{
    *os << "ballast of hull " << c.ballastHull << ", loaded of hull " << c.loadedHull << ", sea " << c.sea;
}

GridSums kernelSums(CheckWorkspace& workspace, const Fixture& f, const Call& c)
{
    const Condition& ballast = f.hulls[c.ballastHull].ballast;
    const Condition& loaded = f.hulls[c.loadedHull].loaded;
    return integrateGrid(workspace, f.seas[c.sea], MotionTerms(ballast.heave, ballast.pitch),
                         MotionTerms(loaded.heave, loaded.pitch));
}

GridSums expectedSums(const Fixture& f, const Call& c)
{
    return plainSums(f.hulls[c.ballastHull].ballast, f.hulls[c.loadedHull].loaded, *f.seas[c.sea]);
}

// In this order one workspace meets a kept hull right after, two and three
// hulls later, a new sea and a kept one, and conditions of two different
// lengths in both orders, the first of them kept in the place the second
// would take.
const Call kCalls[] = {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 2, 0}, {2, 0, 1}, {1, 1, 1}, {2, 2, 0},
                       {1, 0, 0}, {0, 1, 1}, {2, 1, 1}, {0, 0, 1}, {1, 2, 0}, {2, 2, 1}};

TEST(CheckKernel, EverySumIsThatOfOnePlainLoopWhateverTheWorkspaceMetBefore)
{
    const Fixture f;
    CheckWorkspace workspace;
    for (const Call& c : kCalls) {
        const GridSums got = kernelSums(workspace, f, c);
        const GridSums expected = expectedSums(f, c);
        EXPECT_EQ(bitsOf(got), bitsOf(expected))
            << testing::PrintToString(c) << "\n got      " << describe(got) << "\n expected " << describe(expected);
    }
}

TEST(CheckKernel, ThreadsWithAWorkspaceEachGetTheSameSums)
{
    const Fixture f;
    std::vector<std::vector<std::uint64_t>> expected;
    for (const Call& c : kCalls)
        expected.push_back(bitsOf(expectedSums(f, c)));
    constexpr int kThreads = 4;
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Each thread its own workspace and its own order through the calls.
            CheckWorkspace& workspace = CheckWorkspace::ofThisThread();
            for (std::size_t n = 0; n < 2 * std::size(kCalls); ++n) {
                const std::size_t i = (n * (t + 1) + 3 * t) % std::size(kCalls);
                if (bitsOf(kernelSums(workspace, f, kCalls[i])) != expected[i])
                    ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

TEST(CheckKernel, ACheckInAWorkspaceOfItsOwnIsTheCheckOfItsThread)
{
    const NumberText numbers;
    const DesignInputs typed{"1200", "7000", "8"};
    const Design design = runLoadSequence(*findArrangementRow(50), typed, numbers);
    const DesignCheckInputs in = designCheckInputs(design, typed, numbers).value();
    CheckWorkspace workspace;
    const DesignCheckOutcome own = runDesignCheck(in, {}, workspace);
    const DesignCheckOutcome ofThread = runDesignCheck(in);
    ASSERT_TRUE(own.complete());
    ASSERT_TRUE(ofThread.complete());
    const DesignCheckResult& a = *own.result;
    const DesignCheckResult& b = *ofThread.result;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.sea.hsFromSpectrum), std::bit_cast<std::uint64_t>(b.sea.hsFromSpectrum));
    for (auto [x, y] : {std::pair{&a.ballast, &b.ballast}, std::pair{&a.loaded, &b.loaded}}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x->significantHeave), std::bit_cast<std::uint64_t>(y->significantHeave));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x->maxPitch3h), std::bit_cast<std::uint64_t>(y->maxPitch3h));
    }
    EXPECT_EQ(a.notes, b.notes);
    EXPECT_EQ(a.hullNotes, b.hullNotes);
}

} // namespace
} // namespace dravelin::check
