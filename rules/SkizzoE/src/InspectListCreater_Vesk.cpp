/*
 * Leaves objects of the drawing folder kind out of the inspection range and lets the base decide
 * on all others; the base is not asked about a drawing folder.
 */
#include <skizzoe/InspectListCreater_Vesk.h>

#include <moldo/CheckerSupport.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

namespace {
const unsigned int kDrawingFolderKind = 3005;
}  // namespace

InspectListCreater_Vesk::InspectListCreater_Vesk(IRule* rule) : InspectListCreaterImpl(rule) {}

InspectListCreater_Vesk::~InspectListCreater_Vesk() = default;

bool InspectListCreater_Vesk::isInspectionRangeFile(IRoroz* object) {
    return moldo::rorozIDOf(object) != kDrawingFolderKind && InspectListCreaterImpl::isInspectionRangeFile(object);
}

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
