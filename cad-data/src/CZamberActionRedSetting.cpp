#include <zamber/CZamberActionRedSetting.h>

#include "ZamberText.h"

CZamberActionRedSetting::CZamberActionRedSetting() { SetFilename(CreateCode()); }

CZamberActionRedSetting::CZamberActionRedSetting(const CZamberActionRedSetting* src) {
    if (src) *this = *src;
}

CZamberActionRedSetting::CZamberActionRedSetting(const CZamberActionRedSetting& src) { *this = src; }

CZamberActionRedSetting::~CZamberActionRedSetting() = default;

CZamberActionRedSetting& CZamberActionRedSetting::operator=(const CZamberActionRedSetting& src) {
    if (&src == this) return *this;
    CZamberAction::operator=(src);
    m_orgDocFilename = src.m_orgDocFilename;
    m_page = src.m_page;
    m_settings.Copy(src.m_settings);
    return *this;
}

CZamberObject* CZamberActionRedSetting::Copy() const { return new CZamberActionRedSetting(*this); }

void CZamberActionRedSetting::SetFilename(uint32_t code) { SetFilenameIn(code, "ActRedSetting.act"); }

void CZamberActionRedSetting::Free() {
    CZamberAction::Free();
    m_settings.RemoveAll();
}

bool CZamberActionRedSetting::Save(CStdioFile* file) const {
    bool ok = CZamberAction::Save(file);
    ok &= SaveSectionOpen(file, "TABLE_RESULT");
    ok &= SaveItem(file, "10", CString(), "");
    ok &= SaveItem(file, "11", m_page, "page(long)");
    ok &= SaveItem(file, "12", m_orgDocFilename, "original document filename(string)");
    for (INT_PTR i = 0; i < m_settings.GetSize(); ++i) {
        ok &= SaveItem(file, "1", m_settings[i], "setting(string)");
        ok &= SaveItem(file, "9", CString(), "");
    }
    ok &= SaveItem(file, "99", CString(), "");
    ok &= SaveSectionClose(file, "TABLE_RESULT");
    return ok;
}

bool CZamberActionRedSetting::Load(CStdioFile* file) {
    if (!CZamberAction::Load(file)) return false;
    CString items[2];
    if (!SkipToSection(file, "TABLE_RESULT", items)) return true;
    while (LoadItem(file, items, 2) > 0) {
        switch (zamber::toInt32(items[0])) {
        case 11: m_page = zamber::toInt32(items[1]); break;
        case 12: m_orgDocFilename = items[1]; break;
        case 1: m_settings.Add(items[1]); break;
        case 999: return true;
        default: break;
        }
    }
    return true;
}
