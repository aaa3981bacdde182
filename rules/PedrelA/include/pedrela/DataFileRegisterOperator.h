// The register operator of a data-sheet entry (kind 5019, one 電子データシートファイル名 of a test
// of the soil-test list, whose entry is its XML element): the entry keeps the name the engine
// gives it; below the data folder it registers the sheet's exchange data (5032, one per
// データシート交換用データファイル名) and the photos of the test (5039, one per 試料供試体写真情報
// with content), then its check item.
#pragma once

#include <pedrela/DataFolderRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT DataFileRegisterOperator : public DataFolderRegisterOperator {
public:
    DataFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~DataFileRegisterOperator() override;

    // The engine's registration.
    TreeNode* registFile(unsigned int kind, const std::string& path) override;

protected:
    bool registOrgFile(Xcs270XmlNode& entry) override;
    virtual bool registDataExFile(Xcs270XmlNode& element);
    // Nothing for an element without content.
    virtual bool registPicFile(Xcs270XmlNode& element);
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
