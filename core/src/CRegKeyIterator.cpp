#include <brume/CRegKeyIterator.h>

#include <brume/CCountedRegKey.h>

CRegKeyIterator::CRegKeyIterator(CCountedRegKey* key) : m_pKey(key), m_index(0) {
    if (m_pKey) m_pKey->AddRef();
}

CRegKeyIterator::CRegKeyIterator(const CRegKeyIterator& other) : m_pKey(other.m_pKey), m_index(other.m_index) {
    if (m_pKey) m_pKey->AddRef();
}

CRegKeyIterator& CRegKeyIterator::operator=(const CRegKeyIterator& other) {
    if (this != &other) {
        if (other.m_pKey) other.m_pKey->AddRef();
        if (m_pKey) m_pKey->Release();
        m_pKey = other.m_pKey;
        m_index = other.m_index;
    }
    return *this;
}

CRegKeyIterator::~CRegKeyIterator() {
    if (m_pKey) m_pKey->Release();
}

bool CRegKeyIterator::operator==(const CRegKeyIterator& other) const {
    return m_pKey == other.m_pKey && m_index == other.m_index;
}

HKEY CRegKeyIterator::GetKey() const { return m_pKey ? m_pKey->GetCounted() : nullptr; }

void CRegKeyIterator::SetAtEnd() {
    if (m_pKey) m_pKey->Release();
    m_pKey = nullptr;
    m_index = 0;
}
