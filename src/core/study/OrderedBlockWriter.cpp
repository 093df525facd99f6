#include "core/study/OrderedBlockWriter.h"

#include "core/check/CheckStop.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace dravelin {

OrderedBlocks::OrderedBlocks(Settings settings)
    : settings_(settings)
{
    settings_.threads = std::max(settings_.threads, 1U);
}

std::size_t OrderedBlocks::slots() const noexcept
{
    return std::size_t{settings_.threads} * kBlocksPerWorker;
}

OrderedBlocks::Ending OrderedBlocks::run(DesignRange designs, const Produce& produce, const Deliver& deliver,
                                         const Progress& progress) const
{
    using Clock = std::chrono::steady_clock;
    const std::uint64_t count = designs.size();
    if (count == 0)
        return Ending::Complete;
    const unsigned workers = static_cast<unsigned>(std::clamp<std::uint64_t>(count, 1, settings_.threads));
    const std::size_t window = slots();
    // However cheap the designs, a block is at most an eighth of a worker's
    // share, so that every worker gets many blocks (a stopped design is
    // faster than a complete one) and the progress moves.
    const std::uint64_t largest =
        settings_.blockSize != 0
            ? settings_.blockSize
            : std::clamp<std::uint64_t>(count / (std::uint64_t{workers} * 8 + 1), 1, kLargestBlock);
    const std::atomic<bool>* stopFlag = settings_.stop;
    auto stopRaised = [stopFlag] { return stopFlag != nullptr && stopFlag->load(std::memory_order_relaxed); };

    std::mutex mutex;
    std::condition_variable readyCv, roomCv;
    std::vector<DesignRange> ranges(window);
    std::vector<char> ready(window, 0);
    std::uint64_t nextDesign = designs.first; // where the next block taken begins
    std::uint64_t taken = 0;                  // blocks taken by the workers
    std::uint64_t delivered = 0;              // blocks handed on
    double secondsPerDesign = 0;              // the cost measured so far; 0 before any block
    bool stop = false;
    // Raised with `stop`, for the checks in the workers' designs: a design
    // checked at a large site ends within a row of its sea states.
    std::atomic<bool> halted{false};
    std::exception_ptr failure;

    // Under the lock: the size of the next block.
    auto nextSize = [&]() -> std::uint64_t {
        if (settings_.blockSize != 0)
            return settings_.blockSize;
        if (secondsPerDesign <= 0)
            return 1;
        const double fits = std::chrono::duration<double>(kBlockTime).count() / secondsPerDesign;
        return fits >= static_cast<double>(largest) ? largest
                                                    : std::max<std::uint64_t>(1, static_cast<std::uint64_t>(fits));
    };
    auto halt = [&] {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        halted.store(true, std::memory_order_relaxed);
        readyCv.notify_all();
        roomCv.notify_all();
    };

    auto work = [&] {
        const check::CheckStopScope checksStop(&halted);
        for (;;) {
            std::uint64_t block = 0;
            DesignRange range;
            {
                std::unique_lock lock(mutex);
                roomCv.wait(lock, [&] { return stop || nextDesign >= designs.last || taken < delivered + window; });
                if (stop || nextDesign >= designs.last)
                    return;
                block = taken++;
                range = DesignRange{nextDesign, std::min(designs.last, nextDesign + nextSize())};
                nextDesign = range.last;
                ranges[block % window] = range;
            }
            if (stopRaised()) {
                halt();
                return;
            }
            const Clock::time_point started = Clock::now();
            try {
                produce(range, block % window);
            } catch (const check::CheckStopped&) {
                // The run is stopping already: the block is dropped as
                // unfinished, which it is.
                return;
            } catch (...) {
                // The half-filled slot is dropped: the delivery stops before
                // this block, so no design is handed on in part.
                {
                    const std::lock_guard lock(mutex);
                    if (!failure)
                        failure = std::current_exception();
                }
                halt();
                return;
            }
            if (stopRaised()) {
                halt();
                return;
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
            bool awaited = false;
            {
                const std::lock_guard lock(mutex);
                ready[block % window] = 1;
                // A running mean that follows the cost as it changes over
                // the study (the designs of a large hull cost more) without
                // jumping at one block slowed by a busy machine.
                const double sample = seconds / static_cast<double>(range.size());
                secondsPerDesign = secondsPerDesign <= 0 ? sample : 0.75 * secondsPerDesign + 0.25 * sample;
                awaited = block == delivered;
            }
            // Only the calling thread waits for blocks, and only for the
            // next one in design order: a block finished ahead of it need
            // not wake it.
            if (awaited)
                readyCv.notify_one();
        }
    };

    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (unsigned i = 0; i < workers; ++i)
        pool.emplace_back(work);

    Ending ending = Ending::Complete;
    std::uint64_t deliveredDesigns = 0;
    std::exception_ptr deliveryFailure; // a stream that throws, or the progress
    try {
        for (std::uint64_t block = 0;; ++block) {
            const std::size_t slot = block % window;
            DesignRange range;
            {
                std::unique_lock lock(mutex);
                const auto arrived = [&] {
                    return stop || ready[slot] != 0 || (nextDesign >= designs.last && block == taken);
                };
                while (!readyCv.wait_for(lock, kBeat, arrived)) {
                    lock.unlock();
                    if (stopRaised())
                        halt();
                    else if (progress)
                        progress(deliveredDesigns, false);
                    lock.lock();
                }
                if (stop) {
                    ending = Ending::Stopped;
                    break;
                }
                if (ready[slot] == 0)
                    break; // every block delivered
                range = ranges[slot];
            }
            const bool accepted = deliver(range, slot);
            {
                const std::lock_guard lock(mutex);
                ready[slot] = 0;
                delivered = block + 1;
            }
            // One block handed on makes room for one more: waking every
            // waiting worker would send all but one back to sleep.
            roomCv.notify_one();
            if (!accepted) {
                ending = Ending::Refused;
                break;
            }
            deliveredDesigns = range.last - designs.first;
            if (progress)
                progress(deliveredDesigns, true);
            if (range.last == designs.last)
                break; // every block delivered
            if (stopRaised()) {
                ending = Ending::Stopped;
                break;
            }
        }
    } catch (...) {
        // The workers must be stopped and joined before anything leaves
        // this function, or a running thread would end the program.
        deliveryFailure = std::current_exception();
    }
    halt();
    for (std::thread& worker : pool)
        worker.join();
    if (failure)
        std::rethrow_exception(failure);
    if (deliveryFailure)
        std::rethrow_exception(deliveryFailure);
    return ending;
}

OrderedBlockWriter::OrderedBlockWriter(BlockProducer produce, unsigned threads, std::uint64_t blockSize)
    : produce_(std::move(produce))
    , threads_(std::max(threads, 1U))
    , blockSize_(blockSize)
{
}

bool OrderedBlockWriter::write(std::ostream& out, DesignRange designs, const Progress& progress) const
{
    return writeBlocks(out, designs, progress, nullptr, false) != OrderedBlocks::Ending::Refused;
}

OrderedBlocks::Ending OrderedBlockWriter::write(std::ostream& out, DesignRange designs, const Progress& progress,
                                                const std::atomic<bool>& stop) const
{
    return writeBlocks(out, designs, progress, &stop, true);
}

OrderedBlocks::Ending OrderedBlockWriter::writeBlocks(std::ostream& out, DesignRange designs, const Progress& progress,
                                                      const std::atomic<bool>* stop, bool beats) const
{
    const OrderedBlocks blocks(OrderedBlocks::Settings{threads_, blockSize_, stop});
    std::vector<std::string> texts(blocks.slots());
    return blocks.run(
        designs,
        [&](DesignRange block, std::size_t slot) {
            std::string& text = texts[slot];
            text.clear();
            produce_(block.first, block.last, text);
        },
        [&](DesignRange, std::size_t slot) {
            const std::string& text = texts[slot];
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            return static_cast<bool>(out);
        },
        [&](std::uint64_t written, bool afterBlock) {
            if (progress && (afterBlock || beats))
                progress(written);
        });
}

} // namespace dravelin
