// What the library's sources share of its module: its handle and its own strings.
#pragma once

#include <win32/module.h>

#include <string>

class UiThreadQueue;

namespace tarrow {
HMODULE moduleHandle();
UiThreadQueue& uiThreadQueue();
// The string resource of this library; empty when it has none.
std::string loadModuleString(unsigned int id);
}  // namespace tarrow
