// The general edition's design page: the list of drives and the file field with the industry
// choice, the application type 2's guidance in place of the terms, Back only where the type is not 2.
#include "CMediaReadDesignPage.h"

#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"

#include <tarrow/CommonMasterValues.h>

#include <brume/CoreMain.h>

#include <win32/listbox.h>

namespace {


unsigned int appType() {
    CoreMain* core = CoreMain::getInstance();
    return core != nullptr ? core->getAppType(core->getActiveProductID()) : 0;
}

void hide(CWnd* page, UINT id) {
    if (CWnd* control = page->GetDlgItem(id)) control->ShowWindow(SW_HIDE);
}

}  // namespace

void CMediaReadDesignPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPageEx::DoDataExchange(pDX);
    DDX_Control(pDX, 1014, m_listRoots);
    DDX_Control(pDX, 1016, m_editFile);
    DDX_Control(pDX, 1075, m_comboIndustry);
    DDX_CBString(pDX, 1075, m_strIndustryCode);
}

BOOL CMediaReadDesignPage::OnInitDialog() {
    if (!initRoots()) return FALSE;

    if (CWnd* placeholder = GetDlgItem(1155)) {
        m_urlTerms.createFromStatic(placeholder, 1156, nullptr, "利用規約", WS_CHILD | WS_VISIBLE);
        m_urlTerms.setURL(tarrow::commonWebAddress("利用規約アドレス").c_str());
    }
    for (UINT id : {1084u, 1075u, 1036u, 1157u}) hide(this, id);
    if (m_urlTerms.GetSafeHwnd() != nullptr) m_urlTerms.ShowWindow(SW_HIDE);

    if (appType() == 2) {
        CheckDlgButton(1084, BST_UNCHECKED);
        hide(this, 1084);
        if (m_urlTerms.GetSafeHwnd() != nullptr) m_urlTerms.ShowWindow(SW_HIDE);
        const std::string text = checkerGuidance(CoreMain::getMasterPath(CoreMain::getInstance()->getActiveProductID()));
        if (text.empty()) {
            hide(this, 1158);
        } else {
            SetDlgItemText(1158, text.c_str());
        }
    } else {
        hide(this, 1158);
    }
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    return TRUE;
}

BOOL CMediaReadDesignPage::OnSetActive() {
    CMediaReadSheet* sheet = enableChoice();
    if (sheet == nullptr) return 0;
    // a wizard that opens on this page has nothing before it to go back to
    const bool back = sheet->GetPageIndex(this) != sheet->getStartPageIndex();
    sheet->PostMessage(PSM_SETWIZBUTTONS, 0, (back ? PSWIZB_BACK : 0u) | PSWIZB_NEXT);
    tarrow::setSheetButton(sheet, ID_WIZBACK, appType() != 2, "< 戻る");
    tarrow::setSheetButton(sheet, ID_WIZNEXT, true, "次へ >");
    tarrow::setSheetButton(sheet, IDCANCEL, true, "キャンセル");
    sheet->setHeaderTitle("読込媒体を指定してください。");
    return CPropertyPageEx::OnSetActive();
}
