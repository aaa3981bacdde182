// A line type attribute: the drawing's name, the original name and the SXF name. Two line types
// are equal when their original and SXF names agree (kind and name are not compared).
#pragma once

#include <zamber/CZamberAtt.h>

class CZamberAttLineType : public CZamberAtt {
public:
    CZamberAttLineType(const CString& name = "実線", const CString& oriName = "実線",
                       const CString& sxfName = "実線");
    CZamberAttLineType(const CZamberAttLineType* src);
    CZamberAttLineType(const CZamberAttLineType& src);
    ~CZamberAttLineType() override;
    CZamberAttLineType& operator=(const CZamberAttLineType& src);

    CZamberObject* Copy() const override;
    void Free() override;
    using CZamberAtt::Load;
    // "11" name, "12" original name, "13" SXF name; other codes are ignored.
    bool Load(CString* items, int count) override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;

    CString GetOriName() const { return m_oriName; }
    void SetOriName(const CString& name) { m_oriName = name; }
    CString GetSXFName() const { return m_sxfName; }
    void SetSXFName(const CString& name) { m_sxfName = name; }

private:
    CString m_oriName;
    CString m_sxfName;
};
