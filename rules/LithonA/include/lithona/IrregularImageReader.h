// The boring logs' reader of what BORING.XML does not list: the engine's, which leaves out what is
// registered already and, since other packs of the chapter read them, whatever lies in the PIC,
// TEST and OTHRS folders of BORING (whole folder names, without regard to letter case: a folder
// BORING/PICTURE stays with this reader).
#pragma once

#include <moldo/IrregularImageReaderImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

class RZ_EXPORT IrregularImageReader : public IrregularImageReaderImpl {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

    // Always true.
    bool removeRegularObject() override;
};

}  // namespace mlit_doboku_sekkei_BORING_H15_07
