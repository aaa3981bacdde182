// The edit of dimension and leader lines: before, after and a type ("23"), all three compared
// and all three emptied by Free (kept in "TABLE_LINECHK").
#pragma once

#include <zamber/CZamberEditItemPair.h>

class CZamberEditItemLineChk : public CZamberEditItemPair {
public:
    CZamberEditItemLineChk();
    CZamberEditItemLineChk(const CZamberEditItemLineChk* src);
    CZamberEditItemLineChk(const CZamberEditItemLineChk& src);
    ~CZamberEditItemLineChk() override;
    CZamberEditItemLineChk& operator=(const CZamberEditItemLineChk& src);

    CZamberObject* Copy() const override;
    void Free() override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberEditItemPair::Load;
    // "10", "21", "22" and "23" the type.
    bool Load(CString* items, int count) override;

    const CString& GetType() const { return m_type; }
    void SetType(const CString& type) { m_type = type; }

private:
    CString m_type;
};
