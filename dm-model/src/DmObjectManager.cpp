#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmRorozXmlData.h>

#include <garnox/RorozSchema.h>
#include <garnox/StructMasterOperator.h>

#include <memory>

DmObjectManager::DmObjectManager(MANAGER_TYPE type) : ObjectManager(type) {}

DmObjectManager::~DmObjectManager() = default;

unsigned int DmObjectManager::getSchemaTypeByRorozID(unsigned int) {
    return m_masterData.getParam(StructMasterOperator::DRT_SCHEMAID).toUInt();
}

void DmObjectManager::setMasterData(MasterData data) {
    m_masterData = data;
}

IRoroz* DmObjectManager::createRole(IRoroz* core, ROROZ_TYPE type) {
    switch (type.roleType) {
    case 0x800:
    case 0x1000:
        // bits that name no role on this side: no role object and no warning
        return nullptr;
    case ROLE_XMLDATA:
        return createXmlDataRole(core, type);
    case ROLE_DM_CANCELDRAWINGFILE:
        return new DmRorozCancelDrawingFile(type, core);
    default:
        // the other roles, and the warning for a bit without a role class, are the base's
        return ObjectManager::createRole(core, type);
    }
}

IRoroz* DmObjectManager::createSchemaRole(IRoroz* core, ROROZ_TYPE type) {
    return new RorozSchema(type, core);
}

IRoroz* DmObjectManager::createXmlDataRole(IRoroz* core, ROROZ_TYPE type) {
    auto* role = new DmRorozXmlData(type, core);
    // a role made with a core belongs to the core from then on; one without is ours until handed out
    std::unique_ptr<DmRorozXmlData> unowned(core == nullptr ? role : nullptr);
    role->setSectionType(m_masterData.getParam(StructMasterOperator::DRT_SCHEMASECTIONID).toUInt());
    if (role->initData()) {
        unowned.release();
        return role;
    }
    if (core != nullptr) {
        core->eraseRole(type.roleType);
    }
    return nullptr;
}
