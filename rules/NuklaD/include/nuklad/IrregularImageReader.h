// The other geology files' reader of what their management file does not list: NuklaA's reader,
// which leaves PIC and TEST of BORING to the core photographs' and soil tests' packs, so that the
// unlisted files of OTHRS are this pack's.
#pragma once

#include <nuklaa/IrregularImageReader.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_OTHRS_H28_10 {

class RZ_EXPORT IrregularImageReader : public mlit_doboku_kouji_BORING_PIC_H15_07::IrregularImageReader {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;
};

}  // namespace mlit_doboku_kouji_BORING_OTHRS_H28_10
