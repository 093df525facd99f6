#pragma once

// What the registration files of dravelin._core share: each file registers
// one subject (the errors, the press of a design, the check, the study) on
// the one module, and these helpers carry the values that pass between them.

#include "CorePress.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin::python {

namespace py = pybind11;

// Raised by the press and the study for an input that fails the numeric
// test; the package turns it into its InputError, naming the input as the
// window does.
struct NotANumberError : std::exception {
    int input;
    explicit NotANumberError(int i)
        : input(i)
    {
    }
    const char* what() const noexcept override { return "Not a Number!"; }
};

// The separators a caller gives, as the core's number text; a ValueError
// for a pair that cannot be told apart.
NumberText numberText(const std::string& decimal, const std::string& group);

// The arrangement of a cubic number's percentage; a ValueError for another.
Arrangement arrangementFromPercent(int percent);

// An arithmetic error as (kind, at, operation), or None.
py::object errorTuple(const std::optional<ArithmeticError>& error);

// A shown text read back as the number it shows; NaN for an empty cell.
double shownValue(const NumberText& numbers, std::string_view text);

// A scatter diagram read once, for every check and every design of a study
// made with it.
struct Scatter {
    std::shared_ptr<const ScatterDiagram> diagram;
};

// The check's options as the core takes them: `values` the number options
// given (by keyword, each already within its row's range), applied through
// their rows; `scatter` a Scatter or None.
// The choices of the options given by keyword: a number option's value a
// float, a text option's a list of str, each read by its row.
check::CheckChoices checkChoices(const py::object& scatter, const py::dict& values);

// Each subject's part of the module, in the order Module.cpp calls them:
// the classes a later part refers to are registered first.
void registerErrors(py::module_& m);
void registerDesign(py::module_& m);
void registerCheck(py::module_& m);
void registerStudy(py::module_& m);

} // namespace dravelin::python
