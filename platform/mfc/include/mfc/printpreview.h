// CPrintPreviewWnd: a view's print preview. It covers the main frame's whole client area, the
// frame's control bars hidden and the view behind it, with a bar of its own (the buttons and the
// page number) and one page, which the view draws through its OnPrint on a DC that measures as the
// printer but at the screen's scale. It follows the frame's size (the frame lays it out in place
// of its pane); a zoomed page larger than the room scrolls. The bar's Close and Print go to the
// main window's command route first (the application's controllers hear them), then the preview
// closes, or closes and has the view print; the bars hidden come back. While it is open, the
// frame's m_lpfnCloseProc closes it.
#pragma once

#include <mfc/controls.h>
#include <mfc/printinfo.h>
#include <mfc/wnd.h>

#include <memory>
#include <vector>

class CFrameWnd;
class CView;

#define AFX_ID_PREVIEW_CLOSE 0xE300u
#define AFX_ID_PREVIEW_NEXT 0xE302u
#define AFX_ID_PREVIEW_PREV 0xE303u
#define AFX_ID_PREVIEW_PRINT 0xE304u
#define AFX_ID_PREVIEW_ZOOMIN 0xE305u
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306u
// The preview's own child id in its frame, and the bar's page number in the preview.
#define AFX_IDW_PREVIEW_PANE 0xE8FFu
#define AFX_ID_PREVIEW_PAGENUMBER 0xE3F0u

class CPrintPreviewWnd : public CWnd {
public:
    // Opens the preview of the view's prepared job (its printer DC made, OnBeginPrinting done);
    // the preview owns the job from then on. Null when the window cannot be made (the job is
    // ended and deleted then).
    static CPrintPreviewWnd* Open(CView* pView, std::unique_ptr<CPrintInfo> info);
    // The frame a view's preview covers: the main window when it is a frame, else the view's.
    static CFrameWnd* HostOf(CView* pView);
    // The preview open in the frame, or null.
    static CPrintPreviewWnd* FromFrame(CFrameWnd* pFrame);

    UINT page() const { return m_nPage; }
    UINT pageCount() const;
    int zoom() const { return m_nZoom; }  // 0 the whole page; 1, 2 larger
    CRect pageRect() const;  // the room the page is shown in (whole pixels per inch), client coordinates
    CPoint scrollPosition() const { return m_scroll; }
    // The bar's page number as it reads: "ページ 2 / 3".
    static CString PageNumberText(UINT page, UINT count);
    CPrintInfo* info() const { return m_pInfo.get(); }
    CView* view() const { return m_pView; }

    void Close();
    // For a view that is going while its frame stays: the controllers hear Close as from the
    // button, the view hears nothing more.
    void ViewGoing();
    // Goes without a word to the view or the controllers, for a frame that is going (they go too).
    void Dismiss();
    void Print();
    void NextPage();
    void PrevPage();
    void ZoomIn();
    void ZoomOut();

protected:
    void PostNcDestroy() override;
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnPrintCommand();
    afx_msg void OnNext();
    afx_msg void OnPrev();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    CPrintPreviewWnd() = default;
    void layoutBar();
    void updateBar();
    // The page's size at the zoom, measured on the whole window so that scroll bars coming and
    // going do not change it.
    CSize pageSize() const;
    // Shows the scroll bars the page needs at its size, their ranges, and keeps the position
    // inside them.
    void updateScroll();
    void scrollTo(int x, int y);
    int scrollStep(int bar, WPARAM request) const;
    // Offers a bar command to the main window's route; the preview acts on it after.
    void routeFirst(UINT nID);
    // Ends the preview: the view's OnEndPrinting unless a print takes the job over, the frame's
    // close procedure cleared, the view shown again.
    void finish(bool ending);

    CView* m_pView = nullptr;
    HWND m_hView = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    std::unique_ptr<CPrintInfo> m_pInfo;
    UINT m_nPage = 1;
    int m_nZoom = 0;
    bool m_bFinished = false;
    bool m_bInLayout = false;
    CPoint m_scroll{0, 0};
    std::vector<HWND> m_hiddenBars;
    CButton m_buttons[6];
    CStatic m_pageNumber;
};
