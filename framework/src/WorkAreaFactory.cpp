#include <brume/ManagerAccess.h>

#include <garnox/CheckResultFile.h>
#include <garnox/CommonFunction.h>
#include <garnox/FileListFile.h>
#include <garnox/LentList.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/MediaInfoItem.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/OwnedFolders.h>
#include <garnox/Properties.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeListFile.h>
#include <garnox/WorkAreaFactory.h>
#include <garnox/WorkAreaInfoFile.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/text.h>
#include <win32/timeapi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace {

const size_t kMaxNameBytes = 50;
const char* const kRemoveFailed = "WorkAreaフォルダの削除に失敗しました。:%s";
const char* const kMakeFailed = "作業フォルダの作成に失敗しました。:%s : %s";
const char* const kAbandonedRemoved = "中断された媒体読込の作業フォルダを削除しました。:%s";
// a link is never followed, and a named pipe or device could hold the reading up
const char* const kNotPlain = "%sは通常のファイルまたはフォルダではないため、読み込みません。";
// such a name could not be found again by the name the system knows it by
const char* const kNameNotCp932 = "%sは名前にShift_JISで表せない文字を含むため、読み込みません。";
// a Shift_JIS name on disk and its UTF-8 spelling are one name here: only one file is reached by it
const char* const kSameName = "%sと同じ名前のファイルが他にもあるため、一つだけを読み込みます。";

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
    std::unordered_set<std::string> names;
    for (const rz::FolderEntry& entry : all) {
        if (entry.lossyName) {
            CommonFunction::errorLogging(formatString(kNameNotCp932, rz::join(folder, entry.name).c_str()));
        } else if (entry.link || entry.special) {
            CommonFunction::errorLogging(formatString(kNotPlain, rz::join(folder, entry.name).c_str()));
        } else if (!names.insert(entry.name).second) {
            CommonFunction::errorLogging(formatString(kSameName, rz::join(folder, entry.name).c_str()));
        } else {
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
    forgetWritableCopies();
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
    rz::unmarkIncomplete(path);
    return true;
}

bool WorkAreaFactory::makeWorkFolder(const std::string& work) {
    if (rz::folderExists(work)) {
        return true;
    }
    removeAbandonedWorkFolders();
    // made with its mark in one step: a kill at any moment leaves no unmarked folder of a reading
    if (!rz::makeMarkedFolder(work)) {
        CommonFunction::errorLogging(
            formatString(kMakeFailed, work.c_str(), RzSystemErrorText(GetLastError()).c_str()));
        return false;
    }
    return true;
}

void WorkAreaFactory::removeAbandonedWorkFolders() {
    std::string root;
    try {
        root = mediaInfoRoot();
    } catch (...) {
        return;
    }
    std::vector<rz::FolderEntry> entries;
    if (!rz::isAbsolute(root) || garnox::isLinkedOwnedFolder(root) || !rz::listFolder(root, entries)) {
        return;
    }
    // a folder the register names is kept whatever it holds
    std::set<std::string> registered;
    auto& media = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
    for (auto it = media.begin(); it != media.end(); ++it) {
        registered.insert(rz::upperPath(it->folder));
    }
    for (const std::string& folder : rz::removeHalfMadeFolders(root)) {
        CommonFunction::normalLogging(formatString(kAbandonedRemoved, folder.c_str()));
    }
    for (const rz::FolderEntry& entry : entries) {
        const std::string folder = rz::join(root, entry.name);
        // a folder being made is another process's until it has its name
        if (!entry.folder || entry.link || rz::isHalfMadeFolderName(entry.name) ||
            registered.count(rz::upperPath(entry.name)) != 0 || !rz::isMarkedIncomplete(folder)) {
            continue;
        }
        if (rz::removeAbandonedFolder(folder, root)) {
            CommonFunction::normalLogging(formatString(kAbandonedRemoved, folder.c_str()));
        }
    }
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
bool WorkAreaFactory::saveObjectInfo(IRoroz* object, Xcs270XmlNode* parent) {
    // while the object list is streamed, the object's element goes straight to the file, as
    // serialize would build it under the root
    return m_objectStream != nullptr ? object->streamSerialize(*m_objectStream) : object->serialize(parent);
}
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
        getProperties(),
        [this](IRoroz* object, Xcs270XmlNode* root, XmlStreamWriter* stream) {
            struct Streaming {
                XmlStreamWriter*& current;
                ~Streaming() { current = nullptr; }
            } streaming{m_objectStream};
            m_objectStream = stream;
            return saveObjectInfo(object, root);
        },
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
