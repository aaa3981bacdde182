#include "WorkNameBar.h"

#include <mfc/frame.h>

IMPLEMENT_DYNAMIC(WorkNameBar, SizingControlBar)

WorkNameBar::WorkNameBar() : SizingControlBar(3, AFX_IDW_DOCKBAR_TOP) {}

WorkNameBar::~WorkNameBar() = default;

BOOL WorkNameBar::create(CWnd* pParentWnd, ImageTitleStatic* client, CString* title, UINT, DWORD style,
                         BOOL captionButtons) {
    if (client == nullptr || !createBar(pParentWnd, title, style, 50)) return FALSE;
    m_pClient = client;
    LOGFONT font{};
    font.lfHeight = 13;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    m_font.CreateFontIndirect(&font);
    if (!m_pClient->Create("", WS_CHILD | WS_VISIBLE, CRect(30, 10, 50, 25), this, 0xFFFF)) return FALSE;
    m_pClient->SetFont(&m_font);
    m_pClient->setBackColor(RGB(255, 255, 255));
    CRect size;
    m_pClient->GetWindowRect(&size);
    m_sizeHorz = CSize(size.Width(), size.Height() + 6);
    m_sizeVert = CSize(size.Width() + 6, size.Height());
    m_sizeFloat = CSize(size.Width(), size.Height());
    m_bCaptionButtons = captionButtons;
    return TRUE;
}

void WorkNameBar::layoutClient(const CRect& client) {
    if (m_pClient != nullptr && ::IsWindow(m_pClient->GetSafeHwnd())) m_pClient->MoveWindow(&client);
}

LRESULT WorkNameBar::hitTest(CPoint) {
    return HTBORDER;
}
