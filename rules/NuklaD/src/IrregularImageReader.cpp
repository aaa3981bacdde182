#include <nuklad/IrregularImageReader.h>

namespace mlit_doboku_kouji_BORING_OTHRS_H28_10 {

IrregularImageReader::IrregularImageReader(IRule* rule)
    : mlit_doboku_kouji_BORING_PIC_H15_07::IrregularImageReader(rule, {"PIC", "TEST"}) {}

IrregularImageReader::~IrregularImageReader() = default;

}  // namespace mlit_doboku_kouji_BORING_OTHRS_H28_10
