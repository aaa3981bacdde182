// The record that a core photograph is related to: whether the photograph has a relation role, the
// first related object of a kind and that object's record.
#pragma once

#include <win32/module.h>

class IRoroz;
class RorozXmlData;

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

struct RelatedRecord {
    bool hasRelation = false;
    IRoroz* object = nullptr;
    RorozXmlData* data = nullptr;
};

RZ_EXPORT RelatedRecord relatedRecordOf(IRoroz* photo, unsigned int kind);
// The record of the boring (kind 5005) the photograph is related to; null when there is none.
RZ_EXPORT RorozXmlData* relatedBoringRecord(IRoroz* photo);

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
