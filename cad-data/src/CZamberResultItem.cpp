#include <zamber/CZamberResultItem.h>

#include <zamber/CZamberDocument.h>

#include "ZamberText.h"

#include <mfc/formatstring.h>
#include <mfc/winapp.h>
#include <win32/module.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

void CZamberResultItem::ElementListRelease::operator()(CZamberTableElement* list) const {
    list->RemoveAll();
    delete list;
}

CZamberResultItem::CZamberResultItem() : m_hSavedResource(nullptr), m_pElements(new CZamberTableElement) {
    m_kind = 0x200FFFF;
}

CZamberResultItem::CZamberResultItem(const CZamberResultItem* src) : CZamberResultItem() {
    if (src) *this = *src;
}

CZamberResultItem::CZamberResultItem(const CZamberResultItem& src) : CZamberResultItem() { *this = src; }

CZamberResultItem::~CZamberResultItem() = default;

CZamberResultItem& CZamberResultItem::operator=(const CZamberResultItem& src) {
    if (&src == this) return *this;
    Free();
    CZamberObject::operator=(src);
    AddElement(&src);
    m_message = src.m_message;
    return *this;
}

CZamberObject* CZamberResultItem::Copy() const { return new CZamberResultItem(*this); }

void CZamberResultItem::Free() {
    m_pElements->RemoveAll();
    m_message.Empty();
}

bool CZamberResultItem::Load(CStdioFile*) { return true; }

bool CZamberResultItem::Save(CStdioFile* file) const {
    bool ok = SaveItem(file, "21", m_message, "message (string)");
    for (POSITION pos = m_pElements->GetHeadPosition(); pos;) {
        ok &= SaveItem(file, "1", m_pElements->GetNext(pos)->GetId(), "id(DWORD)");
        ok &= SaveItem(file, "9", CString(), "");
    }
    return ok;
}

bool CZamberResultItem::operator==(const CZamberObject& other) const {
    if (m_kind != other.GetKind()) return false;
    const CZamberResultItem* item = dynamic_cast<const CZamberResultItem*>(&other);
    return item && m_kind == item->m_kind && m_message == item->m_message;
}

bool CZamberResultItem::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberResultItem::Load(CString* items, int) {
    switch (zamber::toInt32(items[0])) {
    case 1:
        if (m_pDocument) {
            const CZamberTable* elements = m_pDocument->GetTable(ZAMBER_TABLE_ELEMENT);
            if (CZamberObject* element = elements->GetAtId(zamber::toUInt32(items[1]))) m_pElements->AddTail(element);
        }
        return true;
    case 9: return true;
    case 21: m_message = items[1]; return true;
    default: return false;
    }
}

void CZamberResultItem::Set(CZamberElement* element) {
    if (element) m_pElements->AddTail(element);
}

bool CZamberResultItem::AddElement(const CZamberResultItem* other) {
    if (!other) return true;
    // Taken first, so that an item given itself doubles its list instead of growing it forever.
    std::vector<CZamberObject*> elements;
    for (POSITION pos = other->m_pElements->GetHeadPosition(); pos;)
        elements.push_back(other->m_pElements->GetNext(pos));
    for (CZamberObject* element : elements) m_pElements->AddTail(element);
    return true;
}

namespace {

// This library's module, found once: looking a module up by address is costly and findings are
// composed by the thousand.
HMODULE zamberModule() {
    static const HMODULE module = RzThisModule();
    return module;
}

}  // namespace

void CZamberResultItem::SetResource(bool use) {
    if (use) {
        m_hSavedResource = AfxGetResourceHandle();
        AfxSetResourceHandle(zamberModule());
    } else if (m_hSavedResource) {
        AfxSetResourceHandle(m_hSavedResource);
        m_hSavedResource = nullptr;
    }
}

void CZamberResultItem::Compose(UINT id, const CString& first, const CString& second) {
    // A check composes the same messages for thousands of elements: what was composed is kept
    // per thread (the texts are this library's own and never change while it is loaded).
    struct Key {
        UINT id;
        std::string first, second;
        bool operator==(const Key& k) const { return id == k.id && first == k.first && second == k.second; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.first) * 31 + std::hash<std::string>()(k.second) + k.id;
        }
    };
    thread_local std::unordered_map<Key, CString, KeyHash> composed;
    SetResource(true);
    Key key{id, first.str(), second.str()};
    auto found = composed.find(key);
    if (found != composed.end()) {
        m_message = found->second;
    } else {
        AfxFormatString2(m_message, id, first, second);
        if (composed.size() >= 4096) composed.clear();
        composed.emplace(std::move(key), m_message);
    }
    SetResource(false);
}
