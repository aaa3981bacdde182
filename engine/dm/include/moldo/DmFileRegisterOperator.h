// Registers one object of the ordering-documents delivery tree: the delivered-data registration
// over the Dm managers (15 to 17), with upper-cased real paths, the "スペシャル" 11 path items of
// the management data, the folder node of a file found through the Dm work area and a spec mode
// that files guideline files under a "specfile" document. A record with management data takes the
// management file's content through the rule's Dm reader (role 11). Names an object whose data
// leaves it nameless "ファイル名称不明".
#pragma once

#include <moldo/FileRegisterOperator.h>

class DmRorozXmlData;

class DmFileRegisterOperator : public FileRegisterOperator {
public:
    // With a rule, a null node becomes the Dm tree's root and a null master the rule's structure
    // master (102).
    DmFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~DmFileRegisterOperator() override;

    TreeNode* registFile(unsigned int kind, const std::string& path) override;
    // Guideline files from now on: a "specfile" document instead of the path items.
    virtual void setSpec();
    virtual bool setVirtualName(DmRorozXmlData* data, RorozVirtualFile* file, SchemaMasterOperator& schema);
    // The path upper-cased into the path items and the real file; true only when both succeed.
    virtual bool setRorozPath(IRoroz* object, std::string path);
    virtual bool setDataPath(IRoroz* object, std::string path);
    virtual bool setRealPath(IRoroz* object, std::string path);
    // The kind of the first folder below the first object of `parentKind`; 0 when there is none.
    virtual unsigned int getNextID(unsigned int parentKind);

protected:
    TreeNode* getNode(const std::string& path) override;
    using FileRegisterOperator::getNode;
    bool setDataToRorozXml(IRoroz* object) override;
    bool setDataToRorozVirtual(IRoroz* object) override;
    IRoroz* createRegistIRoroz(unsigned int kind, const std::string& path, unsigned int& parentKind,
                               unsigned int& insertBefore) override;
    HierarchyManager* getHierarchyManager() override;
    WorkAreaManager* getWorkAreaManager() override;
    ObjectManager* getObjectManager() override;

    bool m_spec;
};
