// The reader of what no management file lists (role 6 of every rule): the folders and files of
// the current medium that lie under its folder node and that no reader registered become objects
// of kind 999000 (a folder) or 999001 (a file). On a later medium a file or folder that repeats
// one of an earlier medium takes the earlier object's id instead, and a repeated plain file is
// reported as an overlap (message "6" of the overlap check) while "DataCheck" is on. A management
// or DTD file that no reader took up loses its work copy and is registered where it lies on the
// medium. Rule packs derive their own and override the protected operations.
// GarnoxException "初期化に失敗しました。" when the default spec's structure master cannot be read.
#pragma once

#include <axiomet/IrregularIImageReader.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/IrregularSteps.h>
#include <moldo/MasterOperatorCache.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class FileRegisterOperator;
class IImageReadItem;
class IMaster;
class TreeNode;

class IrregularImageReaderImpl : public IrregularIImageReader {
public:
    explicit IrregularImageReaderImpl(IRule* rule);
    // Frees the lists (not the work-area objects) and the structure master.
    ~IrregularImageReaderImpl() override;
    IrregularImageReaderImpl(const IrregularImageReaderImpl&) = delete;
    IrregularImageReaderImpl& operator=(const IrregularImageReaderImpl&) = delete;

    // Nothing to do before the children: true.
    bool action() override;
    virtual void setSpecNode(TreeNode* node);
    virtual void setMediaNum(unsigned int mediaNum);
    // One registration item per object left to register, appended under `item`; the number of
    // items in the list.
    virtual int createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children);

protected:
    friend struct moldo::reader::IrregularSteps<IrregularImageReaderImpl>;

    virtual bool removeRegularObject();
    virtual bool createUserObjectList();
    virtual FileRegisterOperator* createFileRegisterOperator();
    // The folder of the guideline node relative to the medium ("DISK2/DRAWING/SUB").
    virtual bool getSelectFolderName(std::string& folder);
    virtual bool getUserObjectList(const std::string& folder);
    // Whether the object at `path` repeats one of an earlier medium (taking its id) or is in the
    // tree already.
    virtual bool isRegistObjPath(const std::string& path);
    virtual bool isRegistTreeNode(const std::string& path, TreeNode* node);
    // A pack may register the object itself and answer true; false here.
    virtual bool registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                   WorkAreaManager::WorkAreaObject* object);
    // The path relative to its medium (the current one, "MediaNum").
    virtual const std::string getRegulationPath(const std::string& path);
    // Points a management or DTD file's entry at the medium and deletes its work copy.
    virtual bool updateCtrlFileObjectList(WorkAreaManager::WorkAreaObject* object);

    bool initialize();

    std::vector<WorkAreaManager::WorkAreaObject*>* m_userObjects;
    std::vector<WorkAreaManager::WorkAreaObject*>* m_earlierObjects;
    TreeNode* m_specNode;
    unsigned int m_mediaNum;
    IMaster* m_defaultStructMaster;

private:
    // The earlier objects by their path relative to their own medium, the first of each path, so
    // that a medium of many files finds its repeats without a walk over every earlier object.
    std::unordered_map<std::string, WorkAreaManager::WorkAreaObject*> m_earlierByRelativePath;
    // The masters' operators that this reading's register operators share.
    std::shared_ptr<moldo::MasterOperatorCache> m_registerMasters;
};
