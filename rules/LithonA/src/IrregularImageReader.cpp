#include <lithona/IrregularImageReader.h>

#include <rulepack/PackPaths.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

IrregularImageReader::IrregularImageReader(IRule* rule) : IrregularImageReaderImpl(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

bool IrregularImageReader::removeRegularObject() {
    rz::pack::leaveToOtherPacks(*m_userObjects, "BORING", {"PIC", "TEST", "OTHRS"});
    return true;
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
