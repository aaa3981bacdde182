// The drawing's orientation: portrait ("縦", higher than wide) or landscape ("横", a square
// sheet included) must be one that is permitted; otherwise one orientation finding (2139).
#pragma once

#include <zamber/CZamberCheckItem.h>

class CZamberCheckItemMuki : public CZamberCheckItem {
public:
    CZamberCheckItemMuki();
    ~CZamberCheckItemMuki() override;

    CZamberObject* Copy() const override;
    // The whole-drawing check; true with the check flag off or both orientations permitted.
    bool Check() override;

    bool IsMukiYoko() const { return m_yoko; }
    void SetMukiYoko(bool on) { m_yoko = on; }
    bool IsMukiTate() const { return m_tate; }
    void SetMukiTate(bool on) { m_tate = on; }

private:
    bool m_yoko = true;
    bool m_tate = false;
};
