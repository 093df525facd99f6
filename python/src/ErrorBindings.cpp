// The module's errors: how the core's failures reach Python.

#include "Bindings.h"

#include <stdexcept>

namespace dravelin::python {

py::object errorTuple(const std::optional<ArithmeticError>& error)
{
    if (!error)
        return py::none();
    return py::make_tuple(std::string(errorKindName(error->kind())), error->at(), error->operation());
}

void registerErrors(py::module_& /*m*/)
{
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
}

} // namespace dravelin::python
