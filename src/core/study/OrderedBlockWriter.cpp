/*
 * Hands blocks from a pool of workers to the calling thread through a ring of slots guarded by one
 * mutex and one condition variable. A worker takes the next block number, fills a private buffer
 * outside the lock and swaps it into its slot; the caller empties the slots in block order and
 * thereby lets the workers go further. Whichever way the loop ends, the pool is stopped and joined
 * before a result or an exception leaves write().
 */
#include "core/study/OrderedBlockWriter.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace dravelin {

OrderedBlockWriter::OrderedBlockWriter(BlockProducer produce, unsigned threads, std::uint64_t blockSize)
    : produce_(std::move(produce))
    , threads_(std::max(threads, 1U))
    , blockSize_(blockSize)
{
}

bool OrderedBlockWriter::write(std::ostream& out, DesignRange designs, const Progress& progress) const
{
    const std::uint64_t count = designs.size();
    // With 1000 designs and 4 threads the choice is 1000 / 33 = 30 designs, so 34 blocks, 4
    // workers and a window of 16. An empty range gives zero blocks: the one worker ends at once
    // and the result is true.
    const std::uint64_t blockSize =
        blockSize_ != 0 ? blockSize_ : std::clamp<std::uint64_t>(count / (std::uint64_t{threads_} * 8 + 1), 1, 256);
    const std::uint64_t blocks = (count + blockSize - 1) / blockSize;
    const unsigned workers = static_cast<unsigned>(std::clamp<std::uint64_t>(blocks, 1, threads_));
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
                // Blocks b and b - window share a slot. Waiting until b < written + window means
                // the older text has been swapped out before b can be stored there.
                changed.wait(lock, [&] { return stop || nextBlock >= blocks || nextBlock < written + window; });
                if (stop || nextBlock >= blocks)
                    return;
                block = nextBlock++;
            }
            // After the first round the buffer holds an old text swapped out of a slot.
            buffer.clear();
            try {
                const std::uint64_t first = designs.first + block * blockSize;
                // The last block may be short: designs 990 to 1000 in the example above, not 990
                // to 1020.
                produce_(first, std::min(designs.last, first + blockSize), buffer);
            } catch (...) {
                // The half-filled buffer is dropped: the writer stops before
                // this block, so no design is written in part.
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
            // Workers and writer wait on the same condition variable, so waking a single thread
            // could pick one that cannot go on.
            changed.notify_all();
        }
    };

    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (unsigned i = 0; i < workers; ++i)
        pool.emplace_back(work);

    bool ok = true;
    std::exception_ptr writeFailure; // a stream that throws, or the progress
    std::string text;
    try {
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
                progress(std::min(count, written * blockSize));
        }
    } catch (...) {
        // The workers must be stopped and joined before anything leaves
        // this function, or a running thread would end the program.
        writeFailure = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex);
        stop = true;
    }
    changed.notify_all();
    for (std::thread& worker : pool)
        worker.join();
    // A producer's exception outranks a stream's exception and a false result.
    if (failure)
        std::rethrow_exception(failure);
    if (writeFailure)
        std::rethrow_exception(writeFailure);
    return ok;
}

} // namespace dravelin
