// The standard check (id 0) of the drawing management file of May 2008: the engine's, where the
// management file's own object is checked for the shown items of every section, every object
// against every definition of the schema master. The objects of the attribute and raster files
// that the reader registers from their elements (kinds 3011, 3013) are judged on their own
// element's value only; on another object a missing "SAFファイル名" (and "ラスタファイル名" but
// on the management file's object) is judged from the object's own element, whose text is the
// value and an element child none. Messages as the engine's (category "共通チェック").
#pragma once

#include <moldo/CommonXmlDataChecker.h>

#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_drawing_H20_05 {

class RZ_EXPORT CommonDrawingXmlDataChecker : public CommonXmlDataChecker {
public:
    CommonDrawingXmlDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CommonDrawingXmlDataChecker() override;

    // False, reporting nothing, when the record or its schema master cannot be read.
    bool check(IRoroz* object) const override;

    // The text of the first child of the object's element in its management file (empty without
    // a child or when the child is an element); false without the element.
    static bool nodeValue(IRoroz* object, std::string& value);
};

}  // namespace mlit_doboku_sekkei_drawing_H20_05
