#include <brume/CRegistryKey.h>

#include <brume/CCountedRegKey.h>
#include <brume/StringUtil.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
const DWORD kErrorInvalidType = 1004;  // ERROR_INVALID_FLAGS: a type the call does not write

void check(LONG result, const char* where) {
    if (result != ERROR_SUCCESS) throw CRegistryKey::Exception(where, static_cast<DWORD>(result));
}

bool isString(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }
bool isNumber(DWORD type) { return type == REG_DWORD || type == REG_DWORD_BIG_ENDIAN; }
bool isBinary(DWORD type) { return type == REG_BINARY || type == REG_NONE; }

std::string valueText(DWORD type, const unsigned char* data, DWORD size) {
    if (isString(type) || type == REG_MULTI_SZ) {
        // Up to the first zero, never past the data.
        const char* text = reinterpret_cast<const char*>(data);
        return std::string(text, strnlen(text, size));
    }
    if (isNumber(type)) return "A number";
    std::string hex;
    for (DWORD i = 0; i < size; ++i) hex += formatString("%2.2x", static_cast<unsigned int>(data[i]));
    return hex;
}

// A copy of a string value's data that is sure to end with a zero.
char* mallocText(const std::vector<unsigned char>& data) {
    char* text = static_cast<char*>(std::malloc(data.size() + 1));
    if (!text) throw std::bad_alloc();
    if (!data.empty()) std::memcpy(text, data.data(), data.size());
    text[data.size()] = '\0';
    return text;
}
}  // namespace

// ---- exceptions ----

CRegistryKey::Exception::Exception(const char* where, DWORD error) : CWin32Exception(where, error) {}

CRegistryKey::Value::Exception::Exception() : CRegistryKey::Exception("CRegistryKey::Value::Exception", 87) {}

// ---- values ----

// m_data always carries one zero byte past the value's data, so a string value read without
// its terminator still ends.
CRegistryKey::Value::Value(const char* name, const unsigned char* data, DWORD size, DWORD type)
    : m_name(name ? name : ""), m_type(type) {
    if (data) m_data.assign(data, data + size);
    m_data.push_back(0);
}

CRegistryKey::Value::Value(const char* name, const char* text, DWORD type) : m_name(name ? name : ""), m_type(type) {
    if (!isString(type)) throw Value::Exception();
    const char* t = text ? text : "";
    m_data.assign(t, t + std::strlen(t) + 1);
    m_data.push_back(0);
}

CRegistryKey::Value::Value(const char* name, DWORD value, DWORD type) : m_name(name ? name : ""), m_type(type) {
    if (!isNumber(type)) throw Value::Exception();
    m_data.resize(sizeof value + 1, 0);
    std::memcpy(m_data.data(), &value, sizeof value);
}

const std::string& CRegistryKey::Value::Name() const { return m_name; }

DWORD CRegistryKey::Value::Type() const { return m_type; }

DWORD CRegistryKey::Value::Size() const { return static_cast<DWORD>(m_data.size() - 1); }

std::string CRegistryKey::Value::AsString() const { return valueText(m_type, m_data.data(), Size()); }

CRegistryKey::Value::operator const unsigned char*() const {
    if (!isBinary(m_type)) throw Value::Exception();
    return m_data.data();
}

CRegistryKey::Value::operator const char*() const {
    if (!isString(m_type)) throw Value::Exception();
    return reinterpret_cast<const char*>(m_data.data());
}

CRegistryKey::Value::operator DWORD() const {
    if (!isNumber(m_type) || Size() != sizeof(DWORD)) throw Value::Exception();
    DWORD value;
    std::memcpy(&value, m_data.data(), sizeof value);
    return value;
}

// ---- value iterator ----

CRegistryKey::ValueIteratorImpl::ValueIteratorImpl() : CRegKeyIterator(nullptr), m_type(REG_NONE), m_dataSize(0) {}

CRegistryKey::ValueIteratorImpl::ValueIteratorImpl(CCountedRegKey* key)
    : CRegKeyIterator(key), m_type(REG_NONE), m_dataSize(0) {
    try {
        SizeBuffers("CRegistryKey::ValueIterator::ValueIterator()");
    } catch (...) {
        SetAtEnd();
        throw;
    }
}

void CRegistryKey::ValueIteratorImpl::SizeBuffers(const char* where) {
    DWORD values = 0, maxName = 0, maxData = 0;
    check(RegQueryInfoKey(GetKey(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, &maxName,
                          &maxData, nullptr, nullptr),
          where);
    // Never shrink: a buffer that was too small once stays at least as large.
    m_name.resize(std::max<size_t>(m_name.size(), size_t(maxName) + 1));
    m_data.resize(std::max<size_t>(m_data.size(), size_t(maxData) + 1));
}

bool CRegistryKey::ValueIteratorImpl::GetItem() {
    for (;;) {
        DWORD nameSize = static_cast<DWORD>(m_name.size());
        DWORD dataSize = static_cast<DWORD>(m_data.size());
        DWORD type = REG_NONE;
        const LONG result =
            RegEnumValue(GetKey(), m_index, m_name.data(), &nameSize, nullptr, &type, m_data.data(), &dataSize);
        if (result == ERROR_NO_MORE_ITEMS) return false;
        if (result == ERROR_MORE_DATA) {
            // The value grew (or a longer one came) since the buffers were sized: fetch it again.
            const size_t oldName = m_name.size(), oldData = m_data.size();
            SizeBuffers("CRegistryKey::ValueIterator::GetValueInfo()");
            if (m_name.size() == oldName && m_data.size() == oldData) {
                m_name.resize(oldName * 2);
                m_data.resize(oldData * 2);
            }
            continue;
        }
        check(result, "CRegistryKey::ValueIterator::GetValueInfo()");
        m_type = type;
        m_dataSize = dataSize;
        m_name[std::min<size_t>(nameSize, m_name.size() - 1)] = '\0';
        return true;
    }
}

std::string CRegistryKey::ValueIteratorImpl::GetName() const { return m_name.empty() ? std::string() : m_name.data(); }

std::string CRegistryKey::ValueIteratorImpl::AsString() const { return valueText(m_type, m_data.data(), m_dataSize); }

CRegistryKey::ValueIteratorImpl::operator CRegistryKey::Value() const {
    return Value(GetName().c_str(), m_data.data(), m_dataSize, m_type);
}

// ---- sub-key iterator ----

CRegistryKey::SubkeyIteratorImpl::SubkeyIteratorImpl() : CRegKeyIterator(nullptr) {}

CRegistryKey::SubkeyIteratorImpl::SubkeyIteratorImpl(CCountedRegKey* key) : CRegKeyIterator(key) {
    try {
        SizeBuffers("CRegistryKey::SubkeyIterator::SubkeyIterator()");
    } catch (...) {
        SetAtEnd();
        throw;
    }
}

void CRegistryKey::SubkeyIteratorImpl::SizeBuffers(const char* where) {
    DWORD subKeys = 0, maxName = 0, maxClass = 0;
    check(RegQueryInfoKey(GetKey(), nullptr, nullptr, nullptr, &subKeys, &maxName, &maxClass, nullptr, nullptr,
                          nullptr, nullptr, nullptr),
          where);
    m_name.resize(std::max<size_t>(m_name.size(), size_t(maxName) + 1));
    m_class.resize(std::max<size_t>(m_class.size(), size_t(maxClass) + 1));
}

bool CRegistryKey::SubkeyIteratorImpl::GetItem() {
    for (;;) {
        DWORD nameSize = static_cast<DWORD>(m_name.size());
        DWORD classSize = static_cast<DWORD>(m_class.size());
        const LONG result =
            RegEnumKeyEx(GetKey(), m_index, m_name.data(), &nameSize, nullptr, m_class.data(), &classSize, nullptr);
        if (result == ERROR_NO_MORE_ITEMS) return false;
        if (result == ERROR_MORE_DATA) {
            const size_t oldName = m_name.size(), oldClass = m_class.size();
            SizeBuffers("CRegistryKey::SubkeyIterator::GetSubkeyInfo()");
            if (m_name.size() == oldName && m_class.size() == oldClass) {
                m_name.resize(oldName * 2);
                m_class.resize(oldClass * 2);
            }
            continue;
        }
        check(result, "CRegistryKey::SubkeyIterator::GetSubkeyInfo()");
        m_name[std::min<size_t>(nameSize, m_name.size() - 1)] = '\0';
        return true;
    }
}

std::string CRegistryKey::SubkeyIteratorImpl::GetName() const { return m_name.empty() ? std::string() : m_name.data(); }

// ---- the key ----

CCountedRegKey* CRegistryKey::NewCountedKey(HKEY key, bool closeOnFailure) {
    CCountedRegKey* counted = new (std::nothrow) CCountedRegKey(key);
    if (!counted) {
        if (closeOnFailure) RegCloseKey(key);
        throw Exception("CRegistryKey::NewCCountedRegKey()", ERROR_NOT_ENOUGH_MEMORY);
    }
    return counted;
}

CRegistryKey::CRegistryKey(HKEY key) : m_pKey(NewCountedKey(key, false)) {}

CRegistryKey::CRegistryKey(HKEY key, const char* subKey, DWORD access, const char* machineName) : m_pKey(nullptr) {
    HKEY base = key;
    HKEY remote = nullptr;
    if (machineName) {
        check(RegConnectRegistry(machineName, key, &remote), "CRegistryKey::CRegistryKey() - RegConnectRegistry");
        base = remote;
    }
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyEx(base, subKey, 0, access, &opened);
    if (remote) RegCloseKey(remote);
    check(result, "CRegistryKey::CRegistryKey(HKEY hKey ...)");
    m_pKey = NewCountedKey(opened, true);
}

CRegistryKey::CRegistryKey(const char* machineName, HKEY key) : m_pKey(nullptr) {
    HKEY remote = nullptr;
    check(RegConnectRegistry(machineName, key, &remote), "CRegistryKey::CRegistryKey() - RegConnectRegistry");
    m_pKey = NewCountedKey(remote, true);
}

CRegistryKey::CRegistryKey(const CRegistryKey& other) : m_pKey(other.m_pKey) { m_pKey->AddRef(); }

CRegistryKey::~CRegistryKey() { m_pKey->Release(); }

CRegistryKey& CRegistryKey::operator=(const CRegistryKey& other) {
    if (m_pKey != other.m_pKey) {
        other.m_pKey->AddRef();
        m_pKey->Release();
        m_pKey = other.m_pKey;
    }
    return *this;
}

CRegistryKey& CRegistryKey::operator=(HKEY key) {
    CCountedRegKey* counted = NewCountedKey(key, false);
    m_pKey->Release();
    m_pKey = counted;
    return *this;
}

CRegistryKey::operator HKEY() const { return m_pKey->GetCounted(); }

CRegistryKey::CRegistryKey(CCountedRegKey* counted) : m_pKey(counted) {}

CRegistryKey CRegistryKey::ConnectRegistry(const char* machineName) const {
    HKEY remote = nullptr;
    check(RegConnectRegistry(machineName, *this, &remote), "CRegistryKey::ConnectRegistry()");
    return CRegistryKey(NewCountedKey(remote, true));
}

CRegistryKey CRegistryKey::OpenKey(const char* subKey, DWORD access) const {
    HKEY opened = nullptr;
    check(RegOpenKeyEx(*this, subKey, 0, access, &opened), "CRegistryKey::CRegistryKey(HKEY hKey ...)");
    return CRegistryKey(NewCountedKey(opened, true));
}

CRegistryKey CRegistryKey::CreateKey(const char* subKey, const char* keyClass, DWORD options, DWORD access,
                                     LPSECURITY_ATTRIBUTES security) const {
    HKEY created = nullptr;
    DWORD disposition = 0;
    check(RegCreateKeyEx(*this, subKey, 0, const_cast<char*>(keyClass ? keyClass : ""), options, access, security,
                         &created, &disposition),
          "CRegistryKey::CreateKey()");
    if (disposition == REG_OPENED_EXISTING_KEY) {
        RegCloseKey(created);
        throw Exception("CRegistryKey::CreateKey()", ERROR_ALREADY_EXISTS);
    }
    return CRegistryKey(NewCountedKey(created, true));
}

CRegistryKey CRegistryKey::CreateOrOpenKey(const char* subKey, DWORD* disposition, const char* keyClass,
                                           DWORD options, DWORD access, LPSECURITY_ATTRIBUTES security) const {
    HKEY created = nullptr;
    DWORD got = 0;
    check(RegCreateKeyEx(*this, subKey, 0, const_cast<char*>(keyClass ? keyClass : ""), options, access, security,
                         &created, &got),
          "CRegistryKey::CreateOrOpenKey()");
    if (disposition) *disposition = got;
    return CRegistryKey(NewCountedKey(created, true));
}

bool CRegistryKey::HasSubkey(const char* subKey, DWORD access) const {
    HKEY opened = nullptr;
    if (RegOpenKeyEx(*this, subKey, 0, access, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

void CRegistryKey::DeleteKey(const char* subKey) const {
    HKEY opened = nullptr;
    check(RegOpenKeyEx(*this, subKey, 0, KEY_ALL_ACCESS, &opened), "CRegistryKey::DeleteKey()");
    DWORD subKeys = 0;
    const LONG info = RegQueryInfoKey(opened, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
    RegCloseKey(opened);
    check(info, "CRegistryKey::DeleteKey()");
    if (subKeys != 0) throw Exception("CRegistryKey::DeleteKey()", ERROR_ACCESS_DENIED);
    check(RegDeleteKey(*this, subKey), "CRegistryKey::DeleteKey()");
}

void CRegistryKey::DeleteKeyAndSubkeys(const char* subKey) const {
    {
        CRegistryKey opened = OpenKey(subKey, KEY_ALL_ACCESS);
        // Deleting shifts the indexes, so always start again from the first sub-key.
        for (;;) {
            SubkeyIterator first = opened.BeginSubkeyIteration();
            if (first == opened.EndSubkeyIteration()) break;
            const std::string name = first->GetName();
            opened.DeleteKeyAndSubkeys(name.c_str());
        }
    }
    DeleteKey(subKey);
}

void CRegistryKey::DeleteValue(const char* name) const {
    check(RegDeleteValue(*this, name), "CRegistryKey::DeleteValue()");
}

void CRegistryKey::FlushKey() const { check(RegFlushKey(*this), "CRegistryKey::FlushKey()"); }

void CRegistryKey::ReadValue(const char* name, DWORD& type, std::vector<unsigned char>& data) const {
    for (;;) {
        DWORD size = 0;
        check(RegQueryValueEx(*this, name, nullptr, &type, nullptr, &size), "CRegistryKey::QueryValue()");
        data.resize(size);
        DWORD got = size;
        const LONG result = RegQueryValueEx(*this, name, nullptr, &type, data.empty() ? nullptr : data.data(), &got);
        if (result == ERROR_MORE_DATA) continue;  // the value grew in between
        check(result, "CRegistryKey::QueryValue()");
        data.resize(got);
        return;
    }
}

bool CRegistryKey::QueryValue(const char* name, const char** text) const {
    DWORD type = REG_NONE;
    std::vector<unsigned char> data;
    ReadValue(name, type, data);
    if (!isString(type)) return false;
    *text = mallocText(data);
    return true;
}

bool CRegistryKey::QueryValue(const char* name, unsigned char** data, DWORD* size) const {
    DWORD type = REG_NONE;
    std::vector<unsigned char> bytes;
    ReadValue(name, type, bytes);
    if (!isBinary(type)) return false;
    unsigned char* block = static_cast<unsigned char*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
    if (!block) throw std::bad_alloc();
    if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
    *data = block;
    if (size) *size = static_cast<DWORD>(bytes.size());
    return true;
}

bool CRegistryKey::QueryValue(const char* name, DWORD& value) const {
    DWORD type = REG_NONE;
    std::vector<unsigned char> data;
    ReadValue(name, type, data);
    if (!isNumber(type)) return false;
    if (data.size() != sizeof value) throw Exception("CRegistryKey::QueryValue()", 0);
    std::memcpy(&value, data.data(), sizeof value);
    return true;
}

CRegistryKey::Value CRegistryKey::QueryValue(const char* name) const {
    DWORD type = REG_NONE;
    std::vector<unsigned char> data;
    ReadValue(name, type, data);
    return Value(name, data.data(), static_cast<DWORD>(data.size()), type);
}

void CRegistryKey::SetValue(const char* name, const char* text, DWORD type) const {
    if (!isString(type)) throw Exception("CRegistryKey::SetValue()", kErrorInvalidType);
    const char* t = text ? text : "";
    check(RegSetValueEx(*this, name, 0, type, reinterpret_cast<const BYTE*>(t), static_cast<DWORD>(std::strlen(t) + 1)),
          "CRegistryKey::SetValue()");
}

void CRegistryKey::SetValue(const char* name, const unsigned char* data, DWORD size) const {
    check(RegSetValueEx(*this, name, 0, REG_BINARY, data, size), "CRegistryKey::SetValue()");
}

void CRegistryKey::SetValue(const char* name, DWORD value, DWORD type) const {
    if (!isNumber(type)) throw Exception("CRegistryKey::SetValue()", kErrorInvalidType);
    check(RegSetValueEx(*this, name, 0, type, reinterpret_cast<const BYTE*>(&value), sizeof value),
          "CRegistryKey::SetValue()");
}

void CRegistryKey::SetValue(const Value& value) const {
    check(RegSetValueEx(*this, value.m_name.c_str(), 0, value.m_type, value.m_data.data(), value.Size()),
          "CRegistryKey::SetValue()");
}

CRegistryKey::ValueIterator CRegistryKey::BeginValueIteration() const { return ValueIterator(m_pKey); }

CRegistryKey::ValueIterator CRegistryKey::EndValueIteration() const { return ValueIterator(); }

CRegistryKey::SubkeyIterator CRegistryKey::BeginSubkeyIteration() const { return SubkeyIterator(m_pKey); }

CRegistryKey::SubkeyIterator CRegistryKey::EndSubkeyIteration() const { return SubkeyIterator(); }
