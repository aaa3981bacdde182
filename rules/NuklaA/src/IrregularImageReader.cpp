#include <nuklaa/IrregularImageReader.h>

#include <rulepack/PackPaths.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

IrregularImageReader::IrregularImageReader(IRule* rule) : IrregularImageReaderImpl(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

bool IrregularImageReader::removeRegularObject() {
    rz::pack::leaveToOtherPacks(*m_userObjects, "BORING", {"TEST", "OTHRS"});
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
