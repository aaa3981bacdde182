// The model of a file list: the object numbers of its rows in display order and, for each, the
// object that holds the file behind the row. FileListViewSubject adds the state of a file-list or
// search-result window (window types 30 and 34). User-interface thread only.
#pragma once

#include <fennix/Subject.h>

#include <string>
#include <unordered_map>
#include <vector>

class CommandParameter;
class IRoroz;
class SubjectFilter;

// The kind of the selection of a file list or thumbnail view ("FileSelectState").
enum FILE_SELECT_STATE {
    FILE_SELECT_NONE = 0,
    FILE_SELECT_ONE_OTHER = 1,      // one row, neither real file nor folder
    FILE_SELECT_ONE_FILE = 2,       // one real file
    FILE_SELECT_VIRTUAL_FILES = 3,  // several rows, all virtual files
    FILE_SELECT_FILES = 4,          // several real files
    FILE_SELECT_MIXED = 5,          // several rows of mixed kinds
    FILE_SELECT_ONE_FOLDER = 6,     // one folder
    FILE_SELECT_FOLDERS = 7,        // several folders
};

// The kind of a selection of objects in display order (a missing object has no role): one item
// 2 real file, 6 folder, else 1; several by the first: real files 4, folders 7, virtual files 3,
// any mixture 5; nothing selected 0. The file list and the thumbnails both ask this.
FILE_SELECT_STATE selectStateOf(const std::vector<IRoroz*>& selected);

// The order of a file list: the view node's own, ascending, or the ascending order reversed.
enum SORT_DIRECTION {
    SORT_NONE = 0,
    SORT_ASCENDING = 1,
    SORT_DESCENDING = 2,
};

class FileListSubject : public Subject {
public:
    typedef std::vector<unsigned int> FILE_LIST;
    typedef std::unordered_map<unsigned int, IRoroz*> REFER_MAP;

    ~FileListSubject() override;

    // The rows, for reading and reordering; ids may repeat.
    virtual FILE_LIST& getFileList();
    virtual unsigned int getFileCount();

    // Sets or replaces the file behind the row of the id (null allowed; not owned).
    void setReferIRoroz(unsigned int objectID, IRoroz* file);
    // Room for that many entries, before a list is filled.
    void reserveRefer(size_t count) { m_referMap.reserve(count); }
    // Null when the id has no entry.
    IRoroz* getReferIRoroz(unsigned int objectID);

    // The object ids a command names ("RorozObjectID" values), in the order stored.
    static std::vector<unsigned int> objectIDs(CommandParameter* parameter);

protected:
    explicit FileListSubject(unsigned int productID);
    // A new subject of the same product with the same rows and files (observers and filter are
    // the window's own and are not copied).
    FileListSubject(const FileListSubject& other);
    FileListSubject& operator=(const FileListSubject& other);

private:
    FILE_LIST m_fileList;
    REFER_MAP m_referMap;
};

class FileListViewSubject : public FileListSubject {
public:
    explicit FileListViewSubject(unsigned int productID);
    FileListViewSubject(const FileListViewSubject& other);
    FileListViewSubject& operator=(const FileListViewSubject& other);
    ~FileListViewSubject() override;

    virtual bool getRelateListState();
    virtual bool setRelateListState(bool open);
    // 1 detail list, 2 thumbnails.
    virtual unsigned int getViewMode();
    virtual bool setViewMode(unsigned int mode);

    std::string getTitle() const { return m_title; }
    void setTitle(const std::string& title) { m_title = title; }
    std::string getPath() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }
    unsigned int getTargetViewNodeID() const { return m_targetViewNodeID; }
    void setTargetViewNodeID(unsigned int id) { m_targetViewNodeID = id; }
    // A search result lists no view node.
    bool isSearchViewMode() const { return m_targetViewNodeID == 0; }
    unsigned int getRorozID() const { return m_rorozID; }
    bool setRorozID(unsigned int rorozID) {
        m_rorozID = rorozID;
        return true;
    }
    SORT_DIRECTION getSortDirection() const { return m_sortDirection; }
    void setSortDirection(SORT_DIRECTION direction) { m_sortDirection = direction; }
    // Whether the list is in the master's default order.
    bool getDefaultSort() const { return m_defaultSort; }
    void setDefaultSort(bool on) { m_defaultSort = on; }

protected:
    // A FileListSubjectFilter bound to this subject.
    SubjectFilter* createFilter() override;

private:
    std::string m_title;
    std::string m_path;
    bool m_relateListState = true;
    unsigned int m_viewMode = 1;
    unsigned int m_targetViewNodeID = 0;
    unsigned int m_rorozID = 0;
    SORT_DIRECTION m_sortDirection = SORT_NONE;
    bool m_defaultSort = false;
};
