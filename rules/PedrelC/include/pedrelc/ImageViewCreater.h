// The soil tests' browsing view of December 2008 (role 4): July 2003's browsing steps over this
// edition's view template. Ahead of the first data folder a node "土質試験結果" (own kind 5101)
// listing the data folders, with "当該調査", "既設孔" and "サイト" below it, which list the
// delivery's files whose names begin with "STB", "STA" and "STS"; the data folders at the
// results record. A node whose name is a file name's first three characters lists that file too.
#pragma once

#include <pedrelc/BrgTestCommonViewCreater.h>

#include <pedrela/ImageViewSteps.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

class RZ_EXPORT ImageViewCreater
    : public mlit_doboku_kouji_BORING_TEST_H15_07::ImageViewSteps<BrgTestCommonViewCreater<ImageViewCreaterImpl>> {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;
    ImageViewCreater(const ImageViewCreater&) = delete;
    ImageViewCreater& operator=(const ImageViewCreater&) = delete;

protected:
    // The engine's filling, then the files whose label (see labelOf) is the record's name.
    void createChildren(MasterData& record, ViewNode* node) override;
    // The results records ahead of the first data folder, then each data folder; the first false
    // ends it.
    bool setDataSheetFolder(ViewDefMasterOperator& op) override;
    bool setDataSheetFolder(IRoroz* folder, ViewDefMasterOperator& op) override;
    // The four results records at the path of the results record; true.
    virtual bool setDoshituSikenKekkaFolder(IRoroz* folder, ViewDefMasterOperator& op);

    // A name of three characters or fewer itself, a longer one its first three, the result list
    // prefixes (letter case ignored) as their node's name.
    static std::string labelOf(const std::string& name);
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
