/*
 * Flat push button that paints itself in one of three colour pairs chosen by its state, with a
 * black frame and bold text sized to its height. Subclassing switches it to owner drawing, which
 * is what makes DrawItem run.
 */
#include "CFlatBtn.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFlatBtn, CButton)

namespace {
// Indexed by state together with kText, so the two tables must stay the same length.
const COLORREF kBack[3] = {RGB(255, 255, 255), RGB(0, 0, 255), RGB(255, 0, 0)};
const COLORREF kText[3] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 128)};
}  // namespace

CFlatBtn::CFlatBtn() = default;

CFlatBtn::~CFlatBtn() = default;

void CFlatBtn::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    // The low byte holds the button type and is replaced by owner drawing.
    UINT style = (GetButtonStyle() & ~0xFFu) | BS_OWNERDRAW | BS_NOTIFY;
    SetButtonStyle(style, TRUE);
}

BOOL CFlatBtn::PreTranslateMessage(MSG* pMsg) {
    // The second click of a fast pair counts as an ordinary press.
    if (pMsg->message == WM_LBUTTONDBLCLK) pMsg->message = WM_LBUTTONDOWN;
    return CButton::PreTranslateMessage(pMsg);
}

void CFlatBtn::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* dc = CDC::FromHandle(lpDIS->hDC);
    CRect item(lpDIS->rcItem);
    int state = std::clamp(m_nState, 0, 2);
    dc->SetBkMode(TRANSPARENT);
    dc->FillSolidRect(&item, kBack[state]);
    CBrush black(RGB(0, 0, 0));
    dc->FrameRect(&item, &black);
    // The font is made at the first drawing and kept: a button 40 high gets a font height of 32.
    if (!m_font.GetSafeHandle()) {
        CFont* own = GetFont();
        if (!own && GetParent()) own = GetParent()->GetFont();
        LOGFONT lf{};
        ::GetObject(own ? own->GetSafeHandle() : ::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        lf.lfHeight = item.Height() - 8;
        lf.lfWeight = FW_BOLD;
        m_font.CreateFontIndirect(&lf);
    }
    CFont* old = dc->SelectObject(&m_font);
    dc->SetTextColor(kText[state]);
    CString caption;
    GetWindowText(caption);
    CRect text = item;
    text.DeflateRect(0, 4);
    dc->DrawText(caption, &text, DT_CENTER | DT_WORDBREAK);
    dc->SelectObject(old);
}
