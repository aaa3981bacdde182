#include <zamber/CZamberCheckItemUseSheet.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberResultItemUseSheet.h>

#include <algorithm>

CZamberCheckItemUseSheet::CZamberCheckItemUseSheet() { AddKeyword(CString(), 0); }

CZamberCheckItemUseSheet::~CZamberCheckItemUseSheet() = default;

CZamberObject* CZamberCheckItemUseSheet::Copy() const { return new CZamberCheckItemUseSheet; }

void CZamberCheckItemUseSheet::AddKeyword(const CString& keyword, uint32_t kind) {
    m_keywords.Add(keyword);
    m_kinds.Add(kind);
}

bool CZamberCheckItemUseSheet::Check() { return true; }

namespace {

// The last component of a path (either separator), upper-cased.
CString upperName(const CString& path) {
    int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    CString name = path.Mid(cut + 1);
    name.MakeUpper();
    return name;
}

}  // namespace

bool CZamberCheckItemUseSheet::Check(uint32_t page) {
    if (!m_check) return true;
    CZamberDocument* document = OwnerDocument();
    if (!document) return false;
    short sheet = static_cast<short>(page);
    bool pl = document->GetUseSheetPL(sheet);
    bool cs = document->GetUseSheetCS(sheet);
    if (pl && cs) return true;
    bool planFound = pl;
    bool sectionFound = cs;
    auto match = [&](const CString& name) {
        for (INT_PTR i = 1; i < m_keywords.GetSize() && !(planFound && sectionFound); ++i) {
            CString keyword = m_keywords[i];
            keyword.MakeUpper();
            if (name.Find(keyword) < 0) continue;
            if (m_kinds[i] == 1) planFound = true;
            if (m_kinds[i] == 2) sectionFound = true;
        }
    };
    match(upperName(document->GetOrgFilename()));
    const CZamberTableDocument* templates = m_pOwner->GetCheckLayerTmeplate();
    for (POSITION pos = templates->GetHeadPosition(); pos && !(planFound && sectionFound);) {
        auto* tmpl = dynamic_cast<const CZamberDocument*>(templates->GetNext(pos));
        if (tmpl) match(upperName(tmpl->GetFilename()));
    }
    bool found = false;
    CZamberTableResult* table = m_pOwner->GetResult()->GetResultUseSheet(page);
    if (planFound && !pl) {
        CZamberResultItemUseSheet finding;
        finding.SetPL(nullptr);
        Record(table, finding);
        found = true;
    }
    if (sectionFound && !cs) {
        CZamberResultItemUseSheet finding;
        finding.SetCS(nullptr);
        Record(table, finding);
        found = true;
    }
    return !found;
}
