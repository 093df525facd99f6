// The press of a design for Python: the arrangement's button on three typed
// inputs, its shown fields, its curves and their frequencies.

#include "Bindings.h"

#include "core/hull/DesignInputTable.h"
#include "core/hull/PlainCaption.h"
#include "core/response/FrequencySweep.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace dravelin::python {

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

namespace {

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

} // namespace

void registerDesign(py::module_& m)
{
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
        .def_property_readonly("heave", [](const Press& p) { return curveArray(p.outcome.design.heave); });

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
            return press(arrangement, std::move(inputs), numbers);
        },
        py::arg("variant"), py::arg("capacity"), py::arg("payload"), py::arg("hs"), py::arg("decimal"),
        py::arg("group"));

    m.def("frequencies", &frequencies);
    // The core's tables of the design inputs and the arrangements, so the
    // package names each as the windows and dravelin-calc do.
    m.def("design_inputs", [] {
        py::list rows;
        for (const DesignInputRow& row : designInputTable())
            rows.append(py::make_tuple(std::string(row.name), plainCaption(row.label), "--" + std::string(row.name)));
        return py::tuple(rows);
    });
    m.def("arrangements", [] {
        py::dict descriptions;
        for (const DesignVariant& arrangement : designVariants())
            descriptions[py::int_(arrangement.percent)] = std::string(arrangement.description);
        return descriptions;
    });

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
                const Press p = press(arrangement, DesignInputs{capacity, payload, hs}, numbers);
                if (p.outcome.error)
                    throw std::invalid_argument("the benchmark's design stopped");
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            return took.count() / std::max(repeat, 1);
        },
        py::arg("variant"), py::arg("capacity"), py::arg("payload"), py::arg("hs"), py::arg("repeat"));
}

} // namespace dravelin::python
