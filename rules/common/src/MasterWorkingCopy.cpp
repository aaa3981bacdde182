#include <rulepack/MasterWorkingCopy.h>

#include <brume/IMaster.h>

#include <string>

namespace rz::pack {

bool loadWorkingCopy(IMaster* master, IMaster& copy) {
    if (master == nullptr || !master->isLoad() || master->getPath().empty()) return false;
    // a copy of the path: loading may touch the source's when both are one master
    const std::string path = master->getPath();
    return copy.load(path, false);
}

}  // namespace rz::pack
