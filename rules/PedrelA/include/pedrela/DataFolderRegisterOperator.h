// The register operator of one data folder (kind 5018, one per 試験情報 of the management file):
// it registers the folder, names its object after the folder and relates it to the boring record
// of its 地点名; asked for the folder's children, it registers the exchange-data DTDs lying directly
// in the folder (kinds 5040, 5030 T_IND_01.DTD, 5031 T_GRP_01.DTD), the picture folder TESTPIC
// (5038), one data-sheet entry (5019) per 電子データシートファイル名 with the sheet's test folder
// (5033) when the work area holds it, and ends with the folder's check item. Its factories make the operators of a
// data folder's contents, each placed below the folder's node; the derived operators of a test
// folder and of the files of a folder keep its registration and replace what they register below.
// BrumeException when the work-area manager is missing.
#pragma once

#include <moldo/FileRegisterOperator.h>
#include <win32/module.h>

#include <functional>
#include <list>
#include <string>

class FileRegisterItem;
class IImageReadItem;
class StructMasterOperator;

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class DataFileRegisterOperator;
class ExDTDFileRegisterOperator;
class GraphFileRegisterOperator;
class PicFolderRegisterOperator;
class SketchFileRegisterOperator;
class TSFolderRegisterOperator;

class RZ_EXPORT DataFolderRegisterOperator : public FileRegisterOperator {
public:
    // The master given is not used: the registration takes the rule's structure master.
    DataFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~DataFolderRegisterOperator() override;

    // The engine's registration; the object takes the last part of the path as its name.
    TreeNode* registFile(unsigned int kind, const std::string& path) override;
    // The engine's roles; a data folder is related once its XML data is set.
    bool setDataToRorozRole(IRoroz* object) override;
    // A data folder relates to the boring record of its 地点名 (none before its roles are set);
    // other kinds as the engine relates them.
    bool doRelate(IRoroz* object, IMaster* master) override;

    // Registers what the record names below the folder, then its check item, each appended to
    // `children` under `item`; the number of items in the list, 0 when a registration failed
    // (no check item then).
    virtual int createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children);

protected:
    // The registrations of the folder's record, first failure ending them.
    virtual bool registOrgFile(Xcs270XmlNode& record);
    // One data-sheet entry for a 電子データシートファイル名 element; false when it cannot be queued.
    virtual bool registDataFile(Xcs270XmlNode& element);
    // The work-area path of the file the element names (kinds 5019 and 5032 in the data folder,
    // 5039 in its TESTPIC); a missing or unusable name gives the would-be path of
    // "ファイル名称不明" there, a record without a folder name an empty path.
    virtual std::string getPath(unsigned int kind, const Xcs270XmlNode& element);
    // The data folder's name for the entry of a test (the first フォルダ名 of its 試験情報).
    virtual std::string makeParentFolderPath_BRGFile(unsigned int kind, Xcs270XmlNode& entry);
    // The folder of the photo information element's photos: the data folder's TESTPIC.
    virtual std::string makeParentFolderPath_PICFile(unsigned int kind, Xcs270XmlNode& photoInfo);
    // The names of the kind's ancestors in the structure master, nearest last.
    virtual const std::string makeParentFolderPath(unsigned int kind, StructMasterOperator* structure);
    // The folder TESTPIC of the record's folder, registered whether or not it exists.
    virtual bool registPicFolder(Xcs270XmlNode& record);
    // The test folder of that name in the record's folder, when the work area holds it.
    virtual bool registTSFolder(std::string name, Xcs270XmlNode& record);
    // The name without its last extension.
    virtual std::string trimExtension(std::string name);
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
    virtual DataFileRegisterOperator* createDataFileRegisterOperator();
    virtual PicFolderRegisterOperator* createPicFolderRegisterOperator();
    virtual TSFolderRegisterOperator* createTSFolderRegisterOperator();
    virtual GraphFileRegisterOperator* createGraphFileRegisterOperator();
    virtual SketchFileRegisterOperator* createSketchFileRegisterOperator();
    virtual ExDTDFileRegisterOperator* createExDTDFileRegisterOperator();
    // The reading item of a test folder's operator, which it then owns.
    virtual FileRegisterItem* createTSFolderRegisterItem(IImageReadItem* parent, FileRegisterOperator* op);
    // The check item of the folder's object, while "DataCheck" is on; the number of items.
    virtual int createDataChecker(std::list<IImageReadItem*>& children);
    // The boring record (of the kind, below BORING) whose boring name equals the folder's 地点名
    // (letter case ignored); null without one.
    virtual IRoroz* getDataFolderAcceptorIRoroz(IRoroz* object, unsigned int kind);

    // Takes the operator and queues it, for the kind and path on this operator's medium below
    // `parent`, in a plain registering item under the item being expanded; false without one.
    bool appendRegistration(FileRegisterOperator* op, TreeNode* parent, unsigned int kind, const std::string& path);
    // The same with the control file, the XML element and an item of the caller's making.
    bool appendRegistration(FileRegisterOperator* op, TreeNode* parent, unsigned int kind, const std::string& path,
                            Xcs270XmlNode element,
                            const std::function<FileRegisterItem*(IImageReadItem*, FileRegisterOperator*)>& makeItem);

    // The item being expanded and its child list, while createChildren runs.
    IImageReadItem* m_parentItem = nullptr;
    std::list<IImageReadItem*>* m_childItems = nullptr;
    // Set once the data folder's roles are; it is related only then.
    bool m_rolesSet = false;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
