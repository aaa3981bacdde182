// The disk work of a work area for the work-area manager that owns the factory: names the work
// folder in the medium-information root, copies a medium (whole or the selected guideline
// folders) into "DISK%d", mirrors its folder tree with the management files in "WORK/DISK%d" and
// lists every folder and file, builds the folder variant of a work area, and lets go of or
// removes a work area. Walks never follow symbolic links, skip the work folder and stop at a
// fixed depth; deletes touch only the system's own work folders inside the root. Messages:
// "ファイルリストの作成に失敗しました。", "オリジナルファイルのコピーに失敗しました。",
// "連動データの読み込みに失敗しました。" (thrown), "WorkAreaフォルダの削除に失敗しました。:%s",
// "%sは通常のファイルまたはフォルダではないため、読み込みません。",
// "%sは名前にShift_JISで表せない文字を含むため、読み込みません。",
// "%sと同じ名前のファイルが他にもあるため、一つだけを読み込みます。",
// "中断された媒体読込の作業フォルダを削除しました。:%s".
#pragma once

#include <quenta/Xcs270XmlNode.h>
#include <win32/types.h>

#include <functional>
#include <list>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class includeFolder;

class IRoroz;
class LoadMapMasterOperator;
class Properties;
class TreeListFile;
class XmlStreamWriter;
struct TreeListReadAhead;
class WorkAreaManager;
class Xcs270XmlDocument;
namespace rz {
struct FolderEntry;
}

class WorkAreaFactory {
public:
    explicit WorkAreaFactory(WorkAreaManager* manager);
    virtual ~WorkAreaFactory();

    WorkAreaFactory(const WorkAreaFactory&) = delete;
    WorkAreaFactory& operator=(const WorkAreaFactory&) = delete;

    // Names and creates the work folder (a fresh one for medium 1) and lists the medium in place.
    virtual bool constructWorkArea(std::list<std::string>& controlFiles);
    // The same for a folder taken as the medium: files are listed where they lie.
    virtual bool constructWorkAreaFolder(std::list<std::string>& controlFiles);
    // Creates the work folder and copies the medium (or its selected folders) into "DISK%d".
    virtual bool createWorkAreaFileCopy(unsigned int unused);
    virtual bool createWorkAreaFileList(const std::string& source, std::list<std::string>& controlFiles);
    // Empties the registry's recent work area; always true.
    virtual bool detachWorkArea();
    // Deletes the work folder when it is one of the system's own inside the root.
    virtual bool destroyWorkArea();
    virtual bool serialize();
    virtual bool deserialize();
    // A relative folder path counts as selected (every one while nothing is selected).
    virtual bool isValidateFolder(const std::string& folder);
    // What made the last copy or listing of a medium fail: the path and the system's text of
    // its error ("<path> : <reason>"); empty when nothing failed, or for a failure of no file.
    const std::string& getCopyFailure() const { return m_copyFailure; }

protected:
    // A folder that a load-map record names, or the medium's root.
    virtual bool isSpecFolder(LoadMapMasterOperator* loadMap, const std::string& folder, const std::string& path);

public:
    // A folder that belongs to the guideline.
    virtual bool isSpecFolder(const std::string& folder);

protected:
    virtual Properties& getProperties();
    virtual std::string getTmpPath();
    // Seconds first, then year to minute: 14 digits.
    virtual std::string getCurrentDate();
    // The work folder, named on first use; empty when no usable name or root is found.
    virtual std::string getWorkAreaPath();
    virtual std::string getWorkAreaPathFolder();
    // A name that is no valid file name becomes the date stamp; false when that happened with
    // `strict`, or when the name cannot be converted.
    virtual bool checkFolderName(std::string& name, bool strict);
    virtual bool createDiskList(const std::string& source, std::string& workFolder,
                                std::list<std::string>& controlFiles);
    virtual bool createFolderDiskList(const std::string& source, std::string& workFolder,
                                      std::list<std::string>& controlFiles);
    virtual bool copy2LocalDisk(std::list<std::string>& controlFiles);
    virtual bool folder2LocalDisk(std::list<std::string>& controlFiles);
    // The folder of the copy; empty on failure.
    virtual std::string copyOrgFiles();
    virtual std::string copySelectOrgFiles(std::string relativeFolder);
    // Upper-cases the name in place; whether the list holds it.
    virtual bool isCtrlFile(std::string& name, std::list<std::string>& controlFiles);
    // The work-area files, saved and loaded in the order of serialize and deserialize.
    virtual bool saveFileList();
    virtual bool saveRegistory();
    virtual bool saveTreeList();
    virtual bool saveObjectInfo(IRoroz* object, Xcs270XmlNode* parent);
    virtual bool saveWorkAreaInfo();
    virtual bool saveCheckResult();
    virtual bool loadFileList();
    virtual bool loadRegistry();
    virtual bool loadTreeList();
    virtual bool loadObjectInfo(IRoroz* object, Xcs270XmlNode& node);
    virtual bool loadWorkAreaInfo();
    virtual bool loadCheckResult();
    virtual void createTreeList(Xcs270XmlNode* source, Xcs270XmlNode* target);
    virtual void recursiveLoadTreeList(Xcs270XmlNode& node, Xcs270XmlDocument* document);
    virtual Xcs270XmlNode findFileInfo(unsigned int objectID, Xcs270XmlDocument* document);

    // Data-check mode: the entries and the checker's targets from the hand-over files beside
    // the medium, which are only read. BrumeException when "RorozCheckList.xml" cannot be read.
    bool createDiskListLoad(const std::string& source, std::string& workFolder, std::list<std::string>& controlFiles);

    WorkAreaManager* getManager() const;
    // The files and folders of a folder, in name order; false when the folder cannot be read.
    // Symbolic links (dangling or not), named pipes, devices and sockets are left out, each
    // with "%sは通常のファイルまたはフォルダではないため、読み込みません。", and so are names with a
    // character that Shift_JIS lacks ("%sは名前にShift_JISで表せない文字を含むため、読み込みません。"),
    // and a second name that is the first's in another spelling (Shift_JIS bytes and UTF-8):
    // "%sと同じ名前のファイルが他にもあるため、一つだけを読み込みます。".
    // Walks over a medium use only these.
    static bool plainEntries(const std::string& folder, std::vector<rz::FolderEntry>& entries);

    WorkAreaManager* m_manager;
    std::map<unsigned int, Xcs270XmlNode>* m_objectIndex;
    std::list<std::string> m_selectSpecList;
    std::list<std::string> m_specList;
    int m_depth;

private:
    unsigned int mediaNumber();
    std::string workCopyFolder();
    // Deletes a work folder only when it lies inside the medium-information root (or its
    // "_ROROZ_DM") and holds the system's "WORK" folder; refusals are logged.
    bool removeWorkFolder(const std::string& path);
    // Makes the work folder (a fresh one for the first medium) and fills it; a failure leaves no
    // folder behind.
    bool buildWorkFolder(const std::string& work, const std::function<bool()>& fill);
    // Makes the work folder of a reading unless it is there (a later medium), marked incomplete
    // until the medium register keeps it; the folders that killed or abandoned readings left in
    // the root are removed first.
    bool makeWorkFolder(const std::string& work);
    // Removes the folders directly inside the medium-information root that carry an abandoned
    // incomplete mark and that no record of the register names; never through a link.
    void removeAbandonedWorkFolders();
    // One folder of a disk-list walk, at the current depth: its entries (no links) and, at the
    // top, the walk's root and include lists; false past the depth limit or when it cannot be read.
    bool openWalkFolder(const std::string& source, std::vector<rz::FolderEntry>& entries, includeFolder& include);
    std::string mediaInfoRoot();
    void takeOverLists(bool onlyWhenEmpty);
    bool isSelectedBySubstring(const std::string& relative) const;
    // The folder where a walk must not go: the work folder itself.
    bool isWorkFolder(const std::string& path);
    // Copies a folder's content without following links, skipping the work folder.
    bool copyTree(const std::string& source, const std::string& target, int depth);
    // Keeps the first failure of a copy or listing: `path` with the system's text of `error`.
    void noteFailure(const std::string& path, DWORD error);
    std::string m_copyFailure;
    // Clears the read-only mark of a file in the work folder; anything else is left alone.
    void setNormalInWork(const std::string& path);
    // The resolved path of the work folder ("WorkPath"), resolved again only when it changes;
    // empty when it cannot be resolved.
    const std::string& resolvedWork();
    std::pair<std::string, std::string> m_resolvedWork;
    // The folder of the files of a walk last asked about, whether it lies in the work folder and
    // whether this reading's copy filled it.
    struct FolderInWork {
        bool known = false;
        std::string folder;
        bool inside = false;
        bool copied = false;
    };
    FolderInWork m_folderInWork;
    // The folders of the work copy that the last copy filled from empty, each file made
    // writable as it was copied: their files have no read-only mark to clear.
    std::unordered_set<std::string> m_writableCopies;
    void forgetWritableCopies();
    // The kind of a management file by the load map (1, 2, 3), or 0 when the load map has no
    // record for it; -1 when the load map cannot be read. `folder` is its folder relative to the
    // medium's root.
    int controlFileKind(const std::string& folder, const std::string& name, const std::string& place);
    int loadMapKind(const std::string& name);
    std::string relativeTo(const std::string& path) const;
    // The tree and object files, written and read through this factory's object hooks.
    std::unique_ptr<TreeListFile> treeListFile();

    std::string m_walkRoot;
    // While a load runs: the tree and object files being read ahead.
    std::shared_ptr<TreeListReadAhead> m_treeReadAhead;
    // The object list's stream while the tree list is saved: saveObjectInfo writes there.
    XmlStreamWriter* m_objectStream = nullptr;
};
