#include <tarrow/IconOperator.h>

#include <tarrow/IconImageList.h>
#include <tarrow/ResourceManager.h>

#include <brume/ManagerAccess.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>

using brume::activeManager;

IconOperator::IconOperator() : m_list(&activeManager<ResourceManager>(MANAGER_RESOURCE).getIconImageList()) {}

IconOperator::~IconOperator() = default;

CImageList* IconOperator::getImageList() {
    return m_list->getImageList();
}

unsigned int IconOperator::getImageIndex(IRoroz* object) {
    if (object == nullptr) return 0;
    if (object->hasRole(ROLE_ROOTFOLDER)) return m_list->getIconIndex("ROOT");
    if (object->hasRole(ROLE_SCHEMA)) return m_list->getIconIndex("SCHEMA");
    if (object->hasRole(ROLE_CONTROLFILE) && !object->hasRole(ROLE_REALFILE)) return m_list->getIconIndex("CONTROL");
    if (object->hasRole(ROLE_REALFILE)) return getRealIconIndex(object);
    if (object->hasRole(ROLE_USERFOLDER)) return m_list->getIconIndex("USERDIR");
    if (object->hasRole(ROLE_FOLDER)) return m_list->getIconIndex("DIR");
    if (object->hasRole(ROLE_VIRTUALFILE)) return m_list->getIconIndex("VIRTUAL");
    if (object->hasRole(ROLE_PAPERFILE)) return m_list->getIconIndex("PAPER");
    return 0;
}

unsigned int IconOperator::getImageIndex(unsigned int objectID) {
    return getImageIndex(activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(objectID));
}

unsigned int IconOperator::getImageIndex(const std::string& extension) {
    unsigned int index = m_list->getIconIndex(extension);
    if (index == 0) index = m_list->addIcon(std::string(), extension);
    return index;
}

HICON IconOperator::getHicon(IRoroz* object) {
    return m_list->getIcon(getImageIndex(object));
}

HICON IconOperator::getHicon(unsigned int index) {
    return m_list->getIcon(index);
}

HICON IconOperator::getHicon(const std::string& extension) {
    if (!extension.empty()) {
        const unsigned int index = m_list->getIconIndex(extension);
        if (index != 0) return m_list->getIcon(index);
        if (HICON icon = m_list->getIconFromReg(extension)) return icon;
    }
    return m_list->getIcon(m_list->getDefaultFileIcon());
}

unsigned int IconOperator::getRealIconIndex(IRoroz* object) {
    if (!object->hasRole(ROLE_REALFILE)) return m_list->getDefaultFileIcon();
    auto* real = dynamic_cast<RorozRealFile*>(&object->getRole(ROLE_REALFILE));
    if (real == nullptr) return m_list->getDefaultFileIcon();
    const std::string path = real->getPath();
    unsigned int index = m_list->getIconIndex(IconImageList::getExt(path));
    if (index == 0) index = m_list->addIcon(path, std::string());
    return index != 0 ? index : m_list->getDefaultFileIcon();
}
