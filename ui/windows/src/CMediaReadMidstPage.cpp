#include "CMediaReadMidstPage.h"

#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"

#include <brume/CoreMain.h>
#include <win32/commctrl.h>
#include <win32/listbox.h>
#include <win32/thread.h>

IMPLEMENT_DYNCREATE(CMediaReadMidstPage, CPropertyPageEx)

BEGIN_MESSAGE_MAP(CMediaReadMidstPage, CPropertyPageEx)
    ON_MESSAGE(CMediaReadMidstPage::kRunOnPage, &CMediaReadMidstPage::OnRunOnPage)
END_MESSAGE_MAP()

namespace {

const int kLogExtent = 2500;

unsigned int appType() {
    CoreMain* core = CoreMain::getInstance();
    return core != nullptr ? core->getAppType(core->getActiveProductID()) : 0;
}

}  // namespace

CMediaReadMidstPage::CMediaReadMidstPage() : CPropertyPageEx(IDD) {
    m_psp.dwFlags |= PSP_HIDEHEADER;
}

CMediaReadMidstPage::~CMediaReadMidstPage() = default;

void CMediaReadMidstPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPageEx::DoDataExchange(pDX);
    DDX_Control(pDX, 1127, m_stcStatus);
    DDX_Control(pDX, 1125, m_readProgress);
    DDX_Control(pDX, 1124, m_allProgress);
    DDX_Control(pDX, 1126, m_animate);
}

BOOL CMediaReadMidstPage::OnInitDialog() {
    if (!CPropertyPageEx::OnInitDialog()) return FALSE;
    SendDlgItemMessage(1004, LB_SETHORIZONTALEXTENT, kLogExtent, 0);
    m_readProgress.setShowText(false);
    m_readProgress.setPos(0);
    m_allProgress.setShowText(false);
    m_allProgress.setPos(0);
    InitCommonControls();
    return TRUE;
}

BOOL CMediaReadMidstPage::OnSetActive() {
    CMediaReadSheet* sheet = tarrow::wizardSheetOf(this);
    if (sheet == nullptr) return 0;
    if (appType() == 2) {
        tarrow::setSheetButton(sheet, ID_WIZNEXT, false, nullptr);
        tarrow::setSheetButton(sheet, ID_WIZBACK, false, nullptr);
        tarrow::setSheetButton(sheet, IDCANCEL, true, "中止");
    } else {
        tarrow::setSheetButton(sheet, ID_WIZBACK, false, nullptr);
        tarrow::setSheetButton(sheet, IDCANCEL, true, "中止");
        sheet->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_DISABLEDFINISH);
    }
    m_animate.Open(kAnimation);
    return CPropertyPageEx::OnSetActive();
}

void CMediaReadMidstPage::showReadEnd(bool ended) {
    m_animate.Close();
    if (!ended) return;
    CMediaReadSheet* sheet = tarrow::wizardSheetOf(this);
    if (sheet == nullptr) return;
    if (appType() == 2) {
        CancelToClose();
        return;
    }
    sheet->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_FINISH);
    CancelToClose();
    const LRESULT count = SendDlgItemMessage(1004, LB_GETCOUNT, 0, 0);
    if (count > 0) SendDlgItemMessage(1004, LB_SETTOPINDEX, static_cast<WPARAM>(count - 1), 0);
}

bool CMediaReadMidstPage::runOnPage(const std::function<void()>& step) {
    HWND window = GetSafeHwnd();
    if (window == nullptr || !::IsWindow(window)) return false;
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        step();
        return true;
    }
    return ::SendMessage(window, kRunOnPage, 0, reinterpret_cast<LPARAM>(&step)) != 0;
}

LRESULT CMediaReadMidstPage::OnRunOnPage(WPARAM, LPARAM lParam) {
    const auto* step = reinterpret_cast<const std::function<void()>*>(lParam);
    if (step == nullptr) return 0;
    (*step)();
    return 1;
}
