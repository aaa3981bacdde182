#include <moldo/FileRegistCheckErrorCommonFunction.h>
#include <moldo/FileRegistCommonFunction.h>
#include <moldo/FileRegisterItem.h>
#include <moldo/FileRegisterOperator.h>
#include <moldo/IrregularImageReaderImpl.h>
#include <moldo/IrregularSteps.h>
#include <moldo/ReaderPaths.h>
#include <moldo/ReadingSteps.h>

#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using Steps = moldo::reader::IrregularSteps<IrregularImageReaderImpl>;

const unsigned long kRegisterTime = 1000;

WorkAreaManager& workAreaManager() { return brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA); }

std::string property(WorkAreaManager& workArea, const std::string& key) {
    const MasterItem* value = workArea.getProperties().findProperty(key);
    return value == nullptr ? std::string() : value->toString();
}

using moldo::reader::workDiskOf;

std::string mediumPathOf(WorkAreaManager& workArea, unsigned int medium) {
    const std::string path = property(workArea, formatString("ImagePathDisk%u", medium));
    return path.empty() ? path : rz::upperPath(path);
}

// `path` without `prefix` and its separator when it starts there; empty otherwise.
std::string below(const std::string& path, const std::string& prefix) {
    if (prefix.empty() || path.size() <= prefix.size() + 1 || path.compare(0, prefix.size(), prefix) != 0 ||
        path[prefix.size()] != '/') {
        return std::string();
    }
    return path.substr(prefix.size() + 1);
}

// The path of an object of medium `medium` relative to that medium: below where the medium was
// read from, or below its work copy.
std::string relativeToMedium(WorkAreaManager& workArea, const std::string& path, unsigned int medium) {
    std::string relative = below(path, mediumPathOf(workArea, medium));
    if (relative.empty()) relative = below(path, workDiskOf(workArea, medium));
    return relative;
}

}  // namespace

IrregularImageReaderImpl::IrregularImageReaderImpl(IRule* rule)
    : IrregularIImageReader(rule),
      m_userObjects(nullptr),
      m_earlierObjects(nullptr),
      m_specNode(nullptr),
      m_mediaNum(0),
      m_defaultStructMaster(nullptr) {
    moldo::reader::startOrRelease([this] { return initialize(); },
                                  [this] {
                                      delete m_userObjects;
                                      delete m_earlierObjects;
                                      delete m_defaultStructMaster;
                                  });
}

IrregularImageReaderImpl::~IrregularImageReaderImpl() {
    // the cached operators ask this reader's own structure master
    if (m_registerMasters) m_registerMasters->clear();
    delete m_userObjects;
    delete m_earlierObjects;
    delete m_defaultStructMaster;
}

bool IrregularImageReaderImpl::initialize() {
    m_userObjects = new std::vector<WorkAreaManager::WorkAreaObject*>();
    m_earlierObjects = new std::vector<WorkAreaManager::WorkAreaObject*>();
    IRule* rule = getIRule();
    std::unique_ptr<IMaster> master = moldo::reader::checkedDefaultStructure(
        property(workAreaManager(), "SpecClass"), rule == nullptr ? brume::activeProductID() : rule->getProductID());
    if (!master) return false;
    m_defaultStructMaster = master.release();
    return true;
}

bool IrregularImageReaderImpl::action() { return true; }

void IrregularImageReaderImpl::setSpecNode(TreeNode* node) { m_specNode = node; }

void IrregularImageReaderImpl::setMediaNum(unsigned int mediaNum) { m_mediaNum = mediaNum; }

int IrregularImageReaderImpl::createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children) {
    m_registerMasters = std::make_shared<moldo::MasterOperatorCache>();
    return Steps::appendItems<FileRegisterOperator, FileRegisterItem>(*this, item, children);
}

bool IrregularImageReaderImpl::createUserObjectList() { return Steps::listUserObjects(*this); }

bool IrregularImageReaderImpl::getSelectFolderName(std::string& folder) { return Steps::selectFolder(*this, folder); }

bool IrregularImageReaderImpl::getUserObjectList(const std::string& folder) {
    WorkAreaManager& workArea = workAreaManager();
    workArea.getListUnderFolder(m_userObjects, folder, m_mediaNum);
    m_earlierObjects->clear();
    m_earlierByRelativePath.clear();
    if (m_mediaNum <= 1) return true;
    // the same folder on every earlier medium
    const size_t slash = folder.find('/');
    const std::string inner = slash == std::string::npos ? std::string() : folder.substr(slash);
    for (unsigned int medium = 1; medium < m_mediaNum; ++medium) {
        const size_t before = m_earlierObjects->size();
        workArea.appendListUnderFolder(m_earlierObjects, garnox::mediumFolderName(medium) + inner, medium);
        for (size_t i = before; i < m_earlierObjects->size(); ++i) {
            WorkAreaManager::WorkAreaObject* object = (*m_earlierObjects)[i];
            if (object->objectID == 0) continue;
            const std::string relative = relativeToMedium(workArea, object->path, medium);
            if (!relative.empty()) m_earlierByRelativePath.emplace(relative, object);
        }
    }
    m_earlierObjects->erase(std::remove_if(m_earlierObjects->begin(), m_earlierObjects->end(),
                                           [](const WorkAreaManager::WorkAreaObject* object) {
                                               return object->objectID == 0;
                                           }),
                            m_earlierObjects->end());
    return true;
}

bool IrregularImageReaderImpl::removeRegularObject() {
    moldo::reader::dropRegistered(*m_userObjects);
    return true;
}

// A repeat is the earlier object at the same path relative to its own medium (whole components:
// "A/DATA/X.TXT" of an earlier medium is no repeat of "DATA/X.TXT").
bool IrregularImageReaderImpl::isRegistObjPath(const std::string& path) {
    if (m_mediaNum <= 1) return false;
    const std::string relative = getRegulationPath(path);
    WorkAreaManager& workArea = workAreaManager();
    const auto found = m_earlierByRelativePath.find(rz::upperPath(relative));
    if (found != m_earlierByRelativePath.end()) {
        WorkAreaManager::WorkAreaObject* earlier = found->second;
        IRoroz* registered = brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(earlier->objectID);
        if (registered != nullptr) {
            // the management file of this medium is registered anew
            if (registered->hasRole(ROLE_CONTROLFILE) && earlier->kind == 1) return false;
            moldo::reader::tieRepeat(workArea, *registered, m_mediaNum, path, [&](unsigned int id) {
                FileRegistCheckErrorCommonFunction::loggingFileRegistOverlapCheckError(FileInfoGetter::getFileName(relative),
                                                                                      id, m_mediaNum, "6");
            });
            return true;
        }
    }
    return isRegistTreeNode(path, m_specNode);
}

bool IrregularImageReaderImpl::isRegistTreeNode(const std::string& path, TreeNode* node) {
    return FileRegistCommonFunction::isRegistTreeNode(path, node) != nullptr;
}

bool IrregularImageReaderImpl::registXmlNotWrittenRegulationData(IImageReadItem*, std::list<IImageReadItem*>&,
                                                                 WorkAreaManager::WorkAreaObject*) {
    return false;
}

const std::string IrregularImageReaderImpl::getRegulationPath(const std::string& path) {
    WorkAreaManager& workArea = workAreaManager();
    const unsigned int medium = static_cast<unsigned int>(std::atoi(property(workArea, "MediaNum").c_str()));
    for (const std::string& prefix : {mediumPathOf(workArea, medium), workDiskOf(workArea, medium)}) {
        if (prefix.empty()) continue;
        const std::string withSeparator = prefix + "/";
        const size_t at = path.find(withSeparator);
        if (at != std::string::npos) return std::string(path).erase(at, withSeparator.size());
    }
    return path;
}

// A work copy is deleted only inside "WorkPath"/WORK: the medium is never written.
bool IrregularImageReaderImpl::updateCtrlFileObjectList(WorkAreaManager::WorkAreaObject* object) {
    if (object == nullptr) return false;
    WorkAreaManager& workArea = workAreaManager();
    const std::string mediumPath = mediumPathOf(workArea, m_mediaNum);
    const std::string workDisk = workDiskOf(workArea, m_mediaNum);
    const size_t at = object->path.find(workDisk);
    if (at != std::string::npos && !mediumPath.empty()) {
        const std::string copy = object->path;
        object->path.replace(at, workDisk.size(), mediumPath);
        workArea.reindexObject(object);
        const std::string workFolder = rz::join(property(workArea, "WorkPath"), "WORK");
        if (!rz::liesInside(copy, workFolder) || !DeleteFileA(copy.c_str())) return false;
        object->kind = 3;
        return true;
    }
    if (!mediumPath.empty() && object->path.find(mediumPath) != std::string::npos) {
        object->kind = 3;
        return true;
    }
    return false;
}

FileRegisterOperator* IrregularImageReaderImpl::createFileRegisterOperator() {
    if (!m_registerMasters) m_registerMasters = std::make_shared<moldo::MasterOperatorCache>();
    auto* op = new FileRegisterOperator(m_specNode, getIRule(), m_defaultStructMaster);
    op->setMasterOperatorCache(m_registerMasters);
    return op;
}
