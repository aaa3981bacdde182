#include <zamber/CZamberActionRedResult.h>

#include "ZamberText.h"

CZamberActionRedResult::CZamberActionRedResult() { SetFilename(CreateCode()); }

CZamberActionRedResult::CZamberActionRedResult(const CZamberActionRedResult* src) {
    if (src) *this = *src;
}

CZamberActionRedResult::CZamberActionRedResult(const CZamberActionRedResult& src) { *this = src; }

CZamberActionRedResult::~CZamberActionRedResult() = default;

CZamberActionRedResult& CZamberActionRedResult::operator=(const CZamberActionRedResult& src) {
    if (&src == this) return *this;
    CZamberAction::operator=(src);
    for (uint32_t page = 0; page < PAGE_COUNT; ++page) m_pages[page].Copy(src.m_pages[page]);
    return *this;
}

CZamberObject* CZamberActionRedResult::Copy() const { return new CZamberActionRedResult(*this); }

void CZamberActionRedResult::SetFilename(uint32_t code) { SetFilenameIn(code, "ActRedResult.act"); }

void CZamberActionRedResult::Free() {
    CZamberAction::Free();
    for (CStringArray& page : m_pages) page.RemoveAll();
}

CStringArray* CZamberActionRedResult::GetStringArray(uint32_t page) {
    return page < PAGE_COUNT ? &m_pages[page] : nullptr;
}

bool CZamberActionRedResult::Save(CStdioFile* file) const {
    bool ok = CZamberAction::Save(file);
    ok &= SaveSectionOpen(file, "TABLE_RESULT");
    for (uint32_t page = 0; page < PAGE_COUNT; ++page) {
        const CStringArray& lines = m_pages[page];
        if (lines.IsEmpty()) continue;
        ok &= SaveItem(file, "10", page, "page(DWORD)");
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
            ok &= SaveItem(file, "1", lines[i], "string(string)");
            ok &= SaveItem(file, "9", CString(), "");
        }
        ok &= SaveItem(file, "99", CString(), "");
    }
    ok &= SaveSectionClose(file, "TABLE_RESULT");
    return ok;
}

bool CZamberActionRedResult::Load(CStdioFile* file) {
    if (!CZamberAction::Load(file)) return false;
    CString items[2];
    if (!SkipToSection(file, "TABLE_RESULT", items)) return true;
    CStringArray* current = nullptr;
    while (LoadItem(file, items, 2) > 0) {
        switch (zamber::toInt32(items[0])) {
        case 10: {
            int64_t page = zamber::toInt64(items[1]);
            current = page >= 0 && page < PAGE_COUNT ? &m_pages[page] : nullptr;
            break;
        }
        case 1:
            if (current) current->Add(items[1]);
            break;
        case 99: current = nullptr; break;
        case 999: return true;
        default: break;
        }
    }
    return true;
}
