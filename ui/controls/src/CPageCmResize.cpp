/*
 * Property page that lays its controls out again when its size changes. Controls are registered by
 * group and index with m_resizer, which does the layout.
 */
#include "CPageCmResize.h"

IMPLEMENT_DYNAMIC(CPageCmResize, CPropertyPage)

BEGIN_MESSAGE_MAP(CPageCmResize, CPropertyPage)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPageCmResize::CPageCmResize(UINT nTemplateID, UINT nCaptionID)
    : CPropertyPage(nTemplateID, nCaptionID), m_nTemplateID(nTemplateID) {
    // Clears the flag that marks the page as having help.
    m_psp.dwFlags &= ~PSP_HASHELP;
}

CPageCmResize::~CPageCmResize() = default;

int CPageCmResize::getGroupCount() const {
    return m_resizer.getGroupCount();
}

void CPageCmResize::addControl(int group, int index, HWND hWnd, uint32_t flags, int horizontalDivisor,
                               int verticalDivisor) {
    m_resizer.addControl(group, index, hWnd, flags, horizontalDivisor, verticalDivisor);
}

void CPageCmResize::resetResizer() {
    m_bInitialized = false;
    m_resizer.resetControls();
}

void CPageCmResize::DoDataExchange(CDataExchange*) {}

BOOL CPageCmResize::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

void CPageCmResize::OnSize(UINT nType, int cx, int cy) {
    CPropertyPage::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the page is still being set up, so layout waits for m_bInitialized.
    if (nType != SIZE_MINIMIZED && nType != SIZE_MAXHIDE && m_bInitialized) m_resizer.layoutControls(this);
}

void CPageCmResize::OnDestroy() {
    CPropertyPage::OnDestroy();
    // The registered window handles end with the page, so they are dropped and layout is turned
    // off.
    m_bInitialized = false;
    m_resizer.resetControls();
}
