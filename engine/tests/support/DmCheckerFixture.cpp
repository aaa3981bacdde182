#include "DmCheckerFixture.h"

#include <moldo/RuleImpl.h>
#include <moldo/RuleStructure.h>

#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/StructMasterOperator.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmSchemaMasterManager.h>
#include <tholm/DmWorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <list>
#include <map>

namespace moldo_test {

namespace {

// Knows no schema master: the records ask the delivered data's manager (4) next.
class NoDmSchemaManager : public DmSchemaMasterManager {
public:
    explicit NoDmSchemaManager(MANAGER_TYPE type) : DmSchemaMasterManager(type) {}
    SchemaMaster* getMaster(unsigned int) override { return nullptr; }
    SchemaMaster* getMaster(const std::string&) override { return nullptr; }
};

}  // namespace

void DmCheckerFixture::SetUp() {
    CheckerFixture::SetUp();
    if (HasFatalFailure()) return;
    dmHierarchy = add(new DmHierarchyManager(MANAGER_TYPE{product, MANAGER_DM_HIERARCHY}));
    dmObjects = add(new DmObjectManager(MANAGER_TYPE{product, MANAGER_DM_OBJECT}));
    dmWorkArea = add(new DmWorkAreaManager(MANAGER_TYPE{product, MANAGER_DM_WORKAREA}));
    dmLogging = add(new DmLoggingManager(MANAGER_TYPE{product, MANAGER_DM_LOGGING}));
    add(new NoDmSchemaManager(MANAGER_TYPE{product, MANAGER_DM_SCHEMA_MASTER}));
    dmLogging->initialize();
    dmLogging->removeCategory(DmLoggingManager::CHECK_LOG);
    dmLogging->setAppender(DmLoggingManager::CHECK_LOG, new CaptureAppender(reports, true));
    image = rz::join(work, "IMAGE");
    ASSERT_TRUE(rz::createFolderTree(image));
    auto* properties = new Properties;
    properties->setProperty("WorkPath", MasterItem(work));
    properties->setProperty("ImagePath", MasterItem(image));
    properties->setProperty("MediaMaxNum", MasterItem("1"));
    ASSERT_TRUE(dmWorkArea->initWorkArea(properties));
}

Properties& DmCheckerFixture::dmProperties() { return dmWorkArea->getProperties(); }

IRoroz* DmCheckerFixture::dmObject(unsigned int kind, const DmValues& values, unsigned int roles,
                                   const std::string& name) {
    const std::unique_ptr<StructMasterOperator> structure = moldo::openStructureMaster(indexRule);
    if (!structure) return nullptr;
    const MasterData record = structure->getDataByID(kind);
    if (roles == 0) roles = record.getParam(StructMasterOperator::DRT_ROLETYPE).toUInt();
    dmObjects->setMasterData(record);
    IRoroz* object = dmObjects->create(ROROZ_TYPE{product, kind, roles}, 0);
    if (object == nullptr) return nullptr;
    object->setName(name.empty() ? structure->getName(kind) : name);
    if (values.empty() || !object->hasRole(ROLE_XMLDATA)) return object;
    auto* data = dynamic_cast<DmRorozXmlData*>(&object->getRole(ROLE_XMLDATA));
    if (data == nullptr) return nullptr;
    std::map<std::string, std::list<std::string>> named;
    std::vector<std::string> order;
    for (const auto& value : values) {
        if (named.find(value.first) == named.end()) order.push_back(value.first);
        named[value.first].push_back(value.second);
    }
    for (const std::string& element : order) {
        if (!data->setData(element, named[element])) return nullptr;
    }
    return object;
}

IRoroz* DmCheckerFixture::dmRecord(unsigned int kind, const std::string& xml, unsigned int roles,
                                   const std::string& name) {
    IRoroz* object = dmObject(kind, {}, roles, name);
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return nullptr;
    auto* data = dynamic_cast<DmRorozXmlData*>(&object->getRole(ROLE_XMLDATA));
    if (data == nullptr) return nullptr;
    static unsigned int written = 0;
    const std::string path = rz::join(work, "dmrecord" + std::to_string(++written) + ".xml");
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>" + xml);
    return data->getXmlDocument().load(path, false) ? object : nullptr;
}

IRoroz* DmCheckerFixture::dmFile(unsigned int kind, const std::string& path, unsigned int roles) {
    IRoroz* object = dmObject(kind, {}, roles, rz::fileName(path));
    if (object == nullptr || !object->hasRole(ROLE_REALFILE)) return nullptr;
    dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).setPath(path);
    return object;
}

void DmCheckerFixture::setMedium(IRoroz* object, unsigned int medium) {
    dmObjects->changeRoles(object, object->getType().roleType | ROLE_MEDIA);
    dynamic_cast<RorozMedia&>(object->getRole(ROLE_MEDIA)).setMediaNum(medium);
}

}  // namespace moldo_test
