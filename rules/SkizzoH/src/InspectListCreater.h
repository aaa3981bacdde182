// The inspection list of the agency's own guideline (role 7): the engine's, whose inspection range
// is the drawing folders (kind 3005), each once.
#pragma once

#include <moldo/InspectListCreaterImpl.h>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

class InspectListCreater : public InspectListCreaterImpl {
public:
    explicit InspectListCreater(IRule* rule);
    ~InspectListCreater() override;

protected:
    Filter* createInspectionRangeFilter() override;
    // Every object the range filter takes counts, the folder included.
    bool isInspectionRangeFile(IRoroz* object) override;
};

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
