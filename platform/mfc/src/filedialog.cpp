#include <mfc/filedialog.h>
#include <mfc/winapp.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstring>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_ofn{},
      m_bOpenFileDialog(bOpenFileDialog),
      m_pParentWnd(pParentWnd) {
    if (lpszFilter != nullptr) {
        // MFC's '|' separators become the zeros of the platform's filter (double-byte aware)
        m_filter = lpszFilter;
        for (size_t i = 0; i < m_filter.size(); ++i) {
            if (_ismbblead(static_cast<unsigned char>(m_filter[i])) && i + 1 < m_filter.size()) {
                ++i;
                continue;
            }
            if (m_filter[i] == '|') m_filter[i] = '\0';
        }
        m_filter.push_back('\0');
        m_filter.push_back('\0');
    }
    if (lpszDefExt != nullptr) m_defExt = lpszDefExt;
    m_file.assign(MAX_PATH * 4, '\0');
    if (lpszFileName != nullptr) std::strncpy(&m_file[0], lpszFileName, m_file.size() - 1);
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = &m_file[0];
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    m_ofn.lpstrDefExt = m_defExt.empty() ? nullptr : m_defExt.c_str();
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : AfxGetSafeOwner();
    const BOOL chosen = m_bOpenFileDialog ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile); }

CString CFileDialog::GetFileName() const { return CString(rz::fileName(m_ofn.lpstrFile).c_str()); }

CString CFileDialog::GetFileExt() const {
    const std::string name = rz::fileName(m_ofn.lpstrFile);
    const size_t dot = name.find_last_of('.');
    return CString(dot == std::string::npos ? "" : name.substr(dot + 1).c_str());
}

CString CFileDialog::GetFileTitle() const {
    const std::string name = rz::fileName(m_ofn.lpstrFile);
    const size_t dot = name.find_last_of('.');
    return CString(name.substr(0, dot).c_str());
}

namespace {

// Several files: the folder, a zero, then the names (see win32/commdlg.h).
bool holdsSeveral(const OPENFILENAMEA& ofn) {
    return ofn.nFileOffset > 0 && ofn.lpstrFile[ofn.nFileOffset - 1] == '\0';
}

}  // namespace

POSITION CFileDialog::GetStartPosition() const {
    if (m_ofn.lpstrFile == nullptr || m_ofn.lpstrFile[0] == '\0') return nullptr;
    char* first = holdsSeveral(m_ofn) ? m_ofn.lpstrFile + m_ofn.nFileOffset : m_ofn.lpstrFile;
    return reinterpret_cast<POSITION>(first);
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
    char* at = reinterpret_cast<char*>(pos);
    if (at == nullptr) return CString();
    if (!holdsSeveral(m_ofn)) {
        pos = nullptr;
        return CString(at);
    }
    const std::string name = at;
    char* next = at + name.size() + 1;
    pos = *next != '\0' ? reinterpret_cast<POSITION>(next) : nullptr;
    return CString(rz::join(m_ofn.lpstrFile, name).c_str());
}
