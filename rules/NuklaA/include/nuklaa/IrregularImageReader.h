// The core photographs' reader of what their management file does not list: the engine's, which
// leaves out what is registered already and whatever lies in the TEST and OTHRS folders of BORING
// (whole folder names, without regard to letter case), which the soil-test and other packs read.
#pragma once

#include <moldo/IrregularImageReaderImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT IrregularImageReader : public IrregularImageReaderImpl {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

    // Always true.
    bool removeRegularObject() override;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
