// Test library found by bare name in the test program's folder.
#include <win32/module.h>
#include <win32/resource.h>

RZ_LIBRARY_TRACE("RzModAlpha")
RZ_STRING_TABLE({100, "アルファの文字列"}, {101, "アルファだけ"})

extern "C" int rzAdd(int a, int b) { return a + b; }
extern "C" const char* rzName() { return "alpha"; }
extern "C" HMODULE rzModule() { return RzThisModule(); }

RZ_ORDINAL_TABLE({1, "rzAdd"}, {2, "rzName"}, {3, "rzModule"});
