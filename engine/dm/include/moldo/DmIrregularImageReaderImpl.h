// The reader of the ordering-documents files that no management file names (role 14): the
// work-area files and folders under the folder of its guideline node that are not registered yet become
// objects of kind 999000 (folder) or 999001 (file). On a later medium a file that an earlier medium
// brought at the same folder is tied to the earlier object instead and, while "DataCheck" is on,
// reported as an overlap (check "6", "CheckType" "0").
// GarnoxException "初期化に失敗しました。" when the default structure master cannot be read.
#pragma once

#include <axiomet/IrregularIImageReader.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/IrregularSteps.h>
#include <moldo/MasterOperatorCache.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

class FileRegisterOperator;
class IImageReadItem;
class IMaster;
class TreeNode;

class DmIrregularImageReaderImpl : public IrregularIImageReader {
public:
    explicit DmIrregularImageReaderImpl(IRule* rule);
    // Frees the list (not the work-area objects) and the structure master.
    ~DmIrregularImageReaderImpl() override;
    DmIrregularImageReaderImpl(const DmIrregularImageReaderImpl&) = delete;
    DmIrregularImageReaderImpl& operator=(const DmIrregularImageReaderImpl&) = delete;

    // Nothing to do before the children: true.
    bool action() override;
    virtual void setSpecNode(TreeNode* node);
    virtual void setMediaNum(unsigned int mediaNum);
    // One registration item per file left to register, appended under `item`; the number of
    // items in the list (0 when the folder cannot be listed).
    virtual int createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children);

protected:
    friend struct moldo::reader::IrregularSteps<DmIrregularImageReaderImpl>;

    virtual bool removeRegularObject();
    virtual bool createUserObjectList();
    virtual FileRegisterOperator* createFileRegisterOperator();
    // BrumeException without the Dm work area (manager 17).
    virtual WorkAreaManager* createWorkAreaManager();
    // The guideline node's folder relative to the medium ("DISK2/DRAWING").
    virtual bool getSelectFolderName(std::string& folder);
    virtual bool getUserObjectList(const std::string& folder);
    virtual bool isRegistObjPath(const std::string& path);
    virtual bool isRegistTreeNode(const std::string& path, TreeNode* node);
    virtual bool registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                                   WorkAreaManager::WorkAreaObject* object);
    virtual std::string getRegulationPath(const std::string& path);
    virtual bool updateCtrlFileObjectList(WorkAreaManager::WorkAreaObject* object);

    bool initialize();
    void loggingFileRegistOverlapCheckError(const std::string& fileName, unsigned int objectID, unsigned int mediaNum,
                                            const std::string& check);

    std::vector<WorkAreaManager::WorkAreaObject*>* m_userObjects;
    TreeNode* m_specNode;
    unsigned int m_mediaNum;
    IMaster* m_defaultStructMaster;
    // The masters this reading's record operators ask, opened once; new for every reading.
    std::shared_ptr<moldo::MasterOperatorCache> m_masterCache;
};
