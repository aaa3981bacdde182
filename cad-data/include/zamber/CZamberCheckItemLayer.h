// The layer of every element against the owner's layer templates: the name must be one a template
// permits, literally or through a pattern ("$-" for the subject letters switched on, a trailing
// "n" for a one-character sequence number), and the element's colour and line type must be those
// the matching template layer prescribes. Names no template permits are one layer finding (2108)
// unless they are ordering layers (with that option) or new layer names; differing attributes are
// depend-layer findings (2106, 2107).
#pragma once

#include <zamber/CZamberCheckItem.h>
#include <zamber/CZamberDocument.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CZamberAttLayer;

class CZamberCheckItemLayer : public CZamberCheckItem {
public:
    CZamberCheckItemLayer();
    ~CZamberCheckItemLayer() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document.
    bool Check() override;
    // True when the element's layer is permitted and its dependent attributes passed; true with
    // the name check off. When several template layers match, the one matched last decides.
    bool Check(const CZamberElement* element);
    // The element's (and a hatch's parts') line type and colour against the template layer's; the
    // findings are recorded only when `report` is set.
    bool CheckDependLayer(const CZamberElement* element, const CZamberAttLayer* layer, bool report);

    bool IsCheckName() const { return m_name; }
    bool IsCheckDependColor() const { return m_dependColor; }
    bool IsCheckDependLineType() const { return m_dependLineType; }
    // Each also turns the check flag on when it turns its own check on.
    void SetCheckName(bool on);
    void SetCheckDependColor(bool on);
    void SetCheckDependLineType(bool on);
    void SetCheckOrderLayer(bool on) { m_orderLayer = on; }
    // A name of four fields (three "-") is judged without its last field.
    void SetCheckUserLayerFlg(bool on) { m_userLayer = on; }
    CZamberDocument* GetDocument() const { return m_document.get(); }

private:
    bool m_name = true;
    bool m_dependColor = true;
    bool m_dependLineType = true;
    bool m_orderLayer = false;
    bool m_userLayer = false;
    std::unique_ptr<CZamberDocument> m_document;

    // The template layers a name matches, in template and table order, with the template each
    // belongs to. Within a run the answer for each name is kept: templates and subject letters do
    // not change while the owner checks.
    struct Match {
        const CZamberAttLayer* layer;
        size_t document;
    };
    std::vector<Match> FindMatches(const CString& name) const;
    const std::vector<Match>& MatchesOf(const CString& name);
    std::unordered_map<std::string, std::vector<Match>> m_matches;
    uint64_t m_matchesRun = 0;
};
