// SXF line types: the SXF name of every element's line type must be that of one of the standard
// line types; otherwise one SXF line type finding (2141).
#pragma once

#include <zamber/CZamberCheckItem.h>
#include <zamber/CZamberTableLineType.h>

#include <memory>

class CZamberCheckItemSXFLineType : public CZamberCheckItem {
public:
    CZamberCheckItemSXFLineType();
    ~CZamberCheckItemSXFLineType() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document.
    bool Check() override;
    // True with the check flag off; kinds as for the line type item.
    bool Check(const CZamberElement* element);

    CZamberTableLineType* GetTable() const { return m_table.get(); }
    bool IsKobetuCheckLineChk() const { return m_kobetu; }
    void SetKobetuCheckLineChk(bool on) { m_kobetu = on; }

private:
    std::unique_ptr<CZamberTableLineType> m_table;
    bool m_kobetu = true;
};
