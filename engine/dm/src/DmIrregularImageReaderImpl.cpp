#include <moldo/DmFileRegistCommonFunction.h>
#include <moldo/DmFileRegisterItem.h>
#include <moldo/DmFileRegisterOperator.h>
#include <moldo/DmIrregularImageReaderImpl.h>
#include <moldo/FileRegistCheckErrorCommonFunction.h>
#include <moldo/IrregularSteps.h>
#include <moldo/ReaderPaths.h>
#include <moldo/ReadingSteps.h>

#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <memory>

namespace {

using Steps = moldo::reader::IrregularSteps<DmIrregularImageReaderImpl>;

}  // namespace

DmIrregularImageReaderImpl::DmIrregularImageReaderImpl(IRule* rule)
    : IrregularIImageReader(rule), m_userObjects(nullptr), m_specNode(nullptr), m_mediaNum(0),
      m_defaultStructMaster(nullptr) {
    moldo::reader::startOrRelease([this] { return initialize(); },
                                  [this] {
                                      delete m_userObjects;
                                      delete m_defaultStructMaster;
                                  });
}

DmIrregularImageReaderImpl::~DmIrregularImageReaderImpl() {
    // the cached operators lock and unlock their masters, this reader's own among them
    if (m_masterCache) m_masterCache->clear();
    delete m_userObjects;
    delete m_defaultStructMaster;
}

bool DmIrregularImageReaderImpl::initialize() {
    // a work area that is not there throws: nothing is owned yet
    const MasterItem* specClass = createWorkAreaManager()->getProperties().findProperty("DmSpecClass");
    if (specClass == nullptr) return false;
    IRule* rule = getIRule();
    std::unique_ptr<IMaster> master = moldo::reader::checkedDefaultStructure(
        specClass->toString(), rule == nullptr ? brume::activeProductID() : rule->getProductID());
    if (!master) return false;
    m_defaultStructMaster = master.release();
    m_userObjects = new std::vector<WorkAreaManager::WorkAreaObject*>();
    return true;
}

bool DmIrregularImageReaderImpl::action() { return true; }

void DmIrregularImageReaderImpl::setSpecNode(TreeNode* node) { m_specNode = node; }

void DmIrregularImageReaderImpl::setMediaNum(unsigned int mediaNum) { m_mediaNum = mediaNum; }

WorkAreaManager* DmIrregularImageReaderImpl::createWorkAreaManager() {
    return &brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
}

FileRegisterOperator* DmIrregularImageReaderImpl::createFileRegisterOperator() {
    if (!m_masterCache) m_masterCache = std::make_shared<moldo::MasterOperatorCache>();
    auto* op = new DmFileRegisterOperator(m_specNode, getIRule(), m_defaultStructMaster);
    op->setMasterOperatorCache(m_masterCache);
    return op;
}

int DmIrregularImageReaderImpl::createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children) {
    m_masterCache = std::make_shared<moldo::MasterOperatorCache>();
    return Steps::appendItems<DmFileRegisterOperator, DmFileRegisterItem>(*this, item, children);
}

bool DmIrregularImageReaderImpl::createUserObjectList() { return Steps::listUserObjects(*this); }

bool DmIrregularImageReaderImpl::getSelectFolderName(std::string& folder) { return Steps::selectFolder(*this, folder); }

bool DmIrregularImageReaderImpl::getUserObjectList(const std::string& folder) {
    m_userObjects->clear();
    createWorkAreaManager()->getListUnderFolder(m_userObjects, folder, m_mediaNum);
    return true;
}

bool DmIrregularImageReaderImpl::removeRegularObject() {
    moldo::reader::dropRegistered(*m_userObjects);
    return true;
}

bool DmIrregularImageReaderImpl::isRegistObjPath(const std::string& path) {
    if (m_mediaNum <= 1) return false;
    const std::string fileName = FileInfoGetter::getFileName(path);
    // the folder below the medium folder, whatever medium the path lies on
    std::string inner = FileInfoGetter::getParentPath(getRegulationPath(path));
    const std::string own = garnox::mediumFolderName(m_mediaNum);
    if (rz::mbEqualsNoCase(inner, own)) {
        inner.clear();
    } else if (inner.size() > own.size() && rz::mbEqualsNoCase(inner.substr(0, own.size()), own) &&
               inner[own.size()] == '/') {
        inner.erase(0, own.size() + 1);
    }
    WorkAreaManager* workArea = createWorkAreaManager();
    for (unsigned int medium = 1; medium < m_mediaNum; ++medium) {
        const std::string disk = garnox::mediumFolderName(medium);
        std::string earlier = workArea->getObjectPath(fileName, inner.empty() ? disk : rz::join(disk, inner), medium);
        if (earlier.empty()) continue;
        // an entry of an earlier medium that no object took is no repeat: this file is registered
        IRoroz* registered = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).getIRoroz(
            workArea->getObjectID(medium, earlier));
        if (registered == nullptr) continue;
        moldo::reader::tieRepeat(*workArea, *registered, m_mediaNum, path, [&](unsigned int id) {
            loggingFileRegistOverlapCheckError(fileName, id, m_mediaNum, "6");
        });
        return true;
    }
    return isRegistTreeNode(path, m_specNode);
}

bool DmIrregularImageReaderImpl::isRegistTreeNode(const std::string& path, TreeNode* node) {
    return DmFileRegistCommonFunction::isRegistTreeNode(path, node) != nullptr;
}

bool DmIrregularImageReaderImpl::registXmlNotWrittenRegulationData(IImageReadItem*, std::list<IImageReadItem*>&,
                                                                   WorkAreaManager::WorkAreaObject*) {
    return false;
}

std::string DmIrregularImageReaderImpl::getRegulationPath(const std::string& path) {
    return DmFileRegistCommonFunction::removeImagePath(path);
}

bool DmIrregularImageReaderImpl::updateCtrlFileObjectList(WorkAreaManager::WorkAreaObject* object) {
    if (object == nullptr) return false;
    object->kind = 3;
    return true;
}

void DmIrregularImageReaderImpl::loggingFileRegistOverlapCheckError(const std::string& fileName,
                                                                    unsigned int objectID, unsigned int mediaNum,
                                                                    const std::string& check) {
    FileRegistCheckErrorCommonFunction::loggingDmFileRegistOverlapCheckError(fileName, objectID, mediaNum, check);
}
