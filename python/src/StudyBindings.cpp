// A study for Python: every combination of three inputs, run on worker
// threads without the GIL, its cells handed over as numpy arrays.

#include "Bindings.h"

#include "core/study/OrderedBlockWriter.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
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

// A study run on the core's engine of ordered blocks. Workers compute each
// block's cells and numbers without the GIL; the calling thread takes the
// blocks in design order, with the GIL released while it waits, and makes
// each block's texts into Python strings while the workers go on. It looks
// for Ctrl+C whenever a block arrives and while it waits for one, so an
// interrupt is answered within a block, that is within one design of a
// costly study.
class StudyRun {
  public:
    // `texts`: the cells of the numeric and yes/no columns as their texts
    // too; a text column (an error's kind and place) always is one.
    StudyRun(const StudyPress& study, DesignRange range, unsigned threads, bool texts, py::object progress)
        : study_(study)
        , range_(range)
        , columns_(study.columns().size())
        , progress_(std::move(progress))
    {
        if (threads == 0)
            threads = std::max(1U, std::thread::hardware_concurrency());
        threads_ = threads;

        using Kind = StudyPress::ColumnKind;
        const auto n = static_cast<py::ssize_t>(range.size());
        for (std::size_t c = 0; c < columns_; ++c) {
            const Kind kind = study.columnKinds()[c];
            if (kind == Kind::Text || texts)
                texts_.emplace_back(py::dtype("O"), std::vector<py::ssize_t>{n});
            else
                texts_.emplace_back(py::dtype("O"), std::vector<py::ssize_t>{0});
            if (kind != Kind::Text) {
                numbers_.emplace_back(std::vector<py::ssize_t>{n});
                numberData_.push_back(numbers_.back().mutable_data());
            } else {
                numbers_.emplace_back(std::vector<py::ssize_t>{0});
                numberData_.push_back(nullptr);
            }
            hasText_.push_back(kind == Kind::Text || texts);
            // An empty cell of a text column is no text: None, which pandas
            // reads as missing, so that isna() finds the good rows' errors.
            emptyIsNone_.push_back(kind == Kind::Text);
        }
        // numpy makes an object array without data zeroed (NULL, which it
        // reads as None), and the texts are then written without reading
        // the slots. Should a numpy fill it with None instead, the slots are
        // read and their None let go as each is written.
        for (std::size_t c = 0; c < columns_; ++c)
            textData_.push_back(hasText_[c] ? static_cast<PyObject**>(texts_[c].mutable_data()) : nullptr);
        const auto probe = std::find(hasText_.begin(), hasText_.end(), true);
        zeroed_ = n == 0 || probe == hasText_.end() ||
                  *textData_[static_cast<std::size_t>(probe - hasText_.begin())] == nullptr;
        lastText_.resize(columns_);
        lastObject_.assign(columns_, nullptr);
    }

    ~StudyRun()
    {
        for (PyObject* object : lastObject_)
            Py_XDECREF(object);
    }

    StudyRun(const StudyRun&) = delete;
    StudyRun& operator=(const StudyRun&) = delete;

    py::tuple run()
    {
        const OrderedBlocks engine(OrderedBlocks::Settings{threads_, 0, nullptr});
        blocks_.assign(engine.slots(), Block{});
        toldAt_ = Clock::now();
        {
            py::gil_scoped_release released;
            engine.run(
                range_, [this](DesignRange block, std::size_t slot) { compute(block, blocks_[slot]); },
                [this](DesignRange block, std::size_t slot) {
                    const py::gil_scoped_acquire acquired;
                    toPython(block, blocks_[slot]);
                    return true;
                },
                [this](std::uint64_t done, bool afterBlock) {
                    const py::gil_scoped_acquire acquired;
                    report(done, afterBlock);
                });
        }
        blocks_.clear();
        py::list kinds, texts, numbers;
        for (std::size_t c = 0; c < columns_; ++c) {
            switch (study_.columnKinds()[c]) {
            case StudyPress::ColumnKind::Number:
                kinds.append("number");
                break;
            case StudyPress::ColumnKind::YesNo:
                kinds.append("yes/no");
                break;
            case StudyPress::ColumnKind::Text:
                kinds.append("text");
                break;
            }
            texts.append(hasText_[c] ? py::object(texts_[c]) : py::object(py::none()));
            numbers.append(numberData_[c] != nullptr ? py::object(numbers_[c]) : py::object(py::none()));
        }
        return py::make_tuple(study_.columns(), kinds, texts, numbers);
    }

  private:
    using Clock = std::chrono::steady_clock;
    // The caller's progress is told between blocks at most this often, and
    // at least every kProgressBeat while a slow block is awaited; the whole
    // study is always told last.
    static constexpr std::chrono::milliseconds kProgressInterval{100};
    static constexpr std::chrono::milliseconds kProgressBeat{250};

    // A finished block's texts, row after row, each row's cells in column
    // order, packed into one buffer: the thread that makes them into Python
    // strings reads them from another core's cache, and a packed buffer it
    // reads front to back costs it a fraction of the misses of one string
    // object per cell.
    struct Block {
        std::string text;
        std::vector<std::uint32_t> ends; // where each cell's text ends in `text`
        std::string scratch;             // a row's CSV line, reused from design to design
        std::vector<double> figures;     // a row's check figures, reused likewise
    };

    // On a worker, without the GIL: the cells of `block` into `out`, and
    // the numbers of its numeric columns straight into their arrays.
    void compute(DesignRange block, Block& out) const
    {
        const NumberText& numbers = study_.numbers();
        out.text.clear();
        out.ends.clear();
        out.text.reserve(block.size() * columns_ * 10);
        out.ends.reserve(block.size() * columns_);
        for (std::uint64_t design = block.first; design < block.last; ++design) {
            const std::uint64_t d = design - range_.first;
            const std::size_t row = out.ends.size();
            const std::uint32_t start = out.ends.empty() ? 0 : out.ends.back();
            study_.appendCells(design, out.text, out.ends, out.scratch, out.figures);
            // A row of the header's width: cells missing are empty, cells
            // beyond it are not the table's.
            if (out.ends.size() - row > columns_) {
                out.ends.resize(row + columns_);
                out.text.resize(columns_ == 0 ? start : out.ends.back());
            }
            while (out.ends.size() - row < columns_)
                out.ends.push_back(static_cast<std::uint32_t>(out.text.size()));
            // The inputs and fields are the numbers their cells show; a
            // check's figure is the check's double, which its cell rounds.
            std::uint32_t cell = start;
            for (std::size_t c = 0; c < columns_; ++c) {
                const std::uint32_t end = out.ends[row + c];
                if (numberData_[c] != nullptr)
                    numberData_[c][d] = study_.isCheckFigure(c)
                                            ? out.figures[c]
                                            : shownValue(numbers, std::string_view(out.text.data() + cell, end - cell));
                cell = end;
            }
        }
        // The block's slots are faulted in here, by the worker, so that the
        // one thread that fills them finds their pages mapped: they are
        // still NULL, as numpy made them.
        if (zeroed_)
            for (PyObject** slots : textData_)
                if (slots != nullptr)
                    std::fill(slots + (block.first - range_.first), slots + (block.last - range_.first), nullptr);
    }

    // With the GIL: Ctrl+C, then the caller's progress.
    void report(std::uint64_t done, bool afterBlock)
    {
        if (PyErr_CheckSignals() != 0)
            throw py::error_already_set();
        if (progress_.is_none())
            return;
        const Clock::time_point now = Clock::now();
        const bool whole = done == range_.size();
        const bool due =
            afterBlock ? told_ < 0 || whole || now - toldAt_ >= kProgressInterval : now - toldAt_ >= kProgressBeat;
        if (!due || (whole && told_ == static_cast<std::int64_t>(done)))
            return;
        toldAt_ = now;
        told_ = static_cast<std::int64_t>(done);
        progress_(done, range_.size());
    }

    // The texts of a ready block into the columns' object arrays. A column
    // often repeats its text from row to row (an input held fixed, the empty
    // error columns), and then the same string object is shared.
    void toPython(DesignRange block, const Block& cells)
    {
        const std::uint64_t first = block.first - range_.first;
        const std::uint64_t rows = cells.ends.size() / std::max<std::size_t>(columns_, 1);
        std::vector<std::string_view> last(columns_);
        std::vector<PyObject**> slots(columns_);
        for (std::size_t c = 0; c < columns_; ++c) {
            last[c] = lastText_[c];
            slots[c] = textData_[c] == nullptr ? nullptr : textData_[c] + first;
        }
        std::uint32_t start = 0;
        for (std::uint64_t r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < columns_; ++c) {
                const std::uint32_t end = cells.ends[r * columns_ + c];
                const std::string_view text(cells.text.data() + start, end - start);
                start = end;
                if (slots[c] == nullptr)
                    continue;
                if (text.empty() && emptyIsNone_[c]) {
                    Py_INCREF(Py_None);
                    PyObject*& slot = slots[c][r];
                    if (!zeroed_)
                        Py_XDECREF(slot);
                    slot = Py_None;
                    continue;
                }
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
        // The next block compares with this one's last texts, which stay in
        // its slot only until the slot is reused.
        for (std::size_t c = 0; c < columns_; ++c)
            lastText_[c] = std::string(last[c]);
    }

    const StudyPress& study_;
    DesignRange range_; // the designs of the study (or of its part) computed
    std::size_t columns_;
    py::object progress_;
    unsigned threads_ = 1;
    std::vector<py::array> texts_;
    std::vector<py::array_t<double>> numbers_;
    std::vector<double*> numberData_;
    std::vector<std::string> lastText_;
    std::vector<PyObject*> lastObject_;
    bool zeroed_ = true;               // the object arrays start as NULL, not None
    std::vector<PyObject**> textData_; // null for a column without texts
    std::vector<bool> hasText_;
    std::vector<bool> emptyIsNone_;
    std::vector<Block> blocks_;
    Clock::time_point toldAt_{};
    std::int64_t told_ = -1; // the designs last told to the progress; -1 before the first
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
           const py::object& scatter, const py::dict& values, unsigned threads, std::uint64_t shardNumber,
           std::uint64_t shardParts, bool texts, py::object progress) {
            const Arrangement arrangement = arrangementFromPercent(percent);
            std::array<StudyInput, 3> inputs{studyInput(capacity), studyInput(payload), studyInput(hs)};
            std::unique_ptr<StudyPress> study;
            try {
                study = std::make_unique<StudyPress>(arrangement, std::move(inputs), numberText(decimal, group),
                                                     damping, checkChoices(scatter, values));
            } catch (const StudyPress::NotANumber& e) {
                throw NotANumberError(e.input);
            }
            StudyRun run(*study, study->shard(shardNumber, shardParts), threads, texts, std::move(progress));
            return run.run();
        },
        py::arg("variant"), py::arg("capacity"), py::arg("payload"), py::arg("hs"), py::arg("decimal"),
        py::arg("group"), py::arg("damping"), py::arg("scatter"), py::arg("values"), py::arg("threads"),
        py::arg("shard_number"), py::arg("shard_parts"), py::arg("texts"), py::arg("progress"));
}

} // namespace dravelin::python
