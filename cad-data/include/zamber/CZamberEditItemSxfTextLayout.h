// The edit of texts laid out against their font: the layout before ("21") and after ("22"),
// compared (kept in "TABLE_SXFTEXTLAYOUT").
#pragma once

#include <zamber/CZamberEditItem.h>

class CZamberEditItemSxfTextLayout : public CZamberEditItem {
public:
    CZamberEditItemSxfTextLayout();
    CZamberEditItemSxfTextLayout(const CZamberEditItemSxfTextLayout* src);
    CZamberEditItemSxfTextLayout(const CZamberEditItemSxfTextLayout& src);
    ~CZamberEditItemSxfTextLayout() override;
    CZamberEditItemSxfTextLayout& operator=(const CZamberEditItemSxfTextLayout& src);

    CZamberObject* Copy() const override;
    // Clears nothing.
    void Free() override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberEditItem::Load;
    bool Load(CString* items, int count) override;

    int GetBefore() const { return m_before; }
    int GetAfter() const { return m_after; }
    void SetBefore(int before) { m_before = before; }
    void SetAfter(int after) { m_after = after; }
    void Set(int before, int after);

private:
    int m_before = 0;
    int m_after = 0;
};
