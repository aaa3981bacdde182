#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/IRorozCore.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/LogPriority.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozCascadeFile.h>
#include <garnox/RorozControlFile.h>
#include <garnox/RorozDynamicRegulationFolder.h>
#include <garnox/RorozFolder.h>
#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozIndexControlFile.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozPaperFile.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRegurationFolder.h>
#include <garnox/RorozRelate.h>
#include <garnox/RorozRootFolder.h>
#include <garnox/RorozSchema.h>
#include <garnox/RorozUserFile.h>
#include <garnox/RorozUserFolder.h>
#include <garnox/RorozVirtualFile.h>
#include <garnox/RorozXmlData.h>

#include <string>

namespace {
const char* const kNotImplemented = "この関数は実装されていません。";

// Tables hold cores; a caller may hand in one of the object's role objects instead.
IRoroz* coreOf(IRoroz* object) {
    if (auto* role = dynamic_cast<IRorozCoreRole*>(object)) {
        if (role->getCore() != nullptr) {
            return role->getCore();
        }
    }
    return object;
}
}  // namespace

ObjectManager::ObjectManager(MANAGER_TYPE type) : RorozManager(type), m_lastID(0) {}

ObjectManager::~ObjectManager() {
    removeAll();
}

void ObjectManager::reInitialize() {
    removeAll();
}

unsigned int ObjectManager::getObjID(unsigned int id) {
    if (id == 0) {
        return ++m_lastID;
    }
    if (id > m_lastID) {
        m_lastID = id;
    }
    return id;
}

IRoroz* ObjectManager::create(ROROZ_TYPE type, unsigned int id) {
    IRoroz* made = nullptr;
    unsigned int n = 0;
    try {
        n = getObjID(id);
        auto live = m_objects.find(n);
        if (live != m_objects.end()) {
            return live->second;
        }
        if (m_removed.count(id) != 0) {
            return getRemoveIRoroz(id);
        }
        made = new IRorozCore(type);
        m_objects[n] = made;
        made->setID(n);
        setRoles(made);
        return made;
    } catch (...) {
        if (made != nullptr) {
            m_objects.erase(n);
            delete made;
        }
        CommonFunction::errorLogging("IRorozオブジェクトの生成に失敗しました。");
        return nullptr;
    }
}

IRoroz* ObjectManager::getIRoroz(unsigned int id) {
    auto found = m_objects.find(id);
    return found == m_objects.end() ? nullptr : found->second;
}

IRoroz* ObjectManager::getRemoveIRoroz(unsigned int id) {
    auto found = m_removed.find(id);
    if (found == m_removed.end()) {
        return nullptr;
    }
    IRoroz* object = found->second;
    m_removed.erase(found);
    m_objects[id] = object;
    return object;
}

void ObjectManager::remove(IRoroz* object) {
    if (object == nullptr) {
        return;
    }
    object = coreOf(object);
    const unsigned int id = object->getID();
    m_objects.erase(id);
    auto earlier = m_removed.find(id);
    if (earlier != m_removed.end() && earlier->second != object) {
        // a different object removed earlier under the same id would otherwise be lost
        delete earlier->second;
    }
    m_removed[id] = object;
}

bool ObjectManager::removeInstance(unsigned int id) {
    try {
        auto found = m_removed.find(id);
        if (found != m_removed.end()) {
            IRoroz* object = found->second;
            m_removed.erase(found);
            delete object;
        }
        return true;
    } catch (...) {
        return false;
    }
}

void ObjectManager::deleteObject(IRoroz* object) {
    if (object == nullptr) {
        return;
    }
    object = coreOf(object);
    auto found = m_objects.find(object->getID());
    if (found != m_objects.end() && found->second == object) {
        m_objects.erase(found);
    }
    delete object;
}

void ObjectManager::deleteAll(ObjectTable& table) {
    ObjectTable doomed;
    doomed.swap(table);
    for (auto& entry : doomed) {
        delete entry.second;
    }
}

void ObjectManager::removeAll() {
    deleteAll(m_objects);
    deleteAll(m_removed);
    m_lastID = 0;
}

unsigned int ObjectManager::getSchemaTypeByRorozID(unsigned int) {
    throw GarnoxException(kNotImplemented);
}

IRoroz* ObjectManager::createSchemaRole(IRoroz*, ROROZ_TYPE) {
    throw GarnoxException(kNotImplemented);
}

IRoroz* ObjectManager::createXmlDataRole(IRoroz*, ROROZ_TYPE) {
    throw GarnoxException(kNotImplemented);
}

IRoroz& ObjectManager::setRoleOf(IRoroz* object, IRoroz* role) {
    return object->setRole(role);
}

void ObjectManager::setTypeOf(IRoroz* object, ROROZ_TYPE type) {
    object->setType(type);
}

void ObjectManager::setRoles(IRoroz* object) {
    if (object == nullptr) {
        return;
    }
    object = coreOf(object);
    for (unsigned int i = 0; i < 32; ++i) {
        const unsigned int bit = 1u << i;
        ROROZ_TYPE type = object->getType();
        type.roleType &= bit;
        if (IRoroz* role = createRole(object, type)) {
            object->setRole(role);
        } else {
            object->eraseRole(bit);
        }
    }
}

void ObjectManager::changeRoles(IRoroz* object, unsigned int roles) {
    if (object == nullptr) {
        return;
    }
    object = coreOf(object);
    for (unsigned int i = 0; i < 32; ++i) {
        const unsigned int bit = 1u << i;
        ROROZ_TYPE type = object->getType();
        const bool has = (type.roleType & bit) != 0;
        const bool wanted = (roles & bit) != 0;
        if (has && !wanted) {
            object->eraseRole(bit);
        } else if (!has && wanted) {
            object->setType(ROROZ_TYPE{type.productID, type.rorozID, type.roleType | bit});
            createRole(object, ROROZ_TYPE{type.productID, type.rorozID, bit});
        }
    }
}

IRoroz* ObjectManager::createRole(IRoroz* core, ROROZ_TYPE type) {
    switch (type.roleType) {
    case 0:
        return nullptr;
    case ROLE_REALFILE:
        return new RorozRealFile(type, core);
    case ROLE_VIRTUALFILE:
        return new RorozVirtualFile(type, core);
    case ROLE_CONTROLFILE:
        return new RorozControlFile(type, core);
    case ROLE_SCHEMA:
        return new RorozSchema(type, core);
    case ROLE_MEDIA:
        return new RorozMedia(type, core);
    case ROLE_XMLDATA:
        return new RorozXmlData(type, core);
    case ROLE_RELATE:
        return new RorozRelate(type, core);
    case ROLE_FOLDER:
        return new RorozFolder(type, core);
    case ROLE_REGURATIONFOLDER:
        return new RorozRegurationFolder(type, core);
    case ROLE_ROOTFOLDER:
        return new RorozRootFolder(type, core);
    case ROLE_USERFOLDER:
        return new RorozUserFolder(type, core);
    case ROLE_INDEXCONTROLFILE:
        return new RorozIndexControlFile(type, core);
    case ROLE_USERFILE:
        return new RorozUserFile(type, core);
    case ROLE_DYNAMICREGULATIONFOLDER:
        return new RorozDynamicRegulationFolder(type, core);
    case ROLE_INSPECTIONINFO:
        return new RorozInspectionInfo(type, core);
    case ROLE_PAPERFILE:
        return new RorozPaperFile(type, core);
    case ROLE_CASCADEFILE:
        return new RorozCascadeFile(type, core);
    case ROLE_HASCADREFFILE:
        return new RorozHasCadRefFile(type, core);
    default:
        break;
    }
    Properties properties;
    properties.setProperty("RorozID", MasterItem(std::to_string(type.rorozID)));
    properties.setProperty("RoleType", MasterItem(std::to_string(type.roleType)));
    properties.setProperty("ObjectID", MasterItem(std::to_string(core->getID())));
    CommonFunction::generalLogging("マスタファイルに不備があります。", PRIORITY_WARNING, &properties);
    return nullptr;
}
