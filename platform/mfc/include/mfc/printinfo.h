// CPrintInfo: one print job of a view, with its print dialog (m_pPD). The job prints the pages the
// dialog chose (from the first to the last without a choice) on the printer whose DC it holds
// from CView::DoPreparePrinting until it ends.
#pragma once

#include <mfc/cstring.h>
#include <mfc/geometry.h>
#include <mfc/printdialog.h>

#include <win32/types.h>

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();  // deletes the printer DC
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // The job's pages, which the print dialog offers too.
    void SetMinPage(UINT nMinPage);
    // 0xFFFF (the start) means the last page is not known: only the first page is printed.
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    // The pages chosen in the print dialog, else the first and the last.
    UINT GetFromPage() const;
    UINT GetToPage() const;

    CPrintDialog* m_pPD;  // owned

    BOOL m_bDocObject = FALSE;
    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPageDesc;
    LPVOID m_lpUserData = nullptr;
    CRect m_rectDraw;  // the page's printable area, device units
    HDC m_hPrinterDC = nullptr;

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};
