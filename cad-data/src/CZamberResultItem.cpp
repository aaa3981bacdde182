#include <zamber/CZamberResultItem.h>

#include <zamber/CZamberDocument.h>

#include "ZamberText.h"

#include <mfc/formatstring.h>
#include <mfc/winapp.h>
#include <win32/module.h>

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

void CZamberResultItem::SetResource(bool use) {
    if (use) {
        m_hSavedResource = AfxGetResourceHandle();
        AfxSetResourceHandle(RzThisModule());
    } else if (m_hSavedResource) {
        AfxSetResourceHandle(m_hSavedResource);
        m_hSavedResource = nullptr;
    }
}

void CZamberResultItem::Compose(UINT id, const CString& first, const CString& second) {
    SetResource(true);
    AfxFormatString2(m_message, id, first, second);
    SetResource(false);
}
