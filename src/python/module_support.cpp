// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/module_support.h"

#include "core/calc/language.h"

namespace fermi::python {

py::str Text(std::string_view text) {
    PyObject* s =
        PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "surrogateescape");
    if (!s) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(s);
}

std::string Utf8(const py::handle& s) {
    PyObject* bytes = PyUnicode_AsEncodedString(s.ptr(), "utf-8", "surrogateescape");
    if (!bytes) {
        PyErr_Clear();
        bytes = PyUnicode_AsEncodedString(s.ptr(), "utf-8", "backslashreplace");
        if (!bytes) throw py::error_already_set();
    }
    return py::reinterpret_steal<py::bytes>(bytes);
}

std::optional<std::string> InputText(const py::handle& v, const char* keyword) {
    if (v.is_none()) return std::nullopt;
    if (py::isinstance<py::str>(v)) return Utf8(v);
    // An array of more than one value (a row of a two-dimensional grid axis, say) is no
    // value, though NumPy gives it __float__ for its one-element case.
    const bool array = py::hasattr(v, "ndim") && py::int_(v.attr("ndim")).cast<long>() != 0;
    if (!py::isinstance<py::bool_>(v) && !array) {
        if (PyIndex_Check(v.ptr())) return py::str(py::int_(py::reinterpret_borrow<py::object>(v)));
        if (PyFloat_Check(v.ptr()) || py::hasattr(v, "__float__")) {
            return py::str(py::float_(py::reinterpret_borrow<py::object>(v)));
        }
    }
    throw InputError(Format(kNumberOrText, {keyword, Utf8(py::repr(v))}));
}

}  // namespace fermi::python
