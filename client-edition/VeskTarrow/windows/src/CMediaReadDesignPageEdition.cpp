// The client edition's design page window: the drives of the platform's medium-root table, the
// named file read-only, and the sheet's buttons of a first page.
#include "CMediaReadDesignPage.h"

#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"

#include <win32/listbox.h>

void CMediaReadDesignPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPageEx::DoDataExchange(pDX);
    DDX_Control(pDX, 1014, m_listRoots);
    DDX_Control(pDX, 1016, m_editFile);
}

BOOL CMediaReadDesignPage::OnInitDialog() {
    if (!initRoots()) return FALSE;
    m_editFile.SetReadOnly(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    return TRUE;
}

BOOL CMediaReadDesignPage::OnSetActive() {
    CMediaReadSheet* sheet = enableChoice();
    if (sheet == nullptr) return 0;
    sheet->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_NEXT);
    tarrow::setSheetButton(sheet, ID_WIZBACK, false, "< 戻る");
    tarrow::setSheetButton(sheet, ID_WIZNEXT, true, "開始 >");
    tarrow::setSheetButton(sheet, IDCANCEL, true, "キャンセル");
    sheet->setHeaderTitle("読込媒体を指定してください。");
    return CPropertyPageEx::OnSetActive();
}
