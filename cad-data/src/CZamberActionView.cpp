#include <zamber/CZamberActionView.h>

#include "ZamberText.h"

CZamberActionView::CZamberActionView() { SetFilename(CreateCode()); }

CZamberActionView::CZamberActionView(const CZamberActionView* src) {
    if (src) *this = *src;
}

CZamberActionView::CZamberActionView(const CZamberActionView& src) { *this = src; }

CZamberActionView::~CZamberActionView() = default;

CZamberActionView& CZamberActionView::operator=(const CZamberActionView& src) {
    if (&src == this) return *this;
    CZamberAction::operator=(src);
    m_docFilename = src.m_docFilename;
    m_orgDocFilename = src.m_orgDocFilename;
    m_elements.Copy(src.m_elements);
    m_modify.Copy(src.m_modify);
    m_page = src.m_page;
    return *this;
}

CZamberObject* CZamberActionView::Copy() const { return new CZamberActionView(*this); }

void CZamberActionView::SetFilename(uint32_t code) { SetFilenameIn(code, "ActView.act"); }

void CZamberActionView::Free() {
    CZamberAction::Free();
    m_elements.RemoveAll();
    m_modify.RemoveAll();
}

bool CZamberActionView::Save(CStdioFile* file) const {
    bool ok = CZamberAction::Save(file);
    ok &= SaveSectionOpen(file, "TABLE_VIEW");
    ok &= SaveItem(file, "10", CString("1"), "index(DWORD)");
    ok &= SaveItem(file, "11", m_filename, "action filename(string)");
    ok &= SaveItem(file, "12", m_orgDocFilename, "original document filename(string)");
    ok &= SaveItem(file, "13", m_docFilename, "document filename(string)");
    ok &= SaveItem(file, "14", m_page, "page(long)");
    for (INT_PTR i = 0; i < m_elements.GetSize(); ++i) {
        ok &= SaveItem(file, "1", static_cast<uint32_t>(m_elements[i]), "element(DWORD)");
        ok &= SaveItem(file, "2", static_cast<uint32_t>(i < m_modify.GetSize() ? m_modify[i] : 0), "modify(DWORD)");
        ok &= SaveItem(file, "9", CString(), "");
    }
    ok &= SaveItem(file, "99", CString(), "");
    ok &= SaveSectionClose(file, "TABLE_VIEW");
    return ok;
}

bool CZamberActionView::Load(CStdioFile* file) {
    if (!CZamberAction::Load(file)) return false;
    CString items[2];
    if (!SkipToSection(file, "TABLE_VIEW", items)) return true;
    m_inList.RemoveAll();
    while (LoadItem(file, items, 2) > 0) {
        const CString& value = items[1];
        switch (zamber::toInt32(items[0])) {
        case 1: m_elements.Add(zamber::toUInt32(value)); break;
        case 2: m_modify.Add(zamber::toUInt32(value)); break;
        case 11: m_filename = value; break;
        case 12: m_orgDocFilename = value; break;
        case 13: m_docFilename = value; break;
        case 14: m_page = zamber::toInt32(value); break;
        default: break;
        }
    }
    return true;
}
