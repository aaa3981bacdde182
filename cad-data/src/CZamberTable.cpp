#include <zamber/CZamberTable.h>

#include <zamber/CZamberAtt.h>

#include "ZamberText.h"

#include <memory>

CZamberTable::CZamberTable() : CTypedPtrList<CPtrList, CZamberObject*>(10) {}

CZamberTable::~CZamberTable() { Free(); }

void CZamberTable::Free() {
    while (!IsEmpty()) delete RemoveHead();
}

bool CZamberTable::Load(CStdioFile*) { return true; }

bool CZamberTable::Save(CStdioFile*) const { return false; }

CZamberObject* CZamberTable::Search(const CZamberObject* object) const { return SearchOf(object, 0); }

CZamberObject* CZamberTable::Add(const CZamberObject* object, CZamberDocument* document) {
    return AddOf(object, document, 0);
}

CZamberObject* CZamberTable::GetAtId(uint32_t id) const {
    if (id == 0 || id > static_cast<uint64_t>(GetCount())) return nullptr;
    POSITION pos = FindIndex(static_cast<INT_PTR>(id) - 1);
    return pos ? GetAt(pos) : nullptr;
}

CZamberTable& CZamberTable::operator=(const CZamberTable& src) {
    if (&src == this) return *this;
    CZamberObject::operator=(src);
    Free();
    for (POSITION pos = src.GetHeadPosition(); pos;) {
        CZamberObject* copy = src.GetNext(pos)->Copy();
        if (copy) AddTail(copy);
    }
    return *this;
}

CZamberObject* CZamberTable::SearchOf(const CZamberObject* object, uint32_t entryKind) const {
    if (!object || (entryKind && object->GetKind() != entryKind)) return nullptr;
    for (POSITION pos = GetHeadPosition(); pos;) {
        CZamberObject* entry = GetNext(pos);
        if (*entry == *object) return entry;
    }
    return nullptr;
}

CZamberObject* CZamberTable::AddOf(const CZamberObject* object, CZamberDocument* document, uint32_t entryKind) {
    if (!object || (entryKind && object->GetKind() != entryKind)) return nullptr;
    if (CZamberObject* found = SearchOf(object, entryKind)) return found;
    return Append(object, document);
}

CZamberObject* CZamberTable::Append(const CZamberObject* object, CZamberDocument* document) {
    std::unique_ptr<CZamberObject> copy(object->Copy());
    if (!copy) return nullptr;
    copy->SetId(static_cast<uint32_t>(GetCount() + 1));
    copy->SetDocument(document);
    AddTail(copy.get());
    return copy.release();
}

bool CZamberTable::SaveSection(CStdioFile* file, const CString& name) const {
    bool ok = SaveItem(file, "000", name, "");
    for (POSITION pos = GetHeadPosition(); pos;) ok &= GetNext(pos)->Save(file);
    ok &= SaveItem(file, "999", name, "");
    return ok;
}

bool CZamberTable::LoadSection(CStdioFile* file, CZamberAtt& reader) {
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        switch (zamber::toInt32(items[0])) {
        case 99: Add(&reader, m_pDocument); break;
        case 999: return true;
        default:
            if (!reader.Load(items, 2)) return false;
            break;
        }
    }
    return true;
}
