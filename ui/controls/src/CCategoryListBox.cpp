#include "CCategoryListBox.h"

#include <win32/wingdi.h>

IMPLEMENT_DYNAMIC(CCategoryListBox, CListBox)

CCategoryListBox::CCategoryListBox() = default;

CCategoryListBox::~CCategoryListBox() = default;

void CCategoryListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
    if (dis == nullptr || static_cast<int>(dis->itemID) < 0) return;
    const HDC dc = dis->hDC;
    const bool selected = (dis->itemState & ODS_SELECTED) != 0;
    ::FillRect(dc, &dis->rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    CString text;
    GetText(static_cast<int>(dis->itemID), text);
    const auto colour = static_cast<COLORREF>(dis->itemData);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, selected      ? ::GetSysColor(COLOR_HIGHLIGHTTEXT)
                       : colour != 0 ? colour
                                     : ::GetSysColor(COLOR_WINDOWTEXT));
    RECT area = dis->rcItem;
    area.left += 2;
    ::DrawText(dc, text, text.GetLength(), &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (dis->itemState & ODS_FOCUS) ::DrawFocusRect(dc, &dis->rcItem);
}
