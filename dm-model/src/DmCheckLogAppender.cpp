#include <tholm/DmCheckLogAppender.h>
#include <tholm/DmWorkAreaManager.h>

#include <garnox/RorozNumbers.h>

#include "ManagerAccess.h"

DmCheckLogAppender::DmCheckLogAppender(const std::string& name) : CheckLogAppender(name) {}

DmCheckLogAppender::~DmCheckLogAppender() = default;

Properties* DmCheckLogAppender::counterProperties() {
    return &tholm::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getProperties();
}
