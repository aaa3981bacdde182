// Colours outside the permitted SXF colours of the rule data (CSxfCheck::CheckColor; black and
// white swapped on a reversed background): one colour finding each (2134).
#pragma once

#include <zamber/CSxfCheck.h>
#include <zamber/CZamberCheckItem.h>

class CZamberCheckItemSxfColor : public CZamberCheckItem {
public:
    CZamberCheckItemSxfColor();
    ~CZamberCheckItemSxfColor() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document; true at once with the check flag or the item's own
    // switch of the rule data off.
    bool Check() override;
    // The rule for one element; true with the check flag or the item's own switch off.
    bool Check(const CZamberElement* element);

    CSxfCheck& GetSxfCheck() { return m_sxf; }

private:
    CSxfCheck m_sxf;

    bool Enabled() const { return m_check && m_sxf.m_CheckFlag.m_Color; }
};
