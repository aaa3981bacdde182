// Overlapping elements, as the drawing's reader marked them: an element's own count, or for an
// undetermined count (-1) the document's page string ("1" at the element's page), makes one
// overlap finding (2130).
#pragma once

#include <zamber/CSxfCheck.h>
#include <zamber/CZamberCheckItem.h>

class CZamberCheckItemSxfOverLap : public CZamberCheckItem {
public:
    CZamberCheckItemSxfOverLap();
    ~CZamberCheckItemSxfOverLap() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document; true at once with the check flag or the item's own
    // switch of the rule data off.
    bool Check() override;
    // The rule for one element; true with the check flag or the item's own switch off.
    bool Check(const CZamberElement* element);

    CSxfCheck& GetSxfCheck() { return m_sxf; }

private:
    CSxfCheck m_sxf;

    bool Enabled() const { return m_check && m_sxf.m_CheckFlag.m_OverLap; }
};
