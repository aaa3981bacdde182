// A bold-captioned coloured button in one of three states the owner picks: 0 white with black
// text, 1 blue with white text, 2 red with navy text.
#pragma once

#include <mfc/afx.h>

class CFlatBtn : public CButton {
    DECLARE_DYNAMIC(CFlatBtn)
public:
    CFlatBtn();
    ~CFlatBtn() override;

    int m_nState = 0;

    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

private:
    CFont m_font;
};
