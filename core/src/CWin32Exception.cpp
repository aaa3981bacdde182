#include <brume/CWin32Exception.h>

CWin32Exception::CWin32Exception(const char* where, DWORD error) : m_where(where ? where : ""), m_error(error) {}

CWin32Exception::~CWin32Exception() = default;

const char* CWin32Exception::GetWhere() const { return m_where; }

DWORD CWin32Exception::GetError() const { return m_error; }

std::string CWin32Exception::GetErrorText() const {
    std::string text = RzSystemErrorText(m_error);
    if (text.empty()) {
        // One more try with the code the failed lookup left, and no further.
        const DWORD lookupError = GetLastError();
        if (lookupError != m_error && lookupError != ERROR_SUCCESS) text = RzSystemErrorText(lookupError);
    }
    return text;
}
