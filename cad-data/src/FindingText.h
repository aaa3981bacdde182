// The pieces of finding messages taken from elements and their attributes, shared by the finding
// classes. A missing attribute gives empty text.
#pragma once

#include <mfc/cstring.h>

class CZamberElement;
class CZamberAttColor;

namespace zamber {

CString layerName(const CZamberElement* element);
// The value printed with that many decimals ("%.2lf" for 2).
CString fixed(double value, int decimals);

// A colour as a finding shows it: its name, and "(R=%u,G=%u,B=%u)" of its components.
struct ColorText {
    CString name;
    CString values;
};
ColorText colorText(const CZamberAttColor* color);

// When the element's document has a reversed background, names and components are shown as on
// it: a black colour (its name holding "255" and "黒") reads white, a white one ("7" and "白")
// black. `other` (the standard's colour) is changed alike when given.
void showReversed(const CZamberElement* element, ColorText& shown, ColorText* other);

}  // namespace zamber
