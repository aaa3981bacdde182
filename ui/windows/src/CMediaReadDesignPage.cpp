#include "CMediaReadDesignPage.h"

#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"

#include <tarrow/CommonMasterValues.h>

#include <brume/CoreMain.h>
#include <brume/StringUtil.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>

#include <mfc/hostapp.h>
#include <win32/fileapi.h>
#include <win32/listbox.h>
#include <win32/profile.h>
#include <win32/shellapi.h>
#include <win32/drives.h>
#include <win32/path.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

IMPLEMENT_DYNCREATE(CMediaReadDesignPage, CPropertyPageEx)

BEGIN_MESSAGE_MAP(CMediaReadDesignPage, CPropertyPageEx)
    ON_BN_CLICKED(1013, &CMediaReadDesignPage::OnRad01Select)
    ON_BN_CLICKED(1015, &CMediaReadDesignPage::OnRad01File)
    ON_WM_DESTROY()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CMediaReadDesignPage::CMediaReadDesignPage() : CPropertyPageEx(IDD) {}

CMediaReadDesignPage::~CMediaReadDesignPage() = default;

bool CMediaReadDesignPage::initRoots() {
    CPropertyPageEx::OnInitDialog();
    m_windowBrush.CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    m_faceBrush.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    if (GetDlgItem(1014) == nullptr) return false;
    fillRoots();
    return true;
}

CMediaReadSheet* CMediaReadDesignPage::enableChoice() {
    const bool fromList = IsDlgButtonChecked(1013) == BST_CHECKED;
    if (CWnd* list = GetDlgItem(1014)) list->EnableWindow(fromList);
    if (CWnd* edit = GetDlgItem(1016)) edit->EnableWindow(!fromList);
    return tarrow::wizardSheetOf(this);
}

void CMediaReadDesignPage::fillRoots() {
    CListBox* list = &m_listRoots;
    char buffer[260] = {};
    const DWORD length = GetLogicalDriveStrings(sizeof buffer, buffer);
    std::vector<std::string> roots;
    if (length > 0 && length < sizeof buffer) {
        for (const char* root = buffer; *root != '\0'; root += std::strlen(root) + 1) roots.emplace_back(root);
    } else {
        // more roots than the buffer holds: the table itself
        roots = rz::driveRoots();
    }
    for (const std::string& root : roots) {
        SHFILEINFO info{};
        std::string name;
        if (SHGetFileInfo(root.c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME) != 0) name = info.szDisplayName;
        const size_t bracket = name.find('(');
        if (bracket != std::string::npos && bracket > 0) name.erase(bracket);
        std::string shown = root;
        // the root without its final separator ("/" itself stays)
        if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
        if (!name.empty()) shown = formatString("%s[%s]", shown.c_str(), name.c_str());
        const int item = list->AddString(shown.c_str());
        if (item < 0) continue;
        m_rootPaths.push_back(std::make_unique<std::string>(root));
        list->SetItemData(item, reinterpret_cast<DWORD_PTR>(m_rootPaths.back().get()));
    }
    list->SetCurSel(0);
}

std::string CMediaReadDesignPage::checkerGuidance(const std::string& masterFolder) {
    const std::string file = rz::join(rz::join(masterFolder, "CONF"), "CHECKER_GUIDANCE.TXT");
    if (GetFileAttributes(file.c_str()) == INVALID_FILE_ATTRIBUTES) return std::string();
    std::ifstream in(rz::osPath(file), std::ios::binary);
    std::string text;
    char line[260];
    while (in.getline(line, sizeof line, '\n')) {
        std::string piece(line);
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();
        text += replaceAll(piece, "\\n", "\n");
    }
    // a line longer than the buffer ends the reading; what was read is kept
    char version[100] = {};
    GetPrivateProfileString("roroz_reg_key", "Version", "", version, sizeof version,
                            rz::join(rz::join(masterFolder, "CONF"), "REGKEY.INI").c_str());
    return replaceAll(text, "%VERSION%", version);
}

void CMediaReadDesignPage::OnRad01Select() {
    if (CWnd* list = GetDlgItem(1014)) list->EnableWindow(TRUE);
    if (CWnd* edit = GetDlgItem(1016)) edit->EnableWindow(FALSE);
}

void CMediaReadDesignPage::OnRad01File() {
    if (CWnd* list = GetDlgItem(1014)) list->EnableWindow(FALSE);
    if (CWnd* edit = GetDlgItem(1016)) edit->EnableWindow(TRUE);
}

HBRUSH CMediaReadDesignPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT) {
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == 1016) {
        // a file that is chosen, not typed, is shown on the face colour as every read-only box
        if (pWnd->IsWindowEnabled() && (pWnd->GetStyle() & ES_READONLY) == 0) {
            pDC->SetBkColor(GetSysColor(COLOR_WINDOW));
            return m_windowBrush;
        }
        pDC->SetBkColor(GetSysColor(COLOR_BTNFACE));
        return m_faceBrush;
    }
    return reinterpret_cast<HBRUSH>(Default());
}

void CMediaReadDesignPage::OnDestroy() {
    if (m_listRoots.GetSafeHwnd() != nullptr) {
        for (int i = 0; i < m_listRoots.GetCount(); ++i) m_listRoots.SetItemData(i, 0);
    }
    m_rootPaths.clear();
    CPropertyPageEx::OnDestroy();
}

void CMediaReadDesignPage::initCombo() {
    if (m_comboIndustry.GetSafeHwnd() == nullptr) return;
    m_comboIndustry.ResetContent();
    CHostApp* host = AfxGetHostApp();
    if (host == nullptr) return;
    const std::vector<std::string>& industries = host->industryList();
    for (size_t i = 0; i < industries.size(); ++i) {
        const int item = m_comboIndustry.AddString(industries[i].c_str());
        if (item >= 0) m_comboIndustry.SetItemData(item, static_cast<DWORD_PTR>(i));
    }
    m_comboIndustry.SetCurSel(0);
    for (size_t i = 0; i < industries.size(); ++i) {
        if (std::to_string(i) == std::string(m_strIndustryCode)) m_comboIndustry.SetCurSel(static_cast<int>(i));
    }
}
