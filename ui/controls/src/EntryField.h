// What the two entry fields share: the windows above a field that its keys go to, the way a
// disabled field leaves the tab order, and its colours.
#pragma once

#include <mfc/afx.h>

namespace entry_field {

// The nearest dialog above the field (at most 100 levels up); with `withDefault`, the nearest
// one that has a default button.
CWnd* dialogAbove(HWND field, bool withDefault);
// The combo box the field belongs to while its list is dropped down, else null.
CWnd* droppedCombo(HWND field);
// Enter and Escape go to a dropped combo box; Escape cancels the dialog. True when the key went.
bool sendEnterEscape(MSG* msg, CWnd* combo, CWnd* dialogWithDefault);
// WM_ENABLE: a disabled field leaves the tab order and is drawn anew.
void followEnable(CWnd* field, bool enabled);
// Reflected WM_CTLCOLOR: the text colour given on the window colour, on the button face when
// the field is disabled.
HBRUSH colours(CWnd* field, CDC* dc, COLORREF text, CBrush& normal, CBrush& disabled);
// Switches the window's input method on or off.
void setInputMethod(HWND field, bool open);

}  // namespace entry_field
