// The client extension check (check 11): the engine's, compared exactly, except that a drawing
// (kind 3003) lying directly in the folder DRAWING/IMAGE of its medium passes whatever its
// extension, as the client guideline delivers drawings as images there.
#pragma once

#include <moldo/Sentrel.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

class RZ_EXPORT ExtensionDrawingChecker : public Sentrel {
public:
    ExtensionDrawingChecker(IRule* rule, CheckErrReporter* reporter);
    ~ExtensionDrawingChecker() override;

    // Whether the folder of `path` is DRAWING/IMAGE of the medium at `root`: the root cut as a
    // prefix, the rest compared by components without regard to ASCII case.
    static bool liesInImageFolder(const std::string& path, const std::string& root);

protected:
    // BrumeException without a work-area manager when the folder has to be looked at.
    bool checkFileExt(IRoroz* object) const override;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
