// The drawing size against the permitted sheets (paper elements): equal to one of them, or, with
// the size-range switch, short side matching a sheet's height and long side not beyond the
// largest sheet side (within PS1 or PS2). A size that does not pass is one paper finding (2101).
#pragma once

#include <zamber/CZamberCheckItem.h>
#include <zamber/CZamberTableElement.h>

#include <memory>

class CZamberCheckItemPaper : public CZamberCheckItem {
public:
    CZamberCheckItemPaper();
    ~CZamberCheckItemPaper() override;

    // A new item with its defaults.
    CZamberObject* Copy() const override;
    // The whole-drawing check; true with the check flag off.
    bool Check() override;

    CZamberTableElement* GetTable() const { return m_sheets.get(); }
    bool IsLimitFlg() const { return m_limit; }
    void SetLimitFlg(bool on) { m_limit = on; }

private:
    std::unique_ptr<CZamberTableElement> m_sheets;
    bool m_limit = false;
};
