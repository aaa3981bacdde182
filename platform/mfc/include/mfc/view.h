// CView: a child window of a frame that draws its content through OnDraw and takes the frame's
// commands first while it is the active view. Views are made with new (often by class, through
// CCreateContext) and delete themselves when their window is destroyed.
#pragma once

#include <mfc/frame.h>
#include <mfc/gdi.h>
#include <mfc/printinfo.h>
#include <mfc/wnd.h>

#define ID_FILE_PRINT 0xE107u
#define ID_FILE_PRINT_DIRECT 0xE108u
#define ID_FILE_PRINT_PREVIEW 0xE109u

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    // The first update after the view is made (the frame sends WM_INITIALUPDATE).
    virtual void OnInitialUpdate();
    // Something the view shows changed: by default it repaints.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    // The standard print commands; a view routes ID_FILE_PRINT and ID_FILE_PRINT_PREVIEW to
    // them in its own message map. Printing prepares the job (OnPreparePrinting), then prints
    // its pages one by one (OnPrepareDC, OnPrint) between OnBeginPrinting and OnEndPrinting.
    afx_msg void OnFilePrint();
    // The preview of the job (CPrintPreviewWnd) over the frame: the job is prepared as a preview
    // (no dialog) and begun; the preview draws its pages and ends it.
    afx_msg void OnFilePrintPreview();

    // Whether the job goes on; by default DoPreparePrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    // The job's printer DC, made when the job has none: unless the job is direct or a preview, the
    // print dialog chooses the printer and pages first (its choice becomes the application's
    // printer); then a DC of the application's printer (the recording printer in a program without
    // an application). FALSE when the dialog is cancelled or no DC can be made.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // One page (pInfo->m_nCurPage); by default OnDraw.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

protected:
    friend class CPrintPreviewWnd;
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
