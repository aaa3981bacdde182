#include <zamber/CZamberActionRedResultList.h>

CZamberActionRedResultList::CZamberActionRedResultList() : CZamberActionRedNumber(NoFolder{}) {
    SetFilename(CreateCode());
}

CZamberActionRedResultList::CZamberActionRedResultList(const CZamberActionRedResultList* src)
    : CZamberActionRedNumber(NoFolder{}) {
    if (src) *this = *src;
}

CZamberActionRedResultList::CZamberActionRedResultList(const CZamberActionRedResultList& src)
    : CZamberActionRedNumber(NoFolder{}) {
    *this = src;
}

CZamberActionRedResultList::~CZamberActionRedResultList() = default;

CZamberActionRedResultList& CZamberActionRedResultList::operator=(const CZamberActionRedResultList& src) {
    CZamberActionRedNumber::operator=(src);
    return *this;
}

CZamberObject* CZamberActionRedResultList::Copy() const { return new CZamberActionRedResultList(*this); }

void CZamberActionRedResultList::SetFilename(uint32_t code) { SetFilenameIn(code, "ActRedResult.act"); }
