#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/MediaInfoItem.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaFactory.h>
#include <garnox/WorkAreaIndex.h>
#include <garnox/WorkAreaManager.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdlib>

namespace {
const char* const kNoValue = "変数に値がありません。";

// `path` lies below `root`: the root's components, then a separator (case ignored).
bool hasRoot(const std::string& path, const std::string& root) {
    if (root.empty() || path.size() <= root.size() + 1 || path[root.size()] != '/') return false;
    if (path.compare(0, root.size(), root) == 0) return true;
    // The entries below one root spell it alike (the work area's paths are upper case, a
    // listed root may not be): the spelling last found to match is compared byte for byte.
    thread_local std::string matchedRoot;
    thread_local std::string matchedSpelling;
    if (matchedRoot == root && path.compare(0, root.size(), matchedSpelling) == 0) return true;
    std::string spelling = path.substr(0, root.size());
    if (!rz::mbEqualsNoCase(spelling, root)) return false;
    matchedRoot = root;
    matchedSpelling = std::move(spelling);
    return true;
}

// `path` is `key` or ends with "/" + `key`; both upper case already.
bool endsWithComponents(const std::string& path, const std::string& key) {
    if (key.empty() || path.size() < key.size() || path.compare(path.size() - key.size(), key.size(), key) != 0) {
        return false;
    }
    return path.size() == key.size() || path[path.size() - key.size() - 1] == '/';
}

// Some leading folder chain of the relative path `relative` equals `folder`; the file name
// itself never counts.
bool folderPrefixMatches(const std::string& relative, const std::string& folder) {
    // the chain grows a folder at a time, as rz::join joins them (an empty name adds nothing);
    // a case-blind match needs the same length, so a chain longer than `folder` ends the search
    std::string accumulated;
    for (size_t start = 0; start < relative.size();) {
        const size_t slash = relative.find('/', start);
        if (slash == std::string::npos) {
            return false;
        }
        if (slash > start) {
            if (!accumulated.empty() && accumulated.back() != '/') {
                accumulated += '/';
            }
            accumulated.append(relative, start, slash - start);
        }
        if (accumulated.size() == folder.size() && rz::mbEqualsNoCase(accumulated, folder)) {
            return true;
        }
        if (accumulated.size() > folder.size()) {
            return false;
        }
        start = slash + 1;
    }
    return false;
}

std::function<bool(const WorkAreaManager::WorkAreaObject&)> ofMedium(unsigned int mediaNo) {
    return [mediaNo](const WorkAreaManager::WorkAreaObject& entry) { return entry.mediaNo == mediaNo; };
}
}  // namespace

namespace garnox {

std::string mediumFolderName(unsigned int mediaNo) { return formatString("DISK%u", mediaNo); }

}  // namespace garnox

WorkAreaManager::WorkAreaManager(MANAGER_TYPE type)
    : SerializableManager(type),
      m_index(new WorkAreaIndex(m_objects)),
      m_properties(nullptr),
      m_factory(nullptr),
      m_mediaInfo(nullptr) {}

WorkAreaManager::~WorkAreaManager() {
    deleteData();
    delete m_factory;
}

void WorkAreaManager::initialize() {
    m_factory = createFactory();
}

void WorkAreaManager::reInitialize() {
    destroyWorkArea();
    detachWorkArea();
    deleteData();
    delete m_factory;
    m_factory = nullptr;
    initialize();
}

WorkAreaFactory* WorkAreaManager::createFactory() {
    return new WorkAreaFactory(this);
}

bool WorkAreaManager::serialize() {
    return m_factory != nullptr && m_factory->serialize();
}

bool WorkAreaManager::deserialize() {
    if (m_factory == nullptr) {
        return false;
    }
    // A load that fails leaves the work area as it was: half-loaded properties of a work area
    // that is not completed would make the next reset delete the saved folder.
    Properties* before = m_properties;
    m_properties = new Properties();
    std::vector<WorkAreaObject*> objectsBefore;
    objectsBefore.swap(m_objects);
    m_index->clear();
    bool loaded = false;
    try {
        loaded = m_factory->deserialize();
    } catch (...) {
        loaded = false;
    }
    if (loaded) {
        delete before;
        for (WorkAreaObject* entry : objectsBefore) {
            delete entry;
        }
        return true;
    }
    deleteObjectList();
    m_objects.swap(objectsBefore);
    for (WorkAreaObject* entry : m_objects) {
        m_index->add(entry);
    }
    delete m_properties;
    m_properties = before;
    return false;
}

bool WorkAreaManager::initWorkArea(Properties* properties) {
    try {
        deleteData();
        setProperties(properties);
        setMediaInfo(brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO).createMediaInfo());
        return true;
    } catch (...) {
        return false;
    }
}

bool WorkAreaManager::initWorkAreaFolder(Properties* properties) {
    try {
        deleteData();
        setProperties(properties);
        return true;
    } catch (...) {
        return false;
    }
}

bool WorkAreaManager::constructWorkArea(std::list<std::string>& controlFiles) {
    return m_factory != nullptr && m_factory->constructWorkArea(controlFiles);
}

bool WorkAreaManager::constructWorkAreaFolder(std::list<std::string>& controlFiles) {
    return m_factory != nullptr && m_factory->constructWorkAreaFolder(controlFiles);
}

bool WorkAreaManager::createWorkAreaFileCopy(unsigned int unused) {
    return m_factory != nullptr && m_factory->createWorkAreaFileCopy(unused);
}

bool WorkAreaManager::createWorkAreaFileList(const std::string& source, std::list<std::string>& controlFiles) {
    return m_factory != nullptr && m_factory->createWorkAreaFileList(source, controlFiles);
}

std::string WorkAreaManager::getCopyFailure() const {
    return m_factory != nullptr ? m_factory->getCopyFailure() : std::string();
}

bool WorkAreaManager::isValidateFolder(const std::string& folder) {
    return m_factory != nullptr && m_factory->isValidateFolder(folder);
}

bool WorkAreaManager::detachWorkArea() {
    if (!isCompleted() && m_properties == nullptr) {
        return true;
    }
    return m_factory != nullptr && m_factory->detachWorkArea();
}

bool WorkAreaManager::destroyWorkArea() {
    bool result = true;
    if (isCompleted() && !m_properties->isExistPropety("ModeSystem")) {
        return true;
    }
    if (m_properties != nullptr) {
        result = m_factory != nullptr && m_factory->destroyWorkArea();
        if (!result) {
            if (m_properties->isExistPropety("WorkPath")) {
                CommonFunction::errorLogging(formatString("WorkAreaフォルダの削除に失敗しました。:%s",
                                                          m_properties->getProperty("WorkPath").toString().c_str()));
            } else {
                CommonFunction::errorLogging("WorkAreaフォルダの削除に失敗しました。");
            }
        }
    }
    if (m_mediaInfo != nullptr) {
        MediaInfoManager& media = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
        const unsigned int id = m_mediaInfo->id;
        if (!media.removeMediaInfo(id)) {
            media.eraseMediaInfo(id);
        }
        m_mediaInfo = nullptr;
    }
    return result;
}

void WorkAreaManager::deleteData() {
    deleteObjectList();
    delete m_properties;
    m_properties = nullptr;
    m_mediaInfo = nullptr;
    m_brastelTargets.clear();
}

bool WorkAreaManager::setProperties(Properties* properties) {
    if (properties == nullptr) {
        CommonFunction::errorLogging(kNoValue);
        return false;
    }
    if (properties != m_properties) {
        delete m_properties;
        m_properties = properties;
    }
    return true;
}

Properties& WorkAreaManager::getProperties() {
    if (m_properties == nullptr) {
        throw GarnoxException(kNoValue);
    }
    return *m_properties;
}

bool WorkAreaManager::isProperties() const {
    return m_properties != nullptr;
}

bool WorkAreaManager::isCompleted() {
    return m_properties != nullptr && m_properties->isExistPropety("MediaReadCompleted");
}

namespace {
bool switchOn(const Properties* properties, const std::string& key) {
    if (properties == nullptr) {
        return false;
    }
    const MasterItem* value = properties->findProperty(key);
    return value != nullptr && value->toBool();
}
}  // namespace

bool WorkAreaManager::isSwitchOn(const char* key) {
    return switchOn(m_properties, key);
}

void WorkAreaManager::setSwitch(const char* key, bool on) {
    if (m_properties != nullptr) {
        m_properties->setProperty(key, MasterItem(on ? "1" : "0"));
    }
}

bool WorkAreaManager::isDataCheck() {
    // Asked for every check record: the key is made once.
    static const std::string key = "QuilletDataCheck";
    return switchOn(m_properties, key);
}

bool WorkAreaManager::isCreateMenu() {
    return isSwitchOn("SpecCreateMenu");
}

bool WorkAreaManager::isPhotoFirstProcess() {
    return isSwitchOn("PhotoFirstProcess");
}

bool WorkAreaManager::isMeetFirstProcess() {
    return isSwitchOn("MeetFirstProcess");
}

bool WorkAreaManager::isNgIndex() {
    return isSwitchOn("NgIndex");
}

void WorkAreaManager::setCreateMenu(bool on) {
    setSwitch("SpecCreateMenu", on);
}

void WorkAreaManager::setPhotoFirstProcess(bool on) {
    setSwitch("PhotoFirstProcess", on);
}

void WorkAreaManager::setMeetFirstProcess(bool on) {
    setSwitch("MeetFirstProcess", on);
}

void WorkAreaManager::setNgIndexFlag(bool on) {
    setSwitch("NgIndex", on);
}

int WorkAreaManager::isPhotoAppendExif() {
    if (m_properties == nullptr || !m_properties->isExistPropety("PhotoAppendExif")) {
        return 0;
    }
    return std::atoi(m_properties->getProperty("PhotoAppendExif").toString().c_str());
}

void WorkAreaManager::setPhotoAppendExif(TYPE_PHOTO_APPEND_EXIF value) {
    if (m_properties != nullptr) {
        m_properties->setProperty("PhotoAppendExif", MasterItem(std::to_string(static_cast<int>(value))));
    }
}

bool WorkAreaManager::IsQuilletBrastelTarget(unsigned int id) {
    if (!isDataCheck() || m_brastelTargets.empty()) {
        return true;
    }
    return std::find(m_brastelTargets.begin(), m_brastelTargets.end(), id) != m_brastelTargets.end();
}

std::list<uint32_t>& WorkAreaManager::getBrastelTargetList() {
    return m_brastelTargets;
}

void WorkAreaManager::deleteObjectList() {
    std::vector<WorkAreaObject*> doomed;
    doomed.swap(m_objects);
    m_index->clear();
    for (WorkAreaObject* entry : doomed) {
        delete entry;
    }
}

void WorkAreaManager::deleteEntries(const std::function<bool(const WorkAreaObject&)>& doomed) {
    auto kept = m_objects.begin();
    for (WorkAreaObject* entry : m_objects) {
        if (doomed(*entry)) {
            m_index->remove(entry);
            delete entry;
        } else {
            *kept++ = entry;
        }
    }
    m_objects.erase(kept, m_objects.end());
}

void WorkAreaManager::reindexObject(WorkAreaObject* object) {
    m_index->update(object);
}

WorkAreaIndex& WorkAreaManager::objectIndex() {
    return *m_index;
}

MediaInfoItem* WorkAreaManager::getMediaInfo() const {
    return m_mediaInfo;
}

void WorkAreaManager::setMediaInfo(MediaInfoItem* item) {
    m_mediaInfo = item;
}

// --- the object list ---

unsigned int WorkAreaManager::appendObject(WorkAreaObject* object) {
    m_objects.push_back(object);
    m_index->add(object);
    return static_cast<unsigned int>(m_objects.size());
}

unsigned int WorkAreaManager::addListObject(WorkAreaObject* object) {
    return appendObject(object);
}

unsigned int WorkAreaManager::appendFileListByMediaNo(WorkAreaObjectList* list, unsigned int mediaNo) {
    for (WorkAreaObject* entry : m_objects) {
        if (entry->mediaNo == mediaNo) {
            list->push_back(entry);
        }
    }
    return static_cast<unsigned int>(list->size());
}

unsigned int WorkAreaManager::getFileListByMediaNo(WorkAreaObjectList* list, unsigned int mediaNo) {
    list->clear();
    return appendFileListByMediaNo(list, mediaNo);
}

unsigned int WorkAreaManager::getAllFileList(WorkAreaObjectList* list) {
    list->assign(m_objects.begin(), m_objects.end());
    return static_cast<unsigned int>(list->size());
}

std::vector<std::string> WorkAreaManager::mediumRoots(unsigned int mediaNo) {
    Properties& settings = getProperties();
    return {settings.getProperty(formatString("ImagePathDisk%u", mediaNo)).toString(),
            rz::join(rz::join(settings.getProperty("WorkPath").toString(), "WORK"), garnox::mediumFolderName(mediaNo)),
            settings.getProperty("ImagePath").toString()};
}

size_t WorkAreaManager::rootOf(const WorkAreaObject& entry, const std::vector<std::string>& roots) {
    for (size_t i = entry.kind == 3 ? 0 : 1; i < roots.size(); ++i) {
        if (hasRoot(entry.path, roots[i])) {
            return i;
        }
    }
    return roots.size();
}

bool WorkAreaManager::liesUnderFolder(const WorkAreaObject& entry, const std::string& folder, unsigned int mediaNo,
                                      std::optional<std::vector<std::string>>& known) {
    if (entry.mediaNo != mediaNo) {
        return false;
    }
    if (!known) {
        known = mediumRoots(mediaNo);
    }
    const std::vector<std::string>& roots = *known;
    const size_t root = rootOf(entry, roots);
    if (root < roots.size()) {
        // relative to the medium folder, as the folder argument is
        return folderPrefixMatches(rz::join(garnox::mediumFolderName(mediaNo), entry.path.substr(roots[root].size() + 1)),
                                   folder);
    }
    if (isDataCheck()) {
        const std::string parent = FileInfoGetter::getParentPath(entry.path);
        return parent.size() >= folder.size() &&
               parent.compare(parent.size() - folder.size(), folder.size(), folder) == 0;
    }
    return false;
}

unsigned int WorkAreaManager::appendListUnderFolder(WorkAreaObjectList* list, const std::string& folder,
                                                    unsigned int mediaNo) {
    const std::string normalised = rz::normaliseSeparators(folder);
    if (FileInfoGetter::getExt(normalised).empty()) {
        std::optional<std::vector<std::string>> roots;
        for (WorkAreaObject* entry : m_objects) {
            if (liesUnderFolder(*entry, normalised, mediaNo, roots)) {
                list->push_back(entry);
            }
        }
    }
    return static_cast<unsigned int>(list->size());
}

unsigned int WorkAreaManager::getListUnderFolder(WorkAreaObjectList* list, const std::string& folder,
                                                 unsigned int mediaNo) {
    list->clear();
    return appendListUnderFolder(list, folder, mediaNo);
}

unsigned int WorkAreaManager::getListInFolder(WorkAreaObjectList* list, const std::string& folder, unsigned int mediaNo) {
    list->clear();
    const std::string normalised = rz::normaliseSeparators(folder);
    const std::string disk = garnox::mediumFolderName(mediaNo);
    std::string below;
    if (!rz::mbEqualsNoCase(normalised, disk)) {
        if (normalised.size() <= disk.size() || normalised[disk.size()] != '/' ||
            !rz::mbEqualsNoCase(normalised.substr(0, disk.size()), disk)) {
            return 0;
        }
        below = normalised.substr(disk.size() + 1);
    }
    const std::vector<std::string> roots = mediumRoots(mediaNo);
    std::vector<std::string> folders;
    for (const std::string& root : roots) {
        if (!root.empty()) folders.push_back(rz::join(root, below));
    }
    // an entry counts under the first of the roots it lies below, as getListUnderFolder counts it
    *list = m_index->all(WorkAreaIndex::FOLDER, folders, [&](const WorkAreaObject& entry) {
        const size_t root = rootOf(entry, roots);
        return entry.mediaNo == mediaNo && root < roots.size() &&
               rz::mbEqualsNoCase(rz::parentPath(entry.path), rz::join(roots[root], below));
    });
    return static_cast<unsigned int>(list->size());
}

WorkAreaManager::WorkAreaObject* WorkAreaManager::findByName(
    const std::string& upperName, const std::function<bool(const WorkAreaObject&)>& accept) {
    WorkAreaObject* found = m_index->first(WorkAreaIndex::PATH, upperName, accept);
    if (isDataCheck()) {
        found = m_index->earlier(found, m_index->first(WorkAreaIndex::ALIAS_PATH, upperName, accept));
    }
    return found;
}

WorkAreaManager::WorkAreaObject* WorkAreaManager::getWorkAreaObject(std::string name) {
    return findByName(name, nullptr);
}

WorkAreaManager::WorkAreaObject* WorkAreaManager::getWorkAreaObject(unsigned int id) {
    return m_index->firstWithID(id);
}

bool WorkAreaManager::setObjectID(unsigned int id, const std::string& name) {
    if (id == 0 || name.empty()) {
        return false;
    }
    WorkAreaObject* entry = findByName(rz::upperPath(name), nullptr);
    if (entry == nullptr) {
        return false;
    }
    entry->objectID = id;
    m_index->update(entry);
    return true;
}

bool WorkAreaManager::setObjectID(unsigned int id, unsigned int mediaNo, const std::string& name) {
    if (id == 0 || name.empty()) {
        return false;
    }
    WorkAreaObject* entry = findByName(rz::upperPath(name), ofMedium(mediaNo));
    if (entry == nullptr) {
        return false;
    }
    entry->objectID = id;
    m_index->update(entry);
    return true;
}

bool WorkAreaManager::isExistObject(unsigned int mediaNo, const std::string& name) {
    if (mediaNo == 0 || name.empty()) {
        return false;
    }
    return findByName(rz::upperPath(name), ofMedium(mediaNo)) != nullptr;
}

bool WorkAreaManager::isExistObjectEx(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    // an entry of any medium from 1 to "MediaMaxNum"
    const int media = std::atoi(getProperties().getProperty("MediaMaxNum").toString().c_str());
    if (media <= 0) {
        return false;
    }
    const unsigned int last = static_cast<unsigned int>(media);
    return findByName(rz::upperPath(name), [last](const WorkAreaObject& entry) {
               return entry.mediaNo >= 1 && entry.mediaNo <= last;
           }) != nullptr;
}

unsigned int WorkAreaManager::mediumOrCurrent(unsigned int mediaNo) {
    return mediaNo != 0 ? mediaNo : decimalNumber(getProperties().getProperty("MediaNum").toString());
}

std::string WorkAreaManager::getObjectPath(const std::string& name, unsigned int mediaNo) {
    if (name.empty()) {
        return std::string();
    }
    mediaNo = mediumOrCurrent(mediaNo);
    if (mediaNo == 0) {
        return std::string();
    }
    const auto accept = ofMedium(mediaNo);
    WorkAreaObject* found = m_index->earlier(m_index->first(WorkAreaIndex::PATH, rz::upperPath(name), accept),
                                             m_index->first(WorkAreaIndex::OTHER_NAME, name, accept));
    return found == nullptr ? std::string() : found->path;
}

std::string WorkAreaManager::getObjectPath(const std::string& name, const std::string& folder, unsigned int mediaNo) {
    if (name.empty() || folder.empty()) {
        return std::string();
    }
    WorkAreaObject* found = findByFileName(name, folder, mediumOrCurrent(mediaNo));
    return found == nullptr ? std::string() : found->path;
}

unsigned int WorkAreaManager::getObjectID(const std::string& name, const std::string& folder, unsigned int mediaNo) {
    if (name.empty()) {
        return 0;
    }
    WorkAreaObject* found = findByFileName(name, folder, mediumOrCurrent(mediaNo));
    return found == nullptr ? 0 : found->objectID;
}

WorkAreaManager::WorkAreaObject* WorkAreaManager::findByFileName(const std::string& name, const std::string& folder,
                                                                unsigned int mediaNo) {
    if (mediaNo == 0) {
        return nullptr;
    }
    // the entries of that file name only, then the medium and the folder of each
    if (folder.empty()) {
        return m_index->first(WorkAreaIndex::FILE_NAME, rz::upperPath(name), ofMedium(mediaNo));
    }
    const std::string normalised = rz::normaliseSeparators(folder);
    if (!FileInfoGetter::getExt(normalised).empty()) {
        return nullptr;
    }
    std::optional<std::vector<std::string>> roots;
    return m_index->first(WorkAreaIndex::FILE_NAME, rz::upperPath(name), [&](const WorkAreaObject& entry) {
        return liesUnderFolder(entry, normalised, mediaNo, roots);
    });
}

unsigned int WorkAreaManager::getObjectID(std::string& path) {
    if (path.empty()) {
        return 0;
    }
    path = rz::upperPath(path);
    WorkAreaObject* found = m_index->first(WorkAreaIndex::PATH, path);
    return found == nullptr ? 0 : found->objectID;
}

unsigned int WorkAreaManager::getObjectID(unsigned int mediaNo, std::string& path) {
    if (path.empty()) {
        return 0;
    }
    path = rz::upperPath(path);
    WorkAreaObject* found = m_index->first(WorkAreaIndex::PATH, path, ofMedium(mediaNo));
    return found == nullptr ? 0 : found->objectID;
}

std::string WorkAreaManager::getWorkDiskPath(unsigned int mediaNo) {
    Properties& settings = getProperties();
    if (isDataCheck()) {
        return settings.getProperty("ImagePath").toString();
    }
    if (!settings.isExistPropety("WorkPath")) {
        throw GarnoxException(kNoValue);
    }
    std::string path = rz::join(settings.getProperty("WorkPath").toString(), "WORK");
    if (mediaNo != 0) {
        path = rz::join(path, garnox::mediumFolderName(mediaNo));
    }
    return path;
}

unsigned int WorkAreaManager::eraseByName(const std::string& name, bool firstOnly) {
    const std::string key = rz::upperPath(rz::normaliseSeparators(name));
    unsigned int erased = 0;
    for (auto entry = m_objects.begin(); entry != m_objects.end();) {
        if (endsWithComponents(rz::upperPath((*entry)->path), key)) {
            m_index->remove(*entry);
            delete *entry;
            entry = m_objects.erase(entry);
            ++erased;
            if (firstOnly) {
                break;
            }
        } else {
            ++entry;
        }
    }
    return erased;
}

bool WorkAreaManager::eraseWorkAreaObjListByFileName(std::string name) {
    eraseByName(name, false);
    return true;
}

bool WorkAreaManager::eraseWorkAreaObjListByFullPath(std::string path) {
    return eraseByName(path, true) != 0;
}

bool WorkAreaManager::deleteAllListObject() {
    const unsigned int current = decimalNumber(getProperties().getProperty("MediaNum").toString());
    deleteEntries(ofMedium(current));
    return true;
}

std::string WorkAreaManager::convertFilePath(const std::string& path) {
    try {
        if (path.empty() || m_properties == nullptr || !m_properties->isExistPropety("OldWorkPath")) {
            return path;
        }
        const std::string oldWorkPath = m_properties->getProperty("OldWorkPath").toString();
        if (oldWorkPath.empty()) {
            return path;
        }
        // stored paths are path keys (upper case) while the folders keep their own spelling
        const std::string oldRoot = rz::upperPath(oldWorkPath + "/");
        const std::string newRoot = m_properties->getProperty("WorkPath").toString() + "/";
        const std::string key = rz::upperPath(path);
        std::string converted;
        size_t done = 0;
        for (size_t found = key.find(oldRoot); found != std::string::npos; found = key.find(oldRoot, done)) {
            converted += path.substr(done, found - done) + newRoot;
            done = found + oldRoot.size();
        }
        return done == 0 ? path : converted + path.substr(done);
    } catch (...) {
        return path;
    }
}

std::string WorkAreaManager::getQuilletObjectPath(const std::string& name) {
    WorkAreaObject* found = m_index->first(WorkAreaIndex::PATH, rz::upperPath(name), [](const WorkAreaObject& entry) {
        return entry.mediaNo == 1 && entry.objectID == 0;
    });
    return found == nullptr ? std::string() : found->aliasPath;
}

unsigned int WorkAreaManager::IsQuillet(unsigned int id) {
    if (!isDataCheck()) {
        return 0;
    }
    WorkAreaObject* entry = getWorkAreaObject(id);
    return entry == nullptr ? 0 : entry->quilletObjectID;
}

unsigned int WorkAreaManager::IsQuilletFileName(std::string name) {
    if (!isDataCheck()) {
        return 0;
    }
    for (WorkAreaObject* entry : m_objects) {
        if (entry->path.size() >= name.size() &&
            entry->path.compare(entry->path.size() - name.size(), name.size(), name) == 0) {
            return entry->quilletObjectID;
        }
    }
    return 0;
}
