/*
 * Takes over the left button on the bar: a press is hit-tested and handed to the routine for an
 * item, a folder or a scroll arrow. Each routine captures the mouse and runs its own message loop
 * until the button comes up or the capture is lost. The window handle is kept beside the bar
 * pointer, because messages dispatched in the loop may destroy the window, and it is tested again
 * before the final drawing.
 */
#include <tarrow/OutBarWndController.h>

#include <mfc/gdi.h>
#include <mfc/winapp.h>
#include <win32/input.h>

namespace {

// The signed macros matter here: with the mouse captured, a point left of or above the client area
// has negative coordinates.
CPoint pointOf(const MSG& msg) {
    return CPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
}

void dispatch(MSG& msg) {
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
}

}  // namespace

OutBarWndController::OutBarWndController(unsigned int productID, Observer* observer)
    : WndController<CGfxOutBarCtrl>(productID, observer) {}

OutBarWndController::~OutBarWndController() = default;

bool OutBarWndController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN)
        onLButtonDown(static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return false;
}

void OutBarWndController::onLButtonDown(UINT, CPoint point) {
    CGfxOutBarCtrl* bar = m_pWnd;
    if (bar == nullptr || !::IsWindow(bar->GetSafeHwnd())) return;
    if (CWnd::GetFocus() != bar) bar->SetFocus();
    int index = -1;
    switch (bar->HitTestEx(point, index)) {
    case CGfxOutBarCtrl::htItem:
        pressItem(index);
        break;
    case CGfxOutBarCtrl::htFolder:
        pressFolder(index);
        break;
    case CGfxOutBarCtrl::htDownScroll:
        pressArrow(false);
        break;
    case CGfxOutBarCtrl::htUpScroll:
        pressArrow(true);
        break;
    default:
        break;
    }
}

// The highlight, the selection and the notice to the owner need a free capture; the command posted
// at the end does not.
void OutBarWndController::pressItem(int index) {
    CGfxOutBarCtrl* bar = m_pWnd;
    HWND hBar = bar->GetSafeHwnd();
    // the item's command; read now, since the owner's answer may change the folder
    const DWORD command = bar->GetItemData(index);
    if (CWnd::GetCapture() == nullptr) {
        HCURSOR cursor = ::GetCursor();
        bar->SetCapture();
        bar->HighlightItem(index, true);
        bool pressed = true;
        MSG msg;
        // The capture is tested before GetMessage, so losing it ends the loop without waiting for
        // another message. GetMessage gives 0 on WM_QUIT and -1 on an error, and both end the loop
        // too.
        while (::GetCapture() == hBar && ::GetMessage(&msg, nullptr, 0, 0) > 0) {
            if (msg.message == WM_SETCURSOR) {
                ::SetCursor(cursor);
            } else if (msg.message == WM_MOUSEMOVE) {
                int over = -1;
                bar->HitTestEx(pointOf(msg), over);
            } else if (msg.message == WM_LBUTTONUP) {
                bar->HighlightItem(index, false);
                pressed = false;
                int over = -1;
                // Selection needs the release on the pressed item: pressing item 2 and releasing
                // over item 3 gives over == 3, so nothing is selected and the owner is not told.
                if (bar->HitTestEx(pointOf(msg), over) == CGfxOutBarCtrl::htItem && over == index) {
                    bar->SelectItem(index);
                    if (CWnd* owner = bar->GetOwner()) owner->SendMessage(WM_USER + 1, 1, index);
                }
                break;
            } else {
                dispatch(msg);
            }
        }
        if (::GetCapture() == hBar) ::ReleaseCapture();
        // Still pressed means that the loop ended without a button-up, so the highlight has yet to
        // be removed.
        if (pressed && ::IsWindow(hBar)) bar->HighlightItem(index, false);
    }
    // released anywhere, the item's command still runs: the main window's hook makes it
    CWinThread* thread = AfxGetThread();
    // Only the low word of the item data is the command, so 0x00018001 posts 0x8001. Posting lets
    // this press finish before the command runs.
    if (CWnd* main = thread != nullptr ? thread->GetMainWnd() : nullptr) main->PostMessage(WM_USER, LOWORD(command), 0);
    if (::IsWindow(hBar)) bar->UpdateWindow();
}

void OutBarWndController::pressFolder(int index) {
    CGfxOutBarCtrl* bar = m_pWnd;
    HWND hBar = bar->GetSafeHwnd();
    CRect rect;
    bar->GetFolderRect(index, rect);
    // A disabled folder, or a capture held elsewhere, gets a repaint and no press.
    if (!bar->IsFolderEnabled(index) || CWnd::GetCapture() != nullptr) {
        bar->InvalidateRect(&rect);
        return;
    }
    bar->SetCapture();
    // One device context serves the whole press, and is given back after the loop if the window
    // still exists.
    CDC* dc = bar->GetDC();
    bar->DrawFolder(dc, index, rect, true);
    bool pressed = true;
    MSG msg;
    while (::GetCapture() == hBar && ::GetMessage(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_MOUSEMOVE) {
            const bool over = rect.PtInRect(pointOf(msg)) != FALSE;
            // Redraws only when the mouse crosses the folder's edge, not on each move.
            if (over != pressed) {
                bar->DrawFolder(dc, index, rect, over);
                pressed = over;
            }
        } else if (msg.message == WM_LBUTTONUP) {
            if (pressed) bar->DrawFolder(dc, index, rect, false);
            pressed = false;
            int over = -1;
            // The folder under the release point is selected: press folder 1, release over folder
            // 3, and 3 opens. The folder already open is left as it is.
            if (bar->HitTestEx(pointOf(msg), over) == CGfxOutBarCtrl::htFolder && over != bar->GetSelFolder())
                bar->SetSelFolder(over);
            break;
        } else if (msg.message == WM_KEYDOWN) {
            // Keys are swallowed during the press, except Escape, which goes on to its window.
            if (msg.wParam == VK_ESCAPE) dispatch(msg);
        } else {
            dispatch(msg);
        }
    }
    if (::GetCapture() == hBar) ::ReleaseCapture();
    if (::IsWindow(hBar)) {
        bar->ReleaseDC(dc);
        // The loop ended without a button-up, so the pushed look is still on screen and has to be
        // painted over.
        if (pressed) bar->InvalidateRect(&rect);
    }
}

// Up is possible while the first visible item is not item 0. Down is possible while the last item
// ends below the visible area: a bottom of 240 against 200 gives true, 200 against 200 gives
// false.
bool OutBarWndController::canScroll(bool up) {
    CGfxOutBarCtrl* bar = m_pWnd;
    if (up) return bar->GetFirstItem() > 0;
    const int last = bar->GetItemCount() - 1;
    if (last < 0) return false;
    CRect item, inside;
    bar->GetItemRect(last, item);
    bar->GetInsideRect(inside);
    return item.bottom > inside.bottom;
}

void OutBarWndController::pressArrow(bool up) {
    CGfxOutBarCtrl* bar = m_pWnd;
    HWND hBar = bar->GetSafeHwnd();
    if (CWnd::GetCapture() != nullptr) return;
    CRect arrow;
    if (up)
        bar->GetUpArrowRect(arrow);
    else
        bar->GetDownArrowRect(arrow);
    const UINT kind = up ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
    auto draw = [&](bool pushed) {
        CDC* dc = bar->GetDC();
        dc->DrawFrameControl(&arrow, DFC_SCROLL, kind | (pushed ? DFCS_PUSHED : 0));
        bar->ReleaseDC(dc);
    };
    auto scroll = [&] {
        // canScroll is asked before each single step, so holding the button stops at either end of
        // the list.
        if (canScroll(up)) bar->SetFirstItem(bar->GetFirstItem() + (up ? -1 : 1));
    };
    bar->SetCapture();
    draw(true);
    bool pressed = true;
    bar->SetTimer(kScrollTimer, kScrollPeriod);
    MSG msg;
    while (::GetCapture() == hBar && ::GetMessage(&msg, nullptr, 0, 0) > 0) {
        // The scroll timer's own messages are used up here; other timers fall through to dispatch
        // and keep running.
        if (msg.message == WM_TIMER && msg.hwnd == hBar && msg.wParam == kScrollTimer) {
            if (pressed) scroll();
        } else if (msg.message == WM_MOUSEMOVE) {
            const bool over = arrow.PtInRect(pointOf(msg)) != FALSE;
            if (over != pressed) {
                draw(over);
                pressed = over;
            }
        } else if (msg.message == WM_LBUTTONUP) {
            draw(false);
            // The release point itself is tested, so a click too short for a timer tick still
            // scrolls one item.
            if (arrow.PtInRect(pointOf(msg))) scroll();
            break;
        } else if (msg.message == WM_KEYDOWN) {
            if (msg.wParam == VK_ESCAPE) dispatch(msg);
        } else {
            dispatch(msg);
        }
    }
    if (::IsWindow(hBar)) {
        bar->KillTimer(kScrollTimer);
        bar->Invalidate();
    }
    if (::GetCapture() == hBar) ::ReleaseCapture();
}
