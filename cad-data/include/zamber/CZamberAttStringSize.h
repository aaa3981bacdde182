// A string size (text height) attribute. Its name is always the height plus 0.045 times the
// StringSize limit, printed with the decimals that limit gives (2.5000000 under the default);
// two sizes are equal when kind and name agree and the heights differ by at most 0.045 times it.
#pragma once

#include <zamber/CZamberAtt.h>

class CZamberAttStringSize : public CZamberAtt {
public:
    // The name given is replaced by the height's own name.
    CZamberAttStringSize(const CString& name = "2.50", double height = 2.5);
    CZamberAttStringSize(const CZamberAttStringSize* src);
    CZamberAttStringSize(const CZamberAttStringSize& src);
    ~CZamberAttStringSize() override;
    CZamberAttStringSize& operator=(const CZamberAttStringSize& src);

    CZamberObject* Copy() const override;
    void Free() override;
    using CZamberAtt::Load;
    // "11" name, "12" the height (renaming the attribute); other codes are ignored.
    bool Load(CString* items, int count) override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;

    double GetHeight() const { return m_height; }
    // Stores the height and names the attribute after it.
    void SetHeight(double height);

private:
    double m_height;
};
