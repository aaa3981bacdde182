/*
 * Progress bar that paints itself, with a caption or percentage whose colour changes where the bar
 * passes under it. Range, position and caption are kept in members, and the window messages for
 * position and text are routed to them. setPos redraws when the bar's pixel width changes,
 * comparing it with the width OnPaint recorded. Painting goes through a CMemDC, so the finished
 * picture appears at once.
 */
#include "CProgressCtrls.h"

#include "CMemDC.h"

#include <win32/path.h>
#include <win32/progress.h>

#include <cmath>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CProgressCtrls, CProgressCtrl)

BEGIN_MESSAGE_MAP(CProgressCtrls, CProgressCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, &CProgressCtrls::OnSetText)
    ON_MESSAGE(WM_GETTEXT, &CProgressCtrls::OnGetText)
    ON_MESSAGE(PBM_SETPOS, &CProgressCtrls::OnSetPos)
    ON_MESSAGE(PBM_GETPOS, &CProgressCtrls::OnGetPos)
END_MESSAGE_MAP()

CProgressCtrls::CProgressCtrls()
    : m_colFore(::GetSysColor(COLOR_HIGHLIGHT)),
      m_colBk(::GetSysColor(COLOR_WINDOW)),
      m_colTextFore(::GetSysColor(COLOR_HIGHLIGHT)),
      m_colTextBk(::GetSysColor(COLOR_WINDOW)) {
    // The size is in tenths of a point, so 100 is 10 points.
    m_font.CreatePointFont(100, "ＭＳ Ｐゴシック");
}

CProgressCtrls::~CProgressCtrls() = default;

void CProgressCtrls::setShowText(bool show) {
    bool changed = show != m_bShowText;
    m_bShowText = show;
    if (changed && ::IsWindow(m_hWnd)) Invalidate();
}

// Stores the limits without redrawing.
void CProgressCtrls::setRange(int lower, int upper) {
    m_nMin = lower;
    m_nMax = upper;
}

void CProgressCtrls::getRange(int& lower, int& upper) const {
    lower = m_nMin;
    upper = m_nMax;
}

int CProgressCtrls::setPos(int pos) {
    if (!::IsWindow(m_hWnd)) return -1;
    int old = m_nPos;
    m_nPos = pos;
    // an empty range has no width to draw: the position is kept, nothing is drawn
    if (m_nMax == m_nMin) return old;
    CRect client;
    GetClientRect(&client);
    double fraction = static_cast<double>(m_nPos - m_nMin) / static_cast<double>(m_nMax - m_nMin);
    auto width = static_cast<int>(std::trunc(fraction * client.Width()));
    // In a bar 200 pixels wide with range 0 to 1000, going from 500 to 504 keeps the width at 100,
    // so nothing is redrawn.
    if (width != m_nBarWidth) RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    return old;
}

int CProgressCtrls::stepIt() {
    return setPos(m_nPos + m_nStepSize);
}

BOOL CProgressCtrls::OnEraseBkgnd(CDC*) {
    // Reports the background as erased: OnPaint fills the area itself, and erasing first would
    // flicker.
    return TRUE;
}

void CProgressCtrls::OnPaint() {
    // Created before the range test, because it validates the window; without it WM_PAINT would
    // keep coming.
    CPaintDC paint(this);
    if (m_nMin >= m_nMax) return;
    // Declared after the paint context so that it is destroyed first and copies its picture while
    // that context still exists. This also covers the early return below.
    CMemDC dc(&paint);
    CRect client;
    GetClientRect(&client);
    double fraction = static_cast<double>(m_nPos - m_nMin) / static_cast<double>(m_nMax - m_nMin);
    int split = client.left + static_cast<int>(std::trunc(client.Width() * fraction));
    // The width setPos compares against.
    m_nBarWidth = split - client.left;
    CRect bar(client.left, client.top, split, client.bottom);
    CRect rest(split, client.top, client.right, client.bottom);
    dc.FillSolidRect(&bar, m_colFore);
    dc.FillSolidRect(&rest, m_colBk);
    if (!m_bShowText) return;
    CString text = m_strText;
    // Without a caption the percentage is shown, cut and not rounded: 0.509 gives "50%".
    if (text.IsEmpty()) text.Format("%d%%", static_cast<int>(std::trunc(fraction * 100)));
    dc.SetBkMode(TRANSPARENT);
    CFont* old = dc.SelectObject(&m_font);
    // the caption twice: over the bar in one colour, over the empty part in the other
    int saved = dc.SaveDC();
    dc.IntersectClipRect(&bar);
    dc.SetTextColor(m_colTextBk);
    dc.DrawText(text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Lifts the clip to the bar; otherwise the second clip would intersect with it and leave
    // nothing.
    dc.RestoreDC(saved);
    saved = dc.SaveDC();
    dc.IntersectClipRect(&rest);
    dc.SetTextColor(m_colTextFore);
    dc.DrawText(text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.RestoreDC(saved);
    dc.SelectObject(old);
}

void CProgressCtrls::OnSize(UINT nType, int cx, int cy) {
    CProgressCtrl::OnSize(nType, cx, cy);
    // No position inside the range gives this width, so the next setPos redraws.
    m_nBarWidth = -1;
}

LRESULT CProgressCtrls::OnSetText(WPARAM, LPARAM lParam) {
    LRESULT result = Default();
    const char* text = reinterpret_cast<const char*>(lParam);
    // Repaints on a real change alone; null counts as empty text.
    if ((!text && !m_strText.IsEmpty()) || (text && m_strText != text)) {
        m_strText = text ? text : "";
        Invalidate();
    }
    return result;
}

LRESULT CProgressCtrls::OnSetPos(WPARAM wParam, LPARAM) {
    // the position sent to the window is the one drawn
    Default();
    // Returns the previous position, as PBM_SETPOS does.
    return setPos(static_cast<int>(wParam));
}

LRESULT CProgressCtrls::OnGetPos(WPARAM, LPARAM) {
    return m_nPos;
}

LRESULT CProgressCtrls::OnGetText(WPARAM wParam, LPARAM lParam) {
    auto* buffer = reinterpret_cast<char*>(lParam);
    // A size of zero has no place for the terminator, and the subtraction below would wrap round.
    if (!buffer || wParam == 0) return 0;
    // whole characters only, and always terminated
    std::string text(static_cast<const char*>(m_strText));
    size_t n = 0;
    while (n < text.size()) {
        size_t len = rz::isLeadByte(static_cast<unsigned char>(text[n])) && n + 1 < text.size() ? 2 : 1;
        // One byte is kept for the terminator: two double-byte characters in a buffer of 4 give
        // just the first, as 4 exceeds 3.
        if (n + len > wParam - 1) break;
        n += len;
    }
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    // The count leaves out the terminator, as WM_GETTEXT expects.
    return static_cast<LRESULT>(n);
}
