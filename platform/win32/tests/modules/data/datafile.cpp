// Test library opened as a data file: its strings come from its resource script; its
// constructor leaves a mark, which a data-file open must never make.
#include <cstdlib>

namespace {
struct Mark {
    Mark() { setenv("RZ_MOD_DATA_RAN", "1", 1); }
};
const Mark mark;
}  // namespace

extern "C" int rzDataEntry() { return 7; }
