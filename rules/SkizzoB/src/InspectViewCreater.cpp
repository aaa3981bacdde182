#include <skizzob/InspectViewCreater.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

InspectViewCreater::InspectViewCreater(IRule* rule) : DrawingViewCreater(rule, 116, "図面") {}

InspectViewCreater::~InspectViewCreater() = default;

bool InspectViewCreater::finishViewDef(ViewDefMasterOperator& op) {
    createExtentionOutsideFolder(op);
    return sortFolder(op);
}

bool InspectViewCreater::createExtentionOutsideFolder(ViewDefMasterOperator&) { return true; }

}  // namespace mlit_doboku_sekkei_drawing_H16_06
