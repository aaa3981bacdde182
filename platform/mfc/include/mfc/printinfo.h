// CPrintInfo: one print job of a view. There is no print dialog: the job prints every page from
// the first to the last on the default printer (a recording printer, win32/printer.h), whose DC
// the job holds from CView::DoPreparePrinting until it ends.
#pragma once

#include <mfc/cstring.h>
#include <mfc/geometry.h>

#include <win32/types.h>

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();  // deletes the printer DC
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    // 0xFFFF (the start) means the last page is not known: only the first page is printed.
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetFromPage() const { return m_nMinPage; }
    UINT GetToPage() const { return m_nMaxPage; }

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
