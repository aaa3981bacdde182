// The disk work of the work-area factory: copies of a medium (whole or its selected guideline
// folders) into "DISK%d", the work folder's tree with the management files and the list of every
// folder and file of a medium, and the same for a folder taken as the medium.
#include <brume/ManagerAccess.h>

#include <garnox/CommonFunction.h>
#include <garnox/FileListFile.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/OwnedFolders.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaFactory.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/includeFolder.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/MASTER_TYPE.h>
#include <brume/StringUtil.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// One level deeper in a folder walk for as long as it lives.
class WalkLevel {
public:
    explicit WalkLevel(int& depth) : m_depth(depth) { ++m_depth; }
    ~WalkLevel() { --m_depth; }
    WalkLevel(const WalkLevel&) = delete;
    WalkLevel& operator=(const WalkLevel&) = delete;

private:
    int& m_depth;
};

// A path of the system is at most 4096 bytes, so no folder deeper than this can be named: the
// limit only bounds the walks' recursion, and the file system refuses what cannot be made.
const int kMaxWalkDepth = 2048;
const char* const kListFailed = "ファイルリストの作成に失敗しました。";
const char* const kCopyFailed = "オリジナルファイルのコピーに失敗しました。";

// A failure as the log and the reading say it: with the file and the system's reason when they
// are known.
std::string withFailure(const char* text, const std::string& failure) {
    return failure.empty() ? std::string(text) : std::string(text) + ":" + failure;
}
std::string copyFailedText(const std::string& failure) { return withFailure(kCopyFailed, failure); }
std::string listFailedText(const std::string& failure) { return withFailure(kListFailed, failure); }

std::string field(MasterData& record, const char* name) {
    return record.getParam(name).toString();
}

// The load map of the active product, read afresh; null when it cannot be had or read.
std::unique_ptr<LoadMapMasterOperator> openLoadMap() {
    try {
        CoreMain* core = CoreMain::getInstance();
        IMaster* master = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER)
                              .getMaster(MASTER_TYPE{core->getActiveProductID(), MASTER_LOADMAP});
        if (master == nullptr) {
            return nullptr;
        }
        std::unique_ptr<LoadMapMasterOperator> loadMap(new LoadMapMasterOperator(master, false));
        if (!loadMap->initData()) {
            return nullptr;
        }
        return loadMap;
    } catch (...) {
        return nullptr;
    }
}

bool isSpecialTopFolder(const std::string& relative) {
    return relative == "K_BOOK" || relative == "K_DRAW";
}

}  // namespace

// --- copies ------------------------------------------------------------------------------

const std::string& WorkAreaFactory::resolvedWork() {
    const std::string work = getProperties().getProperty("WorkPath").toString();
    if (m_resolvedWork.first != work || m_resolvedWork.second.empty()) {
        m_resolvedWork.first = work;
        if (work.empty() || !rz::resolvedPath(work, m_resolvedWork.second)) m_resolvedWork.second.clear();
        m_folderInWork = FolderInWork();
    }
    return m_resolvedWork.second;
}

bool WorkAreaFactory::isWorkFolder(const std::string& path) {
    std::string real;
    const std::string& realWork = resolvedWork();
    return !realWork.empty() && rz::resolvedPath(path, real) && real == realWork;
}

void WorkAreaFactory::setNormalInWork(const std::string& path) {
    resolvedWork();  // forgets the folder's answer when the work folder changed
    const std::string& work = m_resolvedWork.first;
    // A walk lists no links, so a file lies in the work folder when its folder lies there or is
    // it: each folder is resolved once for all its files.
    const std::string folder = rz::parentPath(path);
    if (!m_folderInWork.known || m_folderInWork.folder != folder) {
        m_folderInWork.known = true;
        m_folderInWork.folder = folder;
        m_folderInWork.inside = !work.empty() && rz::isSameOrInside(folder, work);
        m_folderInWork.copied = m_folderInWork.inside && m_writableCopies.count(folder) != 0;
    }
    if (m_folderInWork.inside && !m_folderInWork.copied) {
        rz::setFileAttributesNoFollow(path, FILE_ATTRIBUTE_NORMAL);
    }
}

void WorkAreaFactory::forgetWritableCopies() {
    m_writableCopies.clear();
    m_folderInWork = FolderInWork();
}

void WorkAreaFactory::noteFailure(const std::string& path, DWORD error) {
    if (m_copyFailure.empty()) {
        m_copyFailure = path + " : " + RzSystemErrorText(error);
    }
}

bool WorkAreaFactory::copyTree(const std::string& source, const std::string& target, int depth) {
    if (depth > kMaxWalkDepth) {
        noteFailure(source, ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    std::vector<rz::FolderEntry> entries;
    if (!plainEntries(source, entries)) {
        noteFailure(source, GetLastError());
        return false;
    }
    if (!rz::createFolderTree(target)) {
        noteFailure(target, GetLastError());
        return false;
    }
    // the files as copyIntoOwnedFolder copies them, through the two folders opened once
    std::vector<std::string> files;
    for (const rz::FolderEntry& entry : entries) {
        if (!entry.folder) files.push_back(entry.name);
    }
    rz::FolderCopy copy(source, target);
    bool ok = copy.copyEach(files, false, true);
    if (!ok) noteFailure(rz::join(source, copy.failedName()), copy.failedError());
    // the walk of the copy that follows need not look at these files again
    if (ok && copy.targetWasEmpty()) m_writableCopies.insert(target);
    for (const rz::FolderEntry& entry : entries) {
        if (!entry.folder) continue;
        const std::string from = rz::join(source, entry.name);
        if (!isWorkFolder(from)) {
            ok = copyTree(from, rz::join(target, entry.name), depth + 1) && ok;
        }
    }
    return ok;
}

std::string WorkAreaFactory::copyOrgFiles() {
    Properties& settings = getProperties();
    std::string target = rz::join(settings.getProperty("WorkPath").toString(), garnox::mediumFolderName(mediaNumber()));
    m_copyFailure.clear();
    forgetWritableCopies();
    if (!CommonFunction::createFolder(target)) {
        noteFailure(target, GetLastError());
        target.clear();
    } else if (!copyTree(settings.getProperty("ImagePath").toString(), target, 1)) {
        target.clear();
    }
    if (target.empty()) {
        CommonFunction::errorLogging(copyFailedText(m_copyFailure));
    }
    return target;
}

std::string WorkAreaFactory::copySelectOrgFiles(std::string relativeFolder) {
    takeOverLists(false);
    Properties& settings = getProperties();
    std::string target = rz::join(settings.getProperty("WorkPath").toString(), garnox::mediumFolderName(mediaNumber()));
    std::string source = settings.getProperty("ImagePath").toString();
    if (!relativeFolder.empty()) {
        target = rz::join(target, relativeFolder);
        source = rz::join(source, relativeFolder);
    }
    std::string result = target;
    if (relativeFolder.empty()) {
        m_copyFailure.clear();
        forgetWritableCopies();
    }
    if (!CommonFunction::createFolder(target)) {
        noteFailure(target, GetLastError());
        result.clear();
    } else {
        std::vector<rz::FolderEntry> entries;
        if (plainEntries(source, entries)) {
            for (const rz::FolderEntry& entry : entries) {
                const std::string from = rz::join(source, entry.name);
                if (entry.folder) {
                    if (isWorkFolder(from)) {
                        continue;
                    }
                    const std::string upper = rz::upperPath(entry.name);
                    if (relativeFolder.empty() && isSpecialTopFolder(upper)) {
                        copySelectOrgFiles(upper);
                    }
                    const std::string relative = relativeFolder.empty() ? upper : relativeFolder + "/" + upper;
                    if (isSelectedBySubstring(relative) && !copyTree(from, rz::join(target, entry.name), 1)) {
                        result.clear();
                        break;
                    }
                } else if (!garnox::copyIntoOwnedFolder(from, rz::join(target, entry.name))) {
                    noteFailure(from, GetLastError());
                    result.clear();
                    break;
                }
            }
        } else {
            noteFailure(source, GetLastError());
            result.clear();
        }
    }
    if (result.empty()) {
        CommonFunction::errorLogging(copyFailedText(m_copyFailure));
    }
    if (relativeFolder.empty()) {
        m_selectSpecList.clear();
        m_specList.clear();
    }
    return result;
}

// --- building the work area of a medium ----------------------------------------------------

bool WorkAreaFactory::buildWorkFolder(const std::string& work, const std::function<bool()>& fill) {
    if (work.empty() || garnox::isLinkedOwnedFolder(work)) {
        return false;
    }
    if (mediaNumber() == 1 && FileInfoGetter::isExist(work) && !removeWorkFolder(work)) {
        return false;
    }
    if (makeWorkFolder(work) && CommonFunction::createFolder(rz::join(work, "WORK")) && fill()) {
        return true;
    }
    removeWorkFolder(work);
    return false;
}

bool WorkAreaFactory::constructWorkArea(std::list<std::string>& controlFiles) {
    return buildWorkFolder(getWorkAreaPath(), [&] { return copy2LocalDisk(controlFiles); });
}

bool WorkAreaFactory::createWorkAreaFileCopy(unsigned int) {
    const std::string work = getWorkAreaPath();
    if (work.empty() || garnox::isLinkedOwnedFolder(work)) {
        return false;
    }
    if (!makeWorkFolder(work) || !CommonFunction::createFolder(rz::join(work, "WORK"))) {
        removeWorkFolder(work);
        return false;
    }
    const std::string copy = CoreMain::getCopyOnlySelectSpec(CoreMain::getInstance()->getActiveProductID())
                                 ? copySelectOrgFiles(std::string())
                                 : copyOrgFiles();
    if (copy.empty()) {
        removeWorkFolder(work);
        return false;
    }
    return true;
}

bool WorkAreaFactory::createWorkAreaFileList(const std::string& source, std::list<std::string>& controlFiles) {
    if (garnox::isLinkedOwnedFolder(getProperties().getProperty("WorkPath").toString())) {
        return false;
    }
    std::string disk = workCopyFolder();
    if (!CommonFunction::createFolder(disk)) {
        return false;
    }
    takeOverLists(true);
    return createDiskList(source, disk, controlFiles);
}

bool WorkAreaFactory::copy2LocalDisk(std::list<std::string>& controlFiles) {
    m_copyFailure.clear();
    std::string disk = workCopyFolder();
    if (!CommonFunction::createFolder(disk)) {
        noteFailure(disk, GetLastError());
        CommonFunction::errorLogging(copyFailedText(m_copyFailure));
        return false;
    }
    Properties& settings = getProperties();
    bool ok = false;
    if (settings.getBoolProperty("MediaCopy")) {
        const std::string copy = copyOrgFiles();
        // a copy that failed has said why
        if (copy.empty()) return false;
        ok = createDiskList(copy, disk, controlFiles);
    } else if (m_manager->isDataCheck()) {
        ok = createDiskListLoad(settings.getProperty("ImagePath").toString(), disk, controlFiles);
    } else {
        takeOverLists(true);
        ok = createDiskList(settings.getProperty("ImagePath").toString(), disk, controlFiles);
    }
    if (!ok) {
        CommonFunction::errorLogging(listFailedText(m_copyFailure));
    }
    return ok;
}

std::string WorkAreaFactory::relativeTo(const std::string& path) const {
    if (path.size() > m_walkRoot.size() && path.compare(0, m_walkRoot.size(), m_walkRoot) == 0 &&
        path[m_walkRoot.size()] == '/') {
        return path.substr(m_walkRoot.size() + 1);
    }
    return std::string();
}

int WorkAreaFactory::controlFileKind(const std::string& folder, const std::string& name, const std::string& place) {
    std::unique_ptr<LoadMapMasterOperator> loadMap = openLoadMap();
    if (!loadMap) {
        return -1;
    }
    const std::string specClass = getProperties().getProperty("SpecClass").toString();
    for (unsigned int i = 1; i <= loadMap->getCount(); ++i) {
        MasterData record = loadMap->indexOf(i);
        if (!rz::mbEqualsNoCase(field(record, LoadMapMasterOperator::LOADMAP_CLASS), specClass) ||
            !rz::mbEqualsNoCase(rz::normaliseSeparators(field(record, LoadMapMasterOperator::LOADMAP_FOLDERNAME)), folder)) {
            continue;
        }
        const std::string controlName = field(record, LoadMapMasterOperator::LOADMAP_FILENAME);
        if (!rz::mbEqualsNoCase(controlName, name) &&
            !rz::mbEqualsNoCase(field(record, LoadMapMasterOperator::LOADMAP_DTDFILENAME), name)) {
            continue;
        }
        if (rz::upperPath(FileInfoGetter::getExt(name)) != "DTD") {
            return 1;
        }
        // a DTD counts only beside its management file
        std::vector<rz::FolderEntry> beside;
        if (!rz::listFolder(rz::parentPath(place), beside)) {
            return -2;
        }
        for (const rz::FolderEntry& entry : beside) {
            if (!entry.folder && rz::mbEqualsNoCase(entry.name, controlName)) {
                return 1;
            }
        }
        return 0;
    }
    return 0;
}

int WorkAreaFactory::loadMapKind(const std::string& name) {
    std::unique_ptr<LoadMapMasterOperator> loadMap = openLoadMap();
    if (!loadMap) {
        return -1;
    }
    for (unsigned int i = 1; i <= loadMap->getCount(); ++i) {
        MasterData record = loadMap->indexOf(i);
        if (rz::mbEqualsNoCase(field(record, LoadMapMasterOperator::LOADMAP_FILENAME), name)) {
            return 1;
        }
        if (rz::mbEqualsNoCase(field(record, LoadMapMasterOperator::LOADMAP_DTDFILENAME), name)) {
            return 2;
        }
        if (rz::mbEqualsNoCase(field(record, LoadMapMasterOperator::LOADMAP_XSLFILENAME), name)) {
            return 3;
        }
    }
    return 0;
}

bool WorkAreaFactory::openWalkFolder(const std::string& source, std::vector<rz::FolderEntry>& entries,
                                     includeFolder& include) {
    if (source.empty()) {
        return false;
    }
    if (m_depth > kMaxWalkDepth) {
        noteFailure(source, ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    if (!plainEntries(source, entries)) {
        noteFailure(source, GetLastError());
        return false;
    }
    if (m_depth == 1) {
        m_walkRoot = source;
        include.set(m_manager);
    }
    return true;
}

bool WorkAreaFactory::createDiskList(const std::string& source, std::string& workFolder,
                                     std::list<std::string>& controlFiles) {
    const WalkLevel level(m_depth);
    std::vector<rz::FolderEntry> entries;
    includeFolder include;
    if (!openWalkFolder(source, entries, include)) {
        return false;
    }
    Properties& settings = getProperties();
    const bool mediaCopy = settings.getBoolProperty("MediaCopy");
    const uint32_t medium = mediaNumber();
    for (const rz::FolderEntry& entry : entries) {
        const std::string from = rz::join(source, entry.name);
        if (entry.folder) {
            if ((m_depth == 1 && !include.isInclude(entry.name)) || isWorkFolder(from)) {
                continue;
            }
            std::string made = rz::upperPath(rz::join(workFolder, entry.name));
            if (!CommonFunction::createFolder(made)) {
                return false;
            }
            auto* object = new WorkAreaManager::WorkAreaObject();
            object->path = made;
            object->mediaNo = medium;
            object->kind = 0;
            m_manager->appendObject(object);
            const std::string relative = rz::upperPath(relativeTo(from));
            if (isSpecialTopFolder(relative) || isValidateFolder(relative) || !isSpecFolder(relative)) {
                createDiskList(from, made, controlFiles);
            }
            continue;
        }
        std::string name = entry.name;
        const bool control = isCtrlFile(name, controlFiles);
        auto* object = new WorkAreaManager::WorkAreaObject();
        object->mediaNo = medium;
        object->kind = 3;
        if (!control) {
            if (mediaCopy) {
                setNormalInWork(from);
            }
            object->path = rz::upperPath(from);
            m_manager->appendObject(object);
            continue;
        }
        const std::string place = rz::join(source, name);
        const int kind = controlFileKind(FileInfoGetter::getParentPath(relativeTo(place)), name, place);
        if (mediaCopy) {
            setNormalInWork(from);
        }
        if (kind == -2) {
            delete object;
            return false;
        }
        if (kind < 0) {
            // the load map cannot be read: the file is left out
            delete object;
            continue;
        }
        if (kind == 0) {
            object->path = rz::upperPath(from);
            m_manager->appendObject(object);
            continue;
        }
        const std::string copy = rz::join(workFolder, name);
        if (!garnox::copyIntoOwnedFolder(from, copy)) {
            const DWORD error = GetLastError();
            noteFailure(from, error);
            CommonFunction::errorLogging(
                formatString("%s:%s : %s", kListFailed, copy.c_str(), RzSystemErrorText(error).c_str()));
            delete object;
            return false;
        }
        const int mapped = loadMapKind(name);
        if (mapped < 0) {
            delete object;
            return false;
        }
        object->kind = static_cast<uint32_t>(mapped == 0 ? 3 : mapped);
        object->path = rz::upperPath(copy);
        m_manager->appendObject(object);
    }
    return true;
}

bool WorkAreaFactory::createDiskListLoad(const std::string&, std::string&, std::list<std::string>&) {
    const std::string beside = CommonFunction::getParentFolderFull(getProperties().getProperty("ImagePath").toString());
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(rz::join(beside, "RorozCheckList.xml"), false)) {
        throw BrumeException("連動データの読み込みに失敗しました。");
    }
    const Xcs270XmlNodeList files = document->getDocument().getDocumentElement().getElementsByTagName("FilePath");
    for (int i = 0; i < files.getLength(); ++i) {
        std::string values[4];
        int found = 0;
        for (Xcs270XmlNode child = files.item(i).getFirstChild(); !child.isNull() && found < 4;
             child = child.getNextSibling()) {
            if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) {
                continue;
            }
            const Xcs270XmlNode text = child.getFirstChild();
            values[found++] = text.isNull() ? std::string() : text.getValue();
        }
        auto* object = new WorkAreaManager::WorkAreaObject();
        object->quilletObjectID = decimalNumber(values[0]);
        object->kind = decimalNumber(values[1]);
        object->aliasPath = values[2];
        object->path = rz::normaliseSeparators(values[3]);
        object->mediaNo = 1;
        m_manager->appendObject(object);
    }
    std::list<uint32_t>& targets = m_manager->getBrastelTargetList();
    targets.clear();
    std::string text;
    if (rz::readWholeFile(rz::join(beside, "BRASTELTARGET.TXT"), text)) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            targets.push_back(decimalNumber(text.substr(start, end - start)));
            start = end + 1;
        }
    }
    return true;
}

// --- the folder work area ------------------------------------------------------------------

bool WorkAreaFactory::constructWorkAreaFolder(std::list<std::string>& controlFiles) {
    return buildWorkFolder(getWorkAreaPathFolder(), [&] { return folder2LocalDisk(controlFiles); });
}

bool WorkAreaFactory::folder2LocalDisk(std::list<std::string>& controlFiles) {
    std::string disk = workCopyFolder();
    if (!CommonFunction::createFolder(disk)) {
        return false;
    }
    takeOverLists(true);
    m_copyFailure.clear();
    if (!createFolderDiskList(getProperties().getProperty("ImagePath").toString(), disk, controlFiles)) {
        CommonFunction::errorLogging(listFailedText(m_copyFailure));
        return false;
    }
    return true;
}

bool WorkAreaFactory::createFolderDiskList(const std::string& source, std::string& workFolder,
                                           std::list<std::string>& controlFiles) {
    const WalkLevel level(m_depth);
    std::vector<rz::FolderEntry> entries;
    includeFolder include;
    if (!openWalkFolder(source, entries, include)) {
        return false;
    }
    const uint32_t medium = mediaNumber();
    for (const rz::FolderEntry& entry : entries) {
        const std::string from = rz::join(source, entry.name);
        if (entry.folder) {
            if ((m_depth == 1 && !include.isInclude(entry.name)) || isWorkFolder(from)) {
                continue;
            }
            std::string made = rz::upperPath(rz::join(workFolder, entry.name));
            auto* object = new WorkAreaManager::WorkAreaObject();
            object->path = made;
            object->mediaNo = medium;
            object->kind = 0;
            m_manager->appendObject(object);
            if (!CommonFunction::createFolder(made)) {
                return false;
            }
            const std::string relative = rz::upperPath(relativeTo(from));
            if (isSpecialTopFolder(relative) || isValidateFolder(relative)) {
                createFolderDiskList(from, made, controlFiles);
            }
            continue;
        }
        std::string name = entry.name;
        const bool control = isCtrlFile(name, controlFiles);
        auto* object = new WorkAreaManager::WorkAreaObject();
        object->path = rz::upperPath(from);
        object->mediaNo = medium;
        object->kind = control && rz::upperPath(rz::extension(name)) == "XML" ? 1 : 3;
        m_manager->appendObject(object);
    }
    return true;
}
