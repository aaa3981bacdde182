#include <nuklaa/IrregularImageReader.h>

#include <rulepack/PackPaths.h>

#include <utility>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

IrregularImageReader::IrregularImageReader(IRule* rule) : IrregularImageReader(rule, {"TEST", "OTHRS"}) {}

IrregularImageReader::IrregularImageReader(IRule* rule, std::vector<const char*> otherPacksFolders)
    : IrregularImageReaderImpl(rule),
      m_otherPacksFolders(std::move(otherPacksFolders)) {}

IrregularImageReader::~IrregularImageReader() = default;

bool IrregularImageReader::removeRegularObject() {
    rz::pack::leaveToOtherPacks(*m_userObjects, "BORING", m_otherPacksFolders);
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
