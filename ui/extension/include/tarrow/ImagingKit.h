// The imaging kit's entry points, bound by the extension's load from its three libraries (an
// image engine, file input and output, drawing and printing). A library or name that is missing
// leaves its entry null: callers treat that operation as unavailable.
#pragma once

#include <win32/module.h>

#include <string>
#include <vector>

namespace tarrow::ikit {

enum Library { IK6COM = 0, IK6FILE = 1, IK6PRINT = 2 };

// The file names and, per library, the entry names looked up, in order.
const char* libraryName(Library library);
const std::vector<std::string>& entryNames(Library library);

// Loads the libraries and looks their entries up; a library already bound is freed first.
void bind();
// Frees the libraries; every entry becomes null.
void release();

bool isLoaded(Library library);
// The entry of the name; null when unbound.
FARPROC entry(Library library, const std::string& name);

template <class F>
F function(Library library, const std::string& name) {
    return reinterpret_cast<F>(entry(library, name));
}

}  // namespace tarrow::ikit
