#include "core/check/CheckMotions.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"
#include "core/check/RadiationDamping.h"

#include <array>
#include <atomic>

namespace dravelin::check {

namespace {

// |eta| of a motion at one frequency w, off the grid: the RAO at a natural
// frequency, where the grid's points rarely fall.
struct AtFrequency {
    MotionAtFrequency heave, pitch;
    std::optional<MotionAtFrequency> roll; // none where the condition has no roll
};

AtFrequency motionsAt(const MotionCondition& c, const WaveHeading& heading, double w)
{
    const FroudeKrylovHull hull = froudeKrylovHull(c);
    const double w2 = w * w;
    const WaveOnHull wave = waveOnHull(w2 / kGravity, heading, hull);
    double b33 = c.heave.damping;
    double b55 = c.pitch.damping;
    if (c.radiationDamping) {
        b33 = heaveRadiationDampingOfBox(hull.length, hull.beam, hull.draft, w);
        b55 = pitchRadiationDamping(b33, hull.length);
    }
    AtFrequency at{motionAt(heaveExcitingForce(hull, wave), c.heave.stiffness, c.heave.displacement + c.heave.addedMass,
                            b33, w, w2),
                   motionAt(pitchExcitingMoment(hull, wave), c.pitch.stiffness, c.pitch.inertia + c.pitch.addedInertia,
                            b55, w, w2),
                   std::nullopt};
    if (c.roll)
        at.roll = motionAt(rollExcitingMoment(hull, wave), c.roll->stiffness, c.roll->inertia, c.roll->damping, w, w2);
    return at;
}

// Room for a condition's motions on the grid, about 0.4 MB: the room of a
// check before whose result has been let go, else new. A thread keeps the
// room of two, one check's conditions, so that a study's checks fill the
// vectors of the check before instead of asking the system for fresh pages
// (whose faults cost a fifth of a check). Motions still held elsewhere (a
// window's result) are never touched: their count of owners is above one,
// and only this thread's pool can add an owner to a room it alone holds.
std::shared_ptr<MotionsOnGrid> motionsRoom()
{
    thread_local std::array<std::shared_ptr<MotionsOnGrid>, 2> kept;
    for (std::shared_ptr<MotionsOnGrid>& room : kept) {
        if (!room) {
            room = std::make_shared<MotionsOnGrid>();
            return room;
        }
        if (room.use_count() == 1) {
            // The owner that let it go did so with a release; this pairs
            // with it, so its last reads are done before the room is filled.
            std::atomic_thread_fence(std::memory_order_acquire);
            return room;
        }
    }
    return std::make_shared<MotionsOnGrid>();
}

} // namespace

RaosAt raosAt(const MotionCondition& condition, const WaveHeading& heading, double w)
{
    const AtFrequency at = motionsAt(condition, heading, w);
    RaosAt raos{at.heave.amplitude, at.pitch.amplitude, std::nullopt};
    if (at.roll)
        raos.roll = at.roll->amplitude;
    return raos;
}

MotionCondition motionConditionOf(const ConditionCheck& c, const DesignCheckInputs& inputs)
{
    // The stability took the slack tanks' free surface where the liquids
    // fit, else the one given or none.
    return {c.heave,
            c.pitch,
            c.roll,
            c.kg,
            c.freeSurfaceCorrection.value_or(inputs.freeSurface.value_or(0.0)),
            inputs.motions.radiationDamping};
}

std::vector<HullPoint> checkPoints(double length, double mouldedDepth, const std::vector<HullPoint>& engineers)
{
    std::vector<HullPoint> points;
    points.reserve(engineers.size() + 1);
    points.push_back(bowPoint(length, mouldedDepth));
    points.insert(points.end(), engineers.begin(), engineers.end());
    return points;
}

ConditionMotions conditionMotions(std::string_view name, const MotionCondition& condition, const WaveHeading& heading,
                                  const HullOnGrid& hull, std::span<const double> decay,
                                  std::span<const double> seaSpectrum, const std::vector<HullPoint>& points)
{
    ConditionMotions m;
    std::shared_ptr<MotionsOnGrid> motions = motionsRoom();
    motionsOnGrid(*motions, condition, heading, decay, hull);
    m.damping = dampingRatios(name, condition);
    m.statistics = motionStatistics(name, *motions, seaSpectrum);
    m.heaveRaoAtNaturalFrequency = computingOf("the RAO at the natural frequency", name, [&] {
        return finite(motionsAt(condition, heading, condition.heave.naturalFrequency).heave.amplitude);
    });
    m.pitchRaoAtNaturalFrequency = computingOf("the pitch RAO at the natural frequency", name, [&] {
        return finite(motionsAt(condition, heading, condition.pitch.naturalFrequency).pitch.amplitude);
    });
    m.points.reserve(points.size());
    for (const HullPoint& point : points)
        m.points.push_back({point, pointResponse(name, point, *motions, heading, condition.heave.draft, seaSpectrum)});
    m.motions = std::move(motions);
    return m;
}

} // namespace dravelin::check
