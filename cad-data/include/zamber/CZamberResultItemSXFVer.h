// An SXF version the standard does not allow (2140, the version times 0.01 as "%.1lf": 310
// gives 3.1).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemSXFVer : public CZamberResultItem {
public:
    CZamberResultItemSXFVer();
    CZamberResultItemSXFVer(const CZamberResultItemSXFVer* src);
    CZamberResultItemSXFVer(const CZamberResultItemSXFVer& src);
    ~CZamberResultItemSXFVer() override;
    CZamberResultItemSXFVer& operator=(const CZamberResultItemSXFVer& src);

    CZamberObject* Copy() const override;
    using CZamberResultItem::Set;
    void Set(CZamberElement* element, int32_t version);
};
