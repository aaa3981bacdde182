#include <brume/ManagerAccess.h>

#include <garnox/CheckResultFile.h>
#include <garnox/CommonFunction.h>
#include <garnox/FileListFile.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/LentList.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/OwnedFolders.h>
#include <garnox/MediaInfoItem.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeListFile.h>
#include <garnox/WorkAreaFactory.h>
#include <garnox/WorkAreaInfoFile.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/includeFolder.h>

#include <brume/BrumeException.h>
#include <brume/CRegistryKey.h>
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
#include <win32/text.h>
#include <win32/timeapi.h>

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

const size_t kMaxNameBytes = 50;
// Deeper than any delivery; a walk or a copy stops here whatever the medium holds.
const int kMaxWalkDepth = 64;
const char* const kListFailed = "ファイルリストの作成に失敗しました。";
const char* const kCopyFailed = "オリジナルファイルのコピーに失敗しました。";
const char* const kRemoveFailed = "WorkAreaフォルダの削除に失敗しました。:%s";

// The name itself, or, when the root holds that already (another reading named in the same
// second), the first free "<name>_<n>" from 2: a new reading never takes over, and so never
// removes, another reading's work folder.
std::string freeName(const std::string& root, const std::string& name) {
    std::string free = name;
    for (unsigned int n = 2; FileInfoGetter::isExist(rz::join(root, free)); ++n) {
        free = formatString("%s_%u", name.c_str(), n);
    }
    return free;
}

SYSTEMTIME now() {
    SYSTEMTIME time{};
    GetLocalTime(&time);
    return time;
}

std::string yearToMinute(const SYSTEMTIME& time) {
    return formatString("%04u%02u%02u%02u%02u", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute);
}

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

WorkAreaFactory::WorkAreaFactory(WorkAreaManager* manager)
    : m_manager(manager), m_objectIndex(nullptr), m_depth(0) {}

WorkAreaFactory::~WorkAreaFactory() {
    delete m_objectIndex;
    m_selectSpecList.clear();
    m_specList.clear();
}

WorkAreaManager* WorkAreaFactory::getManager() const {
    return m_manager;
}

bool WorkAreaFactory::plainEntries(const std::string& folder, std::vector<rz::FolderEntry>& entries) {
    std::vector<rz::FolderEntry> all;
    entries.clear();
    if (!rz::listFolder(folder, all)) {
        return false;
    }
    // the listing tells the links apart already: resolving each entry's path would cost more
    // than copying a small file
    for (const rz::FolderEntry& entry : all) {
        if (!entry.link) {
            entries.push_back(entry);
        }
    }
    return true;
}

Properties& WorkAreaFactory::getProperties() {
    return m_manager->getProperties();
}

std::string WorkAreaFactory::getTmpPath() {
    return CommonFunction::getWindowsTempPath();
}

std::string WorkAreaFactory::getCurrentDate() {
    const SYSTEMTIME time = now();
    return formatString("%02u", time.wSecond) + yearToMinute(time);
}

unsigned int WorkAreaFactory::mediaNumber() {
    return decimalNumber(getProperties().getProperty("MediaNum").toString());
}

std::string WorkAreaFactory::workCopyFolder() {
    return rz::join(rz::join(getProperties().getProperty("WorkPath").toString(), "WORK"),
                    garnox::mediumFolderName(mediaNumber()));
}

std::string WorkAreaFactory::mediaInfoRoot() {
    return brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO).getMediaInfoRootPath();
}

// --- naming ------------------------------------------------------------------------------

bool WorkAreaFactory::checkFolderName(std::string& name, bool strict) {
    std::u16string wide;
    if (!rz::cp932ToUtf16(name, wide)) {
        return false;
    }
    if (!FileInfoGetter::isValidCharTypeForFileName(name) || name == "." || name == "..") {
        name = getCurrentDate();
        return !strict;
    }
    return true;
}

std::string WorkAreaFactory::getWorkAreaPath() {
    Properties& settings = getProperties();
    if (settings.isExistPropety("WorkPath")) {
        return settings.getProperty("WorkPath").toString();
    }
    const std::string specClass = settings.getProperty("SpecClass").toString();
    const std::string workName = settings.getProperty("WorkName").toString();
    CoreMain* core = CoreMain::getInstance();
    std::string name;
    if (core->getTestKeepAddinActiveFlg() && settings.getBoolProperty("DataCheck")) {
        std::vector<std::string> parts;
        std::string field;
        std::string phase;
        if (CommonFunction::getTokenMBString(specClass, parts, '/') == 3) {
            if (parts[1] == "土木") field = "C";
            else if (parts[1] == "電気通信設備") field = "E";
            else if (parts[1] == "機械設備工事") field = "M";
            else if (parts[1] == "官庁営繕") field = "A";
            if (parts[2] == "設計") phase = "D";
            else if (parts[2] == "工事") phase = "C";
        }
        const SYSTEMTIME time = now();
        name = formatString("%s_%s_%04u_%s_%s_%s", "DIRU", field.c_str(), time.wYear, phase.c_str(),
                            settings.getProperty("Bango").toString().c_str(), yearToMinute(time).c_str());
        if (name.size() > kMaxNameBytes || !checkFolderName(name, true)) {
            return std::string();
        }
    } else if (workName.size() > kMaxNameBytes) {
        name = getCurrentDate();
    } else {
        name = workName + getCurrentDate();
        if (!checkFolderName(name, false)) {
            return std::string();
        }
        try {
            CRegistryKey key(HKEY_CURRENT_USER, core->getProductRegistryKey(core->getActiveProductID()).c_str(),
                             KEY_READ);
            const char* type = nullptr;
            if (key.QueryValue("WorkNameType", &type)) {
                if (std::string(type) == "1") {
                    name = getCurrentDate();
                }
                std::free(const_cast<char*>(type));
            }
        } catch (...) {
            // no preference recorded: the name stays
        }
    }
    const std::string root = mediaInfoRoot();
    // a proposal of the master ("!...") or a relative root names no place on the disk
    if (!rz::isAbsolute(root)) {
        return std::string();
    }
    name = freeName(root, name);
    settings.setProperty("WorkPath", MasterItem(rz::join(root, name)));
    if (MediaInfoItem* item = m_manager->getMediaInfo()) {
        item->name = workName;
        item->folder = name;
        item->classPath = specClass;
    }
    return settings.getProperty("WorkPath").toString();
}

std::string WorkAreaFactory::getWorkAreaPathFolder() {
    Properties& settings = getProperties();
    if (settings.isExistPropety("WorkPath")) {
        return settings.getProperty("WorkPath").toString();
    }
    const std::string workName = settings.getProperty("WorkName").toString();
    std::string name;
    if (workName.size() > kMaxNameBytes) {
        name = getCurrentDate();
    } else {
        name = workName + getCurrentDate();
        if (!checkFolderName(name, false)) {
            return std::string();
        }
    }
    const std::string root = mediaInfoRoot();
    if (!rz::isAbsolute(root)) {
        return std::string();
    }
    name = freeName(root, name);
    settings.setProperty("WorkPath", MasterItem(rz::join(root, name)));
    return settings.getProperty("WorkPath").toString();
}

// --- letting go, removing, saving, loading -----------------------------------------------

bool WorkAreaFactory::detachWorkArea() {
    try {
        if (getProperties().isExistPropety("ModeSystem")) {
            return true;
        }
        CoreMain* core = CoreMain::getInstance();
        const unsigned int product = core->getActiveProductID();
        if (core->getAppType(product) == 2) {
            return true;
        }
        CRegistryKey(HKEY_CURRENT_USER)
            .CreateOrOpenKey(core->getProductRegistryKey(product).c_str())
            .SetValue("ResentWorkArea", "");
    } catch (...) {
        // the recent work area is only a hint for the next start
    }
    return true;
}

bool WorkAreaFactory::removeWorkFolder(const std::string& path) {
    if (path.empty() || !FileInfoGetter::isExist(path)) {
        return true;
    }
    std::string root;
    try {
        root = mediaInfoRoot();
    } catch (...) {
        root.clear();
    }
    std::string realRoot;
    std::string realDmRoot;
    std::string realParent;
    const bool known = rz::isAbsolute(root) && rz::resolvedPath(root, realRoot) &&
                       rz::resolvedPath(rz::parentPath(path), realParent);
    const bool inRoot = known && (realParent == realRoot || (rz::resolvedPath(rz::join(root, "_ROROZ_DM"), realDmRoot) &&
                                                             realParent == realDmRoot));
    if (!inRoot || !rz::folderExists(rz::join(path, "WORK")) || !rz::removeTree(path, root)) {
        CommonFunction::errorLogging(formatString(kRemoveFailed, path.c_str()));
        return false;
    }
    return true;
}

bool WorkAreaFactory::destroyWorkArea() {
    detachWorkArea();
    m_selectSpecList.clear();
    m_specList.clear();
    const std::string work = getProperties().getProperty("WorkPath").toString();
    if (!FileInfoGetter::isExist(work)) {
        return true;
    }
    return removeWorkFolder(work);
}

bool WorkAreaFactory::serialize() {
    return saveFileList() && saveTreeList() && saveWorkAreaInfo() && saveCheckResult() && saveRegistory();
}

bool WorkAreaFactory::deserialize() {
    if (!(loadRegistry() && loadWorkAreaInfo())) {
        return false;
    }
    // The tree and object files are read while the file list loads; what is not taken is
    // waited for and dropped when the load ends, however it ends.
    struct DropReadAhead {
        std::shared_ptr<TreeListReadAhead>& readAhead;
        ~DropReadAhead() { readAhead.reset(); }
    } drop{m_treeReadAhead};
    m_treeReadAhead = TreeListFile::readAhead(getProperties());
    if (!(loadFileList() && loadTreeList() && loadCheckResult())) {
        return false;
    }
    if (getProperties().isExistPropety("OldWorkPath")) {
        getProperties().removeProperty("OldWorkPath");
    }
    return true;
}

// The work-area files have their own classes; the factory forwards, so a derived factory can
// still replace any step. A save without a work area fails rather than throws.
bool WorkAreaFactory::saveFileList() {
    try {
        return FileListFile(*getManager()).saveFileList();
    } catch (...) {
        return false;
    }
}
bool WorkAreaFactory::saveRegistory() {
    try {
        return WorkAreaInfoFile(getProperties()).saveRegistory();
    } catch (...) {
        return false;
    }
}
bool WorkAreaFactory::saveTreeList() {
    try {
        return treeListFile()->saveTreeList();
    } catch (...) {
        return false;
    }
}
bool WorkAreaFactory::saveObjectInfo(IRoroz* object, Xcs270XmlNode* parent) { return object->serialize(parent); }
bool WorkAreaFactory::saveWorkAreaInfo() {
    try {
        return WorkAreaInfoFile(getProperties()).saveWorkAreaInfo();
    } catch (...) {
        return false;
    }
}
bool WorkAreaFactory::saveCheckResult() {
    try {
        return CheckResultFile(getProperties()).saveCheckResult();
    } catch (...) {
        return false;
    }
}
bool WorkAreaFactory::loadFileList() { return FileListFile(*getManager()).loadFileList(); }
bool WorkAreaFactory::loadRegistry() { return WorkAreaInfoFile(getProperties()).loadRegistry(); }
bool WorkAreaFactory::loadTreeList() { return treeListFile()->loadTreeList(); }
bool WorkAreaFactory::loadObjectInfo(IRoroz* object, Xcs270XmlNode& node) { return object->deserialize(&node); }
bool WorkAreaFactory::loadWorkAreaInfo() { return WorkAreaInfoFile(getProperties()).loadWorkAreaInfo(); }
bool WorkAreaFactory::loadCheckResult() { return CheckResultFile(getProperties()).loadCheckResult(); }
void WorkAreaFactory::createTreeList(Xcs270XmlNode* source, Xcs270XmlNode* target) {
    treeListFile()->createTreeList(source, target);
}
void WorkAreaFactory::recursiveLoadTreeList(Xcs270XmlNode& node, Xcs270XmlDocument* document) {
    treeListFile()->recursiveLoadTreeList(node, document);
}
Xcs270XmlNode WorkAreaFactory::findFileInfo(unsigned int objectID, Xcs270XmlDocument* document) {
    return treeListFile()->findFileInfo(objectID, document);
}
std::unique_ptr<TreeListFile> WorkAreaFactory::treeListFile() {
    auto file = std::make_unique<TreeListFile>(
        getProperties(), [this](IRoroz* object, Xcs270XmlNode* root) { return saveObjectInfo(object, root); },
        [this](IRoroz* object, Xcs270XmlNode& file) { return loadObjectInfo(object, file); });
    file->setReadAhead(m_treeReadAhead);
    return file;
}

// --- folder lists and selection ----------------------------------------------------------

void WorkAreaFactory::takeOverLists(bool onlyWhenEmpty) {
    if (onlyWhenEmpty && !m_selectSpecList.empty()) {
        return;
    }
    Properties& settings = getProperties();
    if (settings.isExistPropety("SelectSpecList")) {
        LentList::copy(settings.getProperty("SelectSpecList").toString(), m_selectSpecList);
    }
    if (settings.isExistPropety("SpecList")) {
        LentList::copy(settings.getProperty("SpecList").toString(), m_specList);
    }
}

bool WorkAreaFactory::isSelectedBySubstring(const std::string& relative) const {
    for (const std::string& entry : m_selectSpecList) {
        if (relative.find(entry) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool WorkAreaFactory::isValidateFolder(const std::string& folder) {
    return m_selectSpecList.empty() || isSelectedBySubstring(folder);
}

bool WorkAreaFactory::isSpecFolder(const std::string& folder) {
    if (m_selectSpecList.empty()) {
        return true;
    }
    for (const std::string& entry : m_specList) {
        if (folder.find(entry) != std::string::npos) {
            return true;
        }
    }
    if (folder == "K_BOOK" || folder == "K_DRAW" || folder == "VIEWER") {
        return true;
    }
    return folder == "DAITYO" && CoreMain::getInstance()->getTestKeepAddinActiveFlg();
}

bool WorkAreaFactory::isSpecFolder(LoadMapMasterOperator* loadMap, const std::string& folder,
                                   const std::string& path) {
    if (loadMap == nullptr || !loadMap->initData()) {
        return false;
    }
    const std::string image = getProperties().getProperty("ImagePath").toString();
    if (rz::mbEqualsNoCase(path, image)) {
        return true;
    }
    const std::string relative = replaceAll(path, image + "/", "");
    if (relative.empty()) {
        return true;
    }
    for (unsigned int i = 1; i <= loadMap->getCount(); ++i) {
        MasterData record = loadMap->indexOf(i);
        const std::string named = field(record, LoadMapMasterOperator::LOADMAP_FOLDERNAME);
        // names with a separator are sub-folders of a guideline, never a guideline's own folder
        if (named.empty() || rz::normaliseSeparators(named).find('/') != std::string::npos) {
            continue;
        }
        if (rz::mbEqualsNoCase(folder, named)) {
            return true;
        }
        for (std::string part = relative; !part.empty(); part = FileInfoGetter::getParentPath(part)) {
            if (rz::mbEqualsNoCase(part, named)) {
                return true;
            }
        }
    }
    return false;
}

bool WorkAreaFactory::isCtrlFile(std::string& name, std::list<std::string>& controlFiles) {
    name = rz::upperPath(name);
    for (const std::string& entry : controlFiles) {
        if (entry == name) {
            return true;
        }
    }
    return false;
}

// --- copies ------------------------------------------------------------------------------

bool WorkAreaFactory::isWorkFolder(const std::string& path) {
    std::string real;
    std::string realWork;
    const std::string work = getProperties().getProperty("WorkPath").toString();
    return !work.empty() && rz::resolvedPath(path, real) && rz::resolvedPath(work, realWork) && real == realWork;
}

void WorkAreaFactory::setNormalInWork(const std::string& path) {
    const std::string work = getProperties().getProperty("WorkPath").toString();
    if (m_resolvedWork.first != work || m_resolvedWork.second.empty()) {
        m_resolvedWork.first = work;
        if (work.empty() || !rz::resolvedPath(work, m_resolvedWork.second)) m_resolvedWork.second.clear();
    }
    const std::string& realWork = m_resolvedWork.second;
    std::string real;
    if (!realWork.empty() && rz::resolvedPath(path, real) &&
        real.size() > realWork.size() + 1 && real.compare(0, realWork.size(), realWork) == 0 &&
        real[realWork.size()] == '/') {
        rz::setFileAttributesNoFollow(path, FILE_ATTRIBUTE_NORMAL);
    }
}

bool WorkAreaFactory::copyTree(const std::string& source, const std::string& target, int depth) {
    if (depth > kMaxWalkDepth) {
        return false;
    }
    std::vector<rz::FolderEntry> entries;
    if (!plainEntries(source, entries) || !rz::createFolderTree(target)) {
        return false;
    }
    bool ok = true;
    for (const rz::FolderEntry& entry : entries) {
        const std::string from = rz::join(source, entry.name);
        const std::string to = rz::join(target, entry.name);
        if (entry.folder) {
            if (!isWorkFolder(from)) {
                ok = copyTree(from, to, depth + 1) && ok;
            }
        } else if (!garnox::copyIntoOwnedFolder(from, to)) {
            ok = false;
        }
    }
    return ok;
}

std::string WorkAreaFactory::copyOrgFiles() {
    Properties& settings = getProperties();
    std::string target = rz::join(settings.getProperty("WorkPath").toString(), garnox::mediumFolderName(mediaNumber()));
    if (!CommonFunction::createFolder(target) ||
        !copyTree(settings.getProperty("ImagePath").toString(), target, 1)) {
        target.clear();
    }
    if (target.empty()) {
        CommonFunction::errorLogging(kCopyFailed);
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
    if (!CommonFunction::createFolder(target)) {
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
                    result.clear();
                    break;
                }
            }
        }
    }
    if (result.empty()) {
        CommonFunction::errorLogging(kCopyFailed);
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
    if (CommonFunction::createFolder(work) && CommonFunction::createFolder(rz::join(work, "WORK")) && fill()) {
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
    if (!CommonFunction::createFolder(work) || !CommonFunction::createFolder(rz::join(work, "WORK"))) {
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
    std::string disk = workCopyFolder();
    if (!CommonFunction::createFolder(disk)) {
        return false;
    }
    Properties& settings = getProperties();
    bool ok = false;
    if (settings.getBoolProperty("MediaCopy")) {
        const std::string copy = copyOrgFiles();
        ok = createDiskList(copy, disk, controlFiles);
    } else if (m_manager->isDataCheck()) {
        ok = createDiskListLoad(settings.getProperty("ImagePath").toString(), disk, controlFiles);
    } else {
        takeOverLists(true);
        ok = createDiskList(settings.getProperty("ImagePath").toString(), disk, controlFiles);
    }
    if (!ok) {
        CommonFunction::errorLogging(kListFailed);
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
    if (source.empty() || m_depth > kMaxWalkDepth || !plainEntries(source, entries)) {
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
            CommonFunction::errorLogging(formatString("%s:%s", kListFailed, copy.c_str()));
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
    if (!createFolderDiskList(getProperties().getProperty("ImagePath").toString(), disk, controlFiles)) {
        CommonFunction::errorLogging(kListFailed);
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
