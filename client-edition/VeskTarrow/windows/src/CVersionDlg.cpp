#include "CVersionDlg.h"

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <mfc/winapp.h>
#include <win32/dialog.h>
#include <win32/window.h>

#include <stdexcept>
#include <vector>

namespace {
const char kIndexFileUnread[] = "COMMON.XML INDEX管理ファイル/データの取得に失敗しました。";
}  // namespace

CVersionDlg::CVersionDlg(CWnd* parent) : CDialog(static_cast<UINT>(IDD), parent) {}

CVersionDlg::~CVersionDlg() = default;

unsigned int CVersionDlg::iconForIndexFile() {
    try {
        CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
        IMaster* master = masters.getMaster(MASTER_TYPE{brume::activeProductID(), MASTER_COMMON});
        CommonMasterOperator common(master, false);
        if (!common.initData()) throw std::runtime_error("common master");
        std::vector<MasterData> records;
        common.getData(records, "INDEX管理ファイル", "");
        for (const MasterData& record : records) {
            if (record.getParam(CommonMasterOperator::DRT_DATA).toString() == "INDEX_C.XML") return ICON_INDEX_C;
        }
        return ICON_OTHER_INDEX;
    } catch (...) {
        CommonFunction::errorLogging(kIndexFileUnread);
        return ICON_OTHER_INDEX;
    }
}

BOOL CVersionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText((m_productName + "のバージョン情報").c_str());
    SetDlgItemText(IDC_LINE1, m_productName.c_str());
    SetDlgItemText(IDC_LINE2, ("バージョン： " + m_version).c_str());
    SetDlgItemText(IDC_LINE3, (m_printCaption + " " + m_registNumber).c_str());
    m_iconID = iconForIndexFile();
    if (HICON icon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(m_iconID)))
        SendDlgItemMessage(IDC_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    return TRUE;
}
