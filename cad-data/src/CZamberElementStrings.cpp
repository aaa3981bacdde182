#include <zamber/CZamberElementStrings.h>

#include <zamber/CZamberDocument.h>

#include "ZamberText.h"

CZamberElementStrings::CZamberElementStrings()
    : CZamberElement(ZAMBER_ELEMENT_STRINGS),
      m_pFont(nullptr),
      m_pStringSize(nullptr),
      m_sizeFlag(false),
      m_stringId("-1"),
      m_lateral(false) {}

CZamberElementStrings::CZamberElementStrings(const CZamberElementStrings* src) : CZamberElementStrings() {
    if (src) *this = *src;
}

CZamberElementStrings::CZamberElementStrings(const CZamberElementStrings& src) : CZamberElementStrings() {
    *this = src;
}

CZamberElementStrings::~CZamberElementStrings() = default;

CZamberElementStrings& CZamberElementStrings::operator=(const CZamberElementStrings& src) {
    CZamberElement::operator=(src);
    m_pFont = src.m_pFont;
    m_pStringSize = src.m_pStringSize;
    m_string = src.m_string;
    m_sizeFlag = src.m_sizeFlag;
    m_stringId = src.m_stringId;
    m_lateral = src.m_lateral;
    return *this;
}

CZamberObject* CZamberElementStrings::Copy() const { return new CZamberElementStrings(*this); }

bool CZamberElementStrings::Save(CStdioFile* file) const {
    CString text = m_string;
    // The line format has no escaping: a line feed would end the record's line.
    text.Replace("\n", "\\r");
    bool ok = CZamberElement::Save(file);
    ok &= SaveItem(file, "21", zamber::idOrUnknown(m_pFont), "font index(DWORD)");
    ok &= SaveItem(file, "22", zamber::idOrUnknown(m_pStringSize), "stringsize index(DWORD)");
    ok &= SaveItem(file, "23", text, "strings \\n → \\r");
    ok &= SaveItem(file, "24", static_cast<uint32_t>(m_sizeFlag ? 1 : 0), "size flag(BOOL)");
    ok &= SaveItem(file, "25", m_stringId, "ID(string)");
    ok &= SaveItem(file, "26", static_cast<uint32_t>(m_lateral ? 1 : 0), "lateral flag(BOOL)");
    ok &= SaveEnd(file);
    return ok;
}

namespace {

// Both missing, or equal by the attribute's own rule.
bool sameAttribute(const CZamberObject* a, const CZamberObject* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

}  // namespace

bool CZamberElementStrings::operator==(const CZamberObject& other) const {
    const CZamberElementStrings* s = dynamic_cast<const CZamberElementStrings*>(&other);
    return s && CZamberElement::operator==(other) && m_sizeFlag == s->m_sizeFlag &&
           sameAttribute(m_pFont, s->m_pFont) && sameAttribute(m_pStringSize, s->m_pStringSize) &&
           m_string == s->m_string && m_stringId == s->m_stringId && m_lateral == s->m_lateral;
}

bool CZamberElementStrings::operator!=(const CZamberObject& other) const { return !operator==(other); }

void CZamberElementStrings::SetDocument(CZamberDocument* document) {
    CZamberElement::SetDocument(document);
    if (!document) return;
    if (m_pFont) m_pFont = document->AddAttFont(m_pFont);
    if (m_pStringSize) m_pStringSize = document->AddAttStringSize(m_pStringSize);
}

bool CZamberElementStrings::Load(CString* items, int) {
    const CString& value = items[1];
    switch (zamber::toInt32(items[0])) {
    case 21: m_pFont = dynamic_cast<CZamberAttFont*>(Referenced(ZAMBER_TABLE_FONT, value)); break;
    case 22:
        m_pStringSize = dynamic_cast<CZamberAttStringSize*>(Referenced(ZAMBER_TABLE_STRINGSIZE, value));
        break;
    case 23: m_string = value; break;
    case 24: m_sizeFlag = value == "1"; break;
    case 25: m_stringId = value; break;
    case 26: m_lateral = value == "1"; break;
    default: return false;
    }
    return true;
}
