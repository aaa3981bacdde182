// A list box whose items are drawn in their own colour (the item data, a COLORREF; 0 draws with
// the list's usual colours).
#pragma once

#include <mfc/afx.h>
#include <mfc/controls.h>

class CCategoryListBox : public CListBox {
    DECLARE_DYNAMIC(CCategoryListBox)
public:
    CCategoryListBox();
    ~CCategoryListBox() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
