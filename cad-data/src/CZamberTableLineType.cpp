#include <zamber/CZamberTableLineType.h>

CZamberTableLineType::CZamberTableLineType() { m_kind = ZAMBER_TABLE_LINETYPE; }

CZamberTableLineType::CZamberTableLineType(const CZamberTableLineType* src) : CZamberTableLineType() {
    if (src) *this = *src;
}

CZamberTableLineType::CZamberTableLineType(const CZamberTableLineType& src) : CZamberTableLineType() { *this = src; }

CZamberTableLineType::~CZamberTableLineType() = default;

CZamberTableLineType& CZamberTableLineType::operator=(const CZamberTableLineType& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableLineType::Copy() const { return new CZamberTableLineType(*this); }

bool CZamberTableLineType::Load(CStdioFile* file) {
    CZamberAttLineType reader;
    return LoadSection(file, reader);
}

bool CZamberTableLineType::Save(CStdioFile* file) const { return SaveSection(file, "TABLE_LINETYPE"); }

CZamberObject* CZamberTableLineType::Search(const CZamberObject* object) const {
    return SearchOf(object, ZAMBER_ATT_LINETYPE);
}

CZamberObject* CZamberTableLineType::Add(const CZamberObject* object, CZamberDocument* document) {
    return AddOf(object, document, ZAMBER_ATT_LINETYPE);
}
