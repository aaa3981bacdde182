// The line type of every element must be one of the permitted line types (by name); otherwise one
// line type finding (2105). Elements on size-type layers are left to the line check item while
// the individual-check flag is on.
#pragma once

#include <zamber/CZamberCheckItem.h>
#include <zamber/CZamberTableLineType.h>

#include <memory>

class CZamberCheckItemLineType : public CZamberCheckItem {
public:
    CZamberCheckItemLineType();
    ~CZamberCheckItemLineType() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document.
    bool Check() override;
    // True with the check flag off. Rasters, marks, groups, texts without their size flag (and all
    // texts with the individual check on) and references that do not use their own attributes
    // pass; a hatch is judged through its parts and, with its line-type check on, itself.
    bool Check(const CZamberElement* element);

    CZamberTableLineType* GetTable() const { return m_table.get(); }
    bool IsKobetuCheckLineChk() const { return m_kobetu; }
    void SetKobetuCheckLineChk(bool on) { m_kobetu = on; }

private:
    std::unique_ptr<CZamberTableLineType> m_table;
    bool m_kobetu = true;
};
