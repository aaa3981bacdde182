#include "EditGuidance.h"

#include <mfc/gdi.h>

namespace {

// The edit's own inset of its text.
const int kTextMargin = 2;

}  // namespace

IMPLEMENT_DYNAMIC(EditGuidance, CEdit)

BEGIN_MESSAGE_MAP(EditGuidance, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
    ON_MESSAGE(WM_KEYDOWN, &EditGuidance::OnKey)
    ON_MESSAGE(WM_KEYUP, &EditGuidance::OnKey)
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETTEXT, &EditGuidance::OnSetText)
END_MESSAGE_MAP()

EditGuidance::EditGuidance() = default;

EditGuidance::~EditGuidance() = default;

HBRUSH EditGuidance::CtlColor(CDC*, UINT) {
    return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

LRESULT EditGuidance::OnKey(WPARAM, LPARAM) {
    return 0;
}

void EditGuidance::OnPaint() {
    CPaintDC dc(this);
    CRect box;
    GetClientRect(&box);
    ::FillRect(dc.GetSafeHdc(), &box, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    CString text;
    GetWindowText(text);
    CFont* font = GetFont();
    CFont* previous = font != nullptr ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    box.DeflateRect(kTextMargin, kTextMargin);
    dc.DrawText(text, text.GetLength(), &box, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    if (previous != nullptr) dc.SelectObject(previous);
}

LRESULT EditGuidance::OnSetText(WPARAM, LPARAM) {
    const LRESULT done = Default();
    // the whole box again: a shorter text leaves nothing of the longer one
    Invalidate();
    return done;
}
