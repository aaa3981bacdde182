// The whole-reading cases of the engine's benchmark: product 4003, started from the application
// folder on its shipped master in a child process as the headless driver starts it, reads and
// checks a design delivery (the index file, report files with their originals and photographs,
// each listed in its management file), against copying the medium with cp -r and validating its
// three management files with xmllint --valid --noout.
#pragma once

#include <string>

namespace delivery_bench {

// 5,000 and 20,000 files against cp -r and xmllint (within 1.5 times; 20,000 within 4.5 times 5,000).
int run(const std::string& folder, const std::string& self);
// 100, 5,000 and 20,000 files and 20,000 empty ones against cp -r, xmllint and one read of every
// byte (5,000 and more within 1.3 times; 20,000 within 4.5 times 5,000), and the peak memory of
// the reading (under 2 KB per file); with `fixedOnly`, the 100-file case and the batch driver alone.
int reading(const std::string& folder, const std::string& self, bool fixedOnly = false);
// The floor of the 100-file medium and the batch driver's whole run on it, first and later start
// (the later within 3 times): the driver's lines of `reading` alone.
int driverOnly(const std::string& folder);
// One of those deliveries, of `files` files, against the same floor: the ratio and the peak.
int readingOf(const std::string& folder, const std::string& self, unsigned int files);
// The child of both: reads the medium once and prints the seconds of the reading.
int readOnce(const std::string& folder, const std::string& medium);

}  // namespace delivery_bench
