// The edit of the SXF version: before and after as texts (kept in "TABLE_SXFVER").
#pragma once

#include <zamber/CZamberEditItemPair.h>

class CZamberEditItemSXFVer : public CZamberEditItemPair {
public:
    CZamberEditItemSXFVer();
    CZamberEditItemSXFVer(const CZamberEditItemSXFVer* src);
    CZamberEditItemSXFVer(const CZamberEditItemSXFVer& src);
    ~CZamberEditItemSXFVer() override;
    CZamberEditItemSXFVer& operator=(const CZamberEditItemSXFVer& src);

    CZamberObject* Copy() const override;
};
