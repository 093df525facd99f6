// dravelin._core: the calculation core for Python. The package beside it
// (dravelin/__init__.py) turns Python's numbers into the texts a user types,
// raises the exceptions and builds the DataFrame; the module only carries
// designs and study rows across, and runs a study on worker threads without
// the GIL. Each subject registers its own part, in its own file.

#include "Bindings.h"
#include "CheckOptionsBinding.h"

PYBIND11_MODULE(_core, m)
{
    m.doc() = "The Dravelin calculation core (used through the dravelin package).";
    dravelin::python::registerCheckOptions(m);
    dravelin::python::registerErrors(m);
    dravelin::python::registerDesign(m);
    dravelin::python::registerCheck(m);
    dravelin::python::registerStudy(m);
}
