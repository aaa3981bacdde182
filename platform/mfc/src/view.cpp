/*
 * Ties a view to its frame, from activation to destruction, and prints it or opens its preview.
 * OnPaint and OnPrint both end in OnDraw, so one drawing routine serves screen and paper. A print
 * run goes through OnPreparePrinting, which obtains the printer DC, then OnBeginPrinting, the page
 * loop and OnEndPrinting. A preview takes the same first two steps and hands its CPrintInfo to the
 * preview window. The CPrintInfo owns the printer DC and the print dialog, and the CDC objects
 * used in printing only borrow the handle.
 */
#include <mfc/printpreview.h>
#include <mfc/view.h>
#include <mfc/winapp.h>

#include <win32/printer.h>

#include <memory>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_MOUSEACTIVATE, &CView::OnMouseActivate)
    ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() = default;
CView::~CView() = default;

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

void CView::PostNcDestroy() {
    // The view deletes itself once its window is gone, so it must be created with new and no
    // member may be touched after this.
    delete this;
}

void CView::OnDestroy() {
    // the frame must not route commands to a view that is going
    CFrameWnd* frame = GetParentFrame();
    if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
    // nor show a preview of it
    CPrintPreviewWnd* preview = CPrintPreviewWnd::FromFrame(CPrintPreviewWnd::HostOf(this));
    if (preview != nullptr && preview->view() == this) preview->ViewGoing();
    CWnd::OnDestroy();
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*) {}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
    // Focus that already rests on a child of the view is left there, so activating the view again
    // does not pull it out of an edit field.
    if (bActivate && pActivateView == this && m_hWnd && ::GetFocus() != m_hWnd && !IsChild(GetFocus()))
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

LRESULT CView::OnMouseActivate(WPARAM, LPARAM) {
    // The default handling answers first; a reply that forbids activation leaves the frame's
    // active view unchanged.
    LRESULT result = Default();
    if (result == MA_NOACTIVATEANDEAT || result == MA_NOACTIVATE) return result;
    // a click makes this the frame's active view
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this);
    return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)) {
    m_pPD->m_pd.nMinPage = 1;
    // 0xFFFF as the last page means the length is not known; DoPreparePrinting and OnFilePrint
    // both test for it.
    m_pPD->m_pd.nMaxPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() {
    if (m_hPrinterDC != nullptr) ::DeleteDC(m_hPrinterDC);
    delete m_pPD;
}

void CPrintInfo::SetMinPage(UINT nMinPage) {
    m_nMinPage = nMinPage;
    m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage);
}

void CPrintInfo::SetMaxPage(UINT nMaxPage) {
    m_nMaxPage = nMaxPage;
    m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage);
}

UINT CPrintInfo::GetFromPage() const {
    // The dialog's range counts only if PD_PAGENUMS is set, that is, when the user chose pages;
    // otherwise the limits set on this object apply.
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) ? m_pPD->m_pd.nFromPage : m_nMinPage;
}

UINT CPrintInfo::GetToPage() const {
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) ? m_pPD->m_pd.nToPage : m_nMaxPage;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo == nullptr) return FALSE;
    if (pInfo->m_hPrinterDC == nullptr) {
        // the application's printer; a program without an application prints on the recording printer
        CWinApp* app = AfxGetApp();
        if (app == nullptr) {
            pInfo->m_hPrinterDC = rz::print::createPrinterDC();
        } else {
            PRINTDLG pd;
            if (!pInfo->m_bDirect && !pInfo->m_bPreview) {
                // the print dialog; its choice becomes the application's printer
                CPrintDialog& dialog = *pInfo->m_pPD;
                dialog.m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
                dialog.m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
                if (pInfo->GetMaxPage() != 0xFFFF) dialog.m_pd.Flags &= ~PD_NOPAGENUMS;
                dialog.m_pParentWnd = this;
                if (dialog.DoModal() != IDOK) {
                    // On cancel the handles still belong to the dialog structure, so they are
                    // freed and cleared here; on OK they are passed to SelectPrinter instead.
                    if (dialog.m_pd.hDevNames) ::GlobalFree(dialog.m_pd.hDevNames);
                    if (dialog.m_pd.hDevMode) ::GlobalFree(dialog.m_pd.hDevMode);
                    dialog.m_pd.hDevNames = dialog.m_pd.hDevMode = nullptr;
                    return FALSE;
                }
                app->SelectPrinter(dialog.m_pd.hDevNames, dialog.m_pd.hDevMode);
            }
            if (!app->GetPrinterDeviceDefaults(&pd)) return FALSE;
            // the PDF printer asks for its folder before the first job
            if (!pInfo->m_bPreview && rz::print::deviceOf(pd.hDevNames) == rz::print::kPdfPrinter &&
                rz::print::pdfFolder().empty() && !rz::print::askPdfFolder(GetSafeHwnd()))
                return FALSE;
            pInfo->m_hPrinterDC = rz::print::createDC(pd.hDevNames, pd.hDevMode);
        }
    }
    return pInfo->m_hPrinterDC != nullptr ? TRUE : FALSE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnFilePrint() {
    CPrintInfo info;
    if (!OnPreparePrinting(&info) || info.m_hPrinterDC == nullptr) return;
    CDC dc;
    // dc borrows the handle that info deletes in its destructor. Without the Detach at the end,
    // both would delete it.
    dc.Attach(info.m_hPrinterDC);
    OnBeginPrinting(&dc, &info);
    CString title;
    if (CFrameWnd* frame = GetParentFrame()) frame->GetWindowText(title);
    DOCINFO document;
    document.lpszDocName = title;
    bool printing = ::StartDoc(dc, &document) > 0;
    for (info.m_nCurPage = info.GetFromPage(); printing && info.m_nCurPage <= info.GetToPage(); ++info.m_nCurPage) {
        OnPrepareDC(&dc);
        // a job that does not know its last page prints its first
        if (info.GetMaxPage() == 0xFFFF && info.m_nCurPage != 1) info.m_bContinuePrinting = FALSE;
        // Leaving here keeps printing true, so the pages so far are completed with EndDoc; a
        // failed StartPage or EndPage clears it and the job is aborted. With an unknown length,
        // page 1 prints and the pass for page 2 stops here.
        if (!info.m_bContinuePrinting) break;
        if (::StartPage(dc) <= 0) {
            printing = false;
            break;
        }
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        OnPrint(&dc, &info);
        if (::EndPage(dc) <= 0) printing = false;
    }
    if (printing) {
        if (::EndDoc(dc) <= 0) AfxMessageBox(rz::print::failureText().c_str(), MB_OK | MB_ICONEXCLAMATION);
    } else {
        ::AbortDoc(dc);
    }
    OnEndPrinting(&dc, &info);
    dc.Detach();
}

void CView::OnFilePrintPreview() {
    CFrameWnd* frame = CPrintPreviewWnd::HostOf(this);
    if (frame == nullptr || CPrintPreviewWnd::FromFrame(frame) != nullptr) return;
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!OnPreparePrinting(info.get()) || info->m_hPrinterDC == nullptr) return;
    CDC dc;
    dc.Attach(info->m_hPrinterDC);
    OnBeginPrinting(&dc, info.get());
    // The DC must outlive this function: info keeps it for the preview window, so dc lets go
    // before it is destroyed.
    dc.Detach();
    CPrintPreviewWnd::Open(this, std::move(info));
}
