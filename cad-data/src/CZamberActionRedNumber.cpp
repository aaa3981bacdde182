#include <zamber/CZamberActionRedNumber.h>

#include "ZamberText.h"

CZamberActionRedNumber::CZamberActionRedNumber(NoFolder) {}

CZamberActionRedNumber::CZamberActionRedNumber() { SetFilename(CreateCode()); }

CZamberActionRedNumber::CZamberActionRedNumber(const CZamberActionRedNumber* src) {
    if (src) *this = *src;
}

CZamberActionRedNumber::CZamberActionRedNumber(const CZamberActionRedNumber& src) { *this = src; }

CZamberActionRedNumber::~CZamberActionRedNumber() = default;

CZamberActionRedNumber& CZamberActionRedNumber::operator=(const CZamberActionRedNumber& src) {
    if (&src == this) return *this;
    CZamberAction::operator=(src);
    m_docFilename = src.m_docFilename;
    m_orgDocFilename = src.m_orgDocFilename;
    m_rltFilename = src.m_rltFilename;
    m_allPage = src.m_allPage;
    m_page = src.m_page;
    m_resultKind = src.m_resultKind;
    m_resultIndex = src.m_resultIndex;
    m_message = src.m_message;
    return *this;
}

CZamberObject* CZamberActionRedNumber::Copy() const { return new CZamberActionRedNumber(*this); }

void CZamberActionRedNumber::SetFilename(uint32_t code) { SetFilenameIn(code, "ActRedNumber.act"); }

bool CZamberActionRedNumber::Save(CStdioFile* file) const {
    bool ok = CZamberAction::Save(file);
    ok &= SaveSectionOpen(file, "TABLE_RESULT");
    ok &= SaveItem(file, "10", CString(), "");
    ok &= SaveItem(file, "11", static_cast<uint32_t>(m_allPage ? 1 : 0), "all page(BOOL)");
    ok &= SaveItem(file, "12", m_page, "page(DWORD)");
    ok &= SaveItem(file, "13", m_orgDocFilename, "original document filename(string)");
    ok &= SaveItem(file, "14", m_docFilename, "document filename(string)");
    ok &= SaveItem(file, "15", m_rltFilename, "result filename(string)");
    ok &= SaveItem(file, "16", m_resultKind, "result kind(DWORD)");
    ok &= SaveItem(file, "17", m_resultIndex, "result index(DWORD)");
    ok &= SaveItem(file, "18", m_message, "message(string)");
    ok &= SaveItem(file, "99", CString(), "");
    ok &= SaveSectionClose(file, "TABLE_RESULT");
    return ok;
}

bool CZamberActionRedNumber::Load(CStdioFile* file) {
    if (!CZamberAction::Load(file)) return false;
    CString items[2];
    if (!SkipToSection(file, "TABLE_RESULT", items)) return true;
    while (LoadItem(file, items, 2) > 0) {
        const CString& value = items[1];
        switch (zamber::toInt32(items[0])) {
        case 11: m_allPage = value == "1"; break;
        case 12: m_page = zamber::toUInt32(value); break;
        case 13: m_orgDocFilename = value; break;
        case 14: m_docFilename = value; break;
        case 15: m_rltFilename = value; break;
        case 16: m_resultKind = zamber::toUInt32(value); break;
        case 17: m_resultIndex = zamber::toUInt32(value); break;
        case 18: m_message = value; break;
        case 999: return true;
        default: break;
        }
    }
    return true;
}
