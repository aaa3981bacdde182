#include "MainSlideBar.h"

#include <outbar/GfxOutBarCtrl.h>

IMPLEMENT_DYNAMIC(MainSlideBar, SizingControlBar)

MainSlideBar::MainSlideBar() : SizingControlBar(6, 0) {}

MainSlideBar::~MainSlideBar() {
    // the caption and the box are the bar's: they go with it
    for (CWnd* child : {static_cast<CWnd*>(m_pTitle), static_cast<CWnd*>(m_pGuidance)}) {
        if (child != nullptr && ::IsWindow(child->GetSafeHwnd())) child->DestroyWindow();
    }
    delete m_pTitle;
    delete m_pGuidance;
}

EditGuidance* MainSlideBar::getGuidanceEdit() {
    return m_pGuidance;
}

BOOL MainSlideBar::create(CWnd* pParentWnd, CGfxOutBarCtrl* outBar, CString* title, UINT, DWORD style,
                          BOOL captionButtons) {
    if (!createBar(pParentWnd, title, style, 0)) return FALSE;
    m_pOutBar = outBar;
    m_font.CreatePointFont(100, "ＭＳ Ｐゴシック");
    m_pTitle = new ImageTitleStatic;
    m_pTitle->Create("ガイダンス", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 0xFFFF);
    m_pTitle->SetFont(&m_font);
    m_pTitle->setBold(1);
    m_pGuidance = new EditGuidance;
    m_pGuidance->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_WANTRETURN | ES_READONLY | ES_AUTOVSCROLL |
                            ES_MULTILINE,
                        CRect(0, 0, 0, 0), this, 1057);
    m_pGuidance->SetFont(&m_font);
    m_bCaptionButtons = captionButtons;
    return TRUE;
}

void MainSlideBar::layoutClient(const CRect& client) {
    const int bottom = client.bottom - kGuidanceHeight;
    if (m_pOutBar != nullptr && ::IsWindow(m_pOutBar->GetSafeHwnd()))
        m_pOutBar->MoveWindow(client.left, client.top, client.Width(), bottom - client.top);
    if (m_pTitle != nullptr && ::IsWindow(m_pTitle->GetSafeHwnd()))
        m_pTitle->MoveWindow(client.left + 5, bottom + 2, client.Width() - 5, 13);
    if (m_pGuidance != nullptr && ::IsWindow(m_pGuidance->GetSafeHwnd()))
        m_pGuidance->MoveWindow(client.left, bottom + 15, client.Width(), client.bottom - 5 - (bottom + 15));
}
