#include <zamber/CZamberResultItemSxfOutofPaper.h>

#include "FindingText.h"

CZamberResultItemSxfOutofPaper::CZamberResultItemSxfOutofPaper() { m_kind = 0x200000D; }

CZamberResultItemSxfOutofPaper::CZamberResultItemSxfOutofPaper(const CZamberResultItemSxfOutofPaper* src)
    : CZamberResultItemSxfOutofPaper() {
    if (src) *this = *src;
}

CZamberResultItemSxfOutofPaper::CZamberResultItemSxfOutofPaper(const CZamberResultItemSxfOutofPaper& src)
    : CZamberResultItemSxfOutofPaper() {
    *this = src;
}

CZamberResultItemSxfOutofPaper::~CZamberResultItemSxfOutofPaper() = default;

CZamberResultItemSxfOutofPaper& CZamberResultItemSxfOutofPaper::operator=(const CZamberResultItemSxfOutofPaper& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemSxfOutofPaper::Copy() const { return new CZamberResultItemSxfOutofPaper(*this); }

void CZamberResultItemSxfOutofPaper::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2129, zamber::layerName(element));
}
