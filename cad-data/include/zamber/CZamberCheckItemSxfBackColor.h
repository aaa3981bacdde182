// Elements in the background's colour (the document's colour of its background index, within the
// RGB limit): one background-colour finding each (2132).
#pragma once

#include <zamber/CSxfCheck.h>
#include <zamber/CZamberCheckItem.h>

class CZamberCheckItemSxfBackColor : public CZamberCheckItem {
public:
    CZamberCheckItemSxfBackColor();
    ~CZamberCheckItemSxfBackColor() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document; true at once with the check flag or the item's own
    // switch of the rule data off.
    bool Check() override;
    // The rule for one element; true with the check flag or the item's own switch off.
    bool Check(const CZamberElement* element);

    CSxfCheck& GetSxfCheck() { return m_sxf; }

private:
    CSxfCheck m_sxf;

    bool Enabled() const { return m_check && m_sxf.m_CheckFlag.m_BackColor; }
};
