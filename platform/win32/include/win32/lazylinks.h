// Outside libraries opened on their first call. A library whose list the build gives to
// rz_lazy_links (cmake/LazyLinks.cmake) calls those functions through entries of its own, each
// jumping through a slot; a slot starts at a binder that asks rz_lazy_bind for the function, which
// opens the function's library the first time, and is then the function itself. What never calls
// a library of the list never maps it, nor the libraries below it. A library that has opened one
// stays loaded to the end of the process, as the opened library does.
#pragma once

namespace rz::lazy {

struct Symbol {
    unsigned short library;  // index into Table::libraries
    const char* name;
};

// One library's entries: written by the build, read and filled here.
struct Table {
    const char* owner;                // the library that calls, for the message of a failure
    const char* const* libraries;     // sonames
    void** handles;                   // one per soname, null until opened
    const Symbol* symbols;
    void** slots;                     // one per symbol
};

}  // namespace rz::lazy

// The function of entry `index` of `table`, put in its slot. A library or function that cannot be
// found ends the process with a message, as the dynamic linker would have at the start.
extern "C" void* rz_lazy_bind(const rz::lazy::Table* table, unsigned index);
