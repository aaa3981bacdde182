// The reader of what a geology management file below BORING does not list: the engine's, which
// leaves out what is registered already and whatever lies in the folders of BORING that the other
// packs read (whole folder names, without regard to letter case). The core photographs leave TEST
// and OTHRS to the soil-test and other-files packs; another pack of the chapter names its own.
#pragma once

#include <moldo/IrregularImageReaderImpl.h>
#include <win32/module.h>

#include <vector>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT IrregularImageReader : public IrregularImageReaderImpl {
public:
    // The core photographs' reader: TEST and OTHRS are the other packs'.
    explicit IrregularImageReader(IRule* rule);
    // `otherPacksFolders`: the folders of BORING this pack leaves alone (string literals).
    IrregularImageReader(IRule* rule, std::vector<const char*> otherPacksFolders);
    ~IrregularImageReader() override;

    // Always true.
    bool removeRegularObject() override;

private:
    std::vector<const char*> m_otherPacksFolders;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
