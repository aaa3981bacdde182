// The reader of what a geology management file below BORING does not list: the engine's, which
// leaves out what is registered already and whatever lies in the folders of BORING that the other
// packs read (whole folder names, without regard to letter case). The core photographs leave TEST
// and OTHRS to the soil-test and other-files packs; another pack of the chapter names its own.
#pragma once

#include <moldo/IrregularImageReaderImpl.h>
#include <win32/module.h>

#include <string>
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
    // The engine's folder with BORING after the medium folder ("DISK1/BORING/PIC"): the chapter's
    // folder is the boring logs' node, not this pack's, so the engine's chain leaves it out.
    bool getSelectFolderName(std::string& folder) override;

private:
    std::vector<const char*> m_otherPacksFolders;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
