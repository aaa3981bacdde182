// The register operator of one data folder (kind 5018, one per 試験情報 of the management file):
// it registers the folder and names its object after the folder; asked for the folder's children,
// it registers the exchange-data DTDs lying directly in the folder (kinds 5040, 5030 T_IND_01.DTD,
// 5031 T_GRP_01.DTD) and ends with the folder's check item. Its factories make the operators of a
// data folder's contents, each placed below the folder's node; the derived operators of a test
// folder and of the files of a folder keep its registration and replace what they register below.
// BrumeException when the work-area manager is missing.
#pragma once

#include <moldo/FileRegisterOperator.h>
#include <win32/module.h>

#include <list>
#include <string>

class IImageReadItem;

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class ExDTDFileRegisterOperator;
class GraphFileRegisterOperator;
class SketchFileRegisterOperator;
class TSFolderRegisterOperator;

class RZ_EXPORT DataFolderRegisterOperator : public FileRegisterOperator {
public:
    // The master given is not used: the registration takes the rule's structure master.
    DataFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~DataFolderRegisterOperator() override;

    // The engine's registration; the object takes the last part of the path as its name.
    TreeNode* registFile(unsigned int kind, const std::string& path) override;
    // Registers what the record names below the folder, then its check item, each appended to
    // `children` under `item`; the number of items in the list, 0 when a registration failed
    // (no check item then).
    virtual int createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children);

protected:
    // The registrations of the folder's record, first failure ending them.
    virtual bool registOrgFile(Xcs270XmlNode& record);
    // The record's folder name (its first フォルダ名 with text); empty without one.
    virtual std::string getBoringFolderName(Xcs270XmlNode& record);
    // An eight-character name (before its last ".") of "A" or "B" (either case) and seven of
    // "0123456789_": an exchange-data DTD.
    virtual bool isDataExDTDFile(std::string name);
    // The DTDs lying directly in the record's folder on the operator's medium; false at the first
    // that cannot be queued.
    virtual bool registDTDs(Xcs270XmlNode& record);
    virtual bool registExDTD(std::string path);
    virtual bool registExIND(std::string path);
    virtual bool registExGRP(std::string path);
    virtual FileRegisterOperator* createRegisterOperator();
    virtual TSFolderRegisterOperator* createTSFolderRegisterOperator();
    virtual GraphFileRegisterOperator* createGraphFileRegisterOperator();
    virtual SketchFileRegisterOperator* createSketchFileRegisterOperator();
    virtual ExDTDFileRegisterOperator* createExDTDFileRegisterOperator();
    // The check item of the folder's object, while "DataCheck" is on; the number of items.
    virtual int createDataChecker(std::list<IImageReadItem*>& children);

    // Takes the operator and queues it, for the kind and path on this operator's medium below
    // `parent`, in a plain registering item under the item being expanded; false without one.
    bool appendRegistration(FileRegisterOperator* op, TreeNode* parent, unsigned int kind, const std::string& path);

    // The item being expanded and its child list, while createChildren runs.
    IImageReadItem* m_parentItem = nullptr;
    std::list<IImageReadItem*>* m_childItems = nullptr;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
