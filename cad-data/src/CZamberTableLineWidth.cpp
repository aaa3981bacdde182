#include <zamber/CZamberTableLineWidth.h>

CZamberTableLineWidth::CZamberTableLineWidth() { m_kind = ZAMBER_TABLE_LINEWIDTH; }

CZamberTableLineWidth::CZamberTableLineWidth(const CZamberTableLineWidth* src) : CZamberTableLineWidth() {
    if (src) *this = *src;
}

CZamberTableLineWidth::CZamberTableLineWidth(const CZamberTableLineWidth& src)
    : CZamberTableLineWidth() {
    *this = src;
}

CZamberTableLineWidth::~CZamberTableLineWidth() = default;

CZamberTableLineWidth& CZamberTableLineWidth::operator=(const CZamberTableLineWidth& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableLineWidth::Copy() const { return new CZamberTableLineWidth(*this); }

bool CZamberTableLineWidth::Load(CStdioFile* file) {
    CZamberAttLineWidth reader;
    return LoadSection(file, reader);
}

bool CZamberTableLineWidth::Save(CStdioFile* file) const { return SaveSection(file, "TABLE_LINEWIDTH"); }

CZamberObject* CZamberTableLineWidth::Search(const CZamberObject* object) const {
    return SearchOf(object, ZAMBER_ATT_LINEWIDTH);
}

CZamberObject* CZamberTableLineWidth::Add(const CZamberObject* object, CZamberDocument* document) {
    return AddOf(object, document, ZAMBER_ATT_LINEWIDTH);
}
