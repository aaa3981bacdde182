#include <zamber/CZamberResultItemPaper.h>

#include <zamber/CZamberElementPaper.h>

CZamberResultItemPaper::CZamberResultItemPaper() { m_kind = 0x2004100; }

CZamberResultItemPaper::CZamberResultItemPaper(const CZamberResultItemPaper* src) : CZamberResultItemPaper() {
    if (src) *this = *src;
}

CZamberResultItemPaper::CZamberResultItemPaper(const CZamberResultItemPaper& src)
    : CZamberResultItemPaper() {
    *this = src;
}

CZamberResultItemPaper::~CZamberResultItemPaper() = default;

CZamberResultItemPaper& CZamberResultItemPaper::operator=(const CZamberResultItemPaper& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemPaper::Copy() const { return new CZamberResultItemPaper(*this); }

void CZamberResultItemPaper::Set(CZamberElementPaper* paper) {
    CString size;
    if (paper) size.Format("%d×%d", static_cast<int>(paper->GetHeight()), static_cast<int>(paper->GetWidth()));
    Compose(2101, size);
}
