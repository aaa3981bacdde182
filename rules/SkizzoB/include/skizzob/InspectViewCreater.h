// The drawing packs' inspection view (role 3): the shared drawing view over the engine's
// inspection builder; sub-folder records keep the sub-folder's name.
#pragma once

#include <skizzob/DrawingViewCreater.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT InspectViewCreater : public DrawingViewCreater<InspectViewCreaterImpl> {
public:
    explicit InspectViewCreater(IRule* rule);
    ~InspectViewCreater() override;

protected:
    bool finishViewDef(ViewDefMasterOperator& op) override;
    // True, nothing changes.
    virtual bool createExtentionOutsideFolder(ViewDefMasterOperator& op);
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
