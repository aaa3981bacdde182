#include <zamber/CZamberTableResult.h>

#include <zamber/CZamberResultItemDependLayer.h>
#include <zamber/CZamberResultItemLineWidthCount.h>
#include <zamber/CZamberResultItemLineWidthRate.h>

#include "ZamberText.h"

#include <memory>

namespace {

constexpr uint32_t kResultBit = 0x2000000;

bool isFinding(const CZamberObject* object) { return object && (object->GetKind() & kResultBit); }

// The sub-table of a grouped finding, or none.
CZamberTableResult* subTableOf(const CZamberObject* object) {
    if (auto* g = dynamic_cast<const CZamberResultItemDependLayer*>(object)) return g->GetTable();
    if (auto* g = dynamic_cast<const CZamberResultItemLineWidthCount*>(object)) return g->GetTable();
    if (auto* g = dynamic_cast<const CZamberResultItemLineWidthRate*>(object)) return g->GetTable();
    return nullptr;
}

}  // namespace

CZamberTableResult::CZamberTableResult() { m_kind = 0x2100000; }

CZamberTableResult::CZamberTableResult(const CZamberTableResult* src) : CZamberTableResult() {
    if (src) *this = *src;
}

CZamberTableResult::CZamberTableResult(const CZamberTableResult& src) : CZamberTableResult() { *this = src; }

CZamberTableResult::~CZamberTableResult() = default;

CZamberTableResult& CZamberTableResult::operator=(const CZamberTableResult& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableResult::Copy() const { return new CZamberTableResult(*this); }

bool CZamberTableResult::Save(CStdioFile*) const { return true; }

CZamberObject* CZamberTableResult::Search(const CZamberObject* object) const {
    return isFinding(object) ? SearchOf(object, 0) : nullptr;
}

CZamberObject* CZamberTableResult::Add(const CZamberObject* object, CZamberDocument* document) {
    if (!isFinding(object)) return nullptr;
    CZamberObject* held = Search(object);
    if (!held) return Append(object, document);
    Merge(held, object, document);
    return held;
}

void CZamberTableResult::Merge(CZamberObject* held, const CZamberObject* object, CZamberDocument* document) {
    auto* heldItem = dynamic_cast<CZamberResultItem*>(held);
    auto* item = dynamic_cast<const CZamberResultItem*>(object);
    if (heldItem && item) heldItem->AddElement(item);
    CZamberTableResult* from = subTableOf(object);
    CZamberTableResult* into = subTableOf(held);
    if (from && into && from != into)
        for (POSITION pos = from->GetHeadPosition(); pos;) into->Add(from->GetNext(pos), document);
}

CZamberObject* CZamberTableResult::AddNew(const CZamberObject* object, CZamberDocument* document) {
    return isFinding(object) ? Append(object, document) : nullptr;
}

bool CZamberTableResult::Load(CStdioFile* file) {
    bool ok = true;
    CZamberResultItem reading;
    reading.SetDocument(m_pDocument);
    CString key;
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        int32_t code = zamber::toInt32(items[0]);
        if (code == 999) break;
        switch (code) {
        case 11: key = items[1]; break;
        case 10: break;
        case 99: {
            uint32_t kind = m_kind & ~0x100000u;
            if (kind == 0x2000007) {
                CZamberResultItemDependLayer* group = nullptr;
                for (POSITION pos = GetHeadPosition(); pos && !group;) {
                    auto* entry = dynamic_cast<CZamberResultItemDependLayer*>(GetNext(pos));
                    if (entry && entry->GetMessage() == key) group = entry;
                }
                if (group) {
                    group->GetTable()->Add(&reading, m_pDocument);
                    group->AddElement(&reading);
                } else {
                    CZamberResultItemDependLayer fresh;
                    fresh.SetMessage(key);
                    fresh.GetTable()->Add(&reading, m_pDocument);
                    fresh.AddElement(&reading);
                    Add(&fresh, m_pDocument);
                }
            } else if (kind == 0x2000008 || kind == 0x2000009) {
                std::unique_ptr<CZamberResultItem> group;
                if (kind == 0x2000008) group = std::make_unique<CZamberResultItemLineWidthCount>();
                else group = std::make_unique<CZamberResultItemLineWidthRate>();
                group->SetMessage(key);
                subTableOf(group.get())->Add(&reading, m_pDocument);
                group->AddElement(&reading);
                Add(group.get(), m_pDocument);
            } else {
                Add(&reading, m_pDocument);
            }
            reading.Free();
            key.Empty();
            break;
        }
        default:
            if (!reading.Load(items, 2)) ok = false;
            break;
        }
    }
    return ok;
}
