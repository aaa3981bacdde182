#include <brume/CCountedRegKey.h>

CCountedRegKey::CCountedRegKey(HKEY key) : TReferenceCounted<HKEY, CCountedRegKey>(key) {}

CCountedRegKey::~CCountedRegKey() = default;

void CCountedRegKey::Close() {
    if (m_counted) RegCloseKey(m_counted);
    m_counted = nullptr;
}
