#include <mfc/dialog.h>
#include <mfc/olecontrol.h>
#include <mfc/winapp.h>

#include <win32/debug.h>
#include <win32/input.h>
#include <win32/listbox.h>
#include <win32/combobox.h>
#include <win32/edit.h>
#include <win32/resource.h>

#include "wndcreate.h"

#include <cerrno>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOKCommand)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancelCommand)
END_MESSAGE_MAP()

namespace {
// Thrown by CDataExchange::Fail; UpdateData answers FALSE for it.
struct ExchangeFailed {};
}  // namespace

// After WM_INITDIALOG, as the framework does: a dialog that is still hidden, was not moved while it
// started and is unowned or owned by a window its modal loop disabled opens centred over that owner.
void AfxPostInitDialog(CWnd* pWnd, const RECT& before, DWORD styleBefore) {
    HWND hWnd = pWnd->m_hWnd;
    if (!::IsWindow(hWnd) || (styleBefore & WS_VISIBLE)) return;
    if (::GetWindowLong(hWnd, GWL_STYLE) & (WS_VISIBLE | WS_CHILD)) return;
    RECT now{};
    ::GetWindowRect(hWnd, &now);
    if (now.left != before.left || now.top != before.top) return;
    HWND owner = ::GetWindow(hWnd, GW_OWNER);
    if (owner && ::IsWindowEnabled(owner)) return;
    pWnd->CenterWindow();
}

INT_PTR AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CDialog))) {
        RECT before{};
        ::GetWindowRect(hWnd, &before);
        const DWORD style = static_cast<DWORD>(::GetWindowLong(hWnd, GWL_STYLE));
        const BOOL focusSet = static_cast<CDialog*>(pWnd)->OnInitDialog();
        AfxPostInitDialog(pWnd, before, style);
        return focusSet;
    }
    return TRUE;
}

namespace {
// Shows the window and pumps until `ended`; false when no loop could run. The owner was disabled
// before the window was made and is enabled again before the window hides, so that the
// activation (and with it the focus) goes back to the owner.
bool runModal(CWnd* pWnd, HWND hOwner, bool ownerWasEnabled, const std::function<bool()>& ended) {
    HWND hWnd = pWnd->m_hWnd;
    // a dialog that showed itself as it started (maximised, say) keeps that state
    if (!ended() && ::IsWindow(hWnd) && !::IsWindowVisible(hWnd)) ::ShowWindow(hWnd, SW_SHOWNORMAL);
    bool ran = ended() || rz::runModalLoop(rz::ModalKind::Dialog, hWnd, ended,
                                           [hWnd](MSG& m) { return CWnd::WalkPreTranslateTree(hWnd, &m) != FALSE; });
    if (!ran) {
        char title[256] = {0};
        ::GetWindowText(hWnd, title, sizeof title);
        OutputDebugString((std::string("Dialog [") + title + "] -> 2 (nobody to answer)\n").c_str());
    }
    if (ownerWasEnabled && ::IsWindow(hOwner)) ::EnableWindow(hOwner, TRUE);
    if (::IsWindow(hWnd)) ::ShowWindow(hWnd, SW_HIDE);
    if (ownerWasEnabled && ::IsWindow(hOwner)) ::SetActiveWindow(hOwner);
    return ran;
}
}  // namespace

HWND AfxModalOwner(CWnd* pParent) {
    CWnd* parent = pParent ? pParent : AfxGetMainWnd();
    if (!parent || !::IsWindow(parent->m_hWnd)) return nullptr;
    return ::GetAncestor(parent->m_hWnd, GA_ROOT);
}

INT_PTR AfxDoModal(CWnd* pWnd, HWND hOwner, BOOL& continueModal, int& result, const std::function<bool()>& create) {
    result = -1;
    continueModal = TRUE;
    // disabled before the window is made, as the framework does: the window starts as a modal one
    const bool ownerWasEnabled = hOwner && ::IsWindowEnabled(hOwner);
    if (ownerWasEnabled) ::EnableWindow(hOwner, FALSE);
    if (!create()) {
        continueModal = FALSE;
        if (ownerWasEnabled && ::IsWindow(hOwner)) ::EnableWindow(hOwner, TRUE);
        return -1;
    }
    if (!runModal(pWnd, hOwner, ownerWasEnabled, [&continueModal] { return !continueModal; }) && continueModal)
        result = IDCANCEL;
    continueModal = FALSE;
    if (pWnd->m_hWnd) pWnd->DestroyWindow();
    return result;
}

// --- data exchange ---

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!h) {
        OutputDebugString(("DDX: no control " + std::to_string(nIDC) + "\n").c_str());
        Fail();
    }
    m_hWndLastControl = h;
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND h = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail() {
    if (!m_bSaveAndValidate) throw ExchangeFailed{};
    if (m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw ExchangeFailed{};
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd) return;
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(h)) pDX->Fail();
}

namespace {
CString textOf(HWND h) {
    int n = ::GetWindowTextLength(h);
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    ::GetWindowText(h, buf.data(), n + 1);
    buf.resize(static_cast<size_t>(n));
    return CString(buf.c_str());
}
}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = textOf(h);
    else
        ::SetWindowText(h, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowText(h, std::to_string(value).c_str());
        return;
    }
    std::string text(static_cast<LPCTSTR>(textOf(h)));
    size_t a = text.find_first_not_of(" \t"), b = text.find_last_not_of(" \t");
    text = a == std::string::npos ? "" : text.substr(a, b - a + 1);
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
        AfxMessageBox("整数を入力してください。", MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = static_cast<int>(v);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(h, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(h, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    // the group: from nIDC's button to the next control that starts a group
    int index = 0;
    for (HWND c = h; c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        if (c != h && (::GetWindowLong(c, GWL_STYLE) & WS_GROUP)) break;
        if (!(::SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(c, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
        } else {
            ::SendMessage(c, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(h, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = textOf(h);
        return;
    }
    // the first entry that starts with the value is selected; the text is the value either way
    LRESULT at = ::SendMessage(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
    if (at == CB_ERR) ::SetWindowText(h, value);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(h, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_hWndLastControl && pDX->m_bEditLastControl)
            ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    if (value.GetLength() > nChars) {
        AfxMessageBox((std::to_string(nChars) + " 文字以内で入力してください。").c_str(), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

// --- CDialog ---

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

LPCDLGTEMPLATE CDialog::LoadTemplate(HINSTANCE* phInst) const {
    if (m_lpDialogTemplate) {
        if (phInst) *phInst = AfxGetResourceHandle();
        return m_lpDialogTemplate;
    }
    if (!m_lpszTemplateName) return nullptr;
    HINSTANCE hInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    HRSRC found = FindResource(hInst, m_lpszTemplateName, RT_DIALOG);
    if (!found) return nullptr;
    if (phInst) *phInst = hInst;
    return static_cast<LPCDLGTEMPLATE>(LockResource(LoadResource(hInst, found)));
}

HWND CDialog::CreateFrom(LPCDLGTEMPLATE lpTemplate, HINSTANCE hInst, HWND hOwner) {
    if (!lpTemplate || m_hWnd) return nullptr;
    rz::afx::prepareControlSites(lpTemplate);
    rz::afx::hookWindowCreate(this);
    HWND h = ::CreateDialogIndirectParam(hInst, lpTemplate, hOwner, &AfxDlgProc, 0);
    rz::afx::unhookWindowCreate();
    return h;
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0) m_nIDHelp = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszTemplateName));
    if (pParentWnd) m_pParentWnd = pParentWnd;
    HINSTANCE hInst = nullptr;
    LPCDLGTEMPLATE t = LoadTemplate(&hInst);
    if (!t) return FALSE;
    return CreateFrom(t, hInst, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr) != nullptr;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    if (pParentWnd) m_pParentWnd = pParentWnd;
    return CreateFrom(lpDialogTemplate, AfxGetResourceHandle(), m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr) != nullptr;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    m_lpDialogTemplate = lpDialogTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    return lpDialogTemplate != nullptr;
}

INT_PTR CDialog::DoModal() {
    HINSTANCE hInst = nullptr;
    LPCDLGTEMPLATE t = LoadTemplate(&hInst);
    if (!t) return -1;
    HWND hOwner = AfxModalOwner(m_pParentWnd);
    return AfxDoModal(this, hOwner, m_bContinueModal, m_nModalResult,
                      [&] { return CreateFrom(t, hInst, hOwner) != nullptr; });
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bContinueModal = FALSE;
    if (m_hWnd) ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    if (!m_hWnd) return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const ExchangeFailed&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl) ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), 1);
}

void CDialog::NextDlgCtrl() const {
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const {
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

void CDialog::SetDefID(UINT nID) {
    ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0);
}

DWORD CDialog::GetDefID() const {
    return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0));
}

void CDialog::MapDialogRect(LPRECT lpRect) const {
    ::MapDialogRect(m_hWnd, lpRect);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    // only input goes through the dialog keyboard; the rest is dispatched as usual
    bool key = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    bool mouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
    if (!key && !mouse) return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

// --- dialog items of any window ---

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(::GetDlgItem(m_hWnd, nID), message, wParam, lParam);
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
    if (HWND h = ::GetDlgItem(m_hWnd, nID)) ::SetWindowText(h, lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    HWND h = ::GetDlgItem(m_hWnd, nID);
    rString = h ? textOf(h) : CString();
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
    std::string text = bSigned ? std::to_string(static_cast<int>(nValue)) : std::to_string(nValue);
    SetDlgItemText(nID, text.c_str());
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    if (lpTrans) *lpTrans = FALSE;
    CString text;
    GetDlgItemText(nID, text);
    std::string s(static_cast<LPCTSTR>(text));
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return 0;
    s = s.substr(a);
    if (!bSigned && s[0] == '-') return 0;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (end == s.c_str() || *end != '\0' || errno == ERANGE) return 0;
    if (bSigned ? (v < INT32_MIN || v > INT32_MAX) : v > UINT32_MAX) return 0;
    if (lpTrans) *lpTrans = TRUE;
    return static_cast<UINT>(v);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    ::CheckDlgButton(m_hWnd, nIDButton, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    return ::IsDlgButtonChecked(m_hWnd, nIDButton);
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        ::CheckDlgButton(m_hWnd, id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) return id;
    }
    return 0;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    RECT area{}, work{};
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    HWND owner = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    // an owner that is hidden, minimised or put off the screen (the main window while a wizard
    // runs) has no place to lend: the window opens in the middle of the screen, in reach
    RECT ownerRect{}, common{};
    if (owner && owner != ::GetDesktopWindow() && ::IsWindow(owner) && ::IsWindowVisible(owner) && !::IsIconic(owner) &&
        ::GetWindowRect(owner, &ownerRect) && ::IntersectRect(&common, &ownerRect, &work))
        area = ownerRect;
    else
        area = work;
    RECT r{};
    ::GetWindowRect(m_hWnd, &r);
    int w = r.right - r.left, h = r.bottom - r.top;
    int x = area.left + (area.right - area.left - w) / 2, y = area.top + (area.bottom - area.top - h) / 2;
    if (x + w > work.right) x = work.right - w;
    if (y + h > work.bottom) y = work.bottom - h;
    if (x < work.left) x = work.left;
    if (y < work.top) y = work.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
