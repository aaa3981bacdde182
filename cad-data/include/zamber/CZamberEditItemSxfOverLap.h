// The edit of overlapping elements: its presence is the whole setting. Any two compare equal, so a
// table keeps one (kept in "TABLE_SXFOVERLAP").
#pragma once

#include <zamber/CZamberEditItem.h>

class CZamberEditItemSxfOverLap : public CZamberEditItem {
public:
    CZamberEditItemSxfOverLap();
    CZamberEditItemSxfOverLap(const CZamberEditItemSxfOverLap* src);
    CZamberEditItemSxfOverLap(const CZamberEditItemSxfOverLap& src);
    ~CZamberEditItemSxfOverLap() override;
    CZamberEditItemSxfOverLap& operator=(const CZamberEditItemSxfOverLap& src);

    CZamberObject* Copy() const override;
    // Clears nothing.
    void Free() override;
    bool Save(CStdioFile* file) const override;
    using CZamberEditItem::Load;
    // Takes every line and stores nothing.
    bool Load(CString* items, int count) override;
};
