// A drawing size the standard does not have (2101, "height×width"). The paper is not
// recorded.
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberElementPaper;

class CZamberResultItemPaper : public CZamberResultItem {
public:
    CZamberResultItemPaper();
    CZamberResultItemPaper(const CZamberResultItemPaper* src);
    CZamberResultItemPaper(const CZamberResultItemPaper& src);
    ~CZamberResultItemPaper() override;
    CZamberResultItemPaper& operator=(const CZamberResultItemPaper& src);

    CZamberObject* Copy() const override;
    using CZamberResultItem::Set;
    void Set(CZamberElementPaper* paper);
};
