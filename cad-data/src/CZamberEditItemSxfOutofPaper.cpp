#include <zamber/CZamberEditItemSxfOutofPaper.h>

CZamberEditItemSxfOutofPaper::CZamberEditItemSxfOutofPaper() : CZamberEditItem(0x400000D) {}

CZamberEditItemSxfOutofPaper::CZamberEditItemSxfOutofPaper(const CZamberEditItemSxfOutofPaper* src)
    : CZamberEditItemSxfOutofPaper() {
    if (src) *this = *src;
}

CZamberEditItemSxfOutofPaper::CZamberEditItemSxfOutofPaper(const CZamberEditItemSxfOutofPaper& src)
    : CZamberEditItemSxfOutofPaper() {
    *this = src;
}

CZamberEditItemSxfOutofPaper::~CZamberEditItemSxfOutofPaper() = default;

CZamberEditItemSxfOutofPaper& CZamberEditItemSxfOutofPaper::operator=(const CZamberEditItemSxfOutofPaper& src) {
    CZamberEditItem::operator=(src);
    m_elemResolveSw = src.m_elemResolveSw;
    return *this;
}

CZamberObject* CZamberEditItemSxfOutofPaper::Copy() const { return new CZamberEditItemSxfOutofPaper(*this); }

void CZamberEditItemSxfOutofPaper::Free() {}

bool CZamberEditItemSxfOutofPaper::Save(CStdioFile* file) const {
    bool ok = CZamberEditItem::Save(file);
    ok &= SaveEnd(file);
    return ok;
}

bool CZamberEditItemSxfOutofPaper::Load(CString*, int) { return true; }
