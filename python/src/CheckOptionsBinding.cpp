// The check's options for Python: the package validates its keywords with
// the core's table and wording, the very rows dravelin-calc reads its flags
// from, so an option is refused in Python as on the command line.

#include "CheckOptionsBinding.h"

#include "core/check/CheckOptions.h"

#include <pybind11/stl.h>

#include <list>
#include <memory>
#include <stdexcept>
#include <string>

namespace py = pybind11;

namespace dravelin::python {

namespace {

const char* endName(check::RangeEnd end)
{
    switch (end) {
    case check::RangeEnd::Open:
        return "open";
    case check::RangeEnd::Closed:
        return "closed";
    case check::RangeEnd::Unbounded:
        break;
    }
    return "none";
}

check::RangeEnd endOf(const std::string& name)
{
    if (name == "open")
        return check::RangeEnd::Open;
    if (name == "closed")
        return check::RangeEnd::Closed;
    if (name == "none")
        return check::RangeEnd::Unbounded;
    throw std::invalid_argument("a range's end is \"open\", \"closed\" or \"none\"");
}

const check::CheckOptionRow& rowOf(const std::string& keyword)
{
    const check::CheckOptionRow* row = check::findCheckOption(keyword);
    if (row == nullptr)
        throw std::invalid_argument("no check option " + keyword);
    return *row;
}

py::list rowKeywords(const std::vector<std::string_view>& keywords)
{
    py::list out;
    for (const std::string_view k : keywords)
        out.append(py::str(k.data(), k.size()));
    return out;
}

py::dict rowDict(const check::CheckOptionRow& row)
{
    const auto text = [](std::string_view s) { return py::str(s.data(), s.size()); };
    py::dict d;
    d["flag"] = text(row.flag);
    d["keyword"] = text(row.keyword);
    d["label"] = text(row.label);
    d["unit"] = text(row.unit);
    d["kind"] = row.kind == check::CheckOptionKind::Number ? "number"
                : row.kind == check::CheckOptionKind::File ? "file"
                                                           : "text";
    d["repeatable"] = row.repeatable;
    d["default"] = row.defaultValue ? py::object(py::float_(*row.defaultValue)) : py::object(py::none());
    d["low"] = row.range.low;
    d["low_end"] = endName(row.range.lowEnd);
    d["high"] = row.range.high;
    d["high_end"] = endName(row.range.highEnd);
    d["whole_number"] = row.wholeNumber;
    d["range"] = check::rangeWords(row);
    d["needs_check"] = row.needsCheck;
    d["needs_one_of"] = rowKeywords(row.needsOneOf);
    d["rules_out"] = rowKeywords(row.rulesOut);
    return d;
}

// A row planted from Python for a test: its texts live as long as the
// planting, and its physics is that of an existing number option.
struct PlantedRow {
    std::list<std::string> texts;
    std::vector<std::string_view> needs;
    std::unique_ptr<check::PlantedCheckOption> planted;

    std::string_view keep(std::string text) { return texts.emplace_back(std::move(text)); }
};

} // namespace

void registerCheckOptions(py::module_& m)
{
    m.def("check_options", [] {
        py::list rows;
        for (const check::CheckOptionRow& row : check::checkOptions())
            rows.append(rowDict(row));
        return rows;
    });
    // The first problem of the keywords given (those not None), in the
    // core's words with the Python keywords, or None.
    m.def(
        "check_option_problem",
        [](const std::vector<std::string>& keywords, bool check) {
            check::GivenCheckOptions given;
            given.check = check;
            for (const std::string& k : keywords)
                given.keywords.emplace_back(k);
            return check::checkOptionProblem(given, check::OptionNaming::Keyword);
        },
        py::arg("keywords"), py::arg("check"));
    // What is wrong with a number given for a number option (None: within its
    // range); `shown` is the value as the message quotes it.
    m.def(
        "check_value_problem",
        [](const std::string& keyword, std::optional<double> value, const std::string& shown) {
            return check::valueProblem(rowOf(keyword), value, shown, check::OptionNaming::Keyword);
        },
        py::arg("keyword"), py::arg("value"), py::arg("shown"));
    m.def(
        "check_file_problem",
        // The name in bytes: one that is not UTF-8 is a name all the same.
        [](const std::string& keyword, const py::bytes& name) {
            return check::fileNameProblem(rowOf(keyword), std::string(name), check::OptionNaming::Keyword);
        },
        py::arg("keyword"), py::arg("name"));
    // The first problem of the text options given (keyword: its texts), each
    // read by its row in the table's order, as the check reads them; None
    // when every one reads.
    m.def(
        "check_text_problem",
        [](const std::map<std::string, std::vector<std::string>>& texts) -> std::optional<std::string> {
            check::CheckSettings settings;
            const NumberText numbers;
            for (const check::CheckOptionRow& row : check::checkOptions()) {
                const auto given = texts.find(std::string(row.keyword));
                if (given == texts.end() || row.kind != check::CheckOptionKind::Text)
                    continue;
                for (const std::string& text : given->second) {
                    const std::string shown = py::repr(py::str(text)).cast<std::string>();
                    if (auto problem =
                            check::applyCheckText(row, text, shown, numbers, check::OptionNaming::Keyword, settings))
                        return problem;
                }
            }
            return std::nullopt;
        },
        py::arg("texts"));
    // The damping ratio of the number options given, applied through their
    // rows: the press takes it apart from the other choices.
    m.def(
        "check_settings",
        [](const std::map<std::string, double>& values) {
            check::CheckSettings settings;
            for (const check::CheckOptionRow& row : check::checkOptions())
                if (const auto given = values.find(std::string(row.keyword)); given != values.end())
                    check::applyCheckOption(row, given->second, settings);
            return settings.dampingRatio;
        },
        py::arg("values"));

    // For the package's tests: a number option added to the table until the
    // returned handle's remove(), acting as the existing option `acts_as`.
    py::class_<PlantedRow>(m, "_PlantedCheckOption").def("remove", [](PlantedRow& p) { p.planted.reset(); });
    m.def(
        "_plant_check_option",
        [](const std::string& flag, const std::string& keyword, const std::string& label, const std::string& unit,
           double low, const std::string& lowEnd, double high, const std::string& highEnd, const std::string& meaning,
           const std::vector<std::string>& needsOneOf, const std::string& actsAs) {
            auto planted = std::make_unique<PlantedRow>();
            const check::CheckOptionRow& model = rowOf(actsAs);
            check::CheckOptionRow row;
            row.flag = planted->keep(flag);
            row.keyword = planted->keep(keyword);
            row.label = planted->keep(label);
            row.unit = planted->keep(unit);
            row.valueName = "X";
            row.range = {endOf(lowEnd), low, endOf(highEnd), high};
            row.meaning = planted->keep(meaning);
            row.needsCheckWords = "{self} belongs to the design check; give {check} too";
            for (const std::string& need : needsOneOf)
                row.needsOneOf.push_back(planted->keep(need));
            if (!row.needsOneOf.empty())
                row.needsWords = "{self} needs one of the options it shapes; give them too";
            row.help = planted->keep("a planted option, as " + std::string(model.flag));
            row.apply = model.apply;
            planted->planted = std::make_unique<check::PlantedCheckOption>(std::move(row));
            return planted;
        },
        py::arg("flag"), py::arg("keyword"), py::arg("label"), py::arg("unit"), py::arg("low"), py::arg("low_end"),
        py::arg("high"), py::arg("high_end"), py::arg("meaning"), py::arg("needs_one_of"), py::arg("acts_as"));
}

} // namespace dravelin::python
