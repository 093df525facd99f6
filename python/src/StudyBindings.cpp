// A study for Python: every combination of three inputs, run on worker
// threads without the GIL, its cells handed over as numpy arrays.

#include "Bindings.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace dravelin::python {

namespace {

// A cell's text as a Python string. Nearly every cell is ASCII (digits, the
// separators "." and ","), and such a string is made by one copy, without
// decoding: the texts of a study are made on one thread, so this is the part
// of a study that does not run in parallel.
PyObject* pythonText(std::string_view text)
{
    const auto size = static_cast<Py_ssize_t>(text.size());
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii)
        return PyUnicode_DecodeUTF8(text.data(), size, "replace");
    PyObject* object = PyUnicode_New(size, 127);
    if (object != nullptr)
        std::copy(text.begin(), text.end(), static_cast<char*>(PyUnicode_DATA(object)));
    return object;
}

// A study run on worker threads. Workers take blocks of consecutive designs
// and compute each block's cells and numbers without the GIL; the calling
// thread waits for the blocks in design order, with the GIL released while
// it waits, and makes each ready block's texts into Python strings while the
// workers go on. It polls for Ctrl+C between blocks. Workers run at most a
// few blocks ahead of the texts, so the cells in hand stay bounded.
class StudyRun {
  public:
    StudyRun(const StudyPress& study, DesignRange range, unsigned threads, py::object progress)
        : study_(study)
        , first_(range.first)
        , designs_(range.size())
        , columns_(study.columns().size())
        , progress_(std::move(progress))
    {
        const std::uint64_t designs = designs_;
        if (threads == 0)
            threads = std::max(1U, std::thread::hardware_concurrency());
        blockSize_ = std::clamp<std::uint64_t>(designs / (std::uint64_t{threads} * 16), 1, 512);
        blocks_ = designs == 0 ? 0 : (designs + blockSize_ - 1) / blockSize_;
        threads_ = static_cast<unsigned>(std::min<std::uint64_t>(threads, std::max<std::uint64_t>(blocks_, 1)));
        window_ = std::uint64_t{threads_} * 4;
        ready_ = std::vector<Block>(blocks_);

        const auto n = static_cast<py::ssize_t>(designs);
        for (std::size_t c = 0; c < columns_; ++c) {
            texts_.emplace_back(py::dtype("O"), std::vector<py::ssize_t>{n});
            if (study.numericColumns()[c]) {
                numbers_.emplace_back(std::vector<py::ssize_t>{n});
                numberData_.push_back(numbers_.back().mutable_data());
            } else {
                numbers_.emplace_back(std::vector<py::ssize_t>{0});
                numberData_.push_back(nullptr);
            }
        }
        // numpy makes an object array without data zeroed (NULL, which it
        // reads as None), and the texts are then written without reading
        // the slots. Should a numpy fill it with None instead, the slots are
        // read and their None let go as each is written.
        zeroed_ = n == 0 || columns_ == 0 || *static_cast<PyObject**>(texts_[0].mutable_data()) == nullptr;
        for (py::array& texts : texts_)
            textData_.push_back(static_cast<PyObject**>(texts.mutable_data()));
        lastText_.resize(columns_);
        lastObject_.assign(columns_, nullptr);
    }

    ~StudyRun()
    {
        try {
            stopWorkers();
        } catch (...) {
            // A worker that cannot be joined leaves nothing to save here:
            // the run is being given up already.
        }
        for (PyObject* object : lastObject_)
            Py_XDECREF(object);
    }

    py::tuple run()
    {
        {
            py::gil_scoped_release released;
            for (unsigned i = 0; i < threads_; ++i)
                workers_.emplace_back([this] { work(); });
        }
        std::uint64_t converted = 0;
        while (converted < blocks_) {
            bool ready = false, failed = false;
            {
                py::gil_scoped_release released;
                std::unique_lock lock(mutex_);
                readyCv_.wait_for(lock, std::chrono::milliseconds(50),
                                  [&] { return stop_ || ready_[converted].ready; });
                ready = ready_[converted].ready;
                failed = stop_;
            }
            if (failed && !ready) {
                stopWorkers();
                if (failure_)
                    std::rethrow_exception(failure_);
            }
            if (PyErr_CheckSignals() != 0) {
                stopWorkers();
                throw py::error_already_set();
            }
            if (!ready)
                continue;
            toPython(converted);
            {
                std::lock_guard lock(mutex_);
                ++converted_;
                converted = converted_;
            }
            // One block taken makes room for one more: waking every waiting
            // worker would send all but one back to sleep.
            roomCv_.notify_one();
            if (!progress_.is_none()) {
                try {
                    progress_(std::min(converted * blockSize_, designs_), designs_);
                } catch (...) {
                    stopWorkers();
                    throw;
                }
            }
        }
        stopWorkers();
        py::list texts, numbers;
        for (std::size_t c = 0; c < columns_; ++c) {
            texts.append(texts_[c]);
            numbers.append(study_.numericColumns()[c] ? py::object(numbers_[c]) : py::object(py::none()));
        }
        return py::make_tuple(study_.columns(), texts, numbers);
    }

  private:
    // A finished block's texts, row after row, each row's cells in column
    // order, packed into one buffer: the thread that makes them into Python
    // strings reads them from another core's cache, and a packed buffer it
    // reads front to back costs it a fraction of the misses of one string
    // object per cell.
    struct Block {
        bool ready = false;
        std::string text;
        std::vector<std::uint32_t> ends; // where each cell's text ends in `text`
    };

    void work()
    {
        std::string scratch;
        const NumberText& numbers = study_.numbers();
        for (;;) {
            std::uint64_t block = 0;
            {
                std::unique_lock lock(mutex_);
                roomCv_.wait(lock, [&] { return stop_ || next_ >= blocks_ || next_ < converted_ + window_; });
                if (stop_ || next_ >= blocks_)
                    return;
                block = next_++;
            }
            try {
                const std::uint64_t first = block * blockSize_;
                const std::uint64_t last = std::min(first + blockSize_, designs_);
                Block out;
                out.text.reserve((last - first) * columns_ * 10);
                out.ends.reserve((last - first) * columns_);
                for (std::uint64_t d = first; d < last; ++d) {
                    const std::size_t row = out.ends.size();
                    const std::uint32_t start = out.ends.empty() ? 0 : out.ends.back();
                    study_.appendCells(first_ + d, out.text, out.ends, scratch);
                    // A row of the header's width: cells missing are empty,
                    // cells beyond it are not the table's.
                    if (out.ends.size() - row > columns_) {
                        out.ends.resize(row + columns_);
                        out.text.resize(columns_ == 0 ? start : out.ends.back());
                    }
                    while (out.ends.size() - row < columns_)
                        out.ends.push_back(static_cast<std::uint32_t>(out.text.size()));
                    std::uint32_t cell = start;
                    for (std::size_t c = 0; c < columns_; ++c) {
                        const std::uint32_t end = out.ends[row + c];
                        if (numberData_[c] != nullptr)
                            numberData_[c][d] =
                                shownValue(numbers, std::string_view(out.text.data() + cell, end - cell));
                        cell = end;
                    }
                }
                // The block's slots are faulted in here, by the worker, so
                // that the one thread that fills them finds their pages
                // mapped: they are still NULL, as numpy made them.
                if (zeroed_)
                    for (PyObject** slots : textData_)
                        std::fill(slots + first, slots + last, nullptr);
                out.ready = true;
                bool awaited = false;
                {
                    std::lock_guard lock(mutex_);
                    ready_[block] = std::move(out);
                    awaited = block == converted_;
                }
                // Only the calling thread waits for blocks, and only for the
                // next one in design order: a block finished ahead of it
                // need not wake it (a wake-up is a system call on both
                // sides, hundreds of them a study).
                if (awaited)
                    readyCv_.notify_one();
            } catch (...) {
                {
                    std::lock_guard lock(mutex_);
                    if (!failure_)
                        failure_ = std::current_exception();
                    stop_ = true;
                }
                readyCv_.notify_all();
                roomCv_.notify_all();
            }
        }
    }

    // The texts of a ready block into the columns' object arrays. A column
    // often repeats its text from row to row (an input held fixed, the empty
    // error columns), and then the same string object is shared.
    void toPython(std::uint64_t block)
    {
        Block cells;
        {
            std::lock_guard lock(mutex_);
            std::swap(cells, ready_[block]);
            ready_[block].ready = true; // stays done: only its texts were taken
        }
        const std::uint64_t first = block * blockSize_;
        const std::uint64_t rows = cells.ends.size() / std::max<std::size_t>(columns_, 1);
        std::vector<std::string_view> last(columns_);
        std::vector<PyObject**> slots(columns_);
        for (std::size_t c = 0; c < columns_; ++c) {
            last[c] = lastText_[c];
            slots[c] = static_cast<PyObject**>(texts_[c].mutable_data()) + first;
        }
        std::uint32_t start = 0;
        for (std::uint64_t r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < columns_; ++c) {
                const std::uint32_t end = cells.ends[r * columns_ + c];
                const std::string_view text(cells.text.data() + start, end - start);
                start = end;
                if (lastObject_[c] == nullptr || text != last[c]) {
                    PyObject* object = pythonText(text);
                    if (object == nullptr)
                        throw py::error_already_set();
                    Py_XDECREF(lastObject_[c]);
                    lastObject_[c] = object;
                    last[c] = text;
                }
                // Each slot is written once, into an array numpy made
                // zeroed: it is not read first, since reading a fresh page
                // maps the shared zero page, and the write that follows then
                // costs a second fault that stops every core running a
                // worker to flush its TLB.
                Py_INCREF(lastObject_[c]);
                PyObject*& slot = slots[c][r];
                if (!zeroed_)
                    Py_XDECREF(slot);
                slot = lastObject_[c];
            }
        }
        // The next block compares with this one's last texts, which are
        // about to go with this block's buffer.
        for (std::size_t c = 0; c < columns_; ++c)
            lastText_[c] = std::string(last[c]);
    }

    void stopWorkers()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        roomCv_.notify_all();
        readyCv_.notify_all();
        if (workers_.empty())
            return;
        py::gil_scoped_release released;
        for (std::thread& worker : workers_)
            worker.join();
        workers_.clear();
    }

    const StudyPress& study_;
    std::uint64_t first_, designs_; // the designs of the study (or of its part) computed
    std::size_t columns_;
    py::object progress_;
    std::uint64_t blockSize_ = 1, blocks_ = 0, window_ = 1;
    unsigned threads_ = 1;
    std::vector<py::array> texts_;
    std::vector<py::array_t<double>> numbers_;
    std::vector<double*> numberData_;
    std::vector<std::string> lastText_;
    std::vector<PyObject*> lastObject_;
    bool zeroed_ = true; // the object arrays start as NULL, not None
    std::vector<PyObject**> textData_;

    std::mutex mutex_;
    std::condition_variable readyCv_, roomCv_;
    std::vector<Block> ready_;
    std::uint64_t next_ = 0, converted_ = 0;
    bool stop_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> workers_;
};

StudyInput studyInput(const py::tuple& spec)
{
    StudyInput input;
    const auto kind = spec[0].cast<std::string>();
    if (kind == "values") {
        input.kind = StudyInput::Kind::Values;
        input.values = spec[1].cast<std::vector<std::string>>();
    } else {
        input.kind = kind == "range" ? StudyInput::Kind::Range : StudyInput::Kind::Single;
        input.text = spec[1].cast<std::string>();
    }
    return input;
}

} // namespace

void registerStudy(py::module_& m)
{
    m.def(
        "study",
        [](int percent, const py::tuple& capacity, const py::tuple& payload, const py::tuple& hs,
           const std::string& decimal, const std::string& group, std::optional<double> damping,
           std::optional<double> peakPeriod, double peakedness, const py::object& scatter, double heaveLimit,
           double years, std::optional<double> kg, unsigned threads, std::uint64_t shardNumber,
           std::uint64_t shardParts, py::object progress) {
            const Arrangement arrangement = arrangementFromPercent(percent);
            std::array<StudyInput, 3> inputs{studyInput(capacity), studyInput(payload), studyInput(hs)};
            std::unique_ptr<StudyPress> study;
            try {
                study =
                    std::make_unique<StudyPress>(arrangement, std::move(inputs), numberText(decimal, group), damping,
                                                 checkChoices(peakPeriod, peakedness, scatter, heaveLimit, years, kg));
            } catch (const StudyPress::NotANumber& e) {
                throw NotANumberError(e.input);
            }
            StudyRun run(*study, study->shard(shardNumber, shardParts), threads, std::move(progress));
            return run.run();
        },
        py::arg("variant"), py::arg("capacity"), py::arg("payload"), py::arg("hs"), py::arg("decimal"),
        py::arg("group"), py::arg("damping"), py::arg("tp"), py::arg("gamma"), py::arg("scatter"),
        py::arg("heave_limit"), py::arg("years"), py::arg("kg"), py::arg("threads"), py::arg("shard_number"),
        py::arg("shard_parts"), py::arg("progress"));
}

} // namespace dravelin::python
