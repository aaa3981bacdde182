// A before/after pair of texts of the red-pen markup program, kept in a red table. Its record is
// "10" the id, "11" before, "12" after and "99"; two items with equal texts are equal.
#pragma once

#include <zamber/CZamberObject.h>

class CZamberRedItem : public CZamberObject {
public:
    CZamberRedItem();
    CZamberRedItem(const CZamberRedItem* src);
    CZamberRedItem(const CZamberRedItem& src);
    ~CZamberRedItem() override;
    CZamberRedItem& operator=(const CZamberRedItem& src);

    CZamberObject* Copy() const override;
    // Empties both texts.
    void Free() override;
    // Answers true without reading: a red table reads its items line by line.
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    // "11" before, "12" after; "10" and "99" are taken and change nothing; others are refused.
    virtual bool Load(CString* items, int count);

    CString GetBefore() const { return m_before; }
    void SetBefore(const CString& text) { m_before = text; }
    CString GetAfter() const { return m_after; }
    void SetAfter(const CString& text) { m_after = text; }
    void Set(const CString& before, const CString& after);

private:
    CString m_before;
    CString m_after;
};
