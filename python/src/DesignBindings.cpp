// The press of a design for Python: the arrangement's button on three typed
// inputs, its shown fields, its curves and their frequencies.

#include "Bindings.h"

#include "core/hull/DesignInputTable.h"
#include "core/hull/PlainCaption.h"
#include "core/hull/ResultCaptions.h"
#include "core/response/FrequencySweep.h"
#include "core/study/StudyCheckColumns.h"
#include "core/study/StudyQuantity.h"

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

py::dict fieldRow(std::string_view code, std::string_view caption, std::string_view unit, std::string_view meaning,
                  const char* kind)
{
    const auto text = [](std::string_view t) { return py::str(t.data(), t.size()); };
    py::dict row;
    row["code"] = text(code);
    row["caption"] = text(caption);
    row["unit"] = text(unit);
    row["meaning"] = text(meaning);
    row["kind"] = kind;
    return row;
}

// What every numeric column of a design or a study is, from the core's
// tables: the three inputs, the results window's fields (the cubic number
// under each arrangement's name) and every figure of the check. The caption
// is the window's own label where the field has one, the unit that of the
// window, and the meaning the words of a study's plot list.
py::list fields()
{
    py::list out;
    for (const DesignInputRow& row : designInputTable())
        out.append(fieldRow(row.name, plainLabel(row), row.unit, row.caption, "number"));
    const ArrangementRow& first = arrangementRows().front();
    for (const StudyQuantity& q : studyQuantities()) {
        if (!q.field)
            continue;
        std::string caption(q.name);
        for (const ResultCaption& c : resultCaptions(first))
            if (c.field == *q.field)
                caption = plainCaption(c.caption);
        if (*q.field == ResultField::LowerBallastCapacity || *q.field == ResultField::UpperBallastCapacity)
            caption = plainCaption(kBallastCaption);
        if (*q.field == ResultField::CubicNumber) {
            for (const ArrangementRow& v : arrangementRows())
                out.append(fieldRow(resultFieldName(*q.field, v), q.name, q.unit, v.description, "number"));
            continue;
        }
        out.append(fieldRow(q.key, caption, q.unit, q.name, "number"));
    }
    for (const StudyCheckColumn& column : studyCheckColumns()) {
        const StudyQuantity* q = findStudyQuantity(column.name);
        std::string meaning(column.figure.studyQuantity());
        if (q != nullptr)
            meaning = q->name;
        else if (column.figure.condition)
            meaning.append(", ").append(check::conditionKey(*column.figure.condition)).append(" (check)");
        out.append(fieldRow(column.name, column.figure.quantity(), column.figure.unit(), meaning,
                            column.figure.isYesNo() ? "yes/no" : "number"));
    }
    return out;
}

} // namespace

void registerDesign(py::module_& m)
{
    py::class_<Press>(m, "Press")
        .def_property_readonly("variant", [](const Press& p) { return p.outcome.arrangementRow->percent; })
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
    m.def("fields", &fields);
    m.def("version", [] { return std::string(DRAVELIN_VERSION); });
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
        for (const ArrangementRow& arrangement : arrangementRows())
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
