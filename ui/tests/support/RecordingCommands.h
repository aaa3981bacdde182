// The user interface's command table, recording the number of every command it makes.
#pragma once

#include <tarrow/TarrowCommandUtils.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tarrow_test {

class RecordingCommands : public TarrowCommandUtils {
public:
    using TarrowCommandUtils::TarrowCommandUtils;
    ICommand* createCommand(unsigned int id) override {
        made.push_back(id);
        return TarrowCommandUtils::createCommand(id);
    }
    size_t count(unsigned int id) const { return static_cast<size_t>(std::count(made.begin(), made.end(), id)); }
    std::vector<unsigned int> made;
};

}  // namespace tarrow_test
