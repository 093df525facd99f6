/*
 * Maps a flat design number onto one value of each of three axes, and counts the combinations
 * those axes span. The constructor settles the axis lengths once, and inputs() then takes a design
 * number apart by dividing by them, so no list of designs is built. countDesigns stops at
 * kMaxDesigns, while designCountText multiplies without that limit.
 */
#include "core/study/StudyGrid.h"

#include <vector>

namespace dravelin {

namespace {

constexpr std::uint64_t toCount(UInt128 count) noexcept
{
    return static_cast<std::uint64_t>(count);
}

} // namespace

// Members are initialised in the order the class declares them, so the counts read the axes after
// the move, not the emptied parameters. Beyond kMaxDesigns, designs_ is 0.
StudyGrid::StudyGrid(StudyAxis capacity, StudyAxis payload, StudyAxis waveHeight)
    : capacity_(std::move(capacity))
    , payload_(std::move(payload))
    , waveHeight_(std::move(waveHeight))
    , designs_(countDesigns(capacity_, payload_, waveHeight_).value_or(0))
    , payloads_(toCount(payload_.count()))
    , waveHeights_(toCount(waveHeight_.count()))
{
}

std::optional<std::uint64_t> StudyGrid::countDesigns(const StudyAxis& capacity, const StudyAxis& payload,
                                                     const StudyAxis& waveHeight) noexcept
{
    UInt128 product = 1;
    for (const StudyAxis* axis : {&capacity, &payload, &waveHeight}) {
        // Each factor is at most kMaxDesigns here, so the product of three
        // stays far inside 128 bits.
        if (axis->count() > kMaxDesigns)
            return std::nullopt;
        product *= axis->count();
    }
    if (product > kMaxDesigns)
        return std::nullopt;
    return toCount(product);
}

// With 3 payloads and 4 wave heights, design 17 gives h = 1, p = 4 % 3 = 1 and c = 4 / 3 = 1. No
// remainder is taken for c, so `design` has to be below designs().
DesignInputs StudyGrid::inputs(std::uint64_t design, const NumberText& numbers) const
{
    const std::uint64_t h = design % waveHeights_;
    const std::uint64_t p = design / waveHeights_ % payloads_;
    const std::uint64_t c = design / waveHeights_ / payloads_;
    return {capacity_.text(c, numbers), payload_.text(p, numbers), waveHeight_.text(h, numbers)};
}

std::string designCountText(const StudyAxis& capacity, const StudyAxis& payload, const StudyAxis& waveHeight)
{
    // Base 10^9 limbs, least significant first. A factor is at most 2^64,
    // so a limb times a factor plus the carry fits 128 bits.
    constexpr std::uint32_t base = 1'000'000'000;
    std::vector<std::uint32_t> limbs{1};
    for (const StudyAxis* axis : {&capacity, &payload, &waveHeight}) {
        UInt128 carry = 0;
        for (std::uint32_t& limb : limbs) {
            const UInt128 value = static_cast<UInt128>(limb) * axis->count() + carry;
            limb = static_cast<std::uint32_t>(value % base);
            carry = value / base;
        }
        // What is left can exceed one limb, so it is split until nothing remains.
        for (; carry != 0; carry /= base)
            limbs.push_back(static_cast<std::uint32_t>(carry % base));
    }
    std::string text = std::to_string(limbs.back());
    // Lower limbs need their leading zeros: limbs {0, 5} read 5000000000, not 50.
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string digits = std::to_string(*limb);
        text.append(9 - digits.size(), '0').append(digits);
    }
    return text;
}

} // namespace dravelin
