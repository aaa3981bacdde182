// The client inspection list of the drawing pack (role 7): the engine's, where the inspection range
// does not count the drawing folder (kind 3005) among the files. The later client drawing packs
// hand it out as it is.
#pragma once

#include <moldo/InspectListCreaterImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

class RZ_EXPORT InspectListCreater_Vesk : public InspectListCreaterImpl {
public:
    explicit InspectListCreater_Vesk(IRule* rule);
    ~InspectListCreater_Vesk() override;

protected:
    bool isInspectionRangeFile(IRoroz* object) override;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
