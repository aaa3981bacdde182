// The tool tips of control bars: the tool under the mouse (OnToolHitTest) is the bar's tip's one
// tool, and the frame answers the texts the bars leave to it.
#include <mfc/controlbar.h>
#include <mfc/frame.h>
#include <mfc/toolbar.h>
#include <mfc/winapp.h>
#include <mfc/tooltip.h>
#include <win32/resource.h>

#include <cstdlib>

// Treats a visible child window with a usable ID as a tool and returns that ID, or -1 for none.
// The point is in client coordinates. The tool is keyed by the child's handle, and its text is
// asked for later through a callback.
INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFOA* pTI) const {
    HWND child = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE);
    if (!child || child == m_hWnd) return -1;
    int id = ::GetDlgCtrlID(child);
    // 0 and -1 don't single out a control, and -1 would also read as no hit.
    if (id == 0 || id == -1) return -1;
    if (pTI) {
        pTI->hwnd = m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(child);
        pTI->uFlags |= TTF_IDISHWND;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return id;
}

// What a window keeps for its own tips. lastWnd and lastId name the tool now registered with the
// tip and count only while lastHit is not -1.
struct CWnd::OwnTips {
    bool enabled = false;
    CToolTipCtrl tip;
    INT_PTR lastHit = -1;
    HWND lastWnd = nullptr;
    UINT_PTR lastId = 0;
};

// The state is allocated at the first enabling, so a window that never asks for tips pays nothing.
// Disabling keeps it and only stops the relaying. The result is the previous setting.
BOOL CWnd::EnableToolTips(BOOL bEnable) {
    if (!m_pOwnTips) {
        if (!bEnable) return FALSE;
        m_pOwnTips = new OwnTips;
    }
    const BOOL old = m_pOwnTips->enabled ? TRUE : FALSE;
    m_pOwnTips->enabled = bEnable != FALSE;
    return old;
}

// Null until the tip window exists, which is at the first message relayed while tips are enabled
// and not already at EnableToolTips.
CWnd* CWnd::GetOwnToolTip() const { return m_pOwnTips && m_pOwnTips->tip.GetSafeHwnd() ? &m_pOwnTips->tip : nullptr; }

// The tool under the mouse becomes the tip's one tool, as the bars do it.
void CWnd::RelayOwnTips(UINT message, WPARAM wParam, LPARAM lParam) {
    OwnTips* tips = m_pOwnTips;
    if (!tips) return;
    if (message == WM_NCDESTROY) {
        // the object goes: the tip with it
        m_pOwnTips = nullptr;
        // The member was cleared first, so a message arriving during the destruction finds no tips
        // and returns at the top.
        if (tips->tip.GetSafeHwnd()) tips->tip.DestroyWindow();
        delete tips;
        return;
    }
    if (message == WM_DESTROY) {
        if (tips->tip.GetSafeHwnd()) tips->tip.DestroyWindow();
        // The registered tool went with the tip window. The enabled flag stays, so a window
        // created again for this object gets its tips back.
        tips->lastHit = -1;
        return;
    }
    if (!tips->enabled || !m_hWnd) return;
    // If creation fails, the next message tries again.
    if (!tips->tip.GetSafeHwnd() && !tips->tip.Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX)) return;
    TOOLINFOA info{};
    info.cbSize = sizeof info;
    // The words are signed because a captured mouse can be left of or above the window: 0xFFFB
    // means -5, not 65531.
    CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    const INT_PTR hit = OnToolHitTest(point, &info);
    // The returned ID alone is not enough, since two children may share one, so the window and
    // tool ID are compared too.
    if (hit != tips->lastHit || (hit != -1 && (info.hwnd != tips->lastWnd || info.uId != tips->lastId))) {
        // The old tool is removed by the pair it was added with, before the new values overwrite
        // it.
        if (tips->lastHit != -1) {
            tips->tip.SendMessage(TTM_POP);
            TOOLINFOA old{};
            old.cbSize = sizeof old;
            old.hwnd = tips->lastWnd;
            old.uId = tips->lastId;
            tips->tip.SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&old));
        }
        tips->lastHit = hit;
        if (hit != -1 && info.lpszText) {
            if (!info.hwnd) info.hwnd = m_hWnd;
            tips->lastWnd = info.hwnd;
            tips->lastId = info.uId;
            tips->tip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
        } else if (hit != -1) {
            // Nothing was added, so the next change must not try to delete a tool.
            tips->lastHit = -1;  // a place with no text of its own: nothing to show
        }
    }
    // a text of the hit test's own is the caller's to free
    if (hit != -1 && info.lpszText && info.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(info.lpszText))
        std::free(info.lpszText);
    // Relayed after the tools are exchanged, so the tip judges this mouse position against the new
    // tool.
    MSG msg{m_hWnd, message, wParam, lParam, 0, {point.x, point.y}};
    tips->tip.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

// Child windows on the bar win over buttons. Buttons are not windows, so they are found by
// rectangle and registered with their command ID and that rectangle, without TTF_IDISHWND.
INT_PTR CToolBar::OnToolHitTest(CPoint point, TOOLINFOA* pTI) const {
    INT_PTR hit = CControlBar::OnToolHitTest(point, pTI);
    if (hit != -1) return hit;
    for (int i = 0; i < GetCount(); ++i) {
        CRect r;
        GetItemRect(i, &r);
        if (!r.PtInRect(point)) continue;
        UINT id = GetItemID(i);
        // A separator ends the search with no tool.
        if ((GetButtonStyle(i) & TBSTYLE_SEP) || id == 0) return -1;
        if (pTI) {
            pTI->hwnd = m_hWnd;
            pTI->uId = id;
            pTI->rect = r;
            pTI->lpszText = LPSTR_TEXTCALLBACK;
        }
        return static_cast<INT_PTR>(id);
    }
    return -1;
}

// Does for a control bar what RelayOwnTips does for a plain window, with the state held in the
// bar's members.
void CControlBar::FilterToolTipMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        if (m_pToolTip) m_pToolTip->DestroyWindow();
        m_nLastTipHit = -1;
        return;
    }
    // Either the bar's own flag or the CBRS_TOOLTIPS style is enough to turn tips on.
    if (!m_bToolTips && !(m_dwStyle & CBRS_TOOLTIPS)) return;
    if (!m_pToolTip) {
        m_pToolTip = new CToolTipCtrl;
        if (!m_pToolTip->Create(this, TTS_ALWAYSTIP)) {
            // The object is dropped again on failure, so a null pointer means not yet created and
            // the next message retries.
            delete m_pToolTip;
            m_pToolTip = nullptr;
            return;
        }
    }
    if (!m_pToolTip->GetSafeHwnd()) return;
    TOOLINFOA info{};
    info.cbSize = sizeof info;
    CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    INT_PTR hit = OnToolHitTest(point, &info);
    // Moving within one tool changes none of the three values, so the tool is not registered again
    // at each mouse move.
    if (hit != m_nLastTipHit || (hit != -1 && (info.hwnd != m_hWndLastTip || info.uId != m_nLastTipId))) {
        if (m_nLastTipHit != -1) {
            TOOLINFOA old{};
            old.cbSize = sizeof old;
            old.hwnd = m_hWndLastTip;
            old.uId = m_nLastTipId;
            m_pToolTip->SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&old));
        }
        m_nLastTipHit = hit;
        if (hit != -1) {
            if (!info.hwnd) info.hwnd = m_hWnd;
            m_hWndLastTip = info.hwnd;
            m_nLastTipId = info.uId;
            // The bar holds at most this one tool; the values saved above are what the next change
            // uses to delete it.
            m_pToolTip->SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
        }
    }
    // a text of the hit test's own is the caller's to free
    if (hit != -1 && info.lpszText && info.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(info.lpszText))
        std::free(info.lpszText);
    MSG msg{m_hWnd, message, wParam, lParam, 0, {point.x, point.y}};
    m_pToolTip->SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

// Answers the tip's request for text from the string resource of the command under the mouse.
void CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    UINT_PTR id = pNMHDR->idFrom;
    // For a child window idFrom is its handle, which must be turned into a control ID before a
    // string can be found.
    if (info->uFlags & TTF_IDISHWND) id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
    // the command's string holds its prompt, a line feed and the tip
    std::string full = id ? rz::loadString(AfxGetResourceHandle(), static_cast<UINT>(id)) : std::string();
    // "Open a file\nOpen" gives "Open". A string without a line feed is all prompt and gives an
    // empty tip, and a second line feed ends the tip.
    size_t feed = full.find('\n');
    std::string tip = feed == std::string::npos ? std::string() : full.substr(feed + 1);
    tip = tip.substr(0, tip.find('\n'));
    // The control reads the pointer after this handler has returned, so the text lives in a member
    // and not in a local; the next request overwrites it.
    m_strTipText = tip.c_str();
    info->lpszText = const_cast<LPSTR>(static_cast<LPCTSTR>(m_strTipText));
    if (pResult) *pResult = 0;
}
