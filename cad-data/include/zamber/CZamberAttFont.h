// A font attribute: the font's name and its display name. Its record reader refuses every code
// but 10, 11 and 12, which makes the font table's load fail.
#pragma once

#include <zamber/CZamberAtt.h>

class CZamberAttFont : public CZamberAtt {
public:
    CZamberAttFont(const CString& name = "ＭＳ ゴシック", const CString& dspName = CString());
    CZamberAttFont(const CZamberAttFont* src);
    CZamberAttFont(const CZamberAttFont& src);
    ~CZamberAttFont() override;
    CZamberAttFont& operator=(const CZamberAttFont& src);

    CZamberObject* Copy() const override;
    void Free() override;
    using CZamberAtt::Load;
    // "10" ignored, "11" name, "12" display name; any other code answers false.
    bool Load(CString* items, int count) override;
    bool Save(CStdioFile* file) const override;

    CString GetDspName() const { return m_dspName; }
    void SetDspName(const CString& name) { m_dspName = name; }

private:
    CString m_dspName;
};
