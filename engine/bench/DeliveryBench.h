// The whole-delivery case of the engine's benchmark: product 4003 started from the application
// folder on its shipped master reads and checks a design delivery of 5,000 and 20,000 files (the
// index file, report files with their originals and photographs, each listed in its management
// file) as the headless driver does, against copying the medium with cp -r and validating its
// three management files with xmllint --valid --noout.
#pragma once

#include <string>

namespace delivery_bench {

int run(const std::string& folder);

}  // namespace delivery_bench
