#include "CMediaReadStartPage.h"

#include "CMediaReadSheet.h"

#include <tarrow/ResourceHandleGuard.h>

IMPLEMENT_DYNCREATE(CMediaReadStartPage, CPropertyPageEx)

CMediaReadStartPage::CMediaReadStartPage() : CPropertyPageEx(IDD) {}

CMediaReadStartPage::~CMediaReadStartPage() {
    delete m_pTitleFont;
}

void CMediaReadStartPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPageEx::DoDataExchange(pDX);
    DDX_Control(pDX, 1047, m_btnMediaCheck);
    DDX_Control(pDX, 1044, m_btnMediaRead);
    DDX_Control(pDX, 1045, m_btnMediaControlList);
    DDX_Control(pDX, 1046, m_btnDrawMaking);
}

BOOL CMediaReadStartPage::OnInitDialog() {
    CPropertyPageEx::OnInitDialog();
    {
        tarrow::ResourceHandleGuard resources;
        struct Choice {
            CBitMapButtons& button;
            int icon;
        } choices[] = {{m_btnMediaCheck, 290}, {m_btnMediaRead, 246}, {m_btnMediaControlList, 247}, {m_btnDrawMaking, 213}};
        for (Choice& c : choices) {
            if (!c.button.m_hWnd) continue;
            c.button.SetWindowText("");
            c.button.SetIcon(c.icon);
            c.button.SetFlat(FALSE);
            c.button.SetAlign(1);
        }
    }
    if (m_pTitleFont == nullptr) {
        LOGFONT lf{};
        GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        lf.lfUnderline = TRUE;
        lf.lfWeight = FW_BOLD;
        m_pTitleFont = new CFont;
        m_pTitleFont->CreateFontIndirect(&lf);
    }
    for (UINT id : {1073u, 1069u, 1068u, 1071u}) {
        if (CWnd* title = GetDlgItem(id)) title->SetFont(m_pTitleFont);
    }
    return TRUE;
}

BOOL CMediaReadStartPage::OnSetActive() {
    auto* sheet = dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    if (sheet == nullptr) return 0;
    if (CWnd* back = sheet->GetDlgItem(ID_WIZBACK)) back->ShowWindow(SW_HIDE);
    if (CWnd* next = sheet->GetDlgItem(ID_WIZNEXT)) next->ShowWindow(SW_HIDE);
    if (CWnd* cancel = sheet->GetDlgItem(IDCANCEL)) {
        cancel->ShowWindow(SW_SHOW);
        cancel->SetWindowText("キャンセル");
    }
    sheet->setHeaderTitle("これから行う作業を選択してください。");
    return CPropertyPageEx::OnSetActive();
}
