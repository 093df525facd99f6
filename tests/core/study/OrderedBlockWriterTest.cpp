// The ordered block writer: whatever order the workers finish their blocks
// in, the stream gets them in design order; a producer that throws or a
// stream that fails stops the work without a hang and without a design
// written in part.

#include "core/study/OrderedBlockWriter.h"

#include "core/check/CheckStop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

namespace {

using dravelin::DesignRange;
using dravelin::OrderedBlocks;
using dravelin::OrderedBlockWriter;

// The text of one design: its number and a line feed.
void appendDesigns(std::uint64_t first, std::uint64_t last, std::string& out)
{
    for (std::uint64_t design = first; design < last; ++design)
        out.append(std::to_string(design)).push_back('\n');
}

std::string designsText(DesignRange range)
{
    std::string text;
    appendDesigns(range.first, range.last, text);
    return text;
}

TEST(OrderedBlockWriter, WritesInDesignOrderForAnyThreadsAndBlockSize)
{
    struct Case {
        unsigned threads;
        std::uint64_t blockSize; // 0: the writer's choice
        DesignRange designs;
    };
    const Case cases[] = {
        {1, 0, {0, 1000}}, {4, 0, {0, 1000}}, {3, 7, {0, 1000}},
        {8, 1, {0, 300}},  {4, 5, {37, 191}}, // a part of a study that starts past design 0
        {4, 0, {5, 5}},                       // an empty part writes nothing
        {16, 3, {0, 10}},                     // more workers than blocks
    };
    for (const Case& c : cases) {
        // Uneven work, so that blocks finish out of order.
        const OrderedBlockWriter writer(
            [](std::uint64_t first, std::uint64_t last, std::string& out) {
                if (first % 3 == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                appendDesigns(first, last, out);
            },
            c.threads, c.blockSize);
        std::ostringstream out;
        std::uint64_t lastProgress = 0;
        bool ascending = true;
        ASSERT_TRUE(writer.write(out, c.designs, [&](std::uint64_t written) {
            ascending = ascending && written > lastProgress;
            lastProgress = written;
        }));
        EXPECT_EQ(out.str(), designsText(c.designs)) << c.threads << " threads, blocks of " << c.blockSize;
        EXPECT_TRUE(ascending);
        EXPECT_EQ(lastProgress, c.designs.size());
    }
}

TEST(OrderedBlockWriter, ASlowFirstBlockIsStillWrittenFirst)
{
    // Block 0 waits until blocks 1 to 3 have been computed, so they are
    // certainly ready before it. The wait is bounded so that a writer that
    // never hands out block 1 fails the test instead of hanging it.
    std::mutex mutex;
    std::condition_variable done;
    int laterBlocksDone = 0;
    bool overtaken = false;
    const OrderedBlockWriter writer(
        [&](std::uint64_t first, std::uint64_t last, std::string& out) {
            if (first == 0) {
                std::unique_lock lock(mutex);
                overtaken = done.wait_for(lock, std::chrono::seconds(10), [&] { return laterBlocksDone >= 3; });
            }
            appendDesigns(first, last, out);
            if (first >= 10 && first < 40) {
                const std::lock_guard lock(mutex);
                ++laterBlocksDone;
                done.notify_all();
            }
        },
        4, 10);
    std::ostringstream out;
    ASSERT_TRUE(writer.write(out, {0, 200}));
    EXPECT_TRUE(overtaken) << "blocks 1 to 3 should have been computed before block 0";
    EXPECT_EQ(out.str(), designsText({0, 200}));
}

TEST(OrderedBlockWriter, AProducerThatThrowsStopsBeforeItsBlockAndReportsTheError)
{
    constexpr std::uint64_t kBlockSize = 10;
    constexpr std::uint64_t kFailing = 57; // in block 5, designs 50 to 59
    for (const unsigned threads : {1U, 2U, 4U, 8U}) {
        std::atomic<std::uint64_t> produced{0};
        const OrderedBlockWriter writer(
            [&](std::uint64_t first, std::uint64_t last, std::string& out) {
                ++produced;
                for (std::uint64_t design = first; design < last; ++design) {
                    if (design == kFailing)
                        throw std::runtime_error("out of memory at design 57");
                    appendDesigns(design, design + 1, out);
                }
            },
            threads, kBlockSize);
        std::ostringstream out;
        try {
            writer.write(out, {0, 100'000});
            ADD_FAILURE() << threads << " threads: the producer's error was not reported";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "out of memory at design 57");
        }
        // Whole blocks before the failing one at most: nothing of designs 50
        // to 57 that the failing block did compute, nothing after it.
        const std::string text = out.str();
        const std::string before = designsText({0, 50});
        EXPECT_EQ(before.compare(0, text.size(), text), 0) << threads << " threads";
        EXPECT_LE(text.size(), before.size()) << threads << " threads";
        EXPECT_TRUE(text.empty() || text.ends_with('\n'));
        EXPECT_LT(produced.load(), 1000u) << threads << " threads: the workers went on after the error";
    }
}

// A stream that takes `capacity` characters and then fails.
class FullBuffer : public std::streambuf {
  public:
    explicit FullBuffer(std::size_t capacity)
        : capacity_(capacity)
    {
    }
    std::string text;

  protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const auto room = static_cast<std::streamsize>(capacity_ - text.size());
        const std::streamsize taken = std::min(n, room);
        text.append(s, static_cast<std::size_t>(taken));
        return taken;
    }
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()) || text.size() >= capacity_)
            return traits_type::eof();
        text.push_back(traits_type::to_char_type(c));
        return c;
    }

  private:
    std::size_t capacity_;
};

TEST(OrderedBlockWriter, AFailingStreamStopsTheWorkersAndReturnsFalse)
{
    for (const unsigned threads : {1U, 4U}) {
        std::atomic<std::uint64_t> produced{0};
        const OrderedBlockWriter writer(
            [&](std::uint64_t first, std::uint64_t last, std::string& out) {
                ++produced;
                appendDesigns(first, last, out);
            },
            threads, 1);
        FullBuffer full(100);
        std::ostream out(&full);
        EXPECT_FALSE(writer.write(out, {0, 1'000'000})) << threads << " threads";
        // The workers stay a few blocks ahead of the writer, so they stop
        // soon after the stream does instead of computing the whole range.
        EXPECT_LT(produced.load(), 1000u) << threads << " threads";
        EXPECT_EQ(full.text, designsText({0, 1'000'000}).substr(0, 100));
    }
}

TEST(OrderedBlockWriter, AStreamThatThrowsIsReportedAfterTheWorkersEnd)
{
    FullBuffer full(10);
    std::ostream out(&full);
    out.exceptions(std::ios::badbit);
    const OrderedBlockWriter writer(appendDesigns, 4, 1);
    EXPECT_THROW(writer.write(out, {0, 100'000}), std::ios::failure);
}

TEST(OrderedBlockWriter, AStopEndsTheWritingWithWholeDesigns)
{
    struct Case {
        unsigned threads;
        std::uint64_t blockSize;
        bool raisedBefore; // raised before the writing starts, or by design 500
    };
    const Case cases[] = {{1, 0, false}, {4, 0, false}, {4, 7, false}, {8, 1, false}, {4, 0, true}};
    for (const Case& c : cases) {
        std::atomic<bool> stop{c.raisedBefore};
        std::atomic<std::uint64_t> produced{0};
        const OrderedBlockWriter writer(
            [&](std::uint64_t first, std::uint64_t last, std::string& out) {
                for (std::uint64_t design = first; design < last; ++design) {
                    if (design == 500)
                        stop = true;
                    ++produced;
                    appendDesigns(design, design + 1, out);
                }
            },
            c.threads, c.blockSize);
        std::ostringstream out;
        EXPECT_EQ(writer.write(out, {0, 10'000'000}, {}, stop), OrderedBlocks::Ending::Stopped) << c.threads;
        const std::string text = out.str();
        // A prefix of the whole text that ends with a whole design.
        EXPECT_EQ(designsText({0, 600}).compare(0, text.size(), text), 0) << c.threads << " threads";
        EXPECT_TRUE(text.empty() || text.ends_with('\n'));
        EXPECT_LT(produced.load(), 100'000u) << c.threads << " threads: the workers went on after the stop";
        if (c.raisedBefore) {
            EXPECT_EQ(produced.load(), 0u);
        }
    }
}

TEST(OrderedBlockWriter, AStopRaisedAfterTheLastDesignLeavesTheRunComplete)
{
    std::atomic<bool> stop{false};
    const OrderedBlockWriter writer(appendDesigns, 4);
    std::ostringstream out;
    EXPECT_EQ(writer.write(
                  out, {0, 1000}, [&](std::uint64_t written) { stop = written == 1000; }, stop),
              OrderedBlocks::Ending::Complete);
    EXPECT_EQ(out.str(), designsText({0, 1000}));
}

// The block sizes the engine chooses for designs of a given cost.
std::vector<std::uint64_t> blockSizes(std::uint64_t designs, unsigned threads,
                                      const std::function<void(std::uint64_t design)>& compute)
{
    const OrderedBlocks blocks(OrderedBlocks::Settings{threads, 0, nullptr});
    std::mutex mutex;
    std::vector<std::uint64_t> sizes;
    const auto ending = blocks.run(
        {0, designs},
        [&](DesignRange block, std::size_t) {
            for (std::uint64_t design = block.first; design < block.last; ++design)
                compute(design);
            const std::lock_guard lock(mutex);
            sizes.push_back(block.size());
        },
        [](DesignRange, std::size_t) { return true; });
    EXPECT_EQ(ending, OrderedBlocks::Ending::Complete);
    return sizes;
}

TEST(OrderedBlocks, BlocksAreSizedByWhatTheirDesignsCost)
{
    // A design that costs far more than a block's time goes alone, so a stop
    // waits for one design at most.
    const auto costly =
        blockSizes(24, 2, [](std::uint64_t) { std::this_thread::sleep_for(OrderedBlocks::kBlockTime * 3); });
    EXPECT_EQ(std::accumulate(costly.begin(), costly.end(), std::uint64_t{0}), 24u);
    EXPECT_EQ(*std::max_element(costly.begin(), costly.end()), 1u);

    // Cheap designs go in large blocks, however the first ones were sized.
    std::atomic<std::uint64_t> sum{0};
    const auto cheap = blockSizes(1'000'000, 2, [&](std::uint64_t design) { sum += design % 7; });
    EXPECT_EQ(std::accumulate(cheap.begin(), cheap.end(), std::uint64_t{0}), 1'000'000u);
    EXPECT_GT(*std::max_element(cheap.begin(), cheap.end()), 16u);
    EXPECT_LE(*std::max_element(cheap.begin(), cheap.end()), OrderedBlocks::kLargestBlock);
}

TEST(OrderedBlocks, AWorkerHeldUpDoesNotHoldUpTheOthers)
{
    // Block 0 waits until the other worker has computed many more blocks
    // than the two workers have between them: the others go on while one is
    // held up. The wait is bounded, so an engine whose window is too small
    // fails the test instead of hanging it.
    constexpr std::uint64_t kAhead = 40;
    std::mutex mutex;
    std::condition_variable done;
    std::uint64_t laterBlocks = 0;
    bool overtaken = false;
    const OrderedBlocks blocks(OrderedBlocks::Settings{2, 1, nullptr});
    std::vector<std::uint64_t> order;
    const auto ending = blocks.run(
        {0, 200},
        [&](DesignRange block, std::size_t) {
            std::unique_lock lock(mutex);
            if (block.first == 0) {
                overtaken = done.wait_for(lock, std::chrono::seconds(10), [&] { return laterBlocks >= kAhead; });
                return;
            }
            ++laterBlocks;
            done.notify_all();
        },
        [&](DesignRange block, std::size_t) {
            order.push_back(block.first);
            return true;
        });
    EXPECT_EQ(ending, OrderedBlocks::Ending::Complete);
    EXPECT_TRUE(overtaken) << "the other worker stopped before " << kAhead << " blocks";
    ASSERT_EQ(order.size(), 200u);
    for (std::uint64_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], i);
}

TEST(OrderedBlocks, TheCallingThreadIsWokenWhileABlockIsSlowToCome)
{
    // The one block waits until the calling thread has been woken without a
    // block: a Ctrl+C or a progress bar is seen while a design computes.
    std::mutex mutex;
    std::condition_variable woken;
    bool beat = false;
    bool seen = false;
    const OrderedBlocks blocks(OrderedBlocks::Settings{1, 0, nullptr});
    const auto ending = blocks.run(
        {0, 1},
        [&](DesignRange, std::size_t) {
            std::unique_lock lock(mutex);
            seen = woken.wait_for(lock, std::chrono::seconds(10), [&] { return beat; });
        },
        [](DesignRange, std::size_t) { return true; },
        [&](std::uint64_t delivered, bool afterBlock) {
            if (!afterBlock) {
                EXPECT_EQ(delivered, 0u);
                const std::lock_guard lock(mutex);
                beat = true;
                woken.notify_all();
            }
        });
    EXPECT_EQ(ending, OrderedBlocks::Ending::Complete);
    EXPECT_TRUE(seen);
}

TEST(OrderedBlocks, AStopEndsADesignThatLooksAtItMidway)
{
    // A design that would never end but for its check's look at the stop
    // (a check at a large site does so once a row of sea states): each way
    // the run stops reaches it.
    const auto endless = [](DesignRange block, std::size_t) {
        if (block.first >= 3)
            for (;;)
                dravelin::check::throwIfStopped();
    };
    std::atomic<bool> stop{false};
    const OrderedBlocks stoppable(OrderedBlocks::Settings{2, 1, &stop});
    EXPECT_EQ(stoppable.run({0, 100}, endless,
                            [&](DesignRange block, std::size_t) {
                                stop = stop || block.first == 2;
                                return true;
                            }),
              OrderedBlocks::Ending::Stopped);
    const OrderedBlocks blocks(OrderedBlocks::Settings{2, 1, nullptr});
    EXPECT_EQ(blocks.run({0, 100}, endless, [](DesignRange block, std::size_t) { return block.first < 2; }),
              OrderedBlocks::Ending::Refused);
    EXPECT_THROW(blocks.run({0, 100}, endless,
                            [](DesignRange block, std::size_t) {
                                if (block.first == 2)
                                    throw std::runtime_error("the stream is gone");
                                return true;
                            }),
                 std::runtime_error);
}

} // namespace
