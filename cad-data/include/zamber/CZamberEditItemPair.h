// The shared part of the edit items that pair a text as found ("21", before) with the text it is
// to become ("22", after): equal when kind, before and after agree; Free empties both texts.
#pragma once

#include <zamber/CZamberEditItem.h>

class CZamberEditItemPair : public CZamberEditItem {
public:
    ~CZamberEditItemPair() override;
    CZamberEditItemPair& operator=(const CZamberEditItemPair& src);

    void Free() override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberEditItem::Load;
    // "10" (nothing stored), "21" before, "22" after.
    bool Load(CString* items, int count) override;

    const CString& GetBefore() const { return m_before; }
    const CString& GetAfter() const { return m_after; }
    void SetBefore(const CString& before) { m_before = before; }
    void SetAfter(const CString& after) { m_after = after; }
    void Set(const CString& before, const CString& after);

protected:
    explicit CZamberEditItemPair(uint32_t kind);

    // The "21" and "22" lines.
    bool SavePair(CStdioFile* file) const;

    CString m_before;
    CString m_after;
};
