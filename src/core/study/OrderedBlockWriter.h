#pragma once

#include "core/study/StudyShard.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace dravelin {

// The one engine of a study's parallel work: the command line's CSV, the
// study window's rows and the Python module's arrays all run on it.
//
// Workers take blocks of consecutive designs and compute each into a slot
// of the caller's; the calling thread hands the blocks on in design order as
// they become ready, so what it makes of them is the same for any number of
// workers and any block size.
//
// - Blocks are sized by their cost: the first are one design, and each
//   later one holds as many designs as take about kBlockTime at the cost
//   per design measured so far, so a study of cheap designs goes in large
//   blocks and one of designs at a site of thousands of sea states in blocks
//   of one. A stop therefore answers within a block, that is within about
//   kBlockTime or one design, whatever the designs cost.
// - Up to kBlocksPerWorker blocks a worker are in hand at once, so a worker
//   taken off its core for a while does not hold up the others, and memory
//   stays bounded by a fraction of a second of work a worker, however many
//   designs the study has.
// - The calling thread, while it waits for the next block, is woken at
//   least every kBeat, for a caller that must look at something (a Ctrl+C,
//   a progress bar) while a block is slow to come.
class OrderedBlocks {
  public:
    static constexpr std::chrono::microseconds kBlockTime{4000};
    static constexpr std::uint64_t kLargestBlock = 256;
    static constexpr unsigned kBlocksPerWorker = 32;
    static constexpr std::chrono::milliseconds kBeat{50};

    struct Settings {
        unsigned threads = 1;        // workers, at least one
        std::uint64_t blockSize = 0; // designs a block, or 0 to size blocks by their cost
        // Raised by the caller (a signal handler, a Cancel button): workers
        // take no block after it, and the run ends Stopped.
        const std::atomic<bool>* stop = nullptr;
    };

    // Computes designs [block.first, block.last) into slot `slot`, on a
    // worker; blocks of several workers at once, each into its own slot.
    // The slot holds what the last delivery left there. A producer may
    // return early once the stop is raised: a block finished after the stop
    // is never delivered.
    using Produce = std::function<void(DesignRange block, std::size_t slot)>;
    // Hands block `block` on from slot `slot`, on the calling thread, in
    // design order; false ends the run (a stream that failed).
    using Deliver = std::function<bool(DesignRange block, std::size_t slot)>;
    // Called on the calling thread with the designs delivered so far: after
    // each delivered block, and at least every kBeat while it waits.
    using Progress = std::function<void(std::uint64_t delivered, bool afterBlock)>;

    enum class Ending {
        Complete, // every design delivered
        Stopped,  // the stop was raised; what was delivered is whole blocks
        Refused,  // Deliver returned false
    };

    explicit OrderedBlocks(Settings settings);

    // How many slots the caller's producer and delivery index into.
    std::size_t slots() const noexcept;

    // Runs `designs`. When the producer, the delivery or the progress
    // throws, the workers stop, nothing of that block or of any later block
    // is delivered, and the first exception is rethrown here once every
    // worker has ended.
    Ending run(DesignRange designs, const Produce& produce, const Deliver& deliver,
               const Progress& progress = {}) const;

  private:
    Settings settings_;
};

// Writes the text of a run of designs in design order, computed in
// parallel on OrderedBlocks, so the bytes are the same for any number of
// workers and any block size, and memory does not grow with the number of
// designs.
//
// The producer and the stream are whatever the caller has: any callable that
// appends the text of designs [first, last) to a string, safely from several
// threads at once, and any std::ostream (a file, a pipe, a string).
class OrderedBlockWriter {
  public:
    using BlockProducer = std::function<void(std::uint64_t first, std::uint64_t last, std::string& out)>;
    // Called by the writing thread after each block, with the number of
    // designs of the range written so far.
    using Progress = std::function<void(std::uint64_t written)>;

    // `threads` workers, at least one. `blockSize` designs to a block, or 0
    // to size the blocks by their cost.
    explicit OrderedBlockWriter(BlockProducer produce, unsigned threads, std::uint64_t blockSize = 0);

    // Writes the text of `designs` to `out`. Returns false, having stopped
    // the workers, when `out` fails. When the producer throws, the workers
    // stop, nothing of that block or of any later block is written, and the
    // first exception is rethrown here once every worker has ended; what was
    // written before it is whole blocks, so the output ends with a whole
    // design.
    bool write(std::ostream& out, DesignRange designs, const Progress& progress = {}) const;

    // The same, ending early once `stop` is raised: the text written is then
    // whole blocks, every design in it complete. `progress` is called after
    // each block and also at least every OrderedBlocks::kBeat while a block
    // is slow to come (then with the count it had), so that a progress line
    // and its quiet start keep time while a costly design computes.
    OrderedBlocks::Ending write(std::ostream& out, DesignRange designs, const Progress& progress,
                                const std::atomic<bool>& stop) const;

  private:
    OrderedBlocks::Ending writeBlocks(std::ostream& out, DesignRange designs, const Progress& progress,
                                      const std::atomic<bool>* stop, bool beats) const;

    BlockProducer produce_;
    unsigned threads_;
    std::uint64_t blockSize_;
};

} // namespace dravelin
