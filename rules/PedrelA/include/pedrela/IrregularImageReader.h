// The soil tests' reader of what the management file does not list: among the objects below
// BORING/TEST it takes up
//  - graph and sketch files of a test folder (kinds 5035, 5037), unless this reader registers
//    their folder, whose operator registers them;
//  - test folders (kind 5033): a folder named like a data sheet (kind 5019) of a data folder whose
//    name the naming check's rules take, lying in BORING/TEST;
//  - exchange-data DTDs in a data folder of BORING/TEST whose name the naming rules take (kinds
//    5030 T_IND_01.DTD, 5031 T_GRP_01.DTD, 5040 the others the soil-test code master lists), while
//    a code master is configured;
//  - STLIST.XML and STLIST.PDF lying directly in BORING/TEST (kind 5016);
// and leaves everything else to the engine (kinds 999000, 999001). The data sheets, the naming
// rules and the code master are read once, when first needed. BrumeException when the work-area
// or object manager is missing.
#pragma once

#include <moldo/IrregularImageReaderImpl.h>
#include <win32/module.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class FileRegisterItem;
class IMaster;

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT IrregularImageReader : public IrregularImageReaderImpl {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

protected:
    // The guideline node's folder chain with BORING after the medium folder ("DISK1/BORING/TEST"): the
    // engine takes BORING, a folder right below the delivery's root, for the medium folder.
    bool getSelectFolderName(std::string& folder) override;
    // True when this reader registered the object or left it to its folder's operator.
    bool registXmlNotWrittenRegulationData(IImageReadItem* item, std::list<IImageReadItem*>& children,
                                           WorkAreaManager::WorkAreaObject* object) override;
    // A test folder, or a DTD of a data folder by its kind; false, nothing queued, for anything else.
    bool registTSFolderOrDTD(IImageReadItem* item, std::list<IImageReadItem*>& children, const std::string& path);
    virtual std::string getBoringTestIndDtdFileName();
    virtual std::string getBoringTestGrpDtdFileName();

    // Each queues one object of the path below the node of the folder that holds it; false when
    // the tree has no such node (the list files: also when the object is no list file of
    // BORING/TEST).
    bool registSTListRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children, const std::string& path);
    bool registExDTDRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children, const std::string& path);
    bool registExGRPRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children, const std::string& path);
    bool registExINDRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children, const std::string& path);
    bool registTSFolderRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children, const std::string& path);
    bool registGraphFileRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children, const std::string& path);
    bool registSketchFileRegisterOperator(IImageReadItem* item, std::list<IImageReadItem*>& children, const std::string& path);

    using IrregularImageReaderImpl::createFileRegisterOperator;
    FileRegisterOperator* createFileRegisterOperator(TreeNode* node);
    FileRegisterOperator* createExDTDFileRegisterOperator(TreeNode* node);
    virtual FileRegisterOperator* createTSFolderRegisterOperator(TreeNode* node);
    // The reading item of a test folder's operator, which it then owns.
    virtual FileRegisterItem* createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op);
    FileRegisterOperator* createGraphFileRegisterOperator(TreeNode* node);
    FileRegisterOperator* createSketchFileRegisterOperator(TreeNode* node);

    // The node of the folder that holds the path (the guideline node when no medium has it registered
    // or no medium is being read).
    TreeNode* getNode(const std::string& path);
    // 1 graph, 2 sketch: a file so named in a test folder; 0 otherwise.
    int isGraph_SketchFile(const std::string& path);
    bool isTSFolder(const std::string& path);
    // A data sheet of the data folder that holds the path is named like the path's last part.
    bool checkTSFolderName(const std::string& path);
    bool isBrgTestDTD(const std::string& path);
    // The naming check's rules ("命名規則" of check 3) take the data folder's name.
    bool chackDataFolderName(const std::string& folderName);
    // The soil-test code master's path; empty when the check master names none or cannot be read.
    std::string getBoringTestCodeCsvMstPath();
    IMaster* getDataCheckIMaster();

    // The names of the test folders this reader registered, in their order.
    std::vector<std::string> m_tsFolderNames;

private:
    struct Lookups;
    Lookups& lookups();
    // Queues the operator for the kind and path below `node` in a plain registering item.
    void appendRegistration(IImageReadItem* item, std::list<IImageReadItem*>& children, FileRegisterOperator* op,
                            TreeNode* node, unsigned int kind, const std::string& path);
    // The operator of the factory for the node of the path's folder; false when there is none.
    template <class Make>
    bool registBelowFolder(IImageReadItem* item, std::list<IImageReadItem*>& children, const std::string& path,
                           unsigned int kind, Make make);
    // A DTD of the kind, registered hidden below its folder's node.
    bool registDtd(IImageReadItem* item, std::list<IImageReadItem*>& children, const std::string& path,
                   unsigned int kind);

    std::unique_ptr<Lookups> m_lookups;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
