#include <sabrel/VersionView.h>

#include <mfc/winapp.h>
#include <win32/listbox.h>
#include <win32/module.h>
#include <win32/resource.h>

#include <string>
#include <vector>

namespace {

const UINT kTemplate = 100;

std::string registryText(HKEY root, const char* subKey, const char* name) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::string();
    std::string text;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0) {
        std::vector<char> data(size + 1, '\0');
        if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size) == ERROR_SUCCESS)
            text = data.data();
    }
    RegCloseKey(key);
    return text;
}

std::string versionString(const std::vector<char>& block, const char* key) {
    LPVOID value = nullptr;
    UINT length = 0;
    const std::string query = std::string("\\StringFileInfo\\041104b0\\") + key;
    if (!VerQueryValue(block.data(), query.c_str(), &value, &length) || value == nullptr) return std::string();
    return static_cast<const char*>(value);
}

}  // namespace

std::list<std::pair<CString, CString>> CVersionView::m_specList;

CVersionView::CVersionView(const CString& path, UINT flags, CWnd* pParentWnd)
    : CDialog(kTemplate, pParentWnd), m_path(path), m_flags(flags) {
    if (m_flags & VF_VERSIONBLOCK) readVersionBlock();
    if (m_flags & VF_SHOWPATH) m_lines[VT_PATH].text = m_path;
}

CVersionView::~CVersionView() = default;

void CVersionView::readVersionBlock() {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(m_path, &handle);
    if (size == 0) return;
    std::vector<char> block(size, '\0');
    if (!GetFileVersionInfo(m_path, handle, size, block.data())) return;
    m_lines[VT_FILEDESCRIPTION].text = versionString(block, "FileDescription");
    m_lines[VT_FILEVERSION].text = versionString(block, "FileVersion");
    m_lines[VT_COPYRIGHT].text = versionString(block, "LegalCopyright");
    m_lines[VT_COMMENTS].text = versionString(block, "Comments");
}

void CVersionView::setValue(VERTYPE line, const CString& text) {
    if (line < 0 || line >= VT_COUNT) return;
    m_lines[line] = Line();
    m_lines[line].text = text;
}

void CVersionView::setValue(VERTYPE line, HKEY root, const CString& subKey, const CString& name) {
    if (line < 0 || line >= VT_COUNT) return;
    m_lines[line] = Line();
    m_lines[line].fromRegistry = true;
    m_lines[line].root = root;
    m_lines[line].subKey = subKey;
    m_lines[line].name = name;
}

void CVersionView::setSpecData(const CString& label, const CString& date) {
    m_specList.emplace_back(label, date);
}

CString CVersionView::getValue(VERTYPE line) const {
    if (line < 0 || line >= VT_COUNT) return CString();
    const Line& entry = m_lines[line];
    if (!entry.fromRegistry) return entry.text;
    return CString(registryText(entry.root, entry.subKey, entry.name));
}

INT_PTR CVersionView::DoModal() {
    // the template is this library's
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(RzThisModule());
    const INT_PTR result = CDialog::DoModal();
    AfxSetResourceHandle(previous);
    return result;
}

BOOL CVersionView::OnInitDialog() {
    CDialog::OnInitDialog();
    const CString title = getValue(VT_TITLE);
    if (!title.IsEmpty()) SetWindowText(title);
    for (int line = VT_PRODUCT; line < VT_COUNT; ++line) {
        if (CWnd* item = GetDlgItem(kLineBase + line)) item->SetWindowText(getValue(static_cast<VERTYPE>(line)));
    }
    for (const auto& entry : m_specList) {
        CString text = entry.first;
        text += "  ";
        text += entry.second;
        SendDlgItemMessage(kSpecList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
    }
    return TRUE;
}
