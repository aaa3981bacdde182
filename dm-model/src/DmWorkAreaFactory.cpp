#include <tholm/DmWorkAreaFactory.h>
#include <tholm/DmWorkAreaManager.h>
#include "DmWorkRoot.h"

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/OwnedFolders.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozFolder.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <garnox/includeFolder.h>

#include <brume/CoreMain.h>
#include <brume/MASTER_TYPE.h>
#include <brume/StringUtil.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/timeapi.h>

#include <cstdlib>

#include <brume/ManagerAccess.h>

namespace {

const char* const kListFailed = "ファイルリストの作成に失敗しました。";
// Deeper than any delivery; a listing stops here whatever the medium holds.
const int kMaxListDepth = 64;

// `path` lies below `root` (root's components, then a separator; case ignored).
bool liesBelow(const std::string& path, const std::string& root) {
    return !root.empty() && path.size() > root.size() + 1 && path[root.size()] == '/' &&
           rz::mbEqualsNoCase(path.substr(0, root.size()), root);
}

std::string withExtension(const std::string& name, const std::string& extension) {
    const std::string current = rz::extension(name);
    return name.substr(0, name.size() - current.size()) + extension;
}

// Keeps a listing's depth counted on every way out.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

}  // namespace

DmWorkAreaFactory::DmWorkAreaFactory(DmWorkAreaManager* manager) : WorkAreaFactory(manager), m_listDepth(0) {}

DmWorkAreaFactory::~DmWorkAreaFactory() = default;

DmWorkAreaManager& DmWorkAreaFactory::owner() const {
    return *static_cast<DmWorkAreaManager*>(getManager());
}

unsigned int DmWorkAreaFactory::mediaNumber() {
    return decimalNumber(getProperties().getProperty("MediaNum").toString());
}

bool DmWorkAreaFactory::detachWorkArea() {
    return true;
}

std::string DmWorkAreaFactory::copyOrgFiles() {
    return std::string();
}

std::string DmWorkAreaFactory::getCurrentDate() {
    SYSTEMTIME time{};
    GetLocalTime(&time);
    return formatString("%04u%02u%02u%02u%02u%02u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
                        time.wSecond);
}

std::string DmWorkAreaFactory::getWorkAreaPath() {
    const std::string root = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO).getMediaInfoRootPath();
    // a proposal of the master ("!...") or a relative root names no place on the disk
    if (!rz::isAbsolute(root)) {
        return std::string();
    }
    const std::string base = rz::join(root, "_ROROZ_DM");
    // a file of that name is in the way as much as a folder that cannot be made, and a link
    // would take the work folders outside the root
    if (garnox::isLinkedOwnedFolder(base) ||
        (!rz::folderExists(base) && !(CommonFunction::createFolder(base) && rz::folderExists(base)))) {
        return std::string();
    }
    Properties& settings = getProperties();
    settings.setProperty("WorkPath", MasterItem(rz::join(base, getCurrentDate())));
    return settings.getProperty("WorkPath").toString();
}

bool DmWorkAreaFactory::constructWorkArea(std::list<std::string>& controlFiles) {
    if (mediaNumber() == 1) {
        const std::string work = getWorkAreaPath();
        if (work.empty() || tholm::isLinkedWorkRoot(work)) {
            return false;
        }
        // the base removes only a work folder of the system's own inside the root
        if (rz::pathExists(work) && !WorkAreaFactory::destroyWorkArea()) {
            return false;
        }
        if (!CommonFunction::createFolder(work) || !CommonFunction::createFolder(rz::join(work, "WORK"))) {
            WorkAreaFactory::destroyWorkArea();
            return false;
        }
    } else if (tholm::isLinkedWorkRoot(getProperties().getProperty("WorkPath").toString())) {
        return false;
    }
    if (copy2LocalDisk(controlFiles)) {
        return true;
    }
    // the media listed before go with it
    WorkAreaFactory::destroyWorkArea();
    return false;
}

std::string DmWorkAreaFactory::mediumRoot() {
    const std::string image = getProperties().getProperty("ImagePath").toString();
    const std::string read = rz::normaliseSeparators(owner().getReadDrawFolder());
    // the drawing folder may be nested ("DRAWING/SUB"): the medium's root is above all of it
    if (!read.empty() && image.size() > read.size() + 1 && image[image.size() - read.size() - 1] == '/' &&
        rz::mbEqualsNoCase(image.substr(image.size() - read.size()), read)) {
        return image.substr(0, image.size() - read.size() - 1);
    }
    return rz::parentPath(image);
}

bool DmWorkAreaFactory::copy2LocalDisk(std::list<std::string>& controlFiles) {
    const unsigned int medium = mediaNumber();
    DmWorkAreaManager& manager = owner();
    Properties& settings = getProperties();
    const std::string disk = rz::join(rz::join(settings.getProperty("WorkPath").toString(), "WORK"),
                                      garnox::mediumFolderName(medium));
    if (!CommonFunction::createFolder(disk)) {
        return false;
    }
    // names from a guideline or a kept work: the copies must stay inside the work folder
    const std::string drawXml = manager.getCreateDrawXml();
    // an empty name keeps the drawing management file's own
    if (!rz::staysInside(manager.getCreateDrawFolder()) || (!drawXml.empty() && !rz::isPlainFileName(drawXml))) {
        CommonFunction::errorLogging(kListFailed);
        return false;
    }
    const std::string drawing = rz::join(disk, rz::normaliseSeparators(manager.getCreateDrawFolder()));
    settings.setProperty(formatString("TempPathDisk%u", medium), MasterItem(drawing));
    const std::string image = settings.getProperty("ImagePath").toString();
    manager.resetCopyList();
    if (!createDiskList(mediumRoot(), disk, controlFiles, false)) {
        CommonFunction::errorLogging(kListFailed);
        return false;
    }
    if (rz::pathExists(image) && !createDiskList(image, drawing, controlFiles, true)) {
        CommonFunction::errorLogging(kListFailed);
        return false;
    }
    return true;
}

void DmWorkAreaFactory::addEntry(const std::string& path, unsigned int kind) {
    auto* entry = new WorkAreaManager::WorkAreaObject();
    entry->path = path;
    entry->kind = kind;
    entry->mediaNo = mediaNumber();
    owner().addListObject(entry);
}

bool DmWorkAreaFactory::createDiskList(const std::string& source, const std::string& destination,
                                       std::list<std::string>& controlFiles, bool drawing) {
    DepthGuard level(m_listDepth);
    if (source.empty() || m_listDepth > kMaxListDepth) {
        return false;
    }
    Properties& settings = getProperties();
    SPEC_INFO query;
    query.specClass = settings.getProperty("SpecClass").toString();
    query.specKey = settings.getProperty("SpecKey").toString();
    CoreMain* core = CoreMain::getInstance();
    IMaster* master = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER)
                          .getMaster(MASTER_TYPE{core->getActiveProductID(), MASTER_LOADMAP});
    if (master == nullptr) {
        return false;
    }
    LoadMapMasterOperator loadMap(master, false);
    std::vector<SPEC_INFO> guidelines;
    if (!loadMap.initData() || loadMap.getSpecInfo(guidelines, query) == 0) {
        return false;
    }
    std::vector<rz::FolderEntry> entries;
    if (!plainEntries(source, entries)) {
        return false;
    }
    includeFolder include;
    if (m_listDepth == 1) {
        include.set(&owner());
    }
    const unsigned int medium = mediaNumber();
    bool drawingMade = false;
    for (const rz::FolderEntry& entry : entries) {
        const std::string from = rz::join(source, entry.name);
        if (entry.folder) {
            if (m_listDepth == 1 && !include.isInclude(entry.name)) {
                continue;
            }
            if (drawing && !query.specKey.empty()) {
                const std::string made = rz::upperPath(rz::join(destination, entry.name));
                addEntry(made, 0);
                if (!CommonFunction::createFolder(made)) {
                    return false;
                }
                createDiskList(from, made, controlFiles, drawing);
            } else if (!drawingMade) {
                // the medium's folders are not taken over: the first one only makes the drawing
                // destination ready
                drawingMade = true;
                const std::string target =
                    settings.getProperty(formatString("TempPathDisk%u", medium)).toString();
                addEntry(rz::upperPath(target), 0);
                if (!CommonFunction::createFolder(rz::upperPath(target))) {
                    return false;
                }
                const std::string spec = rz::upperPath(rz::join(target, "SPEC"));
                addEntry(spec, 0);
                if (!CommonFunction::createFolder(spec)) {
                    return false;
                }
            }
            continue;
        }
        std::string name = entry.name;
        if (isCtrlFile(name, controlFiles)) {
            if (!listControlFile(source, destination, name, guidelines)) {
                return false;
            }
            continue;
        }
        if (!drawing) {
            continue;
        }
        if (settings.isExistPropety("DmFlagExist") && decimalNumber(settings.getProperty("DmFlagExist").toString()) == 2 &&
            IsTempFiles("." + rz::upperPath(rz::extension(entry.name)))) {
            continue;
        }
        const std::string to = rz::join(destination, entry.name);
        owner().pushCopyList(from, to);
        addEntry(rz::upperPath(to), 3);
    }
    return true;
}

bool DmWorkAreaFactory::listControlFile(const std::string& source, const std::string& destination, std::string name,
                                        const std::vector<SPEC_INFO>& guidelines) {
    DmWorkAreaManager& manager = owner();
    const std::string from = rz::join(source, name);
    if (!liesBelow(from, mediumRoot())) {
        return true;
    }
    bool matches = false;
    for (const SPEC_INFO& guideline : guidelines) {
        if (rz::mbEqualsNoCase(name, guideline.fileName) || rz::mbEqualsNoCase(name, guideline.dtdFileName)) {
            matches = true;
            break;
        }
    }
    if (matches && rz::extension(name) == "DTD") {
        // a DTD belongs to the guideline only beside the drawing management file read
        std::vector<rz::FolderEntry> beside;
        if (!rz::listFolder(source, beside)) {
            return false;
        }
        matches = false;
        for (const rz::FolderEntry& entry : beside) {
            if (!entry.folder && rz::mbEqualsNoCase(entry.name, manager.getReadDrawXml())) {
                matches = true;
                break;
            }
        }
    }
    if (!matches) {
        const std::string to = rz::upperPath(rz::join(destination, name));
        addEntry(to, 3);
        manager.pushCopyList(from, to);
        return true;
    }
    std::string to = rz::join(destination, name);
    if (rz::mbEqualsNoCase(name, manager.getReadDrawXml()) && !manager.getCreateDrawXml().empty()) {
        to = rz::join(destination, manager.getCreateDrawXml());
    }
    manager.pushCopyList(from, to);
    unsigned int kind = 3;
    for (const SPEC_INFO& guideline : guidelines) {
        if (rz::mbEqualsNoCase(name, guideline.fileName)) {
            kind = 1;
            break;
        }
        if (rz::mbEqualsNoCase(name, guideline.dtdFileName)) {
            kind = 2;
            break;
        }
        if (!guideline.dtdFileName.empty() && rz::mbEqualsNoCase(name, withExtension(guideline.dtdFileName, "XSL"))) {
            break;
        }
    }
    addEntry(rz::upperPath(to), kind);
    return true;
}

bool DmWorkAreaFactory::IsTempFiles(const std::string& text) {
    for (const char* mark : {".~PRA", ".~IMG", ".~THU", ".DCXML", ".HTML"}) {
        if (text.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

IRoroz* DmWorkAreaFactory::getValidateObject(const std::string& folderKey, const std::string& fileName) {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    const std::string key = rz::normaliseSeparators(folderKey);
    RoleTypeFilter folders(ROLE_FOLDER);
    NodeIterator walk(hierarchy.getRoot(), true, &folders);
    TreeNode* chosen = nullptr;
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        const std::string path =
            rz::normaliseSeparators(static_cast<RorozFolder&>(node->getReference()->getRole(ROLE_FOLDER)).getPath());
        if (!path.empty() && path.find(key) != std::string::npos) {
            chosen = node;
            break;
        }
    }
    if (chosen == nullptr) {
        return nullptr;
    }
    const std::string wanted = rz::normaliseSeparators(fileName);
    RoleTypeFilter files(ROLE_REALFILE);
    NodeIterator below(chosen, true, &files);
    for (TreeNode* node = below.getNext(); node != nullptr; node = below.getNext()) {
        TreeNode* parent = node->getParentNode();
        if (parent != chosen && (parent == nullptr || parent->getParentNode() != chosen)) {
            continue;
        }
        IRoroz* object = node->getReference();
        const std::string path =
            rz::normaliseSeparators(static_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).getPath());
        if (rz::mbEqualsNoCase(path, wanted)) {
            return object;
        }
    }
    return nullptr;
}
