#include <zamber/CZamberTableLayer.h>

#include <zamber/CZamberDocument.h>

#include "ZamberText.h"

#include <mfc/file.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

CZamberTableLayer::CZamberTableLayer() { m_kind = ZAMBER_TABLE_LAYER; }

CZamberTableLayer::CZamberTableLayer(const CZamberTableLayer* src) : CZamberTableLayer() {
    if (src) *this = *src;
}

CZamberTableLayer::CZamberTableLayer(const CZamberTableLayer& src) : CZamberTableLayer() { *this = src; }

CZamberTableLayer::~CZamberTableLayer() = default;

CZamberTableLayer& CZamberTableLayer::operator=(const CZamberTableLayer& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableLayer::Copy() const { return new CZamberTableLayer(*this); }

bool CZamberTableLayer::Save(CStdioFile* file) const { return SaveSection(file, "TABLE_LAYER"); }

CZamberObject* CZamberTableLayer::Search(const CZamberObject* object) const {
    return SearchOf(object, ZAMBER_ATT_LAYER);
}

CZamberObject* CZamberTableLayer::Add(const CZamberObject* object, CZamberDocument* document) {
    return AddOf(object, document, ZAMBER_ATT_LAYER);
}

namespace {

// The entry of the document's table that a record's value names, or none.
template <class T>
const T* referenced(const CZamberDocument* document, uint32_t tableKind, const CString& value) {
    if (!document) return nullptr;
    const CZamberTable* table = document->GetTable(tableKind);
    int32_t position = zamber::toInt32(value) - 1;
    if (!table || position < 0) return nullptr;
    return dynamic_cast<const T*>(table->GetAtId(static_cast<uint32_t>(position) + 1));
}

}  // namespace

bool CZamberTableLayer::Load(CStdioFile* file) {
    CZamberAttLayer reader;
    if (file) reader.SetFilePath(file->GetFilePath());
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        const CString& value = items[1];
        switch (zamber::toInt32(items[0])) {
        case 11:
            reader.SetName(value);
            reader.SetFreeAttColor(false);
            reader.SetFreeAttLineType(false);
            reader.SetnStart("-1");
            reader.SetnEnd("Z");
            break;
        case 12: reader.SetComment(value); break;
        case 13:
            if (const auto* color = referenced<CZamberAttColor>(m_pDocument, ZAMBER_TABLE_COLOR, value)) {
                reader.SetAttColor(color);
                if (color->IsFree()) reader.SetFreeAttColor(true);
            }
            break;
        case 14:
            if (const auto* type = referenced<CZamberAttLineType>(m_pDocument, ZAMBER_TABLE_LINETYPE, value)) {
                reader.SetAttLineType(type);
                if (type->IsFree()) reader.SetFreeAttLineType(true);
            }
            break;
        case 15:
            if (const auto* width = referenced<CZamberAttLineWidth>(m_pDocument, ZAMBER_TABLE_LINEWIDTH, value))
                reader.SetAttLineWidth(width);
            break;
        case 21:
        case 22: reader.SetnStart(value); break;
        case 23: reader.SetnEnd(value); break;
        case 24: reader.SetJyogai(zamber::isOne(value)); break;
        case 25: reader.SetSize(zamber::isOne(value)); break;
        case 99: Add(&reader, m_pDocument); break;
        case 999: return true;
        default: break;
        }
    }
    return true;
}

CZamberAttLayer* CZamberTableLayer::GetAttLayer(const CString& name) const {
    const std::string& wanted = name.str();
    CZamberAttLayer* lastSuffixMatch = nullptr;
    for (POSITION pos = GetHeadPosition(); pos;) {
        CZamberAttLayer* layer = dynamic_cast<CZamberAttLayer*>(GetNext(pos));
        if (!layer) continue;
        std::string own = layer->GetName().str();
        std::vector<std::string> candidates;
        if (own.compare(0, 2, "$-") == 0) {
            for (const char* cycle : {"S", "D", "C", "M"}) candidates.push_back(cycle + own.substr(1));
        } else {
            candidates.push_back(own);
        }
        for (const std::string& candidate : candidates) {
            if (!zamber::endsWithSingleByte(candidate, 'n')) {
                if (candidate == wanted) return layer;
                continue;
            }
            size_t baseLength = candidate.size() - 1;
            if (wanted.size() > baseLength && wanted.compare(0, baseLength, candidate, 0, baseLength) == 0 &&
                zamber::suffixInRange(wanted.substr(baseLength), layer->GetnStart(), layer->GetnEnd()))
                lastSuffixMatch = layer;
        }
    }
    return lastSuffixMatch;
}
