// The check engine's benchmarks of the driver and of list files, run by MoldoBench.
#pragma once

#include <string>

namespace moldo_bench {

// Measures by the best of rounds, ours and the floor in turns; prints both with their ratio and
// the goal.
void compare(const char* what, double ours, double floor, double goal);

int driverBench(const std::string& folder);
int listFileBench(const std::string& folder);
int lastBench(const std::string& folder);
int pdfBench(const std::string& folder);

}  // namespace moldo_bench
