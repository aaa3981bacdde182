/*
 * Keeps a status bar as a list of panes in m_panes and mirrors that list into the native control.
 * SetIndicators builds the list from command IDs, updateParts turns the pane widths into part
 * edges, and showPane sends one pane's text and drawing style. The setters change the stored pane
 * first and then call one of these two, so the list holds what the control is meant to show.
 * Window text messages are redirected to the first separator pane. During idle updates
 * OnUpdateCmdUI walks the panes with a CStatusCmdUI, whose overrides come back in through the same
 * setters.
 */
#include <mfc/frame.h>
#include <mfc/statusbar.h>
#include <mfc/winapp.h>
#include <win32/path.h>
#include <win32/resource.h>

#include <mfc/gdi.h>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, &CStatusBar::OnSetText)
    ON_MESSAGE(WM_GETTEXT, &CStatusBar::OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, &CStatusBar::OnGetTextLength)
END_MESSAGE_MAP()

namespace {
// An indicator pane's update request.
class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        // Records that a handler has chosen the state, so that the default enabling leaves it
        // alone.
        m_bEnableChanged = TRUE;
        auto* bar = static_cast<CStatusBar*>(m_pOther);
        int i = static_cast<int>(m_nIndex);
        // Clear the bit, then set it again if needed, so the pane's other style bits survive.
        // SetPaneStyle drops the call when nothing changed, which keeps repeated idle updates from
        // repainting.
        UINT style = bar->GetPaneStyle(i) & ~SBPS_DISABLED;
        if (!bOn) style |= SBPS_DISABLED;
        bar->SetPaneStyle(i, style);
    }
    // A pane has no check mark, so any nonzero value shows as the raised pop-out border and zero
    // takes it away.
    void SetCheck(int nCheck) override {
        auto* bar = static_cast<CStatusBar*>(m_pOther);
        int i = static_cast<int>(m_nIndex);
        UINT style = bar->GetPaneStyle(i) & ~SBPS_POPOUT;
        if (nCheck) style |= SBPS_POPOUT;
        bar->SetPaneStyle(i, style);
    }
    void SetText(LPCTSTR lpszText) override {
        static_cast<CStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), lpszText);
    }
};
}  // namespace

CStatusBar::CStatusBar() = default;

// Measures in the control's own font, falling back to the stock GUI font. Before the window exists
// there is nothing to measure with, so it estimates 6 pixels a character: "Ready" counts as 30.
int CStatusBar::textWidth(const std::string& text) {
    if (!m_hWnd) return static_cast<int>(text.size()) * 6;
    CClientDC dc(this);
    CFont* font = GetFont();
    // The old font is kept because it must be selected back before the device context goes.
    HGDIOBJ old = ::SelectObject(dc, font && font->m_hObject ? font->m_hObject : ::GetStockObject(DEFAULT_GUI_FONT));
    CSize size = dc.GetTextExtent(text.c_str(), static_cast<int>(text.size()));
    ::SelectObject(dc, old);
    return size.cx;
}
CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

// The control style comes before the window style here but after it in CreateBar, so the two
// change places in the call. The parent must already have its window for the grip to be added.
BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID) {
    // a frame that the user sizes gets the grip
    if (pParentWnd && pParentWnd->m_hWnd && (pParentWnd->GetStyle() & WS_THICKFRAME)) dwCtrlStyle |= SBARS_SIZEGRIP;
    return CreateBar("msctls_statusbar32", dwStyle, dwCtrlStyle, pParentWnd, nID);
}

// Height is the font height plus 8, but at least 20: a 13 pixel font gives 21, an 11 pixel one
// gives 20. The width is 0 unless the bar stretches horizontally, when 32767 stands for as wide as
// possible.
CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    CClientDC dc(this);
    CFont* font = GetFont();
    HGDIOBJ old = font && font->m_hObject ? ::SelectObject(dc, font->m_hObject) : ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    ::SelectObject(dc, old);
    CSize size(bStretch && bHorz ? 32767 : 0, std::max<LONG>(tm.tmHeight + 8, 20));
    return size;
}

// Gives the first stretch pane whatever the others leave over, then sends the right edge of each
// part. With a client width of 400, no grip, a stretch pane and panes of 40 and 30, fixed is 48 +
// 38 = 86, room is 314 and the edges are 314, 362 and -1.
void CStatusBar::updateParts() {
    if (!m_hWnd || m_panes.empty()) return;
    CRect client;
    GetClientRect(&client);
    int fixed = 0, stretch = -1;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        // Only the first stretch pane stretches; a later one is laid out at its own width like a
        // fixed pane.
        if ((m_panes[i].nStyle & SBPS_STRETCH) && stretch < 0)
            stretch = static_cast<int>(i);
        else
            fixed += m_panes[i].cxText + 8;
    }
    int grip = (GetStyle() & SBARS_SIZEGRIP) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    // A window too narrow for the fixed panes leaves the stretch pane with width 0, never a
    // negative one.
    int room = std::max(0, static_cast<int>(client.Width()) - fixed - grip);
    std::vector<int> edges;
    int right = 0;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        right += static_cast<int>(i) == stretch ? room : m_panes[i].cxText + 8;
        edges.push_back(right);
    }
    // The control reads -1 as its own right border, so the last part fills up to it whatever the
    // sum gave.
    edges.back() = -1;
    SendMessage(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    // The texts and styles are sent again because the parts have just been laid out anew.
    for (int i = 0; i < GetCount(); ++i) showPane(i);
}

// The base class goes first; the stretch pane's width then depends on the new client width.
void CStatusBar::OnSize(UINT nType, int cx, int cy) {
    CControlBar::OnSize(nType, cx, cy);
    updateParts();
}

// Builds the new panes aside and swaps them in at the end, so bad arguments leave the old ones
// untouched. A string that can't be loaded makes the result FALSE, yet the panes are still
// installed, that one with empty text.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
    std::vector<Pane> panes(static_cast<size_t>(nIDCount));
    BOOL ok = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        Pane& p = panes[static_cast<size_t>(i)];
        p.nID = lpIDArray[i];
        if (p.nID != ID_SEPARATOR) {
            std::string text = rz::loadString(AfxGetResourceHandle(), p.nID);
            if (text.empty()) ok = FALSE;
            p.strText = text.c_str();
            p.cxText = textWidth(text);
        } else {
            // A separator has no string to measure, so it starts at a quarter of the screen: 480
            // on a screen 1920 wide. When it comes first it becomes the borderless message pane
            // that stretches.
            p.cxText = ::GetSystemMetrics(SM_CXSCREEN) / 4;
            if (i == 0) p.nStyle |= SBPS_STRETCH | SBPS_NOBORDERS;
        }
    }
    m_panes = std::move(panes);
    updateParts();
    return ok;
}

// Callers must pass a valid index, as none is checked here. A disabled pane keeps its strText, so
// enabling it brings the text back.
void CStatusBar::showPane(int nIndex) {
    const Pane& p = m_panes[static_cast<size_t>(nIndex)];
    // a disabled pane shows nothing
    LPCTSTR text = (p.nStyle & SBPS_DISABLED) ? "" : static_cast<LPCTSTR>(p.strText);
    // The part index sits in the low byte and the drawing style in the next one. The mask lets
    // only those style bits through, so SBPS_STRETCH and SBPS_DISABLED, which lie higher, never
    // reach the control.
    if (m_hWnd) SendMessage(SB_SETTEXT, static_cast<WPARAM>(nIndex) | (p.nStyle & 0xFF00u), reinterpret_cast<LPARAM>(text));
}

// Returns the first match, so with several separators ID_SEPARATOR finds the leftmost. The -1 for
// no match is rejected by the index checks of the other methods.
int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].nID == nIDFind) return static_cast<int>(i);
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
    return valid(nIndex) ? m_panes[static_cast<size_t>(nIndex)].nID : 0;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    if (!valid(nIndex)) {
        nID = nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& p = m_panes[static_cast<size_t>(nIndex)];
    nID = p.nID;
    nStyle = p.nStyle;
    cxWidth = p.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (!valid(nIndex)) return;
    Pane& p = m_panes[static_cast<size_t>(nIndex)];
    bool resized = p.cxText != cxWidth;
    p.nID = nID;
    p.nStyle = nStyle;
    p.cxText = cxWidth;
    // a new width moves the edges of every pane after it
    if (resized)
        updateParts();
    else
        showPane(nIndex);
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (!lpRect) return;
    *lpRect = RECT{};
    if (valid(nIndex) && m_hWnd)
        ::SendMessage(m_hWnd, SB_GETRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
    return valid(nIndex) ? m_panes[static_cast<size_t>(nIndex)].nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
    // An unchanged style returns here without a repaint. A changed SBPS_STRETCH bit is only
    // stored; the edges move at the next updateParts.
    if (!valid(nIndex) || m_panes[static_cast<size_t>(nIndex)].nStyle == nStyle) return;
    m_panes[static_cast<size_t>(nIndex)].nStyle = nStyle;
    showPane(nIndex);
}

CString CStatusBar::GetPaneText(int nIndex) const {
    return valid(nIndex) ? m_panes[static_cast<size_t>(nIndex)].strText : CString();
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const {
    rString = GetPaneText(nIndex);
}

// Null counts as empty text. The text is stored even while the pane is disabled, and the repaint
// is skipped when it is the same; both cases return TRUE.
BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL) {
    if (!valid(nIndex)) return FALSE;
    Pane& p = m_panes[static_cast<size_t>(nIndex)];
    CString text = lpszNewText ? lpszNewText : "";
    if (p.strText != text) {
        p.strText = text;
        showPane(nIndex);
    }
    return TRUE;
}

// Setting the window text writes to the message pane, so callers need not know its index.
LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam) {
    int i = CommandToIndex(ID_SEPARATOR);
    if (i < 0) return FALSE;  // no message pane
    return SetPaneText(i, reinterpret_cast<LPCTSTR>(lParam));
}

// wParam is the buffer size with the terminator, and the result is the number of bytes copied
// without it. With no separator pane the index is -1, the text is empty and just the terminator is
// written.
LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam) {
    auto* out = reinterpret_cast<LPSTR>(lParam);
    if (!out || wParam == 0) return 0;
    CString text = GetPaneText(CommandToIndex(ID_SEPARATOR));
    // never half a double-byte character
    size_t room = static_cast<size_t>(wParam) - 1, n = 0, len = static_cast<size_t>(text.GetLength());
    LPCTSTR s = text;
    while (n < len) {
        // A lead byte and its partner are taken as one step of 2. For two single-byte characters
        // and a double-byte one with wParam 4, room is 3: n reaches 2, the next step would make 4,
        // and 2 bytes are copied.
        size_t step = rz::isLeadByte(static_cast<unsigned char>(s[n])) && n + 1 < len ? 2 : 1;
        if (n + step > room) break;
        n += step;
    }
    std::memcpy(out, s, n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM) {
    return GetPaneText(CommandToIndex(ID_SEPARATOR)).GetLength();
}

// The bar's own handlers are tried first, and only a pane they leave alone goes on to the frame.
// The member m_nIndex is the loop counter, as the overrides use it to find their pane.
void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_panes.size());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = m_panes[state.m_nIndex].nID;
        if (CWnd::OnCmdMsg(state.m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr)) continue;
        // indicators are never disabled for want of a handler
        state.DoUpdate(pTarget, FALSE);
    }
}
