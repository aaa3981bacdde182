/*
 * Runs the window of a control bar: its creation, its place in the frame, command updates, tool
 * tips and fly-by prompts. Messages enter through WindowProc, which lets the dock bar, tool tip
 * and prompt code see them before commands go to the bar's own handlers and then to its owner.
 * Layout arrives as WM_SIZEPARENT, where a visible aligned bar takes a strip off the shared
 * rectangle, so the order in which bars are asked decides who sits outermost. Prompts rest on the
 * statusSet flag of the bar together with a per-thread record of the last bar and hit.
 */
#include <mfc/controlbar.h>

#include <mfc/dockbar.h>
#include <mfc/tooltip.h>
#include <mfc/frame.h>

#include <win32/input.h>
#include <win32/resource.h>

#include <cstdlib>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SIZEPARENT, &CControlBar::OnSizeParent)
END_MESSAGE_MAP()

AFX_THREAD_STATE* AfxGetThreadState() {
    // One instance per thread, so the returned pointer must not be handed to another thread or
    // kept past the end of this one.
    thread_local AFX_THREAD_STATE state;
    return &state;
}

CControlBar::CControlBar() = default;

// Unhooks the bar from the places that still point at it, the dock bar and this thread's prompt
// record, which would otherwise be left with a dangling pointer.
CControlBar::~CControlBar() {
    if (m_pDockBar) m_pDockBar->RemoveControlBar(this);
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_pLastStatus == this) state->m_pLastStatus = nullptr;
    delete m_pToolTip;
}

// Before the window exists this stores the alignment bits alone, because the parent frame can be
// looked up only through a live window. A dock site that is already set is kept.
void CControlBar::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    if (!m_pDockSite && m_hWnd) m_pDockSite = GetParentFrame();
}

BOOL CControlBar::IsDockBar() const {
    return IsKindOf(RUNTIME_CLASS(CDockBar));
}

// The length argument is ignored: the mode bits are reduced to stretch and orientation, and the
// fixed layout answers.
CSize CControlBar::CalcDynamicLayout(int, DWORD nMode) {
    return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZ) != 0);
}

// Replaces the whole set of bar bits instead of merging, and does not move the bar; the new
// alignment counts at the next WM_SIZEPARENT.
void CControlBar::SetBarStyle(DWORD dwStyle) {
    m_dwStyle = dwStyle & CBRS_ALL;
}

BOOL CControlBar::EnableToolTips(BOOL bEnable) {
    BOOL old = m_bToolTips;
    m_bToolTips = bEnable;
    return old;
}

// The handle is tested first so that no style is read without a window. A bar inside a hidden
// parent still counts as visible, since its own style bit decides.
BOOL CControlBar::IsVisible() const {
    return m_hWnd && (GetStyle() & WS_VISIBLE) ? TRUE : FALSE;
}

BOOL CControlBar::CreateBar(LPCTSTR lpszClassName, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd, UINT nID) {
    if (!pParentWnd || !pParentWnd->m_hWnd) return FALSE;
    m_dwStyle = dwStyle & CBRS_ALL;
    // Bar bits share the low word with control class styles, so they are stripped here and the
    // class styles come in separately through dwCtrlStyle.
    DWORD wndStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle | WS_CHILD;
    // The bar starts with zero size and gets its real rectangle from OnSizeParent. For a child
    // window the menu argument carries the control ID.
    return CreateEx(0, lpszClassName, nullptr, wndStyle, 0, 0, 0, 0, pParentWnd->m_hWnd,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), nullptr);
}

// With m_bAutoDelete set the bar must live on the heap, and nothing may touch it after this call.
void CControlBar::PostNcDestroy() {
    if (m_bAutoDelete) delete this;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // a bar whose window goes leaves its dock bar
    if (message == WM_DESTROY && m_pDockBar) m_pDockBar->RemoveControlBar(this);
    // WM_DESTROY is passed to both filters as well, so that they can drop their state while the
    // object still exists.
    if ((message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || message == WM_DESTROY)
        FilterToolTipMessage(message, wParam, lParam);
    if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE || message == WM_DESTROY)
        FilterFlybyMessage(message, lParam);
    // The prompt timer ends here; timers with other IDs go on to CWnd.
    if (message == WM_TIMER && wParam == ID_TIMER_CHECK) {
        CheckStatusPointer();
        return 0;
    }
    // The bar's own message map has first say, and what it leaves goes to the owner. The owner !=
    // this test keeps a bar that owns itself from sending the message to itself forever.
    if (message == WM_COMMAND || message == WM_NOTIFY) {
        LRESULT lResult = 0;
        if (OnWndMsg(message, wParam, lParam, &lResult)) return lResult;
        CWnd* owner = GetOwner();
        return owner && owner->m_hWnd && owner != this ? owner->SendMessage(message, wParam, lParam) : 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (!(GetStyle() & WS_VISIBLE)) return 0;
    CWnd* owner = GetOwner();
    // The cast relies on the IsFrameWnd test before it; an owner that is no frame gives way to the
    // parent frame.
    CFrameWnd* target = owner && owner->IsFrameWnd() ? static_cast<CFrameWnd*>(owner) : GetParentFrame();
    if (target) OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

// 32767 stands for "fill the room" along the bar, as OnSizeParent reads it. The thickness is 0
// here, so a bar with content has to supply its own size.
CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    return CSize(bStretch && bHorz ? 32767 : 0, bStretch && !bHorz ? 32767 : 0);
}

// Takes this bar's strip out of the rectangle passed along. With room (0,0)-(800,600) and a top
// bar sized 32767 by 28, the bar gets (0,0)-(800,28) and the next bar starts at top 28. Hidden
// bars take nothing.
LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam) {
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (!layout || !(GetStyle() & WS_VISIBLE)) return 0;
    bool horizontal = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    CSize size = CalcFixedLayout(layout->bStretch, horizontal);
    CRect room = layout->rect;
    CRect r = room;
    if (m_dwStyle & CBRS_ALIGN_TOP) {
        r.bottom = r.top + size.cy;
        layout->rect.top = r.bottom;
    } else if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        r.top = r.bottom - size.cy;
        layout->rect.bottom = r.top;
    } else if (m_dwStyle & CBRS_ALIGN_LEFT) {
        r.right = r.left + size.cx;
        layout->rect.left = r.right;
    } else if (m_dwStyle & CBRS_ALIGN_RIGHT) {
        r.left = r.right - size.cx;
        layout->rect.right = r.left;
    } else {
        return 0;
    }
    // A bar that gives a real length is cut to it, yet the full strip has already left the room,
    // so no other bar fills the gap beside it.
    if (horizontal && size.cx < 32767) r.right = r.left + size.cx;
    if (!horizontal && size.cy < 32767) r.bottom = r.top + size.cy;
    ::SetWindowPos(m_hWnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

// Fly-by prompts. The frame that shows them is the bar's top-level frame, or its owner.
namespace {
CWnd* promptTarget(const CControlBar* bar) {
    if (CFrameWnd* frame = bar->GetTopLevelFrame()) return frame;
    CWnd* owner = bar->GetOwner();
    return owner && owner->GetSafeHwnd() && owner != bar ? owner : nullptr;
}
}  // namespace

// Shows the prompt for a hit, or takes it down for -1. Returns TRUE when the prompt state changed.
BOOL CControlBar::SetStatusText(INT_PTR nHit) {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (nHit == -1) {
        // Another bar may have taken over the record since, and its entry must stay.
        if (state->m_pLastStatus == this) state->m_pLastStatus = nullptr;
        if (m_hWnd) KillTimer(ID_TIMER_CHECK);
        if (!(m_nStateFlags & statusSet)) return FALSE;
        m_nStateFlags &= ~static_cast<UINT>(statusSet);
        if (CWnd* target = promptTarget(this)) target->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        return TRUE;
    }
    // Stops a resend on each mouse move over the same item. The callers store m_nLastStatus after
    // this returns, so it still holds the previous hit; the flag is needed too because that hit is
    // shared by the thread's bars.
    if ((m_nStateFlags & statusSet) && state->m_nLastStatus == nHit) return FALSE;
    state->m_pLastStatus = this;
    if (CWnd* target = promptTarget(this)) target->SendMessage(WM_SETMESSAGESTRING, static_cast<WPARAM>(nHit));
    m_nStateFlags |= statusSet;
    // Polls every 200 ms through CheckStatusPointer, which notices a pointer that has left the bar
    // without a message.
    ResetTimer(ID_TIMER_CHECK, 200);
    return TRUE;
}

void CControlBar::ResetTimer(UINT_PTR nEvent, UINT nTime) {
    if (!m_hWnd) return;
    KillTimer(nEvent);
    SetTimer(nEvent, nTime, nullptr);
}

void CControlBar::FilterFlybyMessage(UINT message, LPARAM lParam) {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    // Handled ahead of the style test, so a bar whose CBRS_FLYBY was switched off still cleans up.
    if (message == WM_DESTROY) {
        if (state->m_pLastStatus == this) state->m_pLastStatus = nullptr;
        m_nStateFlags &= ~static_cast<UINT>(statusSet);
        return;
    }
    if (!(m_dwStyle & CBRS_FLYBY)) return;
    INT_PTR hit = -1;
    if (message == WM_MOUSEMOVE) {
        TOOLINFOA info{};
        info.cbSize = sizeof info;
        // Coordinates are signed: with the mouse captured, 0xFFFB means -5, not 65531.
        CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        hit = OnToolHitTest(point, &info);
        // a text of the hit test's own is the caller's to free
        if (hit != -1 && info.lpszText && info.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(info.lpszText))
            std::free(info.lpszText);
    }
    // Must run before the new hit is stored, or the comparison inside would find it equal and send
    // nothing. A leave message arrives here with -1 and clears the prompt.
    SetStatusText(hit < 0 ? -1 : hit);
    state->m_nLastStatus = hit;
}

void CControlBar::CheckStatusPointer() {
    if (!(m_nStateFlags & statusSet)) {
        KillTimer(ID_TIMER_CHECK);
        return;
    }
    POINT cursor{};
    ::GetCursorPos(&cursor);
    HWND under = ::WindowFromPoint(cursor);
    // The pointer over the bar or one of its child windows keeps the prompt and the timer running.
    if (under == m_hWnd || (under && ::IsChild(m_hWnd, under))) return;
    SetStatusText(-1);
    AfxGetThreadState()->m_nLastStatus = -1;
    KillTimer(ID_TIMER_CHECK);
}
