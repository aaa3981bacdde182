#include <zamber/CZamberTableRed.h>

#include <zamber/CZamberRedItem.h>

#include "ZamberText.h"

namespace {
bool isEditFamily(const CZamberObject* object) { return object && (object->GetKind() & 0x4000000); }
}  // namespace

CZamberTableRed::CZamberTableRed() { m_kind = 0x4100000; }

CZamberTableRed::CZamberTableRed(const CZamberTableRed* src) : CZamberTableRed() {
    if (src) *this = *src;
}

CZamberTableRed::CZamberTableRed(const CZamberTableRed& src) : CZamberTableRed() { *this = src; }

CZamberTableRed::~CZamberTableRed() = default;

CZamberTableRed& CZamberTableRed::operator=(const CZamberTableRed& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableRed::Copy() const { return new CZamberTableRed(*this); }

CZamberObject* CZamberTableRed::Search(const CZamberObject* object) const {
    return isEditFamily(object) ? SearchOf(object, 0) : nullptr;
}

CZamberObject* CZamberTableRed::Add(const CZamberObject* object, CZamberDocument* document) {
    return isEditFamily(object) ? AddOf(object, document, 0) : nullptr;
}

bool CZamberTableRed::Save(CStdioFile* file) const {
    bool ok = true;
    for (POSITION pos = GetHeadPosition(); pos;) ok &= GetNext(pos)->Save(file);
    return ok;
}

bool CZamberTableRed::Load(CStdioFile* file) {
    bool ok = true;
    CZamberRedItem working;
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        switch (zamber::toInt32(items[0])) {
        case 999: return ok;
        case 99:
            Add(&working, m_pDocument);
            working.Free();
            break;
        default:
            if (!working.Load(items, 2)) ok = false;
            break;
        }
    }
    return ok;
}
