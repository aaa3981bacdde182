/*
 * Limits the inspection list to objects that a filter on the drawing folder kind lets through.
 */
#include "InspectListCreater.h"

#include <garnox/RorozIDFilter.h>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

namespace {
const unsigned int kDrawingFolderKind = 3005;
}  // namespace

InspectListCreater::InspectListCreater(IRule* rule) : InspectListCreaterImpl(rule) {}

InspectListCreater::~InspectListCreater() = default;

Filter* InspectListCreater::createInspectionRangeFilter() { return new RorozIDFilter(kDrawingFolderKind, true); }

// The kind is left to the filter, so null is the one thing refused here.
bool InspectListCreater::isInspectionRangeFile(IRoroz* object) { return object != nullptr; }

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
