#include <zamber/CZamberCheckItemPaper.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberResultItemPaper.h>
#include <zamber/ZamberLimit.h>

#include <algorithm>
#include <cmath>

CZamberCheckItemPaper::CZamberCheckItemPaper() : m_sheets(std::make_unique<CZamberTableElement>()) {}

CZamberCheckItemPaper::~CZamberCheckItemPaper() = default;

CZamberObject* CZamberCheckItemPaper::Copy() const { return new CZamberCheckItemPaper; }

namespace {

// A side of at most 150 mm matches exactly, one up to 600 within p1, a longer one within p2.
bool within(uint32_t side, uint32_t standard, double p1, double p2) {
    uint32_t difference = side > standard ? side - standard : standard - side;
    if (side <= 150) return difference == 0;
    return difference <= (side <= 600 ? p1 : p2);
}

bool notBeyond(uint32_t side, uint32_t largest, double p1, double p2) {
    if (side <= 150) return side <= largest;
    return side <= largest + (side <= 600 ? p1 : p2);
}

}  // namespace

bool CZamberCheckItemPaper::Check() {
    CZamberDocument* document = OwnerDocument();
    if (!m_check || !document) return true;
    CZamberElementPaper* paper = document->GetPaper();
    bool passes = false;
    if (!m_limit) {
        for (POSITION pos = m_sheets->GetHeadPosition(); pos && !passes;) {
            auto* sheet = dynamic_cast<const CZamberElementPaper*>(m_sheets->GetNext(pos));
            passes = sheet && *paper == *sheet;
        }
    } else {
        uint32_t largest = 0;
        for (POSITION pos = m_sheets->GetHeadPosition(); pos;)
            if (auto* sheet = dynamic_cast<const CZamberElementPaper*>(m_sheets->GetNext(pos)))
                largest = std::max({largest, sheet->GetWidth(), sheet->GetHeight()});
        uint32_t shortSide = std::min(paper->GetWidth(), paper->GetHeight());
        uint32_t longSide = std::max(paper->GetWidth(), paper->GetHeight());
        double p1 = std::trunc(GetLimitPS1());
        double p2 = std::trunc(GetLimitPS2());
        for (POSITION pos = m_sheets->GetHeadPosition(); pos && !passes;) {
            auto* sheet = dynamic_cast<const CZamberElementPaper*>(m_sheets->GetNext(pos));
            passes = sheet && within(shortSide, sheet->GetHeight(), p1, p2) && notBeyond(longSide, largest, p1, p2);
        }
    }
    if (passes) return true;
    CZamberResultItemPaper finding;
    finding.Set(paper);
    Record(m_pOwner->GetResult()->GetResultPaper(), finding);
    return false;
}
