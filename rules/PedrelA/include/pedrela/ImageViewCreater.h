// The soil tests' browsing view (role 4): the shared soil-test view over the engine's browsing
// view builder, with a record per test folder (its graphs and sketches) and per photo folder
// (TESTPIC, named by the 名称項目名 of the master's "デジタル試料供試体写真フォルダ" record) below each
// data folder, and user folders placed below the data, test or photo folder they lie in.
#pragma once

#include <pedrela/BrgTestCommonViewCreater.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT ImageViewCreater : public BrgTestCommonViewCreater<ImageViewCreaterImpl> {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;

protected:
    // The view path of the record naming the user folder's parent object; the base's for a
    // parent of id 0; false (logged) without a parent or a readable master.
    bool getUserFolerParentPath(TreeNode* node, std::string& path) override;
    // True; the name stays.
    bool getRegulationName(const std::string& folderName, std::string& regulation) override;
    using ImageViewCreaterImpl::getRegulationName;
    // The object id into 基準項目名.
    void setObectIDParam(MasterData& record, unsigned int objectID) override;
    bool setGraph_Sketch_PicFolder(std::string parentPath, IRoroz* folder, ViewDefMasterOperator& op) override;
    // A record per test folder (5033) of the data folder, showing graphs and sketches.
    virtual bool setGraph_SketchFolder(std::string parentPath, IRoroz* folder, ViewDefMasterOperator& op);
    // A record per photo folder (5038) of the data folder; false (logged) without its name record.
    virtual bool setPicFolder(std::string parentPath, IRoroz* folder, ViewDefMasterOperator& op);
    // The 名称項目名 of the record "デジタル試料供試体写真フォルダ"; empty without one.
    std::string getPicFolderName(ViewDefMasterOperator& op);
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
