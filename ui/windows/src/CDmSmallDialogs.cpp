#include "CDmSmallDialogs.h"

#include <brume/CoreMain.h>
#include <garnox/CommonFunction.h>

#include <mfc/filedialog.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>

namespace {

// Overwrite question, no read-only box, path and file must exist (a new name is still taken).
const DWORD kSaveFlags = 0x1806;

}  // namespace

// --- index guideline ---

CDmIndexSelectDlg::CDmIndexSelectDlg(CWnd* pParent) : CDialog(IDD, pParent) {}
CDmIndexSelectDlg::~CDmIndexSelectDlg() = default;

void CDmIndexSelectDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GUIDELINE, m_combo);
}

BOOL CDmIndexSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const std::string& choice : m_choices) m_combo.AddString(choice.c_str());
    m_combo.SetCurSel(0);
    return TRUE;
}

void CDmIndexSelectDlg::OnOK() {
    UpdateData(TRUE);
    m_selected = m_combo.GetCurSel();
    EndDialog(IDOK);
}

// --- check-result output ---

CDmOutputCheckDlg::CDmOutputCheckDlg(CWnd* pParent) : CDialog(IDD, pParent) {
    char temp[MAX_PATH] = {};
    if (GetTempPath(sizeof temp, temp) == 0) return;
    const std::string folder =
        CommonFunction::getJoinPath(CoreMain::getMasterPath(CoreMain::getInstance()->getActiveProductID()), "TEMP");
    CommonFunction::createFolder(folder);
    m_outputPath = CommonFunction::getJoinPath(folder, "KENSA");
}

CDmOutputCheckDlg::~CDmOutputCheckDlg() = default;

void CDmOutputCheckDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAVE_AS, m_checkBox);
}

BOOL CDmOutputCheckDlg::OnInitDialog() { return CDialog::OnInitDialog(); }

void CDmOutputCheckDlg::OnOK() {
    UpdateData(TRUE);
    m_check = m_checkBox.GetCheck();
    if (m_check != BST_CHECKED) {
        EndDialog(IDOK);
        return;
    }
    CFileDialog dialog(FALSE, ".HTML", "KENSA", kSaveFlags, "HTML形式(*.HTML)|*.HTML||", this);
    if (dialog.DoModal() != IDOK) return;
    const std::string path(dialog.GetPathName());
    const std::string folder = rz::parentPath(path);
    const std::string name = rz::mbUpper(rz::fileName(path));
    m_outputPath = folder.empty() ? name : rz::join(folder, name);
    EndDialog(IDOK);
}

// --- one value for a column ---

CDlg_Replace::CDlg_Replace(CWnd* pParent) : CDialog(IDD, pParent) {}
CDlg_Replace::~CDlg_Replace() = default;

void CDlg_Replace::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VALUE, m_combo);
}

BOOL CDlg_Replace::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_title);
    SetDlgItemText(IDC_MESSAGE, m_message);
    SetDlgItemText(IDC_LABEL, m_label);
    for (const std::string& choice : m_choices) m_combo.AddString(choice.c_str());
    const int first = m_kind == KIND_LIFECYCLE ? 2 : m_kind == KIND_REVISION ? 1 : 0;
    m_combo.SetCurSel(first);
    return TRUE;
}

void CDlg_Replace::OnOK() {
    const int selected = m_combo.GetCurSel();
    // nothing chosen (fewer choices than the kind's first position): no value
    CString text;
    if (selected >= 0) m_combo.GetLBText(selected, text);
    if (m_kind == KIND_LIFECYCLE && !text.IsEmpty()) {
        const std::string whole(text);
        const char* last = _mbsdec(whole.c_str(), whole.c_str() + whole.size());
        if (last != nullptr) text = last;
    }
    m_result = text;
    EndDialog(IDOK);
}
