// The reader of what the drawing management file of June 2004 does not list (role 6): the base
// drawing pack's, and the folder of other data that "conf/ORGDATAFOLDERSTRING.XML" of the master
// names for the guideline and the guideline class ("対象" DRAWING, "表示" the guideline, "条件" the
// guideline class, "データ" the folder) is registered, right below the medium's DRAWING folder, as an
// other-data folder (3007), and each file with an extension directly in such a folder as its file
// (3008). A master that cannot be read is said once in the system log; the folders are then
// files outside the guideline as any other.
#pragma once

#include <skizzoa/IrregularImageReader.h>

#include <rulepack/ConfMaster.h>

#include <string>

class FileRegisterOperator;
class TreeNode;

namespace mlit_doboku_sekkei_drawing_H16_06 {

// Appends to `items` an item (below `parent`) that registers the object at `path` as `kind` of
// the medium below the guideline node with `op`, which the item then owns; nothing for a null `op`.
RZ_EXPORT void appendObjectItem(FileRegisterOperator* op, IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                const std::string& path, TreeNode* specNode, unsigned int medium, unsigned int kind);

class RZ_EXPORT IrregularImageReader : public mlit_doboku_sekkei_drawing_H15_07::IrregularImageReader {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;

protected:
    // Other data first, then the base drawing pack's raster step.
    bool registXmlNotWrittenRegulationData(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                           WorkAreaManager::WorkAreaObject* object) override;
    // An item registering the object as the kind of other data; true.
    virtual bool createOthrsRegisterOperator(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                             WorkAreaManager::WorkAreaObject* object, unsigned int kind);
    // Whether the object is the other-data folder (3007) or a file in it (3008). BrumeException
    // without the hierarchy or the work-area manager.
    virtual bool isOthrs(WorkAreaManager::WorkAreaObject* object, unsigned int& kind);
    // DISK<medium>/DRAWING/<folder>, names without regard to case.
    virtual bool isOthrsFolder(const std::string& path);
    // A file with an extension in DRAWING/<folder> of any medium.
    virtual bool isOthrsFile(const std::string& path);
    virtual bool chackOthrsFileName(const std::string& path);
    virtual FileRegisterOperator* createRegisterOperator();
    // Reads the master of the other-data folders once for the reader; false when it cannot be
    // read (said once in the system log).
    virtual bool getOrgDatafolderStringMst();

    rz::pack::ConfMaster m_orgData;
    std::string m_othrsFolderName;

private:
    // The folder name of the rule's guideline and the work area's guideline class; once per reader.
    void findFolderName();

    bool m_folderNameFound;
    // Whether the tree holds an other-data kind, looked at once per createChildren: 1 yes, 0 no,
    // -1 not looked at yet.
    int m_otherKindInTree;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
