// The reader of BORING.XML: the engine's reader, with the files of the boring records looked for
// below the BORING folder of the medium, and the DTD of the boring exchange data files (structure
// record 5004, in BORING/DATA) taken as the work area's entry of the file that the guideline names
// there. BrumeException when the work-area manager is missing.
#pragma once

#include <moldo/ImageReaderImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

class RZ_EXPORT ImageReader : public ImageReaderImpl {
public:
    explicit ImageReader(IRule* rule);
    ~ImageReader() override;

    std::string getSchemaPath(unsigned int kind, StructMasterOperator* structure) override;
    // The engine's chain of folders with BORING after the medium folder ("DISK1/BORING/DATA").
    std::string makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) override;
};

}  // namespace mlit_doboku_sekkei_BORING_H15_07
