#include "DmReadingFixture.h"

#include "ScriptedThread.h"

#include <moldo/DmImageOperator.h>
#include <moldo/DmSchemaMasterManagerImpl.h>

#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>

#include <garnox/RorozNumbers.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/path.h>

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

void DmTwoMediaFixture::SetUp() {
    DmEngineFixture::SetUp();
    if (HasFatalFailure()) return;
    auto* media = add(new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO}));
    media->setMediaInfoRootPath(rz::test::makeTempDir("dminfo"));
    dmLogging->removeCategory(DmLoggingManager::CHECK_LOG);
    dmLogging->setAppender(DmLoggingManager::CHECK_LOG, new CaptureAppender(checks, true));
    dmLogging->removeCategory(DmLoggingManager::IMAGEREAD_LOG);
    dmLogging->setAppender(DmLoggingManager::IMAGEREAD_LOG, new CaptureAppender(lines, true));
    work = rz::test::makeTempDir("dmwork");
    active = dmSpec("ORDER_D.XML", "ORDER");
    create = dmSpec("ORDER_D.XML", "ORDER");
    index = dmSpec("INDEX_D.XML", "");
}

void DmTwoMediaFixture::TearDown() {
    driver.reset();
    DmEngineFixture::TearDown();
}

int DmTwoMediaFixture::run(const std::string& first, const std::string& second) {
    auto* properties = new Properties();
    properties->setProperty("ImagePath", MasterItem(rz::join(first, "ORDER")));
    properties->setProperty("SpecClass", MasterItem(std::string(kDmClass)));
    properties->setProperty("SpecKey", MasterItem(std::string(kDmKey)));
    properties->setProperty("DmSpecClass", MasterItem(std::string(kDmClass)));
    properties->setProperty("DmSpecKey", MasterItem(std::string(kDmKey)));
    properties->setProperty("WorkPath", MasterItem(work));
    properties->setProperty("DataCheck", MasterItem(true));
    driver.reset(new DmImageOperator(&active, &create, &index, properties));
    ScriptedThread thread;
    thread.answerRequests({{1, rz::join(second, "INDEX_D.XML")}});
    return thread.runJob([this](IThread* worker) { return driver->readImage(worker); });
}

}  // namespace moldo_test
