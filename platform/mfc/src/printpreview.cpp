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
END_MESSAGE_MAP()

namespace {

const int kBarHeight = 30;
const int kMargin = 8;
const int kMaxZoom = 2;

struct BarButton {
    UINT id;
    const char* text;
    int width;
};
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

CFrameWnd* CPrintPreviewWnd::HostOf(CView* pView) {
    if (pView == nullptr) return nullptr;
    if (auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
        if (main->m_hWnd != nullptr) return main;
    }
    return pView->GetParentFrame();
}

CPrintPreviewWnd* CPrintPreviewWnd::Open(CView* pView, std::unique_ptr<CPrintInfo> info) {
    CFrameWnd* frame = HostOf(pView);
    if (frame == nullptr || info == nullptr) return nullptr;
    auto* preview = new CPrintPreviewWnd;
    preview->m_pView = pView;
    preview->m_hView = pView->m_hWnd;
    preview->m_pFrame = frame;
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
    preview->layoutBar();
    preview->updateBar();
    pView->ShowWindow(SW_HIDE);
    preview->SetWindowPos(nullptr, client.left, client.top, client.Width(), client.Height(), SWP_SHOWWINDOW);
    frame->m_lpfnCloseProc = closePreview;
    return preview;
}

CPrintPreviewWnd* CPrintPreviewWnd::FromFrame(CFrameWnd* pFrame) {
    if (pFrame == nullptr || pFrame->m_hWnd == nullptr) return nullptr;
    HWND pane = ::GetDlgItem(pFrame->m_hWnd, AFX_IDW_PREVIEW_PANE);
    return dynamic_cast<CPrintPreviewWnd*>(CWnd::FromHandlePermanent(pane));
}

UINT CPrintPreviewWnd::pageCount() const {
    const UINT last = m_pInfo->GetMaxPage();
    return last == 0xFFFF || last < m_pInfo->GetMinPage() ? m_pInfo->GetMinPage() : last;
}

CRect CPrintPreviewWnd::pageRect() const {
    CRect client;
    GetClientRect(&client);
    const int printerWidth = ::GetDeviceCaps(m_pInfo->m_hPrinterDC, HORZRES);
    const int printerHeight = ::GetDeviceCaps(m_pInfo->m_hPrinterDC, VERTRES);
    const int areaWidth = client.Width() - 2 * kMargin, areaHeight = client.Height() - kBarHeight - 2 * kMargin;
    if (printerWidth <= 0 || printerHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return CRect(0, 0, 0, 0);
    // the whole page fits at zoom 0; each step makes it larger by that size again
    const double fit = std::min(double(areaWidth) / printerWidth, double(areaHeight) / printerHeight) * (m_nZoom + 1);
    const int width = std::max(1, int(printerWidth * fit)), height = std::max(1, int(printerHeight * fit));
    const int left = width < areaWidth ? kMargin + (areaWidth - width) / 2 : kMargin;
    const int top = height < areaHeight ? kBarHeight + kMargin + (areaHeight - height) / 2 : kBarHeight + kMargin;
    return CRect(left, top, left + width, top + height);
}

void CPrintPreviewWnd::layoutBar() {
    int x = 4;
    for (size_t i = 0; i < sizeof kBar / sizeof kBar[0]; ++i) {
        if (m_buttons[i].m_hWnd == nullptr) continue;
        m_buttons[i].MoveWindow(x, 3, kBar[i].width, kBarHeight - 6);
        x += kBar[i].width + 4;
    }
}

void CPrintPreviewWnd::updateBar() {
    auto enable = [this](UINT id, bool on) {
        if (CWnd* button = GetDlgItem(int(id))) button->EnableWindow(on ? TRUE : FALSE);
    };
    enable(AFX_ID_PREVIEW_NEXT, m_nPage < pageCount());
    enable(AFX_ID_PREVIEW_PREV, m_nPage > m_pInfo->GetMinPage());
    enable(AFX_ID_PREVIEW_ZOOMIN, m_nZoom < kMaxZoom);
    enable(AFX_ID_PREVIEW_ZOOMOUT, m_nZoom > 0);
}

void CPrintPreviewWnd::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    paint.FillSolidRect(&client, ::GetSysColor(COLOR_APPWORKSPACE));
    const CRect shown = pageRect();
    if (shown.IsRectEmpty() || m_hView == nullptr || !::IsWindow(m_hView)) return;
    // the page at the shown size: a DC that measures as the printer at the screen's scale
    const int printerDpi = ::GetDeviceCaps(m_pInfo->m_hPrinterDC, LOGPIXELSX);
    const int printerWidth = ::GetDeviceCaps(m_pInfo->m_hPrinterDC, HORZRES);
    const int dpi = std::max(1, ::MulDiv(shown.Width(), printerDpi, printerWidth));
    HDC pageDC = rz::print::createPreviewDC(m_pInfo->m_hPrinterDC, dpi);
    if (pageDC == nullptr) return;
    const int width = ::GetDeviceCaps(pageDC, HORZRES), height = ::GetDeviceCaps(pageDC, VERTRES);
    HBITMAP bitmap = ::CreateCompatibleBitmap(paint.m_hDC, width, height);
    HGDIOBJ before = ::SelectObject(pageDC, bitmap);
    {
        CDC dc;
        dc.Attach(pageDC);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
        m_pInfo->m_bPreview = TRUE;
        m_pInfo->m_nCurPage = m_nPage;
        m_pInfo->m_rectDraw.SetRect(0, 0, width, height);
        const int saved = dc.SaveDC();
        m_pView->OnPrepareDC(&dc);
        m_pView->OnPrint(&dc, m_pInfo.get());
        dc.RestoreDC(saved);
        paint.BitBlt(shown.left, shown.top, width, height, &dc, 0, 0, SRCCOPY);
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
    Invalidate(TRUE);
}

void CPrintPreviewWnd::routeFirst(UINT nID) {
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->m_hWnd != nullptr) main->SendMessage(WM_COMMAND, nID, 0);
}

void CPrintPreviewWnd::finish(bool ending) {
    if (m_bFinished) return;
    m_bFinished = true;
    if (m_pFrame != nullptr && m_pFrame->m_lpfnCloseProc == closePreview) m_pFrame->m_lpfnCloseProc = nullptr;
    if (m_hView == nullptr || !::IsWindow(m_hView)) return;
    if (ending) {
        CDC dc;
        dc.Attach(m_pInfo->m_hPrinterDC);
        m_pView->OnEndPrinting(&dc, m_pInfo.get());
        dc.Detach();
    }
    m_pView->ShowWindow(SW_SHOW);
}

void CPrintPreviewWnd::Close() {
    routeFirst(AFX_ID_PREVIEW_CLOSE);
    finish(true);
    DestroyWindow();
}

void CPrintPreviewWnd::Print() {
    routeFirst(AFX_ID_PREVIEW_PRINT);
    // the print takes the job over: its own end is the job's end
    finish(false);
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
    updateBar();
    Invalidate(TRUE);
}

void CPrintPreviewWnd::ZoomOut() {
    if (m_nZoom <= 0) return;
    --m_nZoom;
    updateBar();
    Invalidate(TRUE);
}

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
    delete this;
}

void CPrintPreviewWnd::OnClose() { Close(); }
void CPrintPreviewWnd::OnPrintCommand() { Print(); }
void CPrintPreviewWnd::OnNext() { NextPage(); }
void CPrintPreviewWnd::OnPrev() { PrevPage(); }
void CPrintPreviewWnd::OnZoomIn() { ZoomIn(); }
void CPrintPreviewWnd::OnZoomOut() { ZoomOut(); }
