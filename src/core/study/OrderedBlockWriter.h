#pragma once

#include "core/study/StudyShard.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace dravelin {

// Writes the text of a run of designs in design order, computed in
// parallel. Workers take blocks of consecutive designs and compute each into
// its own buffer; the calling thread writes the blocks to the stream in
// design order as they become ready, so the bytes are the same for any
// number of workers and any block size. Only a few blocks per worker are in
// hand at once, so memory does not grow with the number of designs.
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
    // to choose: small enough that every worker gets many blocks (a stopped
    // design is faster than a complete one) and the progress moves.
    explicit OrderedBlockWriter(BlockProducer produce, unsigned threads, std::uint64_t blockSize = 0);

    // Writes the text of `designs` to `out`. Returns false, having stopped
    // the workers, when `out` fails. When the producer throws, the workers
    // stop, nothing of that block or of any later block is written, and the
    // first exception is rethrown here once every worker has ended; what was
    // written before it is whole blocks, so the output ends with a whole
    // design.
    bool write(std::ostream& out, DesignRange designs, const Progress& progress = {}) const;

  private:
    BlockProducer produce_;
    unsigned threads_;
    std::uint64_t blockSize_;
};

} // namespace dravelin
