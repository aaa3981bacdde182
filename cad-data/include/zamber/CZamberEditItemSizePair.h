// The shared part of the edit items that pair a size as found ("21", before) with the size it is
// to become ("22", after), both doubles compared exactly; Free clears nothing.
#pragma once

#include <zamber/CZamberEditItem.h>

class CZamberEditItemSizePair : public CZamberEditItem {
public:
    ~CZamberEditItemSizePair() override;
    CZamberEditItemSizePair& operator=(const CZamberEditItemSizePair& src);

    void Free() override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberEditItem::Load;
    // "21" before, "22" after.
    bool Load(CString* items, int count) override;

    double GetBefore() const { return m_before; }
    double GetAfter() const { return m_after; }
    void SetBefore(double before) { m_before = before; }
    void SetAfter(double after) { m_after = after; }
    void Set(double before, double after);

protected:
    explicit CZamberEditItemSizePair(uint32_t kind);

private:
    double m_before = 0;
    double m_after = 0;
};
