// MoldoBench views <empty folder>: the inspection view builder on generated delivery trees.
#pragma once

#include <string>

int viewBench(const std::string& folder);
