/*
 * Supplies the check log's counter properties from the active ordering-documents work area
 * manager, looked up at each call and not kept.
 */
#include <tholm/DmCheckLogAppender.h>
#include <tholm/DmWorkAreaManager.h>

#include <garnox/RorozNumbers.h>

#include <brume/ManagerAccess.h>

DmCheckLogAppender::DmCheckLogAppender(const std::string& name) : CheckLogAppender(name) {}

DmCheckLogAppender::~DmCheckLogAppender() = default;

Properties* DmCheckLogAppender::counterProperties() {
    return &brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getProperties();
}
