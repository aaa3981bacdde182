#include <zamber/CZamberTableStringSize.h>

CZamberTableStringSize::CZamberTableStringSize() { m_kind = ZAMBER_TABLE_STRINGSIZE; }

CZamberTableStringSize::CZamberTableStringSize(const CZamberTableStringSize* src) : CZamberTableStringSize() {
    if (src) *this = *src;
}

CZamberTableStringSize::CZamberTableStringSize(const CZamberTableStringSize& src)
    : CZamberTableStringSize() {
    *this = src;
}

CZamberTableStringSize::~CZamberTableStringSize() = default;

CZamberTableStringSize& CZamberTableStringSize::operator=(const CZamberTableStringSize& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableStringSize::Copy() const { return new CZamberTableStringSize(*this); }

bool CZamberTableStringSize::Load(CStdioFile* file) {
    CZamberAttStringSize reader;
    return LoadSection(file, reader);
}

bool CZamberTableStringSize::Save(CStdioFile* file) const { return SaveSection(file, "TABLE_STRINGSIZE"); }

CZamberObject* CZamberTableStringSize::Search(const CZamberObject* object) const {
    return SearchOf(object, ZAMBER_ATT_STRINGSIZE);
}

CZamberObject* CZamberTableStringSize::Add(const CZamberObject* object, CZamberDocument* document) {
    return AddOf(object, document, ZAMBER_ATT_STRINGSIZE);
}
