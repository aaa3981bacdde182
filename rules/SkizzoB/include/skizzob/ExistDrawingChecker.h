// The existence check of the drawing management file of June 2004 (last check 2): the engine's,
// and for the item "追加サブフォルダ名称" every declared sub-folder that no medium holds (below the
// row's "パス" in each medium's work folder) is one file-composition Evaluation::Error of category
// "整合チェック", number "3", filled with the item name and the folder.
#pragma once

#include <skizzoa/CADExistDrawingChecker.h>

#include <string>

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT ExistDrawingChecker : public mlit_doboku_sekkei_drawing_H15_07::CADExistDrawingChecker {
public:
    ExistDrawingChecker(IRule* rule, CheckErrReporter* reporter);
    ~ExistDrawingChecker() override;

protected:
    // The engine's for any other item; for the declared sub-folders true, having reported each
    // one missing.
    bool checkFolderExist(IRoroz* object, const std::string& itemName, const std::string& subPath,
                          std::string& missing) const override;
    // Whether some medium of the reading ("MediaMaxNum") lists the folder; true for an empty
    // name. BrumeException without a work-area manager.
    virtual bool checkSubFolderExist(IRoroz* object, const std::string& subPath, const std::string& folder) const;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
