#include "DmReadingFixture.h"

#include <moldo/DmSchemaMasterManagerImpl.h>

#include <garnox/RorozNumbers.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>

namespace moldo_test {

const char* const kDmClass = "発注/試験/小型";
const char* const kDmKey = "DM-T01";

SPEC_INFO dmSpec(const std::string& fileName, const std::string& folder) {
    SPEC_INFO info;
    info.fileName = fileName;
    info.dtdFileName = fileName.substr(0, fileName.size() - 3) + "DTD";
    info.dtdVersion = "01";
    info.folderName = folder;
    info.specClass = kDmClass;
    info.specKey = kDmKey;
    info.controlName = fileName;
    info.ruleID = "1";
    return info;
}

std::string dmIndexText(unsigned int medium, unsigned int count) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE dmindex SYSTEM \"INDEX_D.DTD\">\n<dmindex><メディア番号>" +
           std::to_string(medium) + "</メディア番号><メディア総枚数>" + std::to_string(count) +
           "</メディア総枚数></dmindex>\n";
}

void DmEngineFixture::SetUp() {
    EngineFixture::SetUp();
    if (HasFatalFailure()) return;
    dmHierarchy = add(new DmHierarchyManager(MANAGER_TYPE{product, MANAGER_DM_HIERARCHY}));
    dmObjects = add(new DmObjectManager(MANAGER_TYPE{product, MANAGER_DM_OBJECT}));
    dmWorkArea = add(new DmWorkAreaManager(MANAGER_TYPE{product, MANAGER_DM_WORKAREA}));
    dmLogging = add(new DmLoggingManager(MANAGER_TYPE{product, MANAGER_DM_LOGGING}));
    dmSchemas = add(new DmSchemaMasterManagerImpl(MANAGER_TYPE{product, MANAGER_DM_SCHEMA_MASTER}));
    dmWorkArea->initialize();
    dmLogging->initialize();
}

}  // namespace moldo_test
