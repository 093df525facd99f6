#include "core/check/SeaOnGrid.h"

#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/numeric/internal/Exponential.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <utility>

namespace dravelin::check {

namespace {

// Two numbers are the same key when they are the same double bit for bit,
// so -0 and 0, or two NaNs of different payload, are told apart as the
// arithmetic would tell them apart.
bool same(double a, double b) noexcept
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool same(const std::vector<double>& a, const std::vector<double>& b) noexcept
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i]))
            return false;
    return true;
}

// The last few values asked for, newest first. A lookup holds the lock only
// to compare keys and copy a pointer; a value missing is computed outside
// it (two threads may both compute the same one; the second simply replaces
// the first), and the pointer keeps a value alive for a caller after it has
// been pushed out.
template <typename Key, typename Value, std::size_t Slots> class Memo {
  public:
    template <typename Same, typename Make> std::shared_ptr<const Value> get(const Key& key, Same sameKey, Make make)
    {
        {
            const std::lock_guard lock(mutex_);
            for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
                if (sameKey(entry->first, key)) {
                    // Move it to the front, so the seas in use stay.
                    std::rotate(entries_.begin(), entry, entry + 1);
                    return entries_.front().second;
                }
            }
        }
        std::shared_ptr<const Value> made = std::make_shared<const Value>(make());
        const std::lock_guard lock(mutex_);
        entries_.insert(entries_.begin(), {key, made});
        if (entries_.size() > Slots)
            entries_.pop_back();
        return made;
    }

  private:
    std::mutex mutex_;
    std::vector<std::pair<Key, std::shared_ptr<const Value>>> entries_;
};

struct SeaKey {
    double waveHeight = 0.0;
    bool jonswap = false;
    double peakPeriod = 0.0;
    double peakedness = 0.0;
};

bool sameSea(const SeaKey& a, const SeaKey& b) noexcept
{
    return a.jonswap == b.jonswap && same(a.waveHeight, b.waveHeight) && same(a.peakPeriod, b.peakPeriod) &&
           same(a.peakedness, b.peakedness);
}

struct SiteKey {
    dravelin::ScatterPeriod periodKind = dravelin::ScatterPeriod::Peak;
    std::vector<double> heights;
    std::vector<double> periods;
    double peakedness = 0.0;
};

bool sameSite(const SiteKey& a, const SiteKey& b) noexcept
{
    return a.periodKind == b.periodKind && same(a.peakedness, b.peakedness) && same(a.heights, b.heights) &&
           same(a.periods, b.periods);
}

SpectrumOnGrid textbookOnGrid(double waveHeight)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    // The factors in the formula's grouping: (A g^2) w^-5 exp(-(B / Hs^2) w^-4).
    const double a = kSpectrumA * (kGravity * kGravity);
    const double b = kSpectrumB / (waveHeight * waveHeight);
    SpectrumOnGrid values(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        values[i] = a * grid[i].inverseW5 * exponential(-b * grid[i].inverseW4);
    return values;
}

} // namespace

SpectrumOnGrid seaStateSpectrum(const SeaState& seaState)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    const JonswapSpectrum spectrum(seaState);
    SpectrumOnGrid values(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        values[i] = spectrum.at(grid[i].w, grid[i].inverseW4, grid[i].inverseW5);
    return values;
}

std::shared_ptr<const SpectrumOnGrid> spectrumOnGrid(double waveHeight, const std::optional<SeaState>& seaState)
{
    // A study's designs are in one sea, or step through its wave heights
    // in turn (Hs is the innermost axis), so the memo holds as many seas as
    // such an axis commonly has: 64 seas, 2.5 MB. An axis of more heights
    // than that misses every time, and each check then forms its own sea as
    // it would without the memo.
    static Memo<SeaKey, SpectrumOnGrid, 64> memo;
    SeaKey key{waveHeight, false, 0.0, 0.0};
    if (seaState)
        key = {seaState->significantWaveHeight, true, seaState->peakPeriod, seaState->peakedness};
    return memo.get(key, sameSea, [&] { return seaState ? seaStateSpectrum(*seaState) : textbookOnGrid(waveHeight); });
}

double sitePeakPeriod(const dravelin::ScatterDiagram& diagram, std::size_t column, double peakedness) noexcept
{
    return diagram.periodKind == dravelin::ScatterPeriod::ZeroCrossing
               ? peakPeriodFromZeroCrossing(diagram.periods[column], peakedness)
               : diagram.periods[column];
}

std::shared_ptr<const SiteSpectra> siteSpectra(const dravelin::ScatterDiagram& diagram, double peakedness)
{
    if (diagram.heights.size() * diagram.periods.size() > kMaxRememberedSiteStates)
        return nullptr;
    static Memo<SiteKey, SiteSpectra, 1> memo;
    const SiteKey key{diagram.periodKind, diagram.heights, diagram.periods, peakedness};
    return memo.get(key, sameSite, [&] {
        SiteSpectra made;
        made.peakPeriods.reserve(diagram.heights.size() * diagram.periods.size());
        made.spectra.reserve(diagram.heights.size() * diagram.periods.size());
        for (const double height : diagram.heights) {
            for (std::size_t column = 0; column < diagram.periods.size(); ++column) {
                const double tp = sitePeakPeriod(diagram, column, peakedness);
                made.peakPeriods.push_back(tp);
                made.spectra.push_back(seaStateSpectrum(SeaState{height, tp, peakedness}));
            }
        }
        return made;
    });
}

} // namespace dravelin::check
