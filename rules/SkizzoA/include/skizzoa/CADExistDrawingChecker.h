// The existence check of the drawing packs (last check 2): the engine's, with the one report the
// later drawing packs' checks make of their own findings: a file-composition Evaluation::Warning of category
// "整合チェック" and the number given, filled with one value.
#pragma once

#include <moldo/ExistChecker.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_drawing_H15_07 {

class RZ_EXPORT CADExistDrawingChecker : public ExistChecker {
public:
    CADExistDrawingChecker(IRule* rule, CheckErrReporter* reporter);
    ~CADExistDrawingChecker() override;
    CADExistDrawingChecker(const CADExistDrawingChecker&) = delete;
    CADExistDrawingChecker& operator=(const CADExistDrawingChecker&) = delete;

protected:
    bool checkFileExist(IRoroz* object) const override;
    // Nothing when the message master cannot be read or holds no such message; BrumeException
    // without a common master manager.
    virtual void outPutErrorCheck(IRoroz* object, const std::string& number, const std::string& argument) const;
};

}  // namespace mlit_doboku_sekkei_drawing_H15_07
