// An open registry key that is closed on every path, with the few value operations the CAD
// program's settings need.
#pragma once

#include <win32/registry.h>

#include <string>

namespace sentrel {

class RegistryKey {
public:
    RegistryKey() = default;
    ~RegistryKey() {
        if (m_key) RegCloseKey(m_key);
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    bool open(HKEY root, const std::string& path, REGSAM access) {
        return RegOpenKeyEx(root, path.c_str(), 0, access, &m_key) == ERROR_SUCCESS;
    }
    bool create(HKEY root, const std::string& path) {
        return RegCreateKeyEx(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &m_key,
                              nullptr) == ERROR_SUCCESS;
    }
    // The text of a value that fits `size` bytes with its zero; false otherwise, and also when
    // `textOnly` asks for a text value and the value is of another type.
    bool read(const char* name, std::string& out, DWORD size, bool textOnly = false) const {
        std::string buffer(size, '\0');
        DWORD type = 0;
        if (RegQueryValueEx(m_key, name, nullptr, &type, reinterpret_cast<LPBYTE>(&buffer[0]), &size) != ERROR_SUCCESS)
            return false;
        if (textOnly && type != REG_SZ) return false;
        out.assign(buffer.c_str());
        return true;
    }
    bool write(const char* name, const std::string& text) const {
        return RegSetValueEx(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
    }
    bool remove(const char* name) const { return RegDeleteValue(m_key, name) == ERROR_SUCCESS; }

private:
    HKEY m_key = nullptr;
};

}  // namespace sentrel
