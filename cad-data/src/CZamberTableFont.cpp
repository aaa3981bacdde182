#include <zamber/CZamberTableFont.h>

CZamberTableFont::CZamberTableFont() { m_kind = ZAMBER_TABLE_FONT; }

CZamberTableFont::CZamberTableFont(const CZamberTableFont* src) : CZamberTableFont() {
    if (src) *this = *src;
}

CZamberTableFont::CZamberTableFont(const CZamberTableFont& src) : CZamberTableFont() { *this = src; }

CZamberTableFont::~CZamberTableFont() = default;

CZamberTableFont& CZamberTableFont::operator=(const CZamberTableFont& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableFont::Copy() const { return new CZamberTableFont(*this); }

bool CZamberTableFont::Load(CStdioFile* file) {
    CZamberAttFont reader;
    return LoadSection(file, reader);
}

bool CZamberTableFont::Save(CStdioFile* file) const { return SaveSection(file, "TABLE_FONT"); }

CZamberObject* CZamberTableFont::Search(const CZamberObject* object) const {
    return SearchOf(object, ZAMBER_ATT_FONT);
}

CZamberObject* CZamberTableFont::Add(const CZamberObject* object, CZamberDocument* document) {
    return AddOf(object, document, ZAMBER_ATT_FONT);
}
