// A line width attribute. Its name is always the width printed with the decimals that the
// LineWidth limit gives (0.1300000 under the default limit); two widths are equal when kind and
// name agree and the widths differ by at most 0.09 times that limit.
#pragma once

#include <zamber/CZamberAtt.h>

class CZamberAttLineWidth : public CZamberAtt {
public:
    // The name given is replaced by the width's own name.
    CZamberAttLineWidth(const CString& name = "0.13", double width = 0.13);
    CZamberAttLineWidth(const CZamberAttLineWidth* src);
    CZamberAttLineWidth(const CZamberAttLineWidth& src);
    ~CZamberAttLineWidth() override;
    CZamberAttLineWidth& operator=(const CZamberAttLineWidth& src);

    CZamberObject* Copy() const override;
    void Free() override;
    using CZamberAtt::Load;
    // "11" name, "12" the width (renaming the attribute); other codes are ignored.
    bool Load(CString* items, int count) override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;

    double GetWidth() const { return m_width; }
    // Stores the width and names the attribute after it.
    void SetWidth(double width);

private:
    double m_width;
};
