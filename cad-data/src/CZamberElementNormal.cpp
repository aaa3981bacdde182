#include <zamber/CZamberElementNormal.h>

CZamberElementNormal::CZamberElementNormal() : CZamberElement(ZAMBER_ELEMENT_NORMAL) {}

CZamberElementNormal::CZamberElementNormal(const CZamberElementNormal* src) : CZamberElementNormal() {
    if (src) *this = *src;
}

CZamberElementNormal::CZamberElementNormal(const CZamberElementNormal& src) : CZamberElementNormal() { *this = src; }

CZamberElementNormal::~CZamberElementNormal() = default;

CZamberElementNormal& CZamberElementNormal::operator=(const CZamberElementNormal& src) {
    CZamberElement::operator=(src);
    return *this;
}

CZamberObject* CZamberElementNormal::Copy() const { return new CZamberElementNormal(*this); }

bool CZamberElementNormal::Save(CStdioFile* file) const {
    bool ok = CZamberElement::Save(file);
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberElementNormal::Load(CString*, int) { return true; }
