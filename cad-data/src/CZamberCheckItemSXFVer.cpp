#include <zamber/CZamberCheckItemSXFVer.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberResultItemSXFVer.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

CZamberCheckItemSXFVer::CZamberCheckItemSXFVer() = default;

CZamberCheckItemSXFVer::~CZamberCheckItemSXFVer() = default;

CZamberObject* CZamberCheckItemSXFVer::Copy() const { return new CZamberCheckItemSXFVer; }

bool CZamberCheckItemSXFVer::Check() { return true; }

bool CZamberCheckItemSXFVer::Check(uint32_t page) {
    const CZamberDocument* document = OwnerDocument();
    if (!m_check || !document) return true;
    const CDWordArray& versions = document->GetSxfVer();
    if (page >= static_cast<uint64_t>(versions.GetSize()) || versions[page] == 0) return true;
    int32_t value = static_cast<int32_t>(versions[page]);
    for (INT_PTR i = 0; i < m_versions.GetSize(); ++i) {
        std::istringstream entry(m_versions[i].str());
        std::string word;
        long permitted = 0;
        if (!(entry >> word)) continue;
        bool hasPermission = static_cast<bool>(entry >> permitted);
        // Rounded, so that a version such as 2.3 is 230 and not 229.99999999999997 cut to 229.
        long long hundredths = std::llround(std::strtod(word.c_str(), nullptr) * 100);
        if (hundredths != value) continue;
        if (hasPermission && permitted != 0) return true;
        break;
    }
    CZamberResultItemSXFVer finding;
    finding.Set(nullptr, value);
    Record(m_pOwner->GetResult()->GetResultSXFVer(page), finding);
    return false;
}
