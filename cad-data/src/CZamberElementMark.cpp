#include <zamber/CZamberElementMark.h>

CZamberElementMark::CZamberElementMark() : CZamberElement(ZAMBER_ELEMENT_MARK) {}

CZamberElementMark::CZamberElementMark(const CZamberElementMark* src) : CZamberElementMark() {
    if (src) *this = *src;
}

CZamberElementMark::CZamberElementMark(const CZamberElementMark& src) : CZamberElementMark() { *this = src; }

CZamberElementMark::~CZamberElementMark() = default;

CZamberElementMark& CZamberElementMark::operator=(const CZamberElementMark& src) {
    CZamberElement::operator=(src);
    return *this;
}

CZamberObject* CZamberElementMark::Copy() const { return new CZamberElementMark(*this); }

bool CZamberElementMark::Save(CStdioFile* file) const {
    bool ok = CZamberElement::Save(file);
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberElementMark::Load(CString*, int) { return true; }
