// A colour attribute: a name and red, green and blue components. Two colours are equal when
// kind, name and components agree, and unequal when kind or a component differs, so two colours
// that differ only in name are neither.
#pragma once

#include <zamber/CZamberAtt.h>

#include <win32/types.h>

class CZamberAttColor : public CZamberAtt {
public:
    CZamberAttColor(const CString& name = "  7 (白)", BYTE red = 255, BYTE green = 255, BYTE blue = 255);
    CZamberAttColor(const CZamberAttColor* src);
    CZamberAttColor(const CZamberAttColor& src);
    ~CZamberAttColor() override;
    CZamberAttColor& operator=(const CZamberAttColor& src);

    CZamberObject* Copy() const override;
    void Free() override;
    using CZamberAtt::Load;
    // "11" name; "12", "13", "14" the components (low 8 bits); other codes are ignored.
    bool Load(CString* items, int count) override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;

    void SetColor(BYTE red, BYTE green, BYTE blue);
    void SetColorR(BYTE red) { m_red = red; }
    void SetColorG(BYTE green) { m_green = green; }
    void SetColorB(BYTE blue) { m_blue = blue; }
    void GetColor(BYTE& red, BYTE& green, BYTE& blue) const;
    BYTE GetColorR() const { return m_red; }
    BYTE GetColorG() const { return m_green; }
    BYTE GetColorB() const { return m_blue; }

private:
    BYTE m_red;
    BYTE m_green;
    BYTE m_blue;
};
