// Registers one delivered file, folder or management-file record as an object of the delivery
// tree: creates the object of its kind with the roles of the rule's structure master, places it
// (under its parent kind, before another kind, or by folder for user files), relates it to the
// objects registered before it, fills its role data and restores the record's file-name items of
// the form value|path to their value. The virtual layout is shared with the rule packs.
// A path of the form value|path counts only where it lies inside the image folder or the work
// folder; otherwise the value alone is used and the image-read log warns (400):
// "管理ファイルに記載されたパス[%s]は作業領域の外を指しているため使用しません。".
#pragma once

#include <brume/MasterData.h>
#include <quenta/Xcs270XmlNode.h>

#include <functional>
#include <memory>
#include <string>

namespace moldo {
class MasterOperatorCache;
}

class ControlXmlFile;
class HierarchyManager;
class IMaster;
class IRoroz;
class IRule;
class ObjectManager;
class RorozVirtualFile;
class RorozXmlData;
class SchemaMasterOperator;
class TreeNode;
class WorkAreaManager;

class FileRegisterOperator {
public:
    // With a rule, a null node becomes the tree's root and a null master the rule's structure
    // master (102).
    FileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    // For derived operators: everything empty, no defaults.
    FileRegisterOperator();
    virtual ~FileRegisterOperator();
    FileRegisterOperator(const FileRegisterOperator&) = delete;
    FileRegisterOperator& operator=(const FileRegisterOperator&) = delete;

    // Registers the object of the configured kind and path. True also when the record made no
    // object; false when its role data cannot be filled or its items cannot be restored.
    virtual bool action();
    // Creates, places and relates one object; null when no node results.
    virtual TreeNode* registFile(unsigned int kind, const std::string& path);
    virtual IRule* getIRule();
    virtual void setRorozID(unsigned int kind);
    virtual unsigned int getRorozID() const;
    virtual void setPath(const std::string& path);
    virtual std::string getPath() const;
    virtual void setMediaNum(unsigned int mediaNum);
    virtual unsigned int getMediaNum() const;
    virtual void setControlXmlFile(ControlXmlFile* file);
    virtual const ControlXmlFile* getControlXmlFile() const;
    virtual void setXmlNode(Xcs270XmlNode& node);
    virtual const Xcs270XmlNode& getXmlNode() const;
    virtual TreeNode* getCreateNode() const;
    // Inspection, real-file, virtual-file, medium and management-data roles, and the object's id
    // in the work area; false at the first step that fails.
    virtual bool setDataToRorozRole(IRoroz* object);

    void setSpecNode(TreeNode* node);
    // Masters asked through the reading's cache from now on instead of opened for this record.
    void setMasterOperatorCache(std::shared_ptr<moldo::MasterOperatorCache> cache);

protected:
    virtual IRoroz* getLastRegByID(unsigned int kind);
    virtual IRoroz* getAcceptorIRoroz(IRoroz* object, unsigned int kind);
    // Without a relation role (5) nothing is related: true.
    virtual bool doRelate(IRoroz* object, IMaster* master);
    virtual TreeNode* getNode(const std::string& path);
    virtual TreeNode* getNode(TreeNode* node, std::string& path);
    virtual TreeNode* getNode(unsigned int kind);
    virtual bool setDataToRorozXml(IRoroz* object);
    virtual bool setDataToRorozInspection(IRoroz* object);
    virtual bool setDataToRorozMedia(IRoroz* object);
    virtual bool setDataToRorozReal(IRoroz* object);
    virtual bool setDataToRorozHasCadRefFile(IRoroz* object);
    virtual bool setDataToRorozVirtual(IRoroz* object);
    virtual bool updateObjectID(IRoroz* object);
    virtual bool setShemaMaster(RorozXmlData* data);
    virtual IRoroz* createRegistIRoroz(unsigned int kind, const std::string& path, unsigned int& parentKind,
                                       unsigned int& insertBefore);
    virtual TreeNode* registFile_Hierarchy(IRoroz* object, unsigned int parentKind);
    virtual TreeNode* registFile_Hierarchy_Next(IRoroz* object, unsigned int kind);
    virtual TreeNode* registUserFile_Hierarchy(IRoroz* object);
    virtual bool setVirtualName(RorozXmlData* data, RorozVirtualFile* file, SchemaMasterOperator& schema);
    virtual TreeNode* isRegistTreeNode(IRoroz* object, TreeNode* node);
    virtual void loggingFileRegistOverlapCheckError(const std::string& fileName, unsigned int objectID,
                                                    unsigned int mediaNum);
    virtual std::string removeImagePath(const std::string& path);
    virtual HierarchyManager* getHierarchyManager();
    virtual WorkAreaManager* getWorkAreaManager();
    virtual ObjectManager* getObjectManager();

    // The operator's node, rule and master; with a rule, a null node becomes the root of this
    // operator's tree and a null master the rule's structure master (102).
    void bindTo(TreeNode* node, IRule* rule, IMaster* master);
    // Starts the registration of `kind` at `path`: the kind's structure record, its parent kind
    // and its role bits (a user file or folder without management data); false without the
    // structure master.
    bool kindRecord(unsigned int kind, const std::string& path, MasterData& record, unsigned int& parentKind,
                    unsigned int& roles);
    // Files a new object: a user file or folder by its folder, otherwise before the kind that
    // follows it or under its parent kind; null when no node results.
    TreeNode* placeRegistered(IRoroz* object, unsigned int kind, unsigned int parentKind, unsigned int insertBefore);
    // The end of a registration once the object is filed under `node`: a real file with management
    // data left nameless is named "ファイル名称不明", then the object is related; null when there is
    // no node or relating fails.
    TreeNode* nameAndRelate(IRoroz* object, TreeNode* node);
    // For an object with a virtual-file role and management data, `name` with its virtual-file
    // role (false when that is missing); true for any other object, false for none.
    bool nameVirtualFile(IRoroz* object, const std::function<bool(RorozVirtualFile&)>& name);
    // The schema section of the object's kind in the rule's structure master; false without it.
    bool schemaSectionOf(IRoroz* object, unsigned int& section);
    // The node under which a file in `folder` is filed: the main node of the object that the work
    // area gives the folder on the first of media 1 to `media` that knows it; the default node
    // when none does.
    TreeNode* folderNodeOf(const std::string& folder, unsigned int media);
    // The work copy of a folder below `prefix` ("WorkPath"/WORK/DISK<media>/the rest, compared
    // upper-cased); false when `parent` does not lie below `prefix`.
    bool workCopyFolder(const std::string& parent, const std::string& prefix, unsigned int media, std::string& folder);

    // The reading's open masters; null opens them for each use.
    moldo::MasterOperatorCache* masterCache() const { return m_masterCache.get(); }

    unsigned int m_rorozID;
    std::string m_path;
    TreeNode* m_createNode;
    unsigned int m_mediaNum;
    ControlXmlFile* m_controlXmlFile;
    Xcs270XmlNode m_xmlNode;
    IMaster* m_master;
    TreeNode* m_specNode;
    IRule* m_rule;
    std::string m_valuePart;
    std::string m_sourcePath;

private:
    std::shared_ptr<moldo::MasterOperatorCache> m_masterCache;
    // Texts of `element` (or of the record itself) of the form value|path become their value.
    bool restoreFileNameItems(IRoroz* object);
    void restoreItem(Xcs270XmlNode& element);
    // The object appended under `at` (or inserted before it); removed when no node results.
    TreeNode* placeOrDrop(IRoroz* object, TreeNode* at, bool before);
};
