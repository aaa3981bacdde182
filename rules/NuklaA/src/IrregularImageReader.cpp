#include <nuklaa/IrregularImageReader.h>

#include <rulepack/PackPaths.h>

#include <win32/mbstring.h>

#include <utility>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

IrregularImageReader::IrregularImageReader(IRule* rule) : IrregularImageReader(rule, {"TEST", "OTHRS"}) {}

IrregularImageReader::IrregularImageReader(IRule* rule, std::vector<const char*> otherPacksFolders)
    : IrregularImageReaderImpl(rule),
      m_otherPacksFolders(std::move(otherPacksFolders)) {}

IrregularImageReader::~IrregularImageReader() = default;

bool IrregularImageReader::getSelectFolderName(std::string& folder) {
    if (!IrregularImageReaderImpl::getSelectFolderName(folder)) return false;
    const size_t slash = folder.find('/');
    const std::string below = slash == std::string::npos ? std::string() : folder.substr(slash + 1);
    if (!rz::mbEqualsNoCase(below.substr(0, below.find('/')), "BORING")) {
        folder = rz::pack::withFolderAfterMedium(folder, "BORING");
    }
    return true;
}

bool IrregularImageReader::removeRegularObject() {
    rz::pack::leaveToOtherPacks(*m_userObjects, "BORING", m_otherPacksFolders);
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
