#include <tarrow/FileListSubject.h>
#include <tarrow/FileListSubjectFilter.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>

FILE_SELECT_STATE selectStateOf(const std::vector<IRoroz*>& selected) {
    if (selected.empty()) return FILE_SELECT_NONE;
    auto has = [](IRoroz* object, unsigned int roles) { return object != nullptr && object->hasRole(roles); };
    auto all = [&](unsigned int roles) {
        for (IRoroz* object : selected)
            if (!has(object, roles)) return false;
        return true;
    };
    IRoroz* first = selected.front();
    const bool file = has(first, ROLE_REALFILE);
    const bool folder = has(first, ROLE_FOLDER);
    if (selected.size() == 1) return file ? FILE_SELECT_ONE_FILE : folder ? FILE_SELECT_ONE_FOLDER : FILE_SELECT_ONE_OTHER;
    if (file) return all(ROLE_REALFILE) ? FILE_SELECT_FILES : FILE_SELECT_MIXED;
    if (folder) return all(ROLE_FOLDER) ? FILE_SELECT_FOLDERS : FILE_SELECT_MIXED;
    return all(ROLE_VIRTUALFILE) ? FILE_SELECT_VIRTUAL_FILES : FILE_SELECT_MIXED;
}

FileListSubject::FileListSubject(unsigned int productID) : Subject(productID) {}

FileListSubject::FileListSubject(const FileListSubject& other)
    : Subject(const_cast<FileListSubject&>(other).getProductID()), m_fileList(other.m_fileList),
      m_referMap(other.m_referMap) {}

FileListSubject& FileListSubject::operator=(const FileListSubject& other) {
    if (this != &other) {
        m_fileList = other.m_fileList;
        m_referMap = other.m_referMap;
    }
    return *this;
}

FileListSubject::~FileListSubject() = default;

FileListSubject::FILE_LIST& FileListSubject::getFileList() {
    return m_fileList;
}

unsigned int FileListSubject::getFileCount() {
    return static_cast<unsigned int>(m_fileList.size());
}

void FileListSubject::setReferIRoroz(unsigned int objectID, IRoroz* file) {
    m_referMap[objectID] = file;
}

IRoroz* FileListSubject::getReferIRoroz(unsigned int objectID) {
    auto found = m_referMap.find(objectID);
    return found == m_referMap.end() ? nullptr : found->second;
}

std::vector<unsigned int> FileListSubject::objectIDs(CommandParameter* parameter) {
    std::vector<unsigned int> ids;
    if (parameter == nullptr || !parameter->isExistParameter("RorozObjectID")) return ids;
    for (Parameter* value : *parameter->getParameter("RorozObjectID")) {
        if (auto* id = dynamic_cast<TParameter<unsigned int>*>(value)) ids.push_back(id->getValue());
    }
    return ids;
}

FileListViewSubject::FileListViewSubject(unsigned int productID) : FileListSubject(productID) {}

FileListViewSubject::FileListViewSubject(const FileListViewSubject& other) = default;

FileListViewSubject& FileListViewSubject::operator=(const FileListViewSubject& other) = default;

FileListViewSubject::~FileListViewSubject() = default;

bool FileListViewSubject::getRelateListState() {
    return m_relateListState;
}

bool FileListViewSubject::setRelateListState(bool open) {
    m_relateListState = open;
    return true;
}

unsigned int FileListViewSubject::getViewMode() {
    return m_viewMode;
}

bool FileListViewSubject::setViewMode(unsigned int mode) {
    m_viewMode = mode;
    return true;
}

SubjectFilter* FileListViewSubject::createFilter() {
    return new FileListSubjectFilter(this);
}
