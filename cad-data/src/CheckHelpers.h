// What the check items ask of elements, in one place.
#pragma once

#include <zamber/CZamberAttLayer.h>
#include <zamber/CZamberElement.h>
#include <zamber/CZamberElementHatch.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberElementStrings.h>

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

// How the line type and line width checks meet the kinds of element: rasters, marks and groups
// pass; a reference only when it uses its own attributes; a text only with its size flag (never
// when `textsExempt`); a hatch first through its parts (`checkPart`, whose answers go into `ok`)
// and itself only when its `judgeSelf` flag is on. Answers whether the element itself is judged;
// when not, the check answers `ok`.
template <class F>
bool judgesLineAttributes(const CZamberElement* e, bool textsExempt, bool (CZamberElementHatch::*judgeSelf)() const,
                          F checkPart, bool& ok) {
    switch (e->GetKind()) {
    case ZAMBER_ELEMENT_RASTER:
    case ZAMBER_ELEMENT_MARK:
    case ZAMBER_ELEMENT_GROUP: return false;
    case ZAMBER_ELEMENT_REFER: {
        auto* refer = asKind<CZamberElementRefer>(e, ZAMBER_ELEMENT_REFER);
        return refer && refer->IsUseReferAttribute();
    }
    case ZAMBER_ELEMENT_STRINGS: {
        auto* text = asKind<CZamberElementStrings>(e, ZAMBER_ELEMENT_STRINGS);
        return text && text->IsSize() && !textsExempt;
    }
    case ZAMBER_ELEMENT_HATCH: {
        forEachHatchPart(e, [&](const CZamberElement* part) { ok &= checkPart(part); });
        auto* hatch = asKind<CZamberElementHatch>(e, ZAMBER_ELEMENT_HATCH);
        return hatch && (hatch->*judgeSelf)();
    }
    default: return true;
    }
}

// The same for the colour checks of the SXF items: rasters and groups pass, a reference only
// when its colour is checked, a hatch through its parts and itself only when its colour is.
template <class F>
bool judgesColour(const CZamberElement* e, F checkPart, bool& ok) {
    switch (e->GetKind()) {
    case ZAMBER_ELEMENT_RASTER:
    case ZAMBER_ELEMENT_GROUP: return false;
    case ZAMBER_ELEMENT_REFER: {
        auto* refer = asKind<CZamberElementRefer>(e, ZAMBER_ELEMENT_REFER);
        return refer && refer->IsCheckColor();
    }
    case ZAMBER_ELEMENT_HATCH: {
        forEachHatchPart(e, [&](const CZamberElement* part) { ok &= checkPart(part); });
        auto* hatch = asKind<CZamberElementHatch>(e, ZAMBER_ELEMENT_HATCH);
        return hatch && hatch->IsCheckColor();
    }
    default: return true;
    }
}

// The page of an element as the result tables number them (pages outside 0 to 299 find no table).
inline uint32_t pageOf(const CZamberElement* e) { return static_cast<uint32_t>(e->GetPage()); }

}  // namespace zamber
