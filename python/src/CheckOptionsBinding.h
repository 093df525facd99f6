#pragma once

#include <pybind11/pybind11.h>

namespace dravelin::python {

// The check's options table and its validator, for the package's keywords:
// check_options(), check_option_problem(), check_value_problem(),
// check_file_problem() and check_settings().
void registerCheckOptions(pybind11::module_& m);

} // namespace dravelin::python
