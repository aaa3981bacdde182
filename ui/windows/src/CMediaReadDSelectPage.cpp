#include "CMediaReadDSelectPage.h"

#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"

IMPLEMENT_DYNCREATE(CMediaReadDSelectPage, CPropertyPageEx)

BEGIN_MESSAGE_MAP(CMediaReadDSelectPage, CPropertyPageEx)
    ON_BN_CLICKED(1049, &CMediaReadDSelectPage::OnButton)
    ON_BN_CLICKED(1050, &CMediaReadDSelectPage::OnButton)
END_MESSAGE_MAP()

CMediaReadDSelectPage::CMediaReadDSelectPage() : CPropertyPageEx(IDD) {}
CMediaReadDSelectPage::~CMediaReadDSelectPage() = default;

void CMediaReadDSelectPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPageEx::DoDataExchange(pDX);
    if (m_pTree != nullptr) DDX_Control(pDX, 1003, *m_pTree);
}

BOOL CMediaReadDSelectPage::OnSetActive() {
    CMediaReadSheet* sheet = tarrow::wizardSheetOf(this);
    if (sheet == nullptr) return 0;
    tarrow::setSheetButton(sheet, ID_WIZBACK, true, "< 戻る");
    tarrow::setSheetButton(sheet, ID_WIZNEXT, true, "次へ >");
    sheet->setHeaderTitle("図面管理に含まれる図面ファイルの工種を選択してください。");
    return CPropertyPageEx::OnSetActive();
}

void CMediaReadDSelectPage::OnButton() {}
