// The register operator of a test folder (kind 5033, the folder of a data sheet's graphs and
// sketches, inside a data folder): it registers the folder, then the graph files (GRnnnn, kind
// 5035) and sketch files (four characters ending in two digits, kind 5037) lying directly in it,
// each below the data folder's node, and the folder's check item. The folder relates to the
// objects of the data folder named like it up to their first ".", letter case ignored.
#pragma once

#include <pedrela/BoringCommonFunction.h>
#include <pedrela/DataFolderRegisterOperator.h>

#include <garnox/WorkAreaManager.h>

#include <vector>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT TSFolderRegisterOperator : public DataFolderRegisterOperator {
public:
    TSFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~TSFolderRegisterOperator() override;

protected:
    // The first object of the kind below the data folder whose name up to its first "." is the
    // folder's; null when there is none.
    IRoroz* getAcceptorIRoroz(IRoroz* object, unsigned int kind) override;
    // The graph files, then (when they could be queued) the sketch files.
    bool registOrgFile(Xcs270XmlNode& record) override;
    // False when the folder cannot be listed.
    virtual bool registGraphFile(Xcs270XmlNode& record);
    virtual bool registSketchFile(Xcs270XmlNode& record);
    // The folder's path relative to its medium folder ("BORING/TEST/BRG0001/T0001"), from the
    // work copy or, in data-check mode, from the medium.
    virtual std::string makeParentTSFolderPath(Xcs270XmlNode& record);

    // The files lying directly in the folder, in the work area's order.
    std::vector<WorkAreaManager::WorkAreaObject*> folderFiles(Xcs270XmlNode& record);
    // Queues one graph (5035) or sketch (5037) file of the folder.
    void registImageFile(unsigned int kind, const std::string& path);

private:
    // The files of the folder of that type, each queued with its operator for the kind.
    bool registImageFiles(Xcs270XmlNode& record, EImageType type, unsigned int kind);
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
