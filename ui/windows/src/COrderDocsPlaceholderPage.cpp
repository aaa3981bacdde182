#include "COrderDocsPlaceholderPage.h"

#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"

IMPLEMENT_DYNCREATE(COrderDocsPlaceholderPage, CPropertyPageEx)

COrderDocsPlaceholderPage::COrderDocsPlaceholderPage() : CPropertyPageEx(IDD) {}

COrderDocsPlaceholderPage::~COrderDocsPlaceholderPage() = default;

BOOL COrderDocsPlaceholderPage::OnSetActive() {
    CMediaReadSheet* sheet = tarrow::wizardSheetOf(this);
    if (sheet == nullptr) return 0;
    tarrow::setSheetButton(sheet, ID_WIZBACK, true, "< 戻る");
    tarrow::setSheetButton(sheet, ID_WIZNEXT, false, nullptr);
    tarrow::setSheetButton(sheet, IDCANCEL, true, "キャンセル");
    sheet->setHeaderTitle("発注図書作成");
    return CPropertyPageEx::OnSetActive();
}
