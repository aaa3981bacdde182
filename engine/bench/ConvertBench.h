// MoldoBench convert <empty folder>: the conversion client against the worker stand-in found in
// `stubFolder`.
#pragma once

#include <string>

int convertBench(const std::string& folder, const std::string& stubFolder);
