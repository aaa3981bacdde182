// What the start-up test libraries did, in order, for the test that loaded them: one shared
// record that the test program and every test library reach.
#pragma once

#include <string>

extern "C" void startupRecord(const char* event);
std::string startupEvents();
void startupClearEvents();
