// The medium image of the ordering documents: the image list from the rules' builders, then the
// DISK folders written from it.
#include <moldo/DmImageCreaterImpl.h>
#include <moldo/DmImageOperator.h>
#include <moldo/MoldoUtils.h>
#include <moldo/RoleAccess.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/FileInfoGetter.h>
#include <brume/IRuleOperator.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <garnox/GarnoxException.h>
#include <garnox/IRoroz.h>
#include <garnox/IThread.h>
#include <garnox/LogPriority.h>
#include <garnox/NodeIterator.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/TreeNode.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace {

const char* const kFailed = "媒体読込に失敗しました。処理を中止します。";
const char* const kPreparing = "イメージ作成の準備をしています。\nしばらくお待ちください...。";
const char* const kCopying = "%sをコピーしています。";
const char* const kMakingFolder = "%sフォルダを作成しています。";
const char* const kMakingDisk = "DISKフォルダを作成しています。";
const char* const kNoTempPath = "テンポラリのパスの取得に失敗しました。";
const char* const kCopyFailed = "ファイルのコピーに失敗しました。[%s]";
const char* const kOutside = "作成フォルダの外には書込めません。[%s]";
const char* const kFolderFailed = "フォルダを作成できませんでした。[%s]";
const char* const kBadMediaMax = "媒体容量の値が不正です。[DmMediaMax]%s";
const int kSignalDone = 2;
const int kSignalFailed = 3;
const int kSignalItemRange = 1138;
const int kSignalMediumDone = 1142;
const unsigned int kMarker = 0;
const unsigned int kPlainFile = 1;
const int64_t kMegabyte = 1000000;
const int64_t kDefaultMediaMax = 650;
const int64_t kMediaReserve = 10000000;
// Above this many megabytes the capacity in bytes would not fit in 64 bits.
const size_t kMaxMediaDigits = 12;

void imageRead(const std::string& message, int priority) { MoldoUtils::DM_IM_Log(message, priority, nullptr); }

// The capacity of one medium in bytes, less the reserve: empty is 650 megabytes, otherwise a
// whole number of megabytes above the reserve's 10. False for anything else.
bool mediumCapacity(const std::string& text, int64_t& capacity) {
    int64_t megabytes = kDefaultMediaMax;
    if (!text.empty()) {
        if (text.size() > kMaxMediaDigits) return false;
        megabytes = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return false;
            megabytes = megabytes * 10 + (c - '0');
        }
        if (megabytes * kMegabyte <= kMediaReserve) return false;
    }
    capacity = megabytes * kMegabyte - kMediaReserve;
    return true;
}

}  // namespace

int DmImageOperator::createImage(IThread* thread) {
    m_thread = thread;
    int result = 3;
    try {
        if (createImageImpl()) {
            if (m_thread != nullptr) m_thread->notify(kSignalDone);
            result = 2;
        } else {
            if (m_thread != nullptr) m_thread->notify(kSignalFailed);
        }
    } catch (...) {
        imageRead(kFailed, PRIORITY_ERROR);
        if (m_thread != nullptr) m_thread->notify(kSignalFailed);
    }
    // the temporary copies are the run's own; a cancel takes its DISK folders too
    try {
        if (!m_runFolder.empty()) rz::removeTree(m_runFolder, rz::parentPath(m_runFolder));
        if (isCancel()) removeCreatedDisks();
    } catch (...) {}
    return result;
}

void DmImageOperator::CreateCancel() { cancel(); }

void DmImageOperator::removeCreatedDisks() {
    for (const std::string& disk : m_createdDisks) rz::removeTree(disk, m_createPath);
    m_createdDisks.clear();
}

bool DmImageOperator::createImageImpl() {
    for (auto setting : {std::make_pair("DmCreatePath", &m_createPath), std::make_pair("DmMediaMax", &m_mediaMax)}) {
        const MasterItem* value = m_properties == nullptr ? nullptr : m_properties->findProperty(setting.first);
        *setting.second = value == nullptr ? std::string() : value->toString();
    }
    int64_t capacity = 0;
    // refused before anything is written
    if (!mediumCapacity(m_mediaMax, capacity)) {
        imageRead(formatString(kBadMediaMax, m_mediaMax.c_str()), PRIORITY_ERROR);
        return false;
    }
    if (!rz::isAbsolute(m_createPath)) {
        imageRead(formatString(kFolderFailed, m_createPath.c_str()), PRIORITY_ERROR);
        return false;
    }
    m_progressMsg = kPreparing;
    update();
    if (!creatImageList(m_imageList)) return false;
    if (m_thread != nullptr) {
        unsigned long range[] = {0, 1};
        m_thread->setProgress(1, static_cast<int>(m_imageList.size()), kSignalItemRange, range);
    }
    const bool copied = copyImageFile();
    return copied && !isCancel();
}

DmImageCreaterImpl* DmImageOperator::createImageCreater(IRoroz* object) {
    if (object == nullptr) return nullptr;
    auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    auto* rule = dynamic_cast<AbstractIRule*>(rules.getDmIRuleByRorozID(object->getType().rorozID));
    if (rule == nullptr) return nullptr;
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_DM_IMAGE_CREATER));
    auto* builder = dynamic_cast<DmImageCreaterImpl*>(role.get());
    if (builder != nullptr) role.release();
    return builder;
}

bool DmImageOperator::creatImageList(std::list<IMAGE_ITEM>& items) {
    brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    auto& hierarchy = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY);
    // the temporary copies go to a folder of this run's own
    m_runFolder = rz::makePrivateFolder("dmimage", getTempPath());
    if (m_runFolder.empty()) throw GarnoxException(kNoTempPath);
    try {
        IRoroz* indexObject = nullptr;
        std::vector<IRoroz*> visited;
        if (TreeNode* root = hierarchy.getRoot()) {
            RoleTypeFilter files(ROLE_CONTROLFILE);
            NodeIterator walk(root, true, &files);
            for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
                IRoroz* object = node->getReference();
                if (object == nullptr) continue;
                if (object->hasRole(ROLE_INDEXCONTROLFILE)) indexObject = object;
                visited.push_back(object);
                std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
                std::unique_ptr<DmImageCreaterImpl> builder(createImageCreater(object));
                // a management file that no builder can make cannot be in the image
                if (!document || !builder) return false;
                builder->setXmlIRoroz(object);
                if (!builder->createXMLData(object, document.get())) return false;
                std::string xsl;
                std::string dtd;
                if (!copyRorozFiles(object, xsl, dtd)) return false;
                char name[MAX_PATH];
                if (GetTempFileNameA(m_runFolder.c_str(), "DEN", 0, name) == 0) return false;
                if (!builder->saveXMLFile(document.get(), name, rz::fileName(dtd), rz::fileName(xsl))) return false;
                m_xmlFiles[object->getType().rorozID] = name;
            }
        }

        int64_t capacity = 0;
        mediumCapacity(m_mediaMax, capacity);
        items.push_back(IMAGE_ITEM{static_cast<int>(kMarker), std::string(), nullptr});
        int64_t left = capacity;
        for (IRoroz* object : visited) {
            if (isCancel()) return true;
            std::unique_ptr<DmImageCreaterImpl> builder(createImageCreater(object));
            if (!builder) return false;
            const std::string& xml = m_xmlFiles[object->getType().rorozID];
            builder->setXmlIRoroz(object);
            builder->setThread(m_thread);
            builder->setXMLFilePath(xml);
            builder->setXMLFileSize(getFileSize(xml));
            builder->setMapRaster(m_mapRaster);
            if (!builder->setImageData(items, capacity, left)) return false;
            builder->getMapRaster(m_mapRaster);
        }
        if (indexObject != nullptr) {
            std::unique_ptr<DmImageCreaterImpl> builder(createImageCreater(indexObject));
            if (builder) {
                builder->setXmlIRoroz(indexObject);
                builder->insertIndexInfo(items);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

void DmImageOperator::imageEntryFailed(const char* message, const std::string& path) {
    imageRead(formatString(message, path.c_str()), PRIORITY_ERROR);
    m_imageFailed = true;
}

bool DmImageOperator::copyImageFile() {
    const unsigned int mediaCount = getMediaCount();
    int entries = static_cast<int>(m_imageList.size());
    if (m_thread != nullptr) m_thread->stepNotify(kSignalItemRange, &entries);
    brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    unsigned int disk = 1;
    std::string diskFolder;
    for (const IMAGE_ITEM& item : m_imageList) {
        if (isCancel()) return false;
        IRoroz* object = item.object;
        if (object == nullptr) {
            if (item.kind == static_cast<int>(kMarker)) {
                m_progressMsg = kMakingDisk;
                update();
                diskFolder = rz::join(m_createPath, formatString("DISK%02d", static_cast<int>(disk)));
                const bool existed = rz::folderExists(diskFolder);
                if (!createDirectoryForce(diskFolder, true) || !rz::isSameOrInside(diskFolder, m_createPath)) {
                    // every later entry would go to a folder that is not there
                    imageEntryFailed(kFolderFailed, diskFolder);
                    return false;
                }
                if (!existed) m_createdDisks.push_back(diskFolder);
                m_currentFolder = diskFolder;
                ++disk;
            } else if (item.kind == static_cast<int>(kPlainFile)) {
                if (!fileCopy(item.path, std::string())) imageEntryFailed(kCopyFailed, item.path);
            }
            continue;
        }
        // nothing is written before the first DISK folder
        if (diskFolder.empty()) {
            imageEntryFailed(kCopyFailed, item.path);
            continue;
        }
        if (object->hasRole(ROLE_CONTROLFILE)) {
            std::unique_ptr<DmImageCreaterImpl> builder(createImageCreater(object));
            if (!builder) continue;
            const std::string& xml = m_xmlFiles[object->getType().rorozID];
            const std::string& name = object->getName();
            if (!builder->remakeXML()) {
                if (!fileCopy(xml, name)) imageEntryFailed(kCopyFailed, xml);
                continue;
            }
            std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
            if (!document || !document->load(xml, false)) {
                imageEntryFailed(kCopyFailed, xml);
                continue;
            }
            builder->setXmlIRoroz(object);
            builder->setMapRaster(m_mapRaster);
            builder->remakeXMLFile(document.get(), object, disk - 1, mediaCount);
            std::string xsl;
            std::string dtd;
            if (!copyRorozFiles(object, xsl, dtd)) {
                imageEntryFailed(kCopyFailed, xml);
                continue;
            }
            if (!rz::isPlainFileName(name)) {
                imageEntryFailed(kOutside, name);
                continue;
            }
            if (m_currentFolder.empty()) {
                imageEntryFailed(kCopyFailed, xml);
                continue;
            }
            m_progressMsg = formatString(kCopying, name.c_str());
            if (!builder->saveXMLFile(document.get(), rz::join(m_currentFolder, name), rz::fileName(dtd),
                                      rz::fileName(xsl))) {
                imageEntryFailed(kCopyFailed, xml);
                continue;
            }
            update();
        } else if (object->hasRole(ROLE_SCHEMA)) {
            if (!fileCopy(item.path, std::string())) imageEntryFailed(kCopyFailed, item.path);
        } else if (object->hasRole(ROLE_FOLDER)) {
            m_progressMsg = formatString(kMakingFolder, object->getName().c_str());
            update();
            const std::string inside = createFolderPath(object);
            const std::string folder = rz::join(diskFolder, inside);
            // the files of a folder that could not be made are not put elsewhere
            if (inside.empty() && !object->getName().empty()) {
                m_currentFolder.clear();
                imageEntryFailed(kOutside, object->getName());
                continue;
            }
            if (!createDirectoryForce(folder, true) || !rz::isSameOrInside(folder, m_createPath)) {
                m_currentFolder.clear();
                imageEntryFailed(kFolderFailed, folder);
                continue;
            }
            m_currentFolder = folder;
        } else if (object->hasRole(ROLE_REALFILE)) {
            std::unique_ptr<DmImageCreaterImpl> builder(createImageCreater(object));
            const std::string name = builder ? builder->getImageName(object) : std::string();
            if (!object->hasRole(ROLE_HASCADREFFILE)) {
                if (!fileCopy(item.path, name)) imageEntryFailed(kCopyFailed, item.path);
                continue;
            }
            auto* drawing = getRole<RorozHasCadRefFile>(object, ROLE_HASCADREFFILE);
            if (drawing == nullptr || m_currentFolder.empty()) {
                imageEntryFailed(kCopyFailed, item.path);
                continue;
            }
            if (!drawing->fileCopy(m_currentFolder)) imageEntryFailed(kCopyFailed, drawing->getRefOrgPath());
            if (!fileCopy(drawing->getCadTmpPath(), name)) imageEntryFailed(kCopyFailed, drawing->getCadTmpPath());
        }
    }
    if (m_thread != nullptr) m_thread->stepNotify(kSignalMediumDone, nullptr);
    if (m_workAreaManager->isProperties()) {
        m_workAreaManager->getProperties().setProperty("MediaMaxNum", MasterItem(disk - 1));
    }
    return !m_imageFailed;
}

unsigned int DmImageOperator::getMediaCount() {
    unsigned int count = 0;
    for (const IMAGE_ITEM& item : m_imageList) {
        if (item.object == nullptr && item.kind == static_cast<int>(kMarker)) ++count;
    }
    return count;
}

std::string DmImageOperator::getTempPath() {
    char path[MAX_PATH + 1];
    const DWORD length = GetTempPathA(MAX_PATH, path);
    if (length == 0 || length > MAX_PATH) throw GarnoxException(kNoTempPath);
    return std::string(path, length);
}

bool DmImageOperator::fileCopy(const std::string& source, const std::string& target) {
    try {
        const std::string name = target.empty() ? rz::fileName(source) : target;
        if (m_currentFolder.empty()) return false;
        // a name with a folder part could leave the creation folder
        if (!rz::isPlainFileName(name)) {
            imageRead(formatString(kOutside, name.c_str()), PRIORITY_ERROR);
            return false;
        }
        m_progressMsg = formatString(kCopying, name.c_str());
        if (!rz::copyFileNoFollow(source, rz::join(m_currentFolder, name), false)) return false;
        update();
        return true;
    } catch (...) {
        return false;
    }
}

bool DmImageOperator::fileRemove(const std::string& path, const std::string& name) {
    try {
        const std::string file = name.empty() ? rz::fileName(path) : name;
        if (!rz::isPlainFileName(file) || m_currentFolder.empty()) return false;
        return DeleteFileA(rz::join(m_currentFolder, file).c_str()) != FALSE;
    } catch (...) {
        return false;
    }
}

std::string DmImageOperator::createFolderPath(IRoroz* object) {
    auto& hierarchy = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY);
    TreeNode* root = hierarchy.getRoot();
    if (root == nullptr || object == nullptr) return std::string();
    NodeIterator walk(root, true, nullptr);
    TreeNode* own = nullptr;
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (node->getReference() == object) {
            own = node;
            break;
        }
    }
    std::string path;
    for (TreeNode* node = own; node != nullptr && node != root; node = node->getParentNode()) {
        IRoroz* named = node->getReference();
        // an unnamed top of the medium is the DISK folder itself
        if (named != nullptr && named->getName().empty() && named->hasRole(ROLE_ROOTFOLDER)) continue;
        const std::string name = named == nullptr ? std::string() : named->getName();
        // a name that is no plain folder name would lead out of the DISK folder
        if (!rz::isPlainFileName(name)) return std::string();
        path = path.empty() ? name : rz::join(name, path);
    }
    return path;
}

bool DmImageOperator::copyRorozFiles(IRoroz* object, std::string& xslPath, std::string& dtdPath) {
    try {
        auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
        if (data == nullptr) return false;
        SchemaMaster* master = data->getSchemaMaster();
        if (master == nullptr || m_runFolder.empty()) return false;
        const std::string folder = rz::parentPath(master->getPath());
        const std::string xsl = master->getXSLName();
        const std::string dtd = master->getSchemaName();
        if (!rz::isPlainFileName(xsl) || !rz::isPlainFileName(dtd)) return false;
        const std::string xslCopy = rz::join(m_runFolder, xsl);
        const std::string dtdCopy = rz::join(m_runFolder, dtd);
        if (!rz::copyFileNoFollow(rz::join(folder, xsl), xslCopy, false) ||
            !rz::copyFileNoFollow(rz::join(folder, dtd), dtdCopy, false)) {
            return false;
        }
        rz::setFileAttributesNoFollow(xslCopy, FILE_ATTRIBUTE_NORMAL);
        rz::setFileAttributesNoFollow(dtdCopy, FILE_ATTRIBUTE_NORMAL);
        xslPath = xslCopy;
        dtdPath = dtdCopy;
        return true;
    } catch (...) {
        return false;
    }
}

int64_t DmImageOperator::getFileSize(const std::string& path) {
    try {
        return FileInfoGetter::getFileSize(path);
    } catch (const std::exception&) {
        throw;
    } catch (...) {
        return 0;
    }
}

bool DmImageOperator::createDirectoryForce(const std::string& path, bool parents) {
    if (path.empty()) return false;
    if (rz::folderExists(path)) return true;
    if (CreateDirectoryA(path.c_str(), nullptr) != FALSE) return true;
    if (!parents) return false;
    const std::string parent = rz::parentPath(path);
    if (parent.empty() || parent == path) return false;
    if (!createDirectoryForce(parent, true)) return false;
    return CreateDirectoryA(path.c_str(), nullptr) != FALSE || rz::folderExists(path);
}
