#include <zamber/CZamberEditItemSxfOverLap.h>

CZamberEditItemSxfOverLap::CZamberEditItemSxfOverLap() : CZamberEditItem(0x400000E) {}

CZamberEditItemSxfOverLap::CZamberEditItemSxfOverLap(const CZamberEditItemSxfOverLap* src)
    : CZamberEditItemSxfOverLap() {
    if (src) *this = *src;
}

CZamberEditItemSxfOverLap::CZamberEditItemSxfOverLap(const CZamberEditItemSxfOverLap& src)
    : CZamberEditItemSxfOverLap() {
    *this = src;
}

CZamberEditItemSxfOverLap::~CZamberEditItemSxfOverLap() = default;

CZamberEditItemSxfOverLap& CZamberEditItemSxfOverLap::operator=(const CZamberEditItemSxfOverLap& src) {
    CZamberEditItem::operator=(src);
    return *this;
}

CZamberObject* CZamberEditItemSxfOverLap::Copy() const { return new CZamberEditItemSxfOverLap(*this); }

void CZamberEditItemSxfOverLap::Free() {}

bool CZamberEditItemSxfOverLap::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemSxfOverLap::Load(CString*, int) { return true; }
