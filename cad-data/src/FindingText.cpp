#include "FindingText.h"

#include <zamber/CZamberAttColor.h>
#include <zamber/CZamberAttLayer.h>
#include <zamber/CZamberDocument.h>
#include <zamber/CZamberElement.h>

namespace zamber {

CString layerName(const CZamberElement* element) {
    return element && element->GetAttLayer() ? element->GetAttLayer()->GetName() : CString();
}

CString fixed(double value, int decimals) {
    CString text;
    text.Format("%.*f", decimals, value);
    return text;
}

ColorText colorText(const CZamberAttColor* color) {
    ColorText text;
    if (!color) return text;
    text.name = color->GetName();
    text.values.Format("(R=%u,G=%u,B=%u)", static_cast<unsigned>(color->GetColorR()),
                       static_cast<unsigned>(color->GetColorG()), static_cast<unsigned>(color->GetColorB()));
    return text;
}

void showReversed(const CZamberElement* element, ColorText& shown, ColorText* other) {
    const CZamberDocument* document = element ? element->GetDocument() : nullptr;
    if (!document || !document->GetReverseFlg()) return;
    auto swap = [&](const char* fromName, const char* toName, const char* fromValue, const char* toValue) {
        shown.name.Replace(fromName, toName);
        shown.values.Replace(fromValue, toValue);
        if (other) {
            other->name.Replace(fromName, toName);
            other->values.Replace(fromValue, toValue);
        }
    };
    if (shown.name.Find("255") >= 0 && shown.name.Find("黒") >= 0)
        swap("黒", "白", "0", "255");
    else if (shown.name.Find("7") >= 0 && shown.name.Find("白") >= 0)
        swap("白", "黒", "255", "0");
}

}  // namespace zamber
