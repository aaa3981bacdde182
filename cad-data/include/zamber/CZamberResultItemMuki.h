// A drawing orientation the standard does not have (2139, the orientation's text).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemMuki : public CZamberResultItem {
public:
    CZamberResultItemMuki();
    CZamberResultItemMuki(const CZamberResultItemMuki* src);
    CZamberResultItemMuki(const CZamberResultItemMuki& src);
    ~CZamberResultItemMuki() override;
    CZamberResultItemMuki& operator=(const CZamberResultItemMuki& src);

    CZamberObject* Copy() const override;
    using CZamberResultItem::Set;
    void Set(CZamberElement* element, const CString& orientation);
};
