#include "COpenFileDialog.h"

#include <mfc/winapp.h>

#include <win32/dialog.h>
#include <win32/module.h>
#include <win32/window.h>

#include <string>

namespace {
const char kSelf[] = "COpenFileDialog";
}

COpenFileDialog::COpenFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                                 LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd),
      m_comment("第○○回設計変更により抹消") {
    m_ofn.Flags |= OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
    m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD);
    m_ofn.lpfnHook = reinterpret_cast<void*>(&COpenFileDialog::hookProc);
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
}

COpenFileDialog::~COpenFileDialog() = default;

INT_PTR COpenFileDialog::DoModal() {
    // the template is the resource module's, as the caller switched it
    m_ofn.hInstance = AfxGetResourceHandle();
    return CFileDialog::DoModal();
}

UINT_PTR COpenFileDialog::hookProc(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* info = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        auto* self = info != nullptr ? reinterpret_cast<COpenFileDialog*>(info->lCustData) : nullptr;
        if (self == nullptr) return TRUE;
        SetProp(child, kSelf, reinterpret_cast<HANDLE>(self));
        self->m_hChild = child;
        return self->OnInitDialog();
    }
    auto* self = reinterpret_cast<COpenFileDialog*>(GetProp(child, kSelf));
    if (self == nullptr) return 0;
    if (message == WM_DESTROY) {
        self->OnDestroy();
        RemoveProp(child, kSelf);
        self->m_hChild = nullptr;
    }
    return 0;
}

BOOL COpenFileDialog::OnInitDialog() {
    SetDlgItemText(m_hChild, IDC_COMMENT, m_comment);
    return TRUE;
}

void COpenFileDialog::OnDestroy() {
    HWND edit = GetDlgItem(m_hChild, IDC_COMMENT);
    if (edit == nullptr) return;
    const int length = GetWindowTextLength(edit);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowText(edit, &text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    m_comment = text.c_str();
}
