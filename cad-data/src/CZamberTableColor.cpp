#include <zamber/CZamberTableColor.h>

CZamberTableColor::CZamberTableColor() { m_kind = ZAMBER_TABLE_COLOR; }

CZamberTableColor::CZamberTableColor(const CZamberTableColor* src) : CZamberTableColor() {
    if (src) *this = *src;
}

CZamberTableColor::CZamberTableColor(const CZamberTableColor& src) : CZamberTableColor() { *this = src; }

CZamberTableColor::~CZamberTableColor() = default;

CZamberTableColor& CZamberTableColor::operator=(const CZamberTableColor& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableColor::Copy() const { return new CZamberTableColor(*this); }

bool CZamberTableColor::Load(CStdioFile* file) {
    CZamberAttColor reader;
    return LoadSection(file, reader);
}

bool CZamberTableColor::Save(CStdioFile* file) const { return SaveSection(file, "TABLE_COLOR"); }

CZamberObject* CZamberTableColor::Search(const CZamberObject* object) const {
    return SearchOf(object, ZAMBER_ATT_COLOR);
}

CZamberObject* CZamberTableColor::Add(const CZamberObject* object, CZamberDocument* document) {
    return AddOf(object, document, ZAMBER_ATT_COLOR);
}
