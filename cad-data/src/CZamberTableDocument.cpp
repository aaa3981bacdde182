#include <zamber/CZamberTableDocument.h>

CZamberTableDocument::CZamberTableDocument() { m_kind = ZAMBER_TABLE_DOCUMENT; }

CZamberTableDocument::CZamberTableDocument(const CZamberTableDocument* src) : CZamberTableDocument() {
    if (src) *this = *src;
}

CZamberTableDocument::CZamberTableDocument(const CZamberTableDocument& src) : CZamberTableDocument() { *this = src; }

CZamberTableDocument::~CZamberTableDocument() = default;

CZamberTableDocument& CZamberTableDocument::operator=(const CZamberTableDocument& src) {
    CZamberTable::operator=(src);
    return *this;
}

CZamberObject* CZamberTableDocument::Copy() const { return new CZamberTableDocument(*this); }

bool CZamberTableDocument::Load(CStdioFile*) { return true; }

bool CZamberTableDocument::Save(CStdioFile* file) const { return SaveSection(file, "TABLE_LAYER"); }

CZamberObject* CZamberTableDocument::Search(const CZamberObject* object) const {
    return SearchOf(object, ZAMBER_DOCUMENT);
}

CZamberObject* CZamberTableDocument::Add(const CZamberObject* object, CZamberDocument* document) {
    return AddOf(object, document, ZAMBER_DOCUMENT);
}
