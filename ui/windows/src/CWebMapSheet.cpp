#include "CWebMapSheet.h"
#include "CPageCmResize.h"

#include <mfc/winapp.h>
#include <win32/dialog.h>
#include <win32/combobox.h>

IMPLEMENT_DYNAMIC(CWebMapSheet, CDlgCmResizePropSheet)

namespace {

const char kProjectPage[] = "物件情報";
const UINT kCollectA = 1049;
const UINT kCollectB = 1161;

}  // namespace

CWebMapSheet::CWebMapSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, bool bShowApply)
    : CDlgCmResizePropSheet(pszCaption, true, pParentWnd, iSelectPage, bShowApply) {}

CWebMapSheet::~CWebMapSheet() = default;

BOOL CWebMapSheet::OnInitDialog() {
    CDlgCmResizePropSheet::OnInitDialog();
    ModifyStyle(WS_SYSMENU, 0);
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (m_bWizardMode) {
        if (cancel != nullptr) cancel->SetWindowText("＜ 戻る");
        if (ok != nullptr) ok->SetWindowText("次へ ＞");
    } else {
        if (ok != nullptr) ok->ShowWindow(SW_HIDE);
        if (cancel != nullptr) cancel->SetWindowText("閉じる");
    }
    return TRUE;
}

BOOL CWebMapSheet::PreTranslateMessage(MSG* pMsg) {
    // the sheet is left through its buttons only
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
    return CDlgCmResizePropSheet::PreTranslateMessage(pMsg);
}

BOOL CWebMapSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == 0) {
        const UINT id = LOWORD(wParam);
        if (id == IDOK) {
            collectProjectInfo();
            if (checkPages()) EndDialog(IDOK);
            return TRUE;
        }
        if (id == IDCANCEL) {
            EndDialog(IDCANCEL);
            return TRUE;
        }
        if (id == kCollectA || id == kCollectB) {
            collectProjectInfo();
            EndDialog(static_cast<int>(id));
            return TRUE;
        }
    }
    return CDlgCmResizePropSheet::OnCommand(wParam, lParam);
}

void CWebMapSheet::collectProjectInfo() {
    m_bProjectInfoTaken = false;
    for (int index = 0; index < GetPageCount(); ++index) {
        SetActivePage(index);
        CPropertyPage* page = GetPage(index);
        if (page == nullptr || page->GetSafeHwnd() == nullptr) continue;
        CString caption;
        page->GetWindowText(caption);
        if (caption != kProjectPage) continue;
        auto visible = [page](int id) {
            CWnd* control = page->GetDlgItem(id);
            return control != nullptr && control->IsWindowVisible();
        };
        auto text = [page, &visible](int id, CString& out) {
            if (visible(id)) page->GetDlgItemText(id, out);
        };
        if (visible(1075)) {
            const LRESULT selected = page->SendDlgItemMessage(1075, CB_GETCURSEL);
            if (selected >= 0) {
                char buffer[512] = {};
                const LRESULT length = page->SendDlgItemMessage(1075, CB_GETLBTEXTLEN, selected);
                if (length >= 0 && length < static_cast<LRESULT>(sizeof buffer)) {
                    page->SendDlgItemMessage(1075, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(buffer));
                    m_strSeed = buffer;
                }
            }
        }
        text(1162, m_strContractNumber);
        text(1122, m_strName);
        text(1164, m_strStartDate);
        text(1165, m_strEndDate);
        text(1167, m_strOrderYear);
        text(1169, m_strContractAmount);
        text(1171, m_strAddress);
        text(1173, m_strCoordW);
        text(1175, m_strCoordE);
        text(1177, m_strCoordN);
        text(1179, m_strCoordS);
        if (visible(1163) && page->IsDlgButtonChecked(1163) == 0) {
            // one point: east and south are west and north
            m_strCoordE = m_strCoordW;
            m_strCoordS = m_strCoordN;
        }
        text(1181, m_strOrderDepName);
        text(1183, m_strNameOfContractor);
        text(1185, m_strProjectOutline);
        m_bAutoRegister = page->IsDlgButtonChecked(1036) != 0;
        m_bProjectInfoTaken = true;
    }
}

bool CWebMapSheet::checkPages() {
    for (int index = 0; index < GetPageCount(); ++index) {
        SetActivePage(index);
        auto* page = dynamic_cast<CPageCmResize*>(GetPage(index));
        if (page == nullptr || page->GetSafeHwnd() == nullptr) continue;
        std::string message;
        if (!page->checkInput(message)) {
            AfxMessageBox(message.c_str(), MB_OK);
            return false;
        }
    }
    return true;
}
