#include "cli/Study.h"

#include "cli/CsvField.h"
#include "hull/LoadSequence.h"
#include "hull/ResultCaptions.h"
#include "sea/WaveSpectrum.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace dravelin::cli {

// The outcome of the spectrum of each wave height of the study, filled in by
// whichever worker first needs it. Two workers may compute the same spectrum
// at the same moment; both get the same outcome, so that costs only time.
struct Study::Spectra {
    enum : std::uint8_t { Unknown, Complete, Failed };

    explicit Spectra(std::size_t count)
        : state(count)
    {
    }

    std::vector<std::atomic<std::uint8_t>> state;
    std::mutex mutex;
    std::unordered_map<std::uint64_t, ArithmeticError> errors; // of the Failed ones
};

namespace {

constexpr std::uint64_t toCount(UInt128 count) noexcept
{
    return static_cast<std::uint64_t>(count);
}

} // namespace

Study::Study(const DesignVariant& variant, StudyAxis capacity, StudyAxis payload, StudyAxis waveHeight,
             NumberText numbers)
    : variant_(variant)
    , capacity_(std::move(capacity))
    , payload_(std::move(payload))
    , waveHeight_(std::move(waveHeight))
    , numbers_(std::move(numbers))
    , designs_(countDesigns(capacity_, payload_, waveHeight_).value_or(0))
    , delimiter_(numbers_.separators().decimal == "," ? ';' : ',')
    , spectra_(std::make_unique<Spectra>(toCount(waveHeight_.count())))
{
    fieldColumns_.push_back(variant.cubicField);
    fieldColumns_.push_back("BC1");
    fieldColumns_.push_back("BC2");
    for (const ResultCaption& row : resultCaptions(variant))
        fieldColumns_.push_back(row.field);
}

Study::~Study() = default;

std::optional<std::uint64_t> Study::countDesigns(const StudyAxis& capacity, const StudyAxis& payload,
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
        for (; carry != 0; carry /= base)
            limbs.push_back(static_cast<std::uint32_t>(carry % base));
    }
    std::string text = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string digits = std::to_string(*limb);
        text.append(9 - digits.size(), '0').append(digits);
    }
    return text;
}

std::string Study::header() const
{
    std::string out;
    for (const std::string_view name : {"capacity", "payload", "hs"})
        out.append(name).push_back(delimiter_);
    for (const std::string_view field : fieldColumns_)
        out.append(field).push_back(delimiter_);
    out.append("error_kind").push_back(delimiter_);
    out.append("error_at").push_back('\n');
    return out;
}

void Study::appendRows(std::uint64_t first, std::uint64_t last, std::string& out) const
{
    for (std::uint64_t design = first; design < last; ++design)
        appendRow(design, *spectra_, out);
}

void Study::appendRow(std::uint64_t design, Spectra& spectra, std::string& out) const
{
    const std::uint64_t heights = toCount(waveHeight_.count());
    const std::uint64_t payloads = toCount(payload_.count());
    const std::uint64_t h = design % heights;
    const std::uint64_t p = design / heights % payloads;
    const std::uint64_t c = design / heights / payloads;
    const DesignInputs inputs{capacity_.text(c, numbers_), payload_.text(p, numbers_), waveHeight_.text(h, numbers_)};

    for (const std::string* input : {&inputs.capacity, &inputs.payload, &inputs.waveHeight}) {
        appendCsvField(out, *input, delimiter_);
        out.push_back(delimiter_);
    }

    auto appendError = [&](const ArithmeticError& error) {
        out.append(fieldColumns_.size(), delimiter_);
        appendCsvField(out, errorKindName(error.kind()), delimiter_);
        out.push_back(delimiter_);
        appendCsvField(out, error.at(), delimiter_);
        out.push_back('\n');
    };

    std::uint8_t state = spectra.state[h].load(std::memory_order_acquire);
    if (state == Spectra::Unknown) {
        SpectrumOutcome outcome = computeWaveSpectrum(inputs.waveHeight, numbers_);
        if (outcome.error) {
            const std::lock_guard lock(spectra.mutex);
            spectra.errors.try_emplace(h, std::move(*outcome.error));
            state = Spectra::Failed;
        } else {
            state = Spectra::Complete;
        }
        spectra.state[h].store(state, std::memory_order_release);
    }
    if (state == Spectra::Failed) {
        std::unique_lock lock(spectra.mutex);
        const ArithmeticError error = spectra.errors.at(h);
        lock.unlock();
        appendError(error);
        return;
    }

    const Design result = runLoadSequence(variant_, inputs, numbers_);
    if (result.error) {
        appendError(*result.error);
        return;
    }
    for (const std::string_view column : fieldColumns_) {
        if (const ShownField* field = result.field(column))
            appendCsvField(out, field->text, delimiter_);
        out.push_back(delimiter_);
    }
    out.push_back(delimiter_); // no error: both error columns empty
    out.push_back('\n');
}

bool Study::run(std::ostream& out, unsigned threads, const Progress& progress) const
{
    out << header();
    if (!out)
        return false;

    // Blocks small enough that every worker gets many (a stopped design is
    // faster than a complete one) and the progress moves; the writer keeps
    // only a few blocks per worker in hand, so memory does not grow with the
    // size of the study.
    const std::uint64_t blockSize = std::clamp<std::uint64_t>(designs_ / (std::uint64_t{threads} * 8 + 1), 1, 256);
    const std::uint64_t blocks = (designs_ + blockSize - 1) / blockSize;
    const unsigned workers = static_cast<unsigned>(std::clamp<std::uint64_t>(blocks, 1, std::max(threads, 1U)));
    const std::uint64_t window = std::uint64_t{workers} * 4;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> slots(window);
    std::vector<bool> ready(window, false);
    std::uint64_t nextBlock = 0; // the next block a worker takes
    std::uint64_t written = 0;   // blocks written so far
    bool stop = false;
    std::exception_ptr failure;

    auto work = [&] {
        std::string buffer;
        for (;;) {
            std::uint64_t block;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || nextBlock >= blocks || nextBlock < written + window; });
                if (stop || nextBlock >= blocks)
                    return;
                block = nextBlock++;
            }
            buffer.clear();
            try {
                appendRows(block * blockSize, std::min(designs_, (block + 1) * blockSize), buffer);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure)
                    failure = std::current_exception();
                stop = true;
                changed.notify_all();
                return;
            }
            {
                const std::lock_guard lock(mutex);
                slots[block % window].swap(buffer);
                ready[block % window] = true;
            }
            changed.notify_all();
        }
    };

    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (unsigned i = 0; i < workers; ++i)
        pool.emplace_back(work);

    bool ok = true;
    std::string text;
    for (std::uint64_t block = 0; block < blocks; ++block) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return stop || ready[block % window]; });
            if (stop)
                break;
            text.swap(slots[block % window]);
            ready[block % window] = false;
            written = block + 1;
        }
        changed.notify_all();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) {
            ok = false;
            break;
        }
        if (progress)
            progress(std::min(designs_, written * blockSize));
    }
    {
        const std::lock_guard lock(mutex);
        stop = true;
    }
    changed.notify_all();
    for (std::thread& worker : pool)
        worker.join();
    if (failure)
        std::rethrow_exception(failure);
    return ok;
}

} // namespace dravelin::cli
