// Manager 7: the work area of the active product: its settings record (the properties), the
// list of work-area objects (one per copied file or folder, paths upper case), the
// medium-information item of the reading in progress and the objects the outside CAD checker
// is to check. Disk work goes to its WorkAreaFactory. Messages: "変数に値がありません。",
// "WorkAreaフォルダの削除に失敗しました。".
#pragma once

#include <garnox/IWorkAreaProperties.h>

#include <brume/SerializableManager.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MediaInfoItem;
class Properties;
class WorkAreaFactory;
class WorkAreaIndex;

enum TYPE_PHOTO_APPEND_EXIF : int {
    PHOTO_APPEND_EXIF_NONE = 0,
};

class WorkAreaManager : public SerializableManager, public IWorkAreaProperties {
public:
    struct WorkAreaObject {
        // Upper case, '/' separators.
        std::string path;
        std::string aliasPath;
        uint32_t objectID = 0;
        // 0 folder, 1 management XML file, 2 copied DTD, 3 style sheet or other file.
        uint32_t kind = 0;
        uint32_t mediaNo = 0;
        uint32_t quilletObjectID = 0;
        std::string otherName;
    };
    // Pointers to the manager's own entries, in list order.
    typedef std::vector<WorkAreaObject*> WorkAreaObjectList;

    explicit WorkAreaManager(MANAGER_TYPE type);
    ~WorkAreaManager() override;

    WorkAreaManager(const WorkAreaManager&) = delete;
    WorkAreaManager& operator=(const WorkAreaManager&) = delete;

    void initialize() override;
    void reInitialize() override;
    bool serialize() override;
    bool deserialize() override;
    // Drops the former work area and takes `properties` over; false when anything fails.
    virtual bool initWorkArea(Properties* properties);
    virtual bool initWorkAreaFolder(Properties* properties);
    virtual bool constructWorkArea(std::list<std::string>& controlFiles);
    virtual bool constructWorkAreaFolder(std::list<std::string>& controlFiles);
    virtual bool createWorkAreaFileCopy(unsigned int unused);
    virtual bool createWorkAreaFileList(const std::string& source, std::list<std::string>& controlFiles);
    virtual bool detachWorkArea();
    // Removes the folder of a reading that did not complete (or any, with "ModeSystem").
    virtual bool destroyWorkArea();
    virtual unsigned int getFileListByMediaNo(WorkAreaObjectList* list, unsigned int mediaNo);
    virtual unsigned int appendFileListByMediaNo(WorkAreaObjectList* list, unsigned int mediaNo);
    virtual unsigned int getAllFileList(WorkAreaObjectList* list);
    // Entries of the medium below `folder` ("DISK1/DRAWING"), at any depth, not the folder itself.
    virtual unsigned int getListUnderFolder(WorkAreaObjectList* list, const std::string& folder, unsigned int mediaNo);
    virtual unsigned int appendListUnderFolder(WorkAreaObjectList* list, const std::string& folder,
                                               unsigned int mediaNo);
    // The entries of getListUnderFolder that lie directly in `folder`, in list order, found by the
    // index rather than a walk of the list (without the data-check mode's match by folder name).
    virtual unsigned int getListInFolder(WorkAreaObjectList* list, const std::string& folder, unsigned int mediaNo);
    virtual bool setObjectID(unsigned int id, unsigned int mediaNo, const std::string& name);
    virtual bool setObjectID(unsigned int id, const std::string& name);
    virtual bool isExistObject(unsigned int mediaNo, const std::string& name);
    virtual bool isExistObjectEx(const std::string& name);
    // GarnoxException "変数に値がありません。" when no work area is set up.
    Properties& getProperties() override;
    virtual bool isCompleted();
    // Medium number 0 stands for the current medium ("MediaNum").
    virtual std::string getObjectPath(const std::string& name, unsigned int mediaNo);
    virtual std::string getObjectPath(const std::string& name, const std::string& folder, unsigned int mediaNo);
    virtual std::string getQuilletObjectPath(const std::string& name);
    // The work copy of a medium ("WorkPath"/WORK/DISKn; WORK alone for 0). GarnoxException
    // without "WorkPath".
    virtual std::string getWorkDiskPath(unsigned int mediaNo);
    virtual unsigned int getObjectID(const std::string& name, const std::string& folder, unsigned int mediaNo);
    // Upper-cases the caller's path in place.
    virtual unsigned int getObjectID(std::string& path);
    virtual unsigned int getObjectID(unsigned int mediaNo, std::string& path);
    // Deletes every entry whose path ends with the name as whole components (case ignored).
    virtual bool eraseWorkAreaObjListByFileName(std::string name);
    // Deletes the first such entry; false when there is none.
    virtual bool eraseWorkAreaObjListByFullPath(std::string path);
    virtual MediaInfoItem* getMediaInfo() const;
    virtual void setMediaInfo(MediaInfoItem* item);
    // Moves a path stored under the former work folder ("OldWorkPath") to the current one.
    // Never throws.
    virtual std::string convertFilePath(const std::string& path);
    // Takes the entry over; the new length of the list. The look-ups find an entry by the
    // path, alias path, other name and object id it has when appended: change them afterwards
    // only through setObjectID, or call reindexObject after the change.
    virtual unsigned int appendObject(WorkAreaObject* object);
    virtual unsigned int addListObject(WorkAreaObject* object);
    virtual WorkAreaObject* getWorkAreaObject(std::string name);
    virtual WorkAreaObject* getWorkAreaObject(unsigned int id);
    virtual bool isValidateFolder(const std::string& folder);
    // What made the last copy or listing of a medium fail ("<path> : <reason>"); empty when
    // nothing failed or nothing names a file.
    std::string getCopyFailure() const;
    // Deletes the entries of the current medium ("MediaNum").
    virtual bool deleteAllListObject();
    virtual unsigned int IsQuillet(unsigned int id);
    virtual unsigned int IsQuilletFileName(std::string name);
    // Takes `properties` over; false (the former record kept) for null.
    virtual bool setProperties(Properties* properties);

    bool isProperties() const;
    bool isDataCheck();
    bool isCreateMenu();
    bool isPhotoFirstProcess();
    bool isMeetFirstProcess();
    bool isNgIndex();
    void setCreateMenu(bool on);
    void setPhotoFirstProcess(bool on);
    void setMeetFirstProcess(bool on);
    void setNgIndexFlag(bool on);
    int isPhotoAppendExif();
    void setPhotoAppendExif(TYPE_PHOTO_APPEND_EXIF value);
    bool IsQuilletBrastelTarget(unsigned int id);
    // The objects the outside CAD checker is to check (filled by the factory).
    std::list<uint32_t>& getBrastelTargetList();
    // Deletes every entry of the object list.
    void deleteObjectList();
    // Files an entry of the list again under its current keys, after one of them was changed
    // in place.
    void reindexObject(WorkAreaObject* object);

protected:
    virtual void deleteData();
    virtual WorkAreaFactory* createFactory();
    // The look-up indexes over the object list, kept in step with it.
    WorkAreaIndex& objectIndex();

private:
    bool isSwitchOn(const char* key);
    void setSwitch(const char* key, bool on);
    // "MediaNum" for medium number 0.
    unsigned int mediumOrCurrent(unsigned int mediaNo);
    // `known` keeps mediumRoots(mediaNo) for a whole search, read at the first entry of the medium.
    bool liesUnderFolder(const WorkAreaObject& entry, const std::string& folder, unsigned int mediaNo,
                         std::optional<std::vector<std::string>>& known);
    // Where the medium's entries lie: "ImagePathDisk<n>" (for files of kind 3 only), its work copy
    // and "ImagePath", in the order they are tried.
    std::vector<std::string> mediumRoots(unsigned int mediaNo);
    // The first of the roots the entry lies below; the number of roots when none.
    static size_t rootOf(const WorkAreaObject& entry, const std::vector<std::string>& roots);
    // The first entry whose path (in data-check mode also alias path) is `upperName`, of the
    // media `accept` takes (all when null).
    WorkAreaObject* findByName(const std::string& upperName, const std::function<bool(const WorkAreaObject&)>& accept);
    unsigned int eraseByName(const std::string& name, bool firstOnly);
    // The first entry of the medium whose path's file name is `name` upper-cased, below `folder`
    // ("DISK1/DATA"; any folder when empty).
    WorkAreaObject* findByFileName(const std::string& name, const std::string& folder, unsigned int mediaNo);
    // Deletes the entries `doomed` picks, keeping the order of the others.
    void deleteEntries(const std::function<bool(const WorkAreaObject&)>& doomed);

    std::vector<WorkAreaObject*> m_objects;
    std::unique_ptr<WorkAreaIndex> m_index;
    Properties* m_properties;
    WorkAreaFactory* m_factory;
    MediaInfoItem* m_mediaInfo;
    std::list<uint32_t> m_brastelTargets;
};

namespace garnox {

// The folder of medium `mediaNo` in the work folder and in its WORK copy: "DISK<n>".
std::string mediumFolderName(unsigned int mediaNo);

}  // namespace garnox
