#include <zamber/CZamberCheckItemLayer.h>

#include <zamber/CZamberCheck.h>
#include <zamber/CZamberElementGroup.h>
#include <zamber/CZamberElementHatch.h>
#include <zamber/CZamberElementRefer.h>
#include <zamber/CZamberElementStrings.h>
#include <zamber/CZamberResultItemDependLayer.h>
#include <zamber/CZamberResultItemLayer.h>

#include "CheckHelpers.h"
#include "ZamberText.h"

CZamberCheckItemLayer::CZamberCheckItemLayer() : m_document(std::make_unique<CZamberDocument>()) {}

CZamberCheckItemLayer::~CZamberCheckItemLayer() = default;

CZamberObject* CZamberCheckItemLayer::Copy() const { return new CZamberCheckItemLayer; }

void CZamberCheckItemLayer::SetCheckName(bool on) {
    m_name = on;
    if (on) m_check = true;
}

void CZamberCheckItemLayer::SetCheckDependColor(bool on) {
    m_dependColor = on;
    if (on) m_check = true;
}

void CZamberCheckItemLayer::SetCheckDependLineType(bool on) {
    m_dependLineType = on;
    if (on) m_check = true;
}

bool CZamberCheckItemLayer::Check() {
    return CheckAllElements([this](const CZamberElement* e) { return Check(e); });
}

std::vector<CZamberCheckItemLayer::Match> CZamberCheckItemLayer::FindMatches(const CString& name) const {
    static const char letters[4] = {'S', 'D', 'C', 'M'};
    std::vector<Match> matches;
    if (!m_pOwner) return matches;
    const std::string& wanted = name.str();
    bool exactSeen = false;
    const CZamberTableDocument* templates = m_pOwner->GetCheckLayerTmeplate();
    size_t index = 0;
    for (POSITION d = templates->GetHeadPosition(); d; ++index) {
        auto* document = dynamic_cast<const CZamberDocument*>(templates->GetNext(d));
        if (!document) continue;
        const CZamberTable* layers = document->GetTable(ZAMBER_TABLE_LAYER);
        for (POSITION l = layers->GetHeadPosition(); l;) {
            auto* layer = dynamic_cast<const CZamberAttLayer*>(layers->GetNext(l));
            if (!layer) continue;
            std::string tname = layer->GetName().str();
            std::vector<std::string> candidates;
            if (tname.size() >= 2 && tname[0] == '$' && (tname[1] == '-' || tname[1] == '_')) {
                for (int i = 0; i < 4; ++i)
                    if (m_pOwner->GetSubject(i)) candidates.push_back(letters[i] + tname.substr(1));
            } else {
                bool switchedOff = false;
                for (int i = 0; i < 4; ++i)
                    if (!tname.empty() && tname[0] == letters[i] && !m_pOwner->GetSubject(i)) switchedOff = true;
                if (!switchedOff) candidates.push_back(tname);
            }
            for (const std::string& c : candidates) {
                bool match = false;
                if (!zamber::endsWithSingleByte(c, 'n')) {
                    match = c == wanted;
                    if (match) exactSeen = true;
                } else if (!exactSeen) {
                    size_t base = c.size() - 1;
                    match = wanted.size() > base && wanted.compare(0, base, c, 0, base) == 0 &&
                            zamber::suffixInRange(wanted.substr(base), layer->GetnStart(), layer->GetnEnd());
                }
                // The candidates of a layer differ in their first letter: at most one matches.
                if (match) {
                    matches.push_back({layer, index});
                    break;
                }
            }
        }
    }
    return matches;
}

const std::vector<CZamberCheckItemLayer::Match>& CZamberCheckItemLayer::MatchesOf(const CString& name) {
    // Outside a run the settings may change from call to call: nothing is kept then.
    uint64_t run = m_pOwner ? m_pOwner->GetRunNumber() : 0;
    if (run == 0 || run != m_matchesRun) {
        m_matches.clear();
        m_matchesRun = run;
    }
    auto found = m_matches.find(name.str());
    if (found != m_matches.end()) return found->second;
    return m_matches.emplace(name.str(), FindMatches(name)).first->second;
}

bool CZamberCheckItemLayer::Check(const CZamberElement* e) {
    if (!m_name || !e || !m_pOwner) return true;
    if (auto* refer = zamber::asKind<CZamberElementRefer>(e, ZAMBER_ELEMENT_REFER); refer && !refer->IsSXF_IsUsedLayer()) return true;
    if (auto* group = zamber::asKind<CZamberElementGroup>(e, ZAMBER_ELEMENT_GROUP); group && !group->IsSXF_IsUsedLayer()) return true;
    CString name = zamber::layerNameOf(e);
    if (m_orderLayer && m_pOwner->GetCheckOrderLayer()->Check(name)) return true;
    if (m_userLayer) {
        int hyphens = 0;
        for (char c : name.str())
            if (c == '-') ++hyphens;
        int last = name.ReverseFind('-');
        if (hyphens == 3 && last >= 0 && name.GetLength() - last > 1) name = name.Left(last);
    }

    const std::vector<Match>& matches = MatchesOf(name);
    bool matched = false;
    bool last = false;
    const CZamberAttLayer* remembered = nullptr;
    bool anyFreeColor = false;
    bool anyFreeLineType = false;
    for (size_t i = 0; i < matches.size();) {
        size_t document = matches[i].document;
        for (; i < matches.size() && matches[i].document == document; ++i) {
            matched = true;
            last = CheckDependLayer(e, matches[i].layer, false);
            if (!last) {
                remembered = matches[i].layer;
                anyFreeColor |= remembered->IsFreeAttColor();
                anyFreeLineType |= remembered->IsFreeAttLineType();
            }
        }
        if (matched && last) break;
    }
    if (matched && last) return true;
    if (matched) {
        CZamberAttLayer joined(*remembered);
        joined.SetFreeAttColor(anyFreeColor);
        joined.SetFreeAttLineType(anyFreeLineType);
        CheckDependLayer(e, &joined, true);
        return false;
    }
    const CStringArray* newNames = m_pOwner->GetSinkiLayerName();
    for (INT_PTR i = 0; i < newNames->GetSize(); ++i)
        if ((*newNames)[i] == name) return true;
    CZamberResultItemLayer finding;
    finding.Set(const_cast<CZamberElement*>(e));
    Record(m_pOwner->GetResult()->GetResultLayer(zamber::pageOf(e)), finding);
    return false;
}

bool CZamberCheckItemLayer::CheckDependLayer(const CZamberElement* e, const CZamberAttLayer* layer, bool report) {
    if (!e || !layer) return true;
    bool color = true;
    bool lineType = true;
    bool hatchColor = false;
    bool hatchLineType = false;
    switch (e->GetKind()) {
    case ZAMBER_ELEMENT_RASTER:
    case ZAMBER_ELEMENT_GROUP: return true;
    case ZAMBER_ELEMENT_REFER: {
        auto* refer = static_cast<const CZamberElementRefer*>(e);
        if (!refer->IsSXF_IsUsedLayer() || !refer->IsUseReferAttribute()) return true;
        break;
    }
    case ZAMBER_ELEMENT_MARK: lineType = false; break;
    case ZAMBER_ELEMENT_STRINGS:
        if (!static_cast<const CZamberElementStrings*>(e)->IsSize()) lineType = false;
        break;
    case ZAMBER_ELEMENT_HATCH: {
        auto* hatch = static_cast<const CZamberElementHatch*>(e);
        lineType = hatch->IsCheckLineType();
        color = hatch->IsCheckColor();
        hatchColor = true;
        hatchLineType = true;
        break;
    }
    default: break;
    }
    if (!m_dependColor || layer->IsFreeAttColor()) color = hatchColor = false;
    if (!m_dependLineType || layer->IsFreeAttLineType()) lineType = hatchLineType = false;

    const CZamberAttLineType* expectedType = layer->GetAttLineType();
    const CZamberAttColor* expectedColor = layer->GetAttColor();
    // A missing attribute never equals a prescribed one.
    auto typeDiffers = [&](const CZamberElement* x) {
        return !x->GetAttLineType() || x->GetAttLineType()->GetSXFName() != expectedType->GetSXFName();
    };
    auto colorDiffers = [&](const CZamberElement* x) { return !x->GetAttColor() || *x->GetAttColor() != *expectedColor; };
    CZamberTableResult* table = m_pOwner ? m_pOwner->GetResult()->GetResultDependLayer(zamber::pageOf(e)) : nullptr;
    bool ok = true;
    auto findType = [&](const CZamberElement* x) {
        if (report) {
            CZamberResultItemDependLayer finding;
            finding.SetLineType(const_cast<CZamberElement*>(x), layer);
            Record(table, finding);
        }
        ok = false;
    };
    auto findColor = [&](const CZamberElement* x) {
        if (report) {
            CZamberResultItemDependLayer finding;
            finding.SetColor(const_cast<CZamberElement*>(x), layer);
            Record(table, finding);
        }
        ok = false;
    };
    if (hatchColor || hatchLineType) {
        zamber::forEachHatchPart(e, [&](const CZamberElement* part) {
            if (hatchLineType && expectedType && typeDiffers(part)) findType(part);
            if (hatchColor && expectedColor && colorDiffers(part)) findColor(part);
        });
    }
    if (e->GetKind() != ZAMBER_ELEMENT_MARK && lineType && expectedType && typeDiffers(e)) findType(e);
    if (color && expectedColor && colorDiffers(e)) findColor(e);
    return ok;
}
