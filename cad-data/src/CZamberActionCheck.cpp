#include <zamber/CZamberActionCheck.h>

#include "ZamberText.h"

CZamberActionCheck::CZamberActionCheck() { SetFilename(CreateCode()); }

CZamberActionCheck::CZamberActionCheck(const CZamberActionCheck* src) {
    if (src) *this = *src;
}

CZamberActionCheck::CZamberActionCheck(const CZamberActionCheck& src) { *this = src; }

CZamberActionCheck::~CZamberActionCheck() = default;

CZamberActionCheck& CZamberActionCheck::operator=(const CZamberActionCheck& src) {
    CZamberAction::operator=(src);
    return *this;
}

CZamberObject* CZamberActionCheck::Copy() const { return new CZamberActionCheck(*this); }

void CZamberActionCheck::SetFilename(uint32_t code) { SetFilenameIn(code, "ActCheck.act"); }

bool CZamberActionCheck::Save(CStdioFile* file) const {
    bool ok = CZamberAction::Save(file);
    ok &= SaveSectionOpen(file, "TABLE_CHECK");
    for (INT_PTR i = 0; i < m_inList.GetSize(); ++i) {
        const CString& input = m_inList[i];
        int dot = input.ReverseFind('.');
        CString output = (dot < 0 ? CString() : input.Left(dot)) + ".ltc";
        ok &= SaveItem(file, "10", static_cast<uint32_t>(i + 1), "index(DWORD)");
        ok &= SaveItem(file, "11", input, "input file(string)");
        ok &= SaveItem(file, "12", output, "output file(string)");
        ok &= SaveItem(file, "99", CString(), "");
    }
    ok &= SaveSectionClose(file, "TABLE_CHECK");
    return ok;
}

bool CZamberActionCheck::Load(CStdioFile* file) {
    if (!CZamberAction::Load(file)) return false;
    CString items[2];
    if (!SkipToSection(file, "TABLE_CHECK", items)) return true;
    m_inList.RemoveAll();
    while (LoadItem(file, items, 2) > 0)
        if (zamber::toInt32(items[0]) == 11) m_inList.Add(items[1]);
    return true;
}
