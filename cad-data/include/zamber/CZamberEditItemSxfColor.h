// The edit of a colour outside the SXF colours: before ("21") and after ("22") as texts,
// compared, and the after colour's value ("23"); Free clears nothing (kept in "TABLE_SXFCOLOR").
#pragma once

#include <zamber/CZamberEditItem.h>

class CZamberEditItemSxfColor : public CZamberEditItem {
public:
    CZamberEditItemSxfColor();
    CZamberEditItemSxfColor(const CZamberEditItemSxfColor* src);
    CZamberEditItemSxfColor(const CZamberEditItemSxfColor& src);
    ~CZamberEditItemSxfColor() override;
    CZamberEditItemSxfColor& operator=(const CZamberEditItemSxfColor& src);

    CZamberObject* Copy() const override;
    void Free() override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberEditItem::Load;
    bool Load(CString* items, int count) override;

    CString GetBefore() const { return m_before; }
    CString GetAfter() const { return m_after; }
    void SetBefore(CString before) { m_before = before; }
    void SetAfter(CString after) { m_after = after; }
    void Set(CString before, CString after);
    uint32_t GetAfterColor() const { return m_afterColor; }
    void SetAfterColor(uint32_t color) { m_afterColor = color; }

private:
    CString m_before;
    CString m_after;
    uint32_t m_afterColor = 0;
};
