// The edit of the drawing's orientation: before and after as texts (kept in "TABLE_MUKI").
#pragma once

#include <zamber/CZamberEditItemPair.h>

class CZamberEditItemMuki : public CZamberEditItemPair {
public:
    CZamberEditItemMuki();
    CZamberEditItemMuki(const CZamberEditItemMuki* src);
    CZamberEditItemMuki(const CZamberEditItemMuki& src);
    ~CZamberEditItemMuki() override;
    CZamberEditItemMuki& operator=(const CZamberEditItemMuki& src);

    CZamberObject* Copy() const override;
};
