// Test library loaded by path. It exports some of the same names as RzModAlpha; rzWho calls its
// own rzName, which must stay this library's even when RzModAlpha was loaded first.
#include <win32/module.h>
#include <win32/resource.h>

RZ_LIBRARY_TRACE("RzModBeta")
RZ_STRING_TABLE({100, "ベータの文字列"})
RZ_VERSION_INFO(RZ_VERSION(1, 2, 3, 4), RZ_VERSION(2, 5, 0, 0), {"FileDescription", "ベータ部品"},
                {"ProductName", "試験製品"}, {"FileVersion", "1.2.3.4"}, {"Comments", ""})

extern "C" const char* rzName() { return "beta"; }
extern "C" const char* rzWho() { return rzName(); }
extern "C" HMODULE rzModule() { return RzThisModule(); }

RZ_ORDINAL_TABLE({1, "rzName"}, {3, "rzModule"}, {7, "rzWho"});
