// dravelin._core: the calculation core for Python. The package beside it
// (dravelin/__init__.py) turns Python's numbers into the texts a user types,
// raises the exceptions and builds the DataFrame; this file only carries
// designs and study rows across, and runs a study on worker threads without
// the GIL.

#include "CorePress.h"

#include "core/check/CheckQuantities.h"
#include "core/response/FrequencySweep.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace py = pybind11;
using namespace dravelin;
using dravelin::python::Press;
using dravelin::python::StudyInput;
using dravelin::python::StudyPress;

namespace {

// Raised by the study for an input that fails the numeric test; the
// package turns it into its InputError, naming the input as the window does.
struct NotANumberError : std::exception {
    int input;
    explicit NotANumberError(int i)
        : input(i)
    {
    }
    const char* what() const noexcept override { return "Not a Number!"; }
};

NumberText numberText(const std::string& decimal, const std::string& group)
{
    if (decimal.empty() || decimal == group)
        throw py::value_error("the decimal separator must be one character that is not the group separator");
    return NumberText(Separators{decimal, group});
}

Arrangement arrangementFromPercent(int percent)
{
    const std::optional<Arrangement> arrangement = dravelin::arrangementOf(percent);
    if (!arrangement)
        throw py::value_error("the arrangement must be 40, 50 or 60, not " + std::to_string(percent));
    return *arrangement;
}

py::object errorTuple(const std::optional<ArithmeticError>& error)
{
    if (!error)
        return py::none();
    return py::make_tuple(std::string(errorKindName(error->kind())), error->at(), error->operation());
}

py::object curveArray(const std::optional<Curve>& curve)
{
    if (!curve)
        return py::none();
    py::array_t<double> out(Curve::Points);
    double* data = out.mutable_data();
    for (int i = 0; i < Curve::Points; ++i)
        data[i] = curve->values[static_cast<std::size_t>(i)].toDouble();
    return out;
}

// The frequencies of every curve: the sweep's running sum, exactly as the
// curves were computed on it.
py::array_t<double> frequencies()
{
    py::array_t<double> out(Curve::Points);
    double* data = out.mutable_data();
    sweepFrequencies("the frequencies", [data](int i, Double omega, Double) { data[i - 1] = omega.value(); });
    return out;
}

// A shown text read back as the number it shows; NaN for an empty cell.
//
// Every cell read here is a number already (a shown field, an input that
// passed the numeric test, a figure of the check), and nearly every one is
// digits, group separators and one decimal separator. Such a text is read at
// once: its digits as one integer below 2^53 and a power of ten up to 10^22
// are both exact doubles, so their quotient, rounded once, is the double
// nearest to the decimal, as the full reading gives it. Anything else (an
// exponent, blanks, a sign "+", more digits) takes the full reading.
double shownValue(const NumberText& numbers, std::string_view text)
{
    if (text.empty())
        return std::numeric_limits<double>::quiet_NaN();
    static constexpr std::array<double, 23> kPowers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const std::string_view decimal = numbers.separators().decimal;
    const std::string_view group = numbers.separators().group;
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative)
        ++i;
    std::uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool inFraction = false, fast = i < text.size();
    while (fast && i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            decimals += inFraction ? 1 : 0;
            ++i;
        } else if (!inFraction && count > 0 && text.substr(i).starts_with(decimal)) {
            inFraction = true;
            i += decimal.size();
        } else if (!inFraction && count > 0 && !group.empty() && text.substr(i).starts_with(group)) {
            i += group.size();
        } else {
            fast = false;
        }
        fast = fast && count <= 15;
    }
    if (fast && count > 0 && (!inFraction || decimals > 0) && digits < (std::uint64_t{1} << 53)) {
        const double value = static_cast<double>(digits) / kPowers[static_cast<std::size_t>(decimals)];
        return negative ? -value : value;
    }
    const auto number = numbers.parse(text);
    if (!number)
        return std::numeric_limits<double>::quiet_NaN();
    try {
        return NumberText::toDouble(*number).value();
    } catch (const ArithmeticError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// A scatter diagram read once, for every check and every design of a study
// made with it.
struct Scatter {
    std::shared_ptr<const ScatterDiagram> diagram;
};

// A scatter diagram, or the reader's (line, column, message).
py::object scatterOf(const python::ScatterReading& reading)
{
    if (reading.error)
        return py::make_tuple(reading.error->line, reading.error->column, reading.error->message);
    return py::cast(Scatter{reading.diagram});
}

py::object figure(const std::optional<double>& value)
{
    return value ? py::object(py::float_(*value)) : py::object(py::none());
}

// The check's figures under the keys of dravelin-calc's JSON, in its order,
// each read from the core's tables of the check's quantities: a quantity
// added there is here too.
py::dict criterionDict(const check::Criterion& criterion)
{
    py::dict out;
    out["value"] = criterion.value;
    out["limit"] = criterion.limit;
    out["met"] = criterion.met;
    return out;
}

// The GZ curve as [degrees, metres] pairs, its figures and the criteria, as
// dravelin-calc writes them; None where the condition has no curve.
py::object intactStabilityOf(const check::ConditionCheck& c)
{
    if (!c.gzCurve || !c.intact)
        return py::none();
    const check::IntactStability& s = *c.intact;
    py::list curve;
    for (const check::GzPoint& p : *c.gzCurve) {
        py::list point;
        point.append(p.heel);
        point.append(p.gz);
        curve.append(point);
    }
    py::dict out;
    out["gz_curve"] = curve;
    out["max_gz"] = s.maxGz;
    out["angle_of_max_gz"] = s.angleOfMaxGz;
    out["angle_of_vanishing_stability"] = figure(s.angleOfVanishingStability);
    out["area_0_30"] = s.area0To30;
    out["area_0_40"] = s.area0To40;
    out["area_30_40"] = s.area30To40;
    py::dict criteria;
    criteria["area_0_30"] = criterionDict(s.area0To30Criterion);
    criteria["area_0_40"] = criterionDict(s.area0To40Criterion);
    criteria["area_30_40"] = criterionDict(s.area30To40Criterion);
    criteria["max_gz_beyond_30"] = criterionDict(s.maxGzBeyond30Criterion);
    criteria["angle_of_max_gz"] = criterionDict(s.angleOfMaxGzCriterion);
    criteria["initial_gm"] = criterionDict(s.initialGmCriterion);
    out["criteria"] = criteria;
    out["criteria_met"] = s.criteriaMet;
    return out;
}

py::dict checkDict(const check::DesignCheckResult& r)
{
    py::dict sea;
    for (const check::SeaQuantity& q : check::seaQuantities())
        sea[q.key] = q.value(r.sea);
    py::dict out;
    out["sea"] = sea;
    for (const check::Condition condition : {check::Condition::Ballast, check::Condition::Loaded}) {
        const check::ConditionCheck& c = check::conditionOf(r, condition);
        py::dict figures;
        for (const check::CheckQuantity& q : check::checkQuantities())
            figures[q.key] = q.isFigure() ? figure(q.value(c)) : py::object(py::bool_(q.holds(c)));
        figures["free_surface_correction"] = figure(c.freeSurfaceCorrection);
        figures["gm_fluid"] = figure(c.gmFluid);
        figures["liquid_centroid"] = figure(c.liquidCentroid);
        figures["stability"] = intactStabilityOf(c);
        out[py::str(std::string(check::conditionKey(condition)))] = figures;
    }
    py::dict tanks;
    tanks["double_bottom"] = r.tanks.doubleBottom;
    tanks["double_side"] = r.tanks.doubleSide;
    tanks["cargo_block_fraction"] = figure(r.tanks.cargoBlockFraction);
    tanks["tanks_across"] = r.tanks.tanksAcross;
    tanks["topsides_vcg"] = r.topsidesVcg;
    out["tanks"] = tanks;
    if (r.strength) {
        py::dict strength;
        for (const check::StrengthQuantity& q : check::strengthQuantities())
            strength[q.key] = q.value(*r.strength);
        out["strength"] = strength;
    } else {
        out["strength"] = py::none();
    }
    if (r.site) {
        // sea_states counts the sea states that occur, those the figures are of.
        py::dict site;
        site["sea_states"] = r.site->occurringSeaStates;
        site["gamma"] = r.site->settings.peakedness;
        site["heave_limit"] = r.site->settings.heaveLimit;
        site["years"] = r.site->settings.years;
        for (const check::Condition condition : {check::Condition::Ballast, check::Condition::Loaded}) {
            py::dict figures;
            for (const check::SiteQuantity& q : check::siteQuantities())
                figures[q.key] = q.value(check::siteConditionOf(*r.site, condition));
            site[py::str(std::string(check::conditionKey(condition)))] = figures;
        }
        out["site"] = site;
    }
    // The heave check's notes, then those of stability, pitch and strength.
    py::list notes;
    for (const auto* list : {&r.notes, &r.hullNotes})
        for (const std::string& note : *list)
            notes.append(py::str(note));
    out["notes"] = notes;
    return out;
}

// The check's options as the core takes them; `scatter` is a Scatter or None.
check::CheckChoices checkChoices(std::optional<double> peakPeriod, double peakedness, const py::object& scatter,
                                 double heaveLimit, double years, std::optional<double> kg)
{
    check::CheckChoices choices;
    choices.peakPeriod = peakPeriod;
    choices.peakedness = peakedness;
    if (!scatter.is_none())
        choices.scatter = scatter.cast<const Scatter&>().diagram;
    choices.heaveLimit = heaveLimit;
    choices.years = years;
    choices.kg = kg;
    return choices;
}

py::object checkFigures(const Press& press, double dampingRatio, std::optional<double> peakPeriod, double peakedness,
                        const py::object& scatter, double heaveLimit, double years, std::optional<double> kg)
{
    const check::CheckChoices choices = checkChoices(peakPeriod, peakedness, scatter, heaveLimit, years, kg);
    std::optional<check::DesignCheckOutcome> outcome;
    {
        py::gil_scoped_release released;
        outcome = python::checkPress(press, dampingRatio, choices);
    }
    if (!outcome)
        return py::none();
    if (!outcome->result)
        return errorTuple(outcome->error);
    return checkDict(*outcome->result);
}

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

PYBIND11_MODULE(_core, m)
{
    m.doc() = "The Dravelin calculation core (used through the dravelin package).";
    // pybind11 hands the translator the exception by value.
    py::register_exception_translator([](std::exception_ptr p) { // NOLINT(performance-unnecessary-value-param)
        try {
            if (p)
                std::rethrow_exception(p);
        } catch (const NotANumberError& e) {
            py::module_::import("dravelin").attr("_raise_not_a_number")(e.input);
        } catch (const std::invalid_argument& e) {
            PyErr_SetString(PyExc_ValueError, e.what());
        }
    });

    py::class_<Press>(m, "Press")
        .def_property_readonly("variant", [](const Press& p) { return p.outcome.variant->percent; })
        .def_property_readonly("error", [](const Press& p) { return errorTuple(p.outcome.error); })
        .def_property_readonly(
            "inputs",
            [](const Press& p) { return py::make_tuple(p.inputs.capacity, p.inputs.payload, p.inputs.waveHeight); })
        .def_property_readonly("fields",
                               [](const Press& p) {
                                   py::list out;
                                   for (const ShownField& f : p.outcome.design.fields)
                                       out.append(py::make_tuple(py::str(f.name.data(), f.name.size()), f.text,
                                                                 shownValue(p.numbers, f.text)));
                                   return out;
                               })
        .def_property_readonly("spectrum", [](const Press& p) { return curveArray(p.outcome.spectrum); })
        .def_property_readonly("force", [](const Press& p) { return curveArray(p.outcome.design.force); })
        .def_property_readonly("heave", [](const Press& p) { return curveArray(p.outcome.design.heave); })
        .def("check", &checkFigures, py::arg("damping"), py::arg("tp"), py::arg("gamma"), py::arg("scatter"),
             py::arg("heave_limit"), py::arg("years"), py::arg("kg"));

    py::class_<Scatter>(m, "Scatter").def_property_readonly("sea_states", [](const Scatter& s) {
        return s.diagram->seaStates();
    });
    m.def("read_scatter_text", [](const std::string& text) { return scatterOf(python::readScatterText(text)); });
    m.def("read_scatter_path", [](const std::string& path) { return scatterOf(python::readScatterPath(path)); });
    // What is wrong with a site's gamma, heave limit and design life, in the
    // core's words, or None.
    m.def("site_settings_error", [](double gamma, double heaveLimit, double years) {
        return check::siteSettingsError(check::SiteSettings{gamma, heaveLimit, years});
    });

    m.def(
        "press",
        [](int percent, std::string capacity, std::string payload, std::string hs, const std::string& decimal,
           const std::string& group) {
            const Arrangement arrangement = arrangementFromPercent(percent);
            const NumberText numbers = numberText(decimal, group);
            DesignInputs inputs{std::move(capacity), std::move(payload), std::move(hs)};
            if (const int failed = python::firstNonNumericInput(inputs, numbers); failed >= 0)
                throw NotANumberError(failed);
            py::gil_scoped_release released;
            return python::press(arrangement, std::move(inputs), numbers);
        },
        py::arg("variant"), py::arg("capacity"), py::arg("payload"), py::arg("hs"), py::arg("decimal"),
        py::arg("group"));

    m.def("frequencies", &frequencies);

    // The press's own time per design, timed in C++ around the very call
    // design() makes, for the benchmark that sets the two side by side.
    m.def(
        "press_seconds",
        [](int percent, const std::string& capacity, const std::string& payload, const std::string& hs, int repeat) {
            const Arrangement arrangement = arrangementFromPercent(percent);
            const NumberText numbers;
            py::gil_scoped_release released;
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < repeat; ++i) {
                const Press p = python::press(arrangement, DesignInputs{capacity, payload, hs}, numbers);
                if (p.outcome.error)
                    throw std::invalid_argument("the benchmark's design stopped");
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            return took.count() / std::max(repeat, 1);
        },
        py::arg("variant"), py::arg("capacity"), py::arg("payload"), py::arg("hs"), py::arg("repeat"));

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
