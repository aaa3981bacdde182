/*
 * Holds the lookups that the file checks share: an object's real file, whether a parameter group
 * targets it, the work area and the check messages. A missing manager raises BrumeException, while
 * a missing file role or message master comes back as null.
 */
#include "FileCheckSteps.h"

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/MANAGER_TYPE.h>
#include <brume/MASTER_TYPE.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <exception>

namespace sentrel {

RorozRealFile* realFileOf(IRoroz* object) {
    if (object == nullptr) return nullptr;
    try {
        return dynamic_cast<RorozRealFile*>(&object->getRole(ROLE_REALFILE));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Compares the type number as text, so 12 matches "12" but not "012". The object must not be null.
bool targetsKindOf(const CheckerItems& items, IRoroz* object) {
    const std::string kind = std::to_string(object->getType().rorozID);
    for (const std::string& value : items.getValues("チェック対象")) {
        if (value == kind) return true;
    }
    return false;
}

WorkAreaManager& activeWorkArea() {
    CoreMain* core = CoreMain::getInstance();
    auto* workArea = dynamic_cast<WorkAreaManager*>(
        core->getManager(MANAGER_TYPE{core->getActiveProductID(), MANAGER_WORKAREA}));
    if (workArea == nullptr) throw BrumeException();
    return *workArea;
}

// The caller owns the returned operator and still has to call initData on it.
CheckErrMsgOperator* newCheckErrMsgOperator() {
    CoreMain* core = CoreMain::getInstance();
    const unsigned int product = core->getActiveProductID();
    auto* masters = dynamic_cast<CommonMasterManager*>(core->getManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER}));
    if (masters == nullptr) throw BrumeException();
    IMaster* master = masters->getMaster(MASTER_TYPE{product, MASTER_CHECK_MESSAGE});
    if (master == nullptr) return nullptr;
    try {
        return new CheckErrMsgOperator(master);
    } catch (const BrumeException&) {
        return nullptr;  // a master that is not loaded
    }
}

// Tries to load once and remembers a failure as null. If a missing manager throws, made stays
// false and the next call tries again. The caller owns stored.
CheckErrMsgOperator* checkMessagesOnce(CheckErrMsgOperator*& stored, bool& made) {
    if (!made) {
        stored = newCheckErrMsgOperator();
        made = true;
        if (stored != nullptr && !stored->initData()) {
            delete stored;
            stored = nullptr;
        }
    }
    return stored;
}

}  // namespace sentrel
