// What the check items ask of elements, in one place.
#pragma once

#include <zamber/CZamberAttLayer.h>
#include <zamber/CZamberElement.h>
#include <zamber/CZamberElementHatch.h>

namespace zamber {

inline bool isKind(const CZamberElement* e, uint32_t kind) { return e && e->GetKind() == kind; }

// The element as its class when it is of that kind, else none; the kind is looked at first, so
// that the run does not pay for a cast on every element.
template <class T>
const T* asKind(const CZamberElement* e, uint32_t kind) {
    return isKind(e, kind) ? dynamic_cast<const T*>(e) : nullptr;
}

// The element's layer name; empty without a layer.
inline CString layerNameOf(const CZamberElement* e) {
    return e && e->GetAttLayer() ? e->GetAttLayer()->GetName() : CString();
}

// The element lies on a size-type (dimension and leader) layer.
inline bool onSizeLayer(const CZamberElement* e) { return e && e->GetAttLayer() && e->GetAttLayer()->IsSizeType(); }

// The elements of a hatch's outer-frame, inner-frames and hatch-lines tables, in that order.
template <class F>
void forEachHatchPart(const CZamberElement* e, F f) {
    auto* hatch = dynamic_cast<const CZamberElementHatch*>(e);
    if (!hatch) return;
    for (int k = ZAMBER_HATCH_OUTFRAME; k <= ZAMBER_HATCH_LINES; ++k) {
        const CZamberTableElement* table = hatch->GetTable(k);
        for (POSITION pos = table->GetHeadPosition(); pos;) f(static_cast<const CZamberElement*>(table->GetNext(pos)));
    }
}

// The page of an element as the result tables number them (pages outside 0 to 299 find no table).
inline uint32_t pageOf(const CZamberElement* e) { return static_cast<uint32_t>(e->GetPage()); }

}  // namespace zamber
