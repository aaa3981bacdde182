#include <inkra/PrintDialogsClient.h>

#include <mfc/controls.h>
#include <mfc/winapp.h>

#include <win32/printer.h>

namespace {

constexpr UINT kCheckResult = 1040;
constexpr UINT kCheckMessages = 1041;

}  // namespace

IMPLEMENT_DYNAMIC(CPrintDialogEx2, PrintDialogLayout)

CPrintDialogEx2::CPrintDialogEx2(BOOL bPrintSetupOnly, CWnd* pParentWnd, DWORD dwOption, WORD nRange, UINT nMaxPage)
    : PrintDialogLayout(bPrintSetupOnly, pParentWnd, dwOption, nRange, nMaxPage) {}

CPrintDialogEx2::~CPrintDialogEx2() = default;

IMPLEMENT_DYNAMIC(CPrintDialogEx3, PrintDialogBase)

CPrintDialogEx3::CPrintDialogEx3(BOOL bPrintSetupOnly, CWnd* pParentWnd, DWORD dwOption, WORD nRange, UINT nMaxPage)
    : PrintDialogBase(bPrintSetupOnly, pParentWnd, dwOption, nRange, nMaxPage),
      m_pCheckCheckResult(new CButton),
      m_pCheckMessageList(new CButton) {}

CPrintDialogEx3::~CPrintDialogEx3() {
    delete m_pCheckCheckResult;
    delete m_pCheckMessageList;
}

void CPrintDialogEx3::createGroups(CPoint a, const CRect& range) {
    createButton(m_pGroupOutput, "出力オプション", WS_VISIBLE | BS_GROUPBOX,
                 CRect(a.x, a.y, a.x + range.Width(), a.y + range.Height() - 35), kOutputGroup);
    createButton(m_pCheckCheckResult, "チェック結果（&R）", WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX,
                 CRect(a.x + 15, a.y + 25, a.x + 140, a.y + 40), kCheckResult);
    createButton(m_pCheckMessageList, "メッセージリスト（&M）", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                 CRect(a.x + 15, a.y + 45, a.x + 140, a.y + 65), kCheckMessages);
}

bool CPrintDialogEx3::accept(bool preview) {
    m_bCheckResultState = m_pCheckCheckResult->GetSafeHwnd() != nullptr && m_pCheckCheckResult->GetCheck() == BST_CHECKED;
    m_bMessageListState = m_pCheckMessageList->GetSafeHwnd() != nullptr && m_pCheckMessageList->GetCheck() == BST_CHECKED;
    collectRange();
    m_nResult = preview ? 2 : 1;
    bool a4 = false;
    if (LPDEVMODE mode = GetDevMode()) {
        m_nOrientation = mode->dmOrientation;
        a4 = mode->dmPaperLength == 2970 || mode->dmPaperWidth == 2100;
        GlobalUnlock(m_pd.hDevMode);
    }
    const UINT icon = preview ? MB_ICONSTOP : MB_ICONINFORMATION;
    if (!a4) {
        AfxMessageBox(preview ? "A4以外の用紙サイズには、対応していません。" : "A4以外の用紙サイズには、対応しておりません。",
                      MB_OK | icon);
        return false;
    }
    if (!m_bCheckResultState && !m_bMessageListState) {
        AfxMessageBox("出力する情報が選択されていません。ひとつ以上選択してください。", MB_OK | icon);
        return false;
    }
    return true;
}

void CPrintDialogEx3::OnOK() {
    if (accept(false)) commonOK();
}

void CPrintDialogEx3::onPreview() {
    if (accept(true)) plainOK();
}
