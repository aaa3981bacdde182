// The reader of the soil-test and ground-investigation management file (GRNDTST.XML in
// BORING/TEST): it reads only once the boring logs' folder (kind 5000) stands, logging why it
// does not otherwise; it registers the soil-test list files STLIST.XML and STLIST.PDF lying
// directly in BORING/TEST (kind 5016) and then one data folder (kind 5018) per 試験情報 of the
// file, in document order, each with a DataFolderRegisterOperator that registers the folder's
// contents. A 試験情報 whose フォルダ名 is missing, empty or no plain file name adds no folder and
// logs one line. BrumeException when the hierarchy or work-area manager is missing.
#pragma once

#include <moldo/ImageReaderImpl.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class DataFolderRegisterOperator;

class RZ_EXPORT ImageReader : public ImageReaderImpl {
public:
    explicit ImageReader(IRule* rule);
    ~ImageReader() override;

    // True without reading when no object of kind 5000 is registered.
    bool action() override;
    // The list files first, then the data folders; the number of items, 0 when the file's records
    // cannot be walked.
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;
    // The node itself becomes the guideline node when the record's parent is 5000 (BORING/TEST); always
    // true.
    bool setSpecNode(MasterData record, TreeNode* node) override;
    // The folders from below record 5000 down to the record itself ("TEST", "TEST/GRNDTST.XML").
    std::string makeFolderPath(unsigned int kind, StructMasterOperator* structure) override;
    // The engine's chain of folders with BORING after the medium folder ("DISK1/BORING/TEST").
    std::string makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) override;
    // For the soil-test list's DTD (kind 5017), the work area's entry of the file the guideline
    // names in BORING/TEST; the engine's otherwise.
    std::string getSchemaPath(unsigned int kind, StructMasterOperator* structure) override;

protected:
    // Every 試験情報 (section 5018) of the document gets its data folder; true.
    bool registFileNode(Xcs270XmlNode& node) override;

    virtual DataFolderRegisterOperator* createDataFolderRegisterOperator();
    // One data folder for the record, unless it is registered already; true.
    virtual bool registBrgFolder(unsigned int section, Xcs270XmlNode& element);
    // The engine's registration of the file the record names.
    virtual bool registPicFile(unsigned int section, Xcs270XmlNode& element);
    // STLIST.XML and STLIST.PDF (any letter case) directly in BORING/TEST of the medium, unless
    // BORING/TEST is registered already; true.
    virtual bool registSTLIST_XML();

    // The work-area path of the object `name` directly in BORING/TEST/ of the medium being read, a
    // file as the work area lists it (the would-be path when the work area lists none).
    std::string testFolderObjectPath(const std::string& name);
    // Queues the file of the kind and path below the guideline node in a plain registering item.
    void appendFileItem(unsigned int kind, const std::string& path);
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
