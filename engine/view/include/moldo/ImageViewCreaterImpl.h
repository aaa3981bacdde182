// The image view's builder (role 4 unless a pack supplies its own): the base builder on the
// image view of manager 10 with the rule's master 117, to which it first appends one user-folder
// record per folder that the delivery holds outside the guideline. Those records are taken out
// of the master again when the build ends, so a later build shows only the folders of its own
// medium. Message: "ViewHierarchyの生成に失敗しました。".
#pragma once

#include <moldo/ViewCreaterImpl.h>

#include <list>
#include <string>

class ImageViewCreaterImpl : public ViewCreaterImpl {
public:
    explicit ImageViewCreaterImpl(IRule* rule);
    ~ImageViewCreaterImpl() override;
    bool action() override;

protected:
    TreeNode* getUserFolderNode(MasterData& record, bool& deep) override;
    // BrumeException without manager 10.
    void getViewHierarchy() override;
    IMaster* getViewDefMaster() override;

    // Packs override it to supply their own view definition.
    virtual IMaster* getViewDefMasterExtend();
    virtual bool setUserFolder(ViewDefMasterOperator& op);
    virtual bool setUserFolder(IMaster* master);
    virtual bool isRegistUserFolder(TreeNode* node);
    virtual bool getUserFolerParentPath(TreeNode* node, std::string& path);
    virtual bool getRegulationName(const std::string& folderName, std::string& regulation);
    virtual bool getRegulationName(IRoroz* object, std::string& regulation);
    // One past the "nodeid" of the master's last record; 1 for an empty master.
    virtual unsigned int getNodeId(ViewDefMasterOperator& op);
    virtual void setObectIDParam(MasterData& record, unsigned int objectID);
    virtual bool isRegistViewNode(const std::string& joinedPath);
    virtual TreeNode* getRootFolderInCtrlFile(IRule* rule);

    struct UserFolder {
        TreeNode* node;
        unsigned int id;
    };
    std::list<UserFolder> m_userFolders;

private:
    void removeAppendedRecords();

    IMaster* m_pAppendedTo;
    unsigned int m_recordsBefore;
};
