// The drawing files' extensions (kind 3003) of an extension master of the product's per-user
// master folder, as the client's drawing-file-type choice leaves them.
#pragma once

#include "TestEdition.h"

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/ExtMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <win32/path.h>

#include <list>
#include <string>
#include <vector>

namespace tarrow_test {

// {"unreadable"} when the master does not load.
inline std::vector<std::string> drawingExtensions(const char* relative) {
    IMaster master(MASTER_TYPE{kProduct, MASTER_EXT});
    if (!master.load(rz::join(CoreMain::getMasterPath(kProduct), relative), true)) return {"unreadable"};
    ExtMasterOperator op(&master, false);
    if (!op.initData()) return {"unreadable"};
    std::list<MasterItem> listed;
    op.getExtList(3003, listed);
    std::vector<std::string> result;
    for (const MasterItem& item : listed) result.push_back(item.toString());
    return result;
}

}  // namespace tarrow_test
