#include <zamber/CZamberEditItem.h>

#include "ZamberText.h"

namespace {

void copyList(CPtrArray& to, const CPtrArray& from) { to.Copy(from); }

void* asEntry(uint32_t value) { return reinterpret_cast<void*>(static_cast<uintptr_t>(value)); }

uint32_t asValue(const void* entry) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(entry)); }

}  // namespace

CZamberEditItem::CZamberEditItem(uint32_t kind) { m_kind = kind; }

CZamberEditItem::~CZamberEditItem() = default;

CZamberEditItem& CZamberEditItem::operator=(const CZamberEditItem& src) {
    if (&src == this) return *this;
    CZamberObject::operator=(src);
    copyList(m_elementOri, src.m_elementOri);
    copyList(m_elementBas, src.m_elementBas);
    copyList(m_elementTop, src.m_elementTop);
    return *this;
}

void CZamberEditItem::Free() {
    m_elementOri.RemoveAll();
    m_elementBas.RemoveAll();
    m_elementTop.RemoveAll();
}

bool CZamberEditItem::Load(CStdioFile*) { return true; }

bool CZamberEditItem::Save(CStdioFile* file) const {
    bool ok = SaveItem(file, "10", m_id, "id (DWORD)");
    ok &= SaveItem(file, "11", m_kind, "kind (DWORD)");
    for (INT_PTR i = 0; i < m_elementOri.GetSize(); ++i)
        ok &= SaveItem(file, "12", asValue(m_elementOri[i]), "original pointer(long)");
    for (INT_PTR i = 0; i < m_elementBas.GetSize(); ++i)
        ok &= SaveItem(file, "13", asValue(m_elementBas[i]), "base pointer(long)");
    for (INT_PTR i = 0; i < m_elementTop.GetSize(); ++i)
        ok &= SaveItem(file, "14", asValue(m_elementTop[i]), "top pointer(long)");
    return ok;
}

bool CZamberEditItem::SaveEnd(CStdioFile* file) const { return SaveItem(file, "99", CString(), ""); }

bool CZamberEditItem::operator==(const CZamberObject& other) const { return m_kind == other.GetKind(); }

bool CZamberEditItem::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberEditItem::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 12: m_elementOri.Add(asEntry(zamber::toUInt32(items[1]))); return true;
    case 13: m_elementBas.Add(asEntry(zamber::toUInt32(items[1]))); return true;
    case 14: m_elementTop.Add(asEntry(zamber::toUInt32(items[1]))); return true;
    default: return false;
    }
}
