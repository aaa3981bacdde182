// The edit of elements in the background's colour: the colour numbers before ("21") and after
// ("22"), compared, and the after colour's name ("23") (kept in "TABLE_SXFBACKCOLOR").
#pragma once

#include <zamber/CZamberEditItem.h>

class CZamberEditItemSxfBackColor : public CZamberEditItem {
public:
    CZamberEditItemSxfBackColor();
    CZamberEditItemSxfBackColor(const CZamberEditItemSxfBackColor* src);
    CZamberEditItemSxfBackColor(const CZamberEditItemSxfBackColor& src);
    ~CZamberEditItemSxfBackColor() override;
    CZamberEditItemSxfBackColor& operator=(const CZamberEditItemSxfBackColor& src);

    CZamberObject* Copy() const override;
    // Clears nothing.
    void Free() override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberEditItem::Load;
    bool Load(CString* items, int count) override;

    int32_t GetBefore() const { return m_before; }
    int32_t GetAfter() const { return m_after; }
    void SetBefore(int32_t before) { m_before = before; }
    void SetAfter(int32_t after) { m_after = after; }
    void Set(int32_t before, int32_t after);
    CString GetAfterName() const { return m_afterName; }
    void SetAfterName(CString name) { m_afterName = name; }

private:
    int32_t m_before = 0;
    int32_t m_after = 0;
    CString m_afterName;
};
