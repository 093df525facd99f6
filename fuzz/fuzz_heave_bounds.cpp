// The bounds that let a study row skip a heave sweep, against the full
// sweeps. Whenever a bound says a sweep cannot fail, the full sweep must
// complete; and the sweeps run for their errors alone (verifyHeaveSweeps)
// must end exactly as the full sweeps end: complete, or the same error kind,
// operation and point. So must both curves in one pass
// (computeHeaveCurveValues, as a results window forms them), with the same
// force curve.
//
// Input: byte 0 picks the mode.
//   even: a design. byte 0 / 2 % 3 picks the variant (40, 50, 60); then
//         capacity, payload and wave height as English number texts separated
//         by '\n'. A load that keeps its curves and one that drops them must
//         stop alike, the latter holding no curve, and where the load reached
//         the sweeps the bounds are checked on its hull.
//   odd:  a bare hull, which no design need reach: MDD1, Beam, LBP, Cm, the
//         wave amplitude and the natural frequency, each from the next bytes.
//         A value's first byte picks its width: below 0x80 a count of
//         ten-thousandths in the next two bytes (a signed value below 3.3),
//         below 0xc0 in the next four, otherwise in the next eight, so that
//         small hulls, natural frequencies on the sweep's points and values
//         near the CY range are all within reach.

#include "FuzzCheck.h"

#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/ArithmeticError.h"
#include "core/numeric/NumberText.h"
#include "core/response/HeaveCurves.h"
#include "core/response/HeaveHull.h"
#include "core/response/HeaveSweepBounds.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

using namespace dravelin;
using dravelin::fuzz::check;

namespace {

struct SweepEnd {
    std::optional<ErrorKind> kind;
    std::string at;
    std::string operation;

    bool operator==(const SweepEnd&) const = default;
};

template <class Sweeps> SweepEnd endOf(Sweeps&& sweeps)
{
    try {
        sweeps();
    } catch (const ArithmeticError& error) {
        return {error.kind(), error.at(), error.operation()};
    }
    return {};
}

std::string describe(const SweepEnd& end)
{
    return end.kind ? std::string(errorKindName(*end.kind)) + " at " + end.at + " (" + end.operation + ")"
                    : std::string("complete");
}

void checkBounds(const HeaveHull& hull, CY wn)
{
    CurveValues force;
    const SweepEnd forceEnd = endOf([&] { computeExcitingForceValues(hull, force); });
    const std::optional<double> forceBound = excitingForceBound(hull);
    if (forceBound) {
        check(!forceEnd.kind, "the force bound proved a sweep that fails", describe(forceEnd));
        check(excitingForceBound(force) <= *forceBound + 0.0001, "a force above its bound");
    }
    SweepEnd full = forceEnd;
    if (!forceEnd.kind) {
        CurveValues heave;
        full = endOf([&] { computeHeaveAmplitudeValues(hull, wn, force, heave); });
        const double bound = forceBound ? *forceBound : excitingForceBound(force);
        if (heaveAmplitudeCannotFail(hull, wn, bound))
            check(!full.kind, "the amplitude bound proved a sweep that fails", describe(full));
        // Points left open near the resonance: the sweep fails at one of them
        // or not at all.
        if (const std::optional<AmplitudePoints> open = heaveAmplitudePointsToCompute(hull, wn, bound);
            open && full.kind) {
            check(open->last - open->first <= 2, "more than two amplitude points left open");
            bool named = false;
            for (std::size_t index = open->first; index < open->last; ++index)
                named = named || full.at == "the heave amplitude at point " + std::to_string(index + 1);
            check(named, "the amplitude fails at a point its bound proved", describe(full));
        }
    }
    const SweepEnd verified = endOf([&] { verifyHeaveSweeps(hull, wn); });
    check(verified == full, "the sweeps for their errors end otherwise than the full sweeps",
          describe(verified) + " against " + describe(full));
    // The results window's one pass over both curves, unchecked where the
    // force is proven: the same end, and the same force curve.
    CurveValues onePassForce;
    CurveValues onePassHeave;
    std::optional<ArithmeticError> amplitudeError;
    SweepEnd onePass = endOf([&] { amplitudeError = computeHeaveCurveValues(hull, wn, onePassForce, onePassHeave); });
    if (amplitudeError)
        onePass = {amplitudeError->kind(), amplitudeError->at(), amplitudeError->operation()};
    check(onePass == full, "both curves in one pass end otherwise than the full sweeps",
          describe(onePass) + " against " + describe(full));
    if (!forceEnd.kind)
        check(onePassForce == force, "both curves in one pass give another force");
}

void checkDesign(const ArrangementRow& variant, const DesignInputs& inputs)
{
    const NumberText numbers;
    const Design kept = runLoadSequence(variant, inputs, numbers, CurveTexts::Skipped, LoadCurves::Kept);
    const Design dropped = runLoadSequence(variant, inputs, numbers, CurveTexts::Skipped, LoadCurves::Dropped);
    check(!dropped.force && !dropped.heave, "a load that drops its curves kept one");
    check(dropped.fields.size() == kept.fields.size(), "a load without curves reaches other fields");
    for (std::size_t i = 0; i < kept.fields.size(); ++i)
        check(dropped.fields[i].text == kept.fields[i].text, "a load without curves shows another figure",
              dropped.fields[i].text);
    check(dropped.error.has_value() == kept.error.has_value(), "a load without curves fails otherwise");
    if (kept.error)
        check(dropped.error->kind() == kept.error->kind() && dropped.error->at() == kept.error->at() &&
                  dropped.error->operation() == kept.error->operation(),
              "a load without curves fails with another error", dravelin::describe(*dropped.error));
    // The fields up to txtwnl are complete: the load reached the sweeps.
    if (kept.fields.size() >= 13) {
        const HeldValues& h = kept.held;
        checkBounds({h.MDD1, h.Beam, h.LBP, h.Cm, h.waveAmp}, h.naturalFrequency);
    }
}

// The next value of a bare hull (see the top of the file); 0 once the input
// runs out.
CY nextValue(std::string_view& rest)
{
    if (rest.empty())
        return CY();
    const auto width = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    const std::size_t bytes = width < 0x80 ? 2 : width < 0xc0 ? 4 : 8;
    std::array<unsigned char, 8> raw{};
    const std::size_t taken = std::min(bytes, rest.size());
    std::memcpy(raw.data(), rest.data(), taken);
    rest.remove_prefix(taken);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(raw[i]) << (8 * i);
    std::int64_t count;
    if (bytes == 2)
        count = static_cast<std::int16_t>(value);
    else if (bytes == 4)
        count = static_cast<std::int32_t>(value);
    else
        count = static_cast<std::int64_t>(value);
    return CY::fromCount(count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 1) {
        HeaveHull hull;
        for (CY* value : {&hull.MDD1, &hull.Beam, &hull.LBP, &hull.Cm, &hull.waveAmp})
            *value = nextValue(rest);
        const CY wn = nextValue(rest);
        checkBounds(hull, wn);
        return 0;
    }
    const ArrangementRow& variant = arrangementRows()[(data[0] / 2) % 3];
    std::array<std::string, 3> texts; // capacity, payload, wave height
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t end = rest.find('\n');
        texts[i] = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    texts[2] = rest;
    checkDesign(variant, {texts[0], texts[1], texts[2]});
    return 0;
}
