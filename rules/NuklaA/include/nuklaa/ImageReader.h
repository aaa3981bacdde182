// The reader of the core photograph management file: it reads only once the boring logs' folder
// (kind 5000) stands in the delivery tree, takes that folder's node as its guideline node, places its
// folders below it and looks for the photographs below BORING, and registers each photograph with
// a RuleFileRegisterOperator, which relates it to its boring record. BrumeException when the
// hierarchy manager is missing.
#pragma once

#include <moldo/ImageReaderImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT ImageReader : public ImageReaderImpl {
public:
    explicit ImageReader(IRule* rule);
    ~ImageReader() override;

    // True without reading when no object of kind 5000 is registered.
    bool action() override;
    FileRegisterOperator* createRegisterOperator() override;
    // The node's parent becomes the guideline node when the record's parent is 5000; always true.
    bool setSpecNode(MasterData record, TreeNode* node) override;
    // The folders from below record 5000 down to the record itself ("PIC" for PIC).
    std::string makeFolderPath(unsigned int kind, StructMasterOperator* structure) override;
    // The engine's chain of folders with BORING after the medium folder ("DISK1/BORING/PIC").
    std::string makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) override;

protected:
    // The boring logs' folder, which their reader made, is no sign that this file was read before.
    bool isFileRegistOk(unsigned int kind) override;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
