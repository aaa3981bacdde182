/*
 * Shows a view's print job page by page in a child window that stands in for the normal contents
 * of a frame. Open creates it, hides the frame's bars and pane and sets the frame's close hook;
 * OnPaint then has the view draw the current page through OnPrepareDC and OnPrint into an
 * off-screen DC. Paging, zooming and scrolling change m_nPage, m_nZoom and m_scroll and then
 * invalidate. An open preview ends through finish, which gives the frame back once and settles
 * whether the view gets OnEndPrinting.
 */
#include <mfc/controlbar.h>
#include <mfc/frame.h>
#include <mfc/printpreview.h>
#include <mfc/view.h>

#include <win32/printer.h>

#include <algorithm>

BEGIN_MESSAGE_MAP(CPrintPreviewWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CPrintPreviewWnd::OnClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CPrintPreviewWnd::OnPrintCommand)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, &CPrintPreviewWnd::OnNext)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, &CPrintPreviewWnd::OnPrev)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, &CPrintPreviewWnd::OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, &CPrintPreviewWnd::OnZoomOut)
    ON_MESSAGE(WM_HSCROLL, &CPrintPreviewWnd::OnHScroll)
    ON_MESSAGE(WM_VSCROLL, &CPrintPreviewWnd::OnVScroll)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

const int kBarHeight = 30;
const int kMargin = 8;
// Zoom runs from 0 to this value and the page is drawn at zoom + 1 times the fitted size, so the
// largest is three times.
const int kMaxZoom = 2;
const int kLine = 20;  // one scroll-bar arrow step, in pixels
const int kPageNumberWidth = 120;

struct BarButton {
    UINT id;
    const char* text;
    int width;
};
// The order is that of the buttons from left to right, and m_buttons[i] belongs to entry i, so
// m_buttons needs a slot for each row added here.
const BarButton kBar[] = {
    {AFX_ID_PREVIEW_PRINT, "印刷(P)...", 80}, {AFX_ID_PREVIEW_NEXT, "次ページ(N)", 80},
    {AFX_ID_PREVIEW_PREV, "前ページ(V)", 80},  {AFX_ID_PREVIEW_ZOOMIN, "拡大(I)", 64},
    {AFX_ID_PREVIEW_ZOOMOUT, "縮小(O)", 64},   {AFX_ID_PREVIEW_CLOSE, "閉じる(C)", 72},
};

// What a closed frame does while a preview is open in it: the preview closes.
void closePreview(CFrameWnd* frame) {
    if (CPrintPreviewWnd* preview = CPrintPreviewWnd::FromFrame(frame)) preview->Close();
}

}  // namespace

// A main window that is a live frame comes before the view's own frame, so the preview of an MDI
// view covers the main frame and not just its child window.
CFrameWnd* CPrintPreviewWnd::HostOf(CView* pView) {
    if (pView == nullptr) return nullptr;
    if (auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
        if (main->m_hWnd != nullptr) return main;
    }
    return pView->GetParentFrame();
}

// Takes over info, which lives as long as the preview. The caller must not delete the returned
// object: it deletes itself in PostNcDestroy.
CPrintPreviewWnd* CPrintPreviewWnd::Open(CView* pView, std::unique_ptr<CPrintInfo> info) {
    CFrameWnd* frame = HostOf(pView);
    if (frame == nullptr || info == nullptr) return nullptr;
    auto* preview = new CPrintPreviewWnd;
    preview->m_pView = pView;
    // The handle is kept beside the pointer so that later code can ask IsWindow before it touches
    // the view.
    preview->m_hView = pView->m_hWnd;
    preview->m_pFrame = frame;
    // Must be set before CreateEx: a WM_SIZE during creation reaches updateScroll, which measures
    // the printer DC through m_pInfo.
    preview->m_pInfo = std::move(info);
    CRect client;
    frame->GetClientRect(&client);
    if (!preview->CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_CLIPCHILDREN, client, frame,
                           AFX_IDW_PREVIEW_PANE)) {
        // the job ends as a failed preview would
        CDC dc;
        dc.Attach(preview->m_pInfo->m_hPrinterDC);
        pView->OnEndPrinting(&dc, preview->m_pInfo.get());
        dc.Detach();
        delete preview;
        return nullptr;
    }
    for (size_t i = 0; i < sizeof kBar / sizeof kBar[0]; ++i)
        preview->m_buttons[i].Create(kBar[i].text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), preview,
                                     kBar[i].id);
    preview->m_pageNumber.Create("", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(0, 0, 0, 0), preview,
                                 AFX_ID_PREVIEW_PAGENUMBER);
    // the frame's own bars give the preview their room while it is open
    for (HWND child = ::GetWindow(frame->m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        CWnd* bar = CWnd::FromHandlePermanent(child);
        // Only children with a C++ object attached can be recognised as control bars; others are
        // passed over.
        if (bar == nullptr || !bar->IsKindOf(RUNTIME_CLASS(CControlBar))) continue;
        // Only bars that are showing are recorded, so a bar the user had already turned off is not
        // brought up when the preview ends.
        if ((::GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) != 0) preview->m_hiddenBars.push_back(child);
    }
    // so does the frame's pane when the view lies deeper (the MDI client of a main frame, with the
    // view's own frame and its other panes in it): nothing of it stays over the page
    HWND pane = ::GetDlgItem(frame->m_hWnd, AFX_IDW_PANE_FIRST);
    if (pane != nullptr && pane != pView->m_hWnd && (::GetWindowLong(pane, GWL_STYLE) & WS_VISIBLE) != 0)
        preview->m_hiddenBars.push_back(pane);
    for (HWND bar : preview->m_hiddenBars) ::ShowWindow(bar, SW_HIDE);
    pView->ShowWindow(SW_HIDE);
    preview->ShowWindow(SW_SHOW);
    // the frame lays the preview out in place of its pane, now and whenever it changes size
    frame->RecalcLayout();
    // RecalcLayout has just given the window its size in the frame, and the page size and scroll
    // ranges are worked out from that.
    preview->layoutBar();
    preview->updateBar();
    preview->updateScroll();
    frame->m_lpfnCloseProc = closePreview;
    // the keys and the wheel go to the page
    preview->SetFocus();
    return preview;
}

// The window is found by its control id. Once finish has set that id to 0 the preview is no longer
// found here, even while its window still exists.
CPrintPreviewWnd* CPrintPreviewWnd::FromFrame(CFrameWnd* pFrame) {
    if (pFrame == nullptr || pFrame->m_hWnd == nullptr) return nullptr;
    HWND pane = ::GetDlgItem(pFrame->m_hWnd, AFX_IDW_PREVIEW_PANE);
    return dynamic_cast<CPrintPreviewWnd*>(CWnd::FromHandlePermanent(pane));
}

// Gives the number of the last page, not how many there are. A maximum of 0xFFFF or one below the
// first page yields the first page: pages 1 to 5 give 5, pages 3 to 0xFFFF give 3, and Next is
// then disabled at once.
UINT CPrintPreviewWnd::pageCount() const {
    const UINT last = m_pInfo->GetMaxPage();
    return last == 0xFFFF || last < m_pInfo->GetMinPage() ? m_pInfo->GetMinPage() : last;
}

CString CPrintPreviewWnd::PageNumberText(UINT page, UINT count) {
    CString text;
    text.Format("ページ %u / %u", page, count);
    return text;
}

// Works from the window rectangle, not the client area, so the page does not change size when
// scroll bars come or go. A 2000 x 3000 printer page in a 416 x 646 window has 400 x 600 to fill:
// zoom 0 shows it at 400 x 600, zoom 1 at 800 x 1200.
CSize CPrintPreviewWnd::pageSize() const {
    CRect window;
    GetWindowRect(&window);
    const int printerWidth = ::GetDeviceCaps(m_pInfo->m_hPrinterDC, HORZRES);
    const int printerHeight = ::GetDeviceCaps(m_pInfo->m_hPrinterDC, VERTRES);
    const int areaWidth = window.Width() - 2 * kMargin, areaHeight = window.Height() - kBarHeight - 2 * kMargin;
    // A printer that cannot be measured or a window too small gives an empty size; pageRect passes
    // that on, and OnPaint stops after the background.
    if (printerWidth <= 0 || printerHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return CSize(0, 0);
    // the whole page fits at zoom 0; each step makes it larger by that size again
    const double fit = std::min(double(areaWidth) / printerWidth, double(areaHeight) / printerHeight) * (m_nZoom + 1);
    return CSize(std::max(1, int(printerWidth * fit)), std::max(1, int(printerHeight * fit)));
}

CRect CPrintPreviewWnd::pageRect() const {
    const CSize size = pageSize();
    if (size.cx <= 0 || size.cy <= 0) return CRect(0, 0, 0, 0);
    CRect client;
    GetClientRect(&client);
    const int areaWidth = client.Width() - 2 * kMargin, areaHeight = client.Height() - kBarHeight - 2 * kMargin;
    // centred while it fits; a larger page starts at the margin and moves with the scroll bars
    const int left = size.cx < areaWidth ? kMargin + (areaWidth - size.cx) / 2 : kMargin - m_scroll.x;
    const int top = size.cy < areaHeight ? kBarHeight + kMargin + (areaHeight - size.cy) / 2
                                         : kBarHeight + kMargin - m_scroll.y;
    return CRect(left, top, left + size.cx, top + size.cy);
}

void CPrintPreviewWnd::updateScroll() {
    // ShowScrollBar changes the client area, which sends WM_SIZE, and OnSize calls this method
    // again. The flag ends that inner call before it can recurse.
    if (m_bInLayout || m_hWnd == nullptr) return;
    m_bInLayout = true;
    const CSize size = pageSize();
    CRect window;
    GetWindowRect(&window);
    const int contentWidth = size.cx + 2 * kMargin, contentHeight = kBarHeight + size.cy + 2 * kMargin;
    const int barWidth = ::GetSystemMetrics(SM_CXVSCROLL), barHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    // a bar that one direction needs takes room from the other
    bool vertical = contentHeight > window.Height();
    const bool horizontal = contentWidth > window.Width() - (vertical ? barWidth : 0);
    // Take a 600 x 600 window with bars 17 thick and content of 610 x 590: the height fits at
    // first, but the horizontal bar leaves 583, so the vertical bar is needed too. No third look
    // is needed, as horizontal is already true here.
    if (horizontal && !vertical) vertical = contentHeight > window.Height() - barHeight;
    const DWORD style = GetStyle();
    // The bars are touched only when their state changes, which spares needless frame changes and
    // WM_SIZE messages.
    if (((style & WS_HSCROLL) != 0) != horizontal) ::ShowScrollBar(m_hWnd, SB_HORZ, horizontal ? TRUE : FALSE);
    if (((style & WS_VSCROLL) != 0) != vertical) ::ShowScrollBar(m_hWnd, SB_VERT, vertical ? TRUE : FALSE);
    CRect client;
    GetClientRect(&client);
    const int roomWidth = client.Width(), roomHeight = client.Height();
    // Scroll positions are limited here, so callers may pass any value. A direction without a bar
    // goes back to 0.
    m_scroll.x = horizontal ? std::clamp(int(m_scroll.x), 0, std::max(0, contentWidth - roomWidth)) : 0;
    m_scroll.y = vertical ? std::clamp(int(m_scroll.y), 0, std::max(0, contentHeight - roomHeight)) : 0;
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    if (horizontal) {
        // The range includes its last value, hence the - 1. For content of 816 and room of 400 the
        // thumb stops at 815 - 400 + 1 = 416, the same limit as the clamp above.
        info.nMax = contentWidth - 1;
        info.nPage = UINT(std::max(0, roomWidth));
        info.nPos = m_scroll.x;
        ::SetScrollInfo(m_hWnd, SB_HORZ, &info, TRUE);
    }
    if (vertical) {
        info.nMax = contentHeight - 1;
        info.nPage = UINT(std::max(0, roomHeight));
        info.nPos = m_scroll.y;
        ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
    }
    m_bInLayout = false;
}

// The comparison comes after updateScroll has clamped the position, so scrolling against either
// end does not repaint.
void CPrintPreviewWnd::scrollTo(int x, int y) {
    const CPoint before = m_scroll;
    m_scroll = CPoint(x, y);
    updateScroll();
    if (!(m_scroll == before)) Invalidate(TRUE);
}

// Returns the position asked for without limiting it: a line up from 0 gives -20 and SB_BOTTOM
// gives nMax, beyond the furthest position. updateScroll brings both back into range.
int CPrintPreviewWnd::scrollStep(int bar, WPARAM request) const {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
    if (!::GetScrollInfo(m_hWnd, bar, &info)) return bar == SB_HORZ ? m_scroll.x : m_scroll.y;
    const int current = bar == SB_HORZ ? m_scroll.x : m_scroll.y;
    // A page step leaves one line of the old content in view, and is never less than a line: 400
    // pixels of room give a step of 380.
    const int page = std::max(kLine, int(info.nPage) - kLine);
    switch (LOWORD(request)) {
    case SB_LINEUP: return current - kLine;
    case SB_LINEDOWN: return current + kLine;
    case SB_PAGEUP: return current - page;
    case SB_PAGEDOWN: return current + page;
    case SB_TOP: return 0;
    case SB_BOTTOM: return info.nMax;
    case SB_THUMBTRACK:
    // Tracking is treated like the final position, so the page follows the thumb while it is being
    // dragged.
    case SB_THUMBPOSITION: return int(HIWORD(request));
    default: return current;
    }
}

LRESULT CPrintPreviewWnd::OnHScroll(WPARAM wParam, LPARAM) {
    scrollTo(scrollStep(SB_HORZ, wParam), m_scroll.y);
    return 0;
}

LRESULT CPrintPreviewWnd::OnVScroll(WPARAM wParam, LPARAM) {
    scrollTo(m_scroll.x, scrollStep(SB_VERT, wParam));
    return 0;
}

// Turning the wheel forward gives a positive delta and moves towards the top, hence the
// subtraction. One notch is 120 / 120 * 3 * 20 = 60 pixels.
BOOL CPrintPreviewWnd::OnMouseWheel(UINT, short zDelta, CPoint) {
    // three arrow steps a notch, as a list scrolls
    scrollTo(m_scroll.x, m_scroll.y - zDelta / WHEEL_DELTA * 3 * kLine);
    return TRUE;
}

void CPrintPreviewWnd::layoutBar() {
    int x = 4;
    for (size_t i = 0; i < sizeof kBar / sizeof kBar[0]; ++i) {
        // OnSize can come during creation, before the buttons exist. A missing button takes no
        // room: the first stands at 4 and, being 80 wide, puts the next at 88.
        if (m_buttons[i].m_hWnd == nullptr) continue;
        m_buttons[i].MoveWindow(x, 3, kBar[i].width, kBarHeight - 6);
        x += kBar[i].width + 4;
    }
    if (m_pageNumber.m_hWnd != nullptr) m_pageNumber.MoveWindow(x + 8, 8, kPageNumberWidth, kBarHeight - 12);
}

void CPrintPreviewWnd::updateBar() {
    auto enable = [this](UINT id, bool on) {
        if (CWnd* button = GetDlgItem(int(id))) button->EnableWindow(on ? TRUE : FALSE);
    };
    enable(AFX_ID_PREVIEW_NEXT, m_nPage < pageCount());
    enable(AFX_ID_PREVIEW_PREV, m_nPage > m_pInfo->GetMinPage());
    enable(AFX_ID_PREVIEW_ZOOMIN, m_nZoom < kMaxZoom);
    enable(AFX_ID_PREVIEW_ZOOMOUT, m_nZoom > 0);
    // a button that has just been disabled gives the keys and the wheel back to the page
    HWND focus = ::GetFocus();
    // The focus counts as lost when no window has it while this top-level window is active, or
    // when a disabled button of the bar still holds it. Focus held anywhere else is left alone.
    const bool lost = focus == nullptr ? ::GetActiveWindow() == ::GetAncestor(m_hWnd, GA_ROOT)
                                       : ::GetParent(focus) == m_hWnd && !::IsWindowEnabled(focus);
    if (lost) SetFocus();
    if (m_pageNumber.m_hWnd != nullptr) m_pageNumber.SetWindowText(PageNumberText(m_nPage, pageCount()));
}

void CPrintPreviewWnd::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    paint.FillSolidRect(&client, ::GetSysColor(COLOR_APPWORKSPACE));
    paint.FillSolidRect(CRect(client.left, client.top, client.right, client.top + kBarHeight), ::GetSysColor(COLOR_BTNFACE));
    const CRect shown = pageRect();
    // The view draws the page, so without its window only the background and the bar are painted.
    if (shown.IsRectEmpty() || m_hView == nullptr || !::IsWindow(m_hView)) return;
    // a page scrolled up passes under the bar, not over it
    paint.IntersectClipRect(client.left, client.top + kBarHeight, client.right, client.bottom);
    // the page at the shown size: a DC that measures as the printer at the screen's scale
    const int printerDpi = ::GetDeviceCaps(m_pInfo->m_hPrinterDC, LOGPIXELSX);
    const int printerWidth = ::GetDeviceCaps(m_pInfo->m_hPrinterDC, HORZRES);
    // A 600 dpi printer 4800 pixels wide, shown 800 pixels wide, gives 800 * 600 / 4800 = 100 dpi.
    // The lower limit keeps a tiny page from asking for 0 dpi.
    const int dpi = std::max(1, ::MulDiv(shown.Width(), printerDpi, printerWidth));
    HDC pageDC = rz::print::createPreviewDC(m_pInfo->m_hPrinterDC, dpi);
    if (pageDC == nullptr) return;
    // The size is read back from the new DC, since rounding to whole dpi can make it differ from
    // the shown rectangle; bitmap, copy and edge all go by this one.
    const int width = ::GetDeviceCaps(pageDC, HORZRES), height = ::GetDeviceCaps(pageDC, VERTRES);
    HBITMAP bitmap = ::CreateCompatibleBitmap(paint.m_hDC, width, height);
    HGDIOBJ before = ::SelectObject(pageDC, bitmap);
    {
        CDC dc;
        dc.Attach(pageDC);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
        // One info block serves all the paints, so the page and the drawing rectangle are set anew
        // each time, whatever the view did to them before.
        m_pInfo->m_bPreview = TRUE;
        m_pInfo->m_nCurPage = m_nPage;
        m_pInfo->m_rectDraw.SetRect(0, 0, width, height);
        // OnPrepareDC may set a mapping mode or move the origin. Without the restore, BitBlt would
        // read its source in the view's units, not in pixels.
        const int saved = dc.SaveDC();
        m_pView->OnPrepareDC(&dc);
        m_pView->OnPrint(&dc, m_pInfo.get());
        dc.RestoreDC(saved);
        paint.BitBlt(shown.left, shown.top, width, height, &dc, 0, 0, SRCCOPY);
        // The CDC must let go of the handle before it ends, because the bitmap still has to be
        // taken out of pageDC and the DC deleted below.
        dc.Detach();
    }
    ::SelectObject(pageDC, before);
    ::DeleteObject(bitmap);
    ::DeleteDC(pageDC);
    // the page's edge
    CBrush frame(RGB(0, 0, 0));
    paint.FrameRect(CRect(shown.left - 1, shown.top - 1, shown.left + width + 1, shown.top + height + 1), &frame);
}

void CPrintPreviewWnd::OnSize(UINT, int, int) {
    layoutBar();
    updateScroll();
    Invalidate(TRUE);
}

// The send is synchronous: the main window's handler has run before the caller goes on to finish,
// while the preview is still open. Its result is ignored.
void CPrintPreviewWnd::routeFirst(UINT nID) {
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->m_hWnd != nullptr) main->SendMessage(WM_COMMAND, nID, 0);
}

// The first call decides. Close calls finish(true), and the finish(false) that OnDestroy then
// makes returns at once. With ending true the view gets OnEndPrinting; with false it does not.
void CPrintPreviewWnd::finish(bool ending) {
    if (m_bFinished) return;
    m_bFinished = true;
    // The hook is cleared only while it is still the preview's own, so one set since then by other
    // code stays in place.
    if (m_pFrame != nullptr && m_pFrame->m_lpfnCloseProc == closePreview) m_pFrame->m_lpfnCloseProc = nullptr;
    // from here on the frame lays its pane out again, with the bars that were hidden
    SetDlgCtrlID(0);
    if (m_pFrame != nullptr && m_pFrame->m_hWnd != nullptr && ::IsWindow(m_pFrame->m_hWnd)) {
        for (HWND bar : m_hiddenBars)
            if (::IsWindow(bar)) ::ShowWindow(bar, SW_SHOWNA);
        m_pFrame->RecalcLayout();
    }
    m_hiddenBars.clear();
    // The frame has its bars back by now; with the view's window gone there is nobody to tell and
    // nothing to show.
    if (m_hView == nullptr || !::IsWindow(m_hView)) return;
    if (ending) {
        CDC dc;
        dc.Attach(m_pInfo->m_hPrinterDC);
        m_pView->OnEndPrinting(&dc, m_pInfo.get());
        // The CDC only borrowed the job's printer DC; its destructor would otherwise delete it.
        dc.Detach();
    }
    m_pView->ShowWindow(SW_SHOW);
}

void CPrintPreviewWnd::Close() {
    routeFirst(AFX_ID_PREVIEW_CLOSE);
    finish(true);
    // The window's last message deletes this object, so no member may be used after this call.
    DestroyWindow();
}

void CPrintPreviewWnd::Print() {
    routeFirst(AFX_ID_PREVIEW_PRINT);
    // the print takes the job over: its own end is the job's end
    finish(false);
    // Copied to a local because DestroyWindow deletes this object. The print command goes out
    // last, when the preview no longer stands in the frame.
    HWND view = m_hView;
    DestroyWindow();
    if (view != nullptr && ::IsWindow(view)) ::SendMessage(view, WM_COMMAND, ID_FILE_PRINT, 0);
}

void CPrintPreviewWnd::NextPage() {
    if (m_nPage >= pageCount()) return;
    ++m_nPage;
    updateBar();
    Invalidate(TRUE);
}

void CPrintPreviewWnd::PrevPage() {
    if (m_nPage <= m_pInfo->GetMinPage()) return;
    --m_nPage;
    updateBar();
    Invalidate(TRUE);
}

void CPrintPreviewWnd::ZoomIn() {
    if (m_nZoom >= kMaxZoom) return;
    ++m_nZoom;
    // each zoom shows the page from its top left corner
    m_scroll = CPoint(0, 0);
    updateBar();
    // Comes after the change of zoom, since the need for scroll bars and their ranges follow from
    // the new page size.
    updateScroll();
    Invalidate(TRUE);
}

void CPrintPreviewWnd::ZoomOut() {
    if (m_nZoom <= 0) return;
    --m_nZoom;
    // each zoom shows the page from its top left corner
    m_scroll = CPoint(0, 0);
    updateBar();
    updateScroll();
    Invalidate(TRUE);
}

// Tells the main window of the close as Close does, but leaves out OnEndPrinting.
void CPrintPreviewWnd::ViewGoing() {
    routeFirst(AFX_ID_PREVIEW_CLOSE);
    finish(false);
    DestroyWindow();
}

// Ends the preview quietly: neither the main window's close command nor OnEndPrinting is sent.
void CPrintPreviewWnd::Dismiss() {
    finish(false);
    DestroyWindow();
}

void CPrintPreviewWnd::OnDestroy() {
    // a preview that goes with its frame or view leaves both alone: they are going too
    finish(false);
    CWnd::OnDestroy();
}

void CPrintPreviewWnd::PostNcDestroy() {
    // No message follows this one, so the object made with new in Open can go here.
    delete this;
}

void CPrintPreviewWnd::OnClose() { Close(); }
void CPrintPreviewWnd::OnPrintCommand() { Print(); }
void CPrintPreviewWnd::OnNext() { NextPage(); }
void CPrintPreviewWnd::OnPrev() { PrevPage(); }
void CPrintPreviewWnd::OnZoomIn() { ZoomIn(); }
void CPrintPreviewWnd::OnZoomOut() { ZoomOut(); }
