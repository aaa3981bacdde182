// The edit of a line width: before and after as doubles (kept in "TABLE_LINEWIDTH").
#pragma once

#include <zamber/CZamberEditItemSizePair.h>

class CZamberEditItemLineWidth : public CZamberEditItemSizePair {
public:
    CZamberEditItemLineWidth();
    CZamberEditItemLineWidth(const CZamberEditItemLineWidth* src);
    CZamberEditItemLineWidth(const CZamberEditItemLineWidth& src);
    ~CZamberEditItemLineWidth() override;
    CZamberEditItemLineWidth& operator=(const CZamberEditItemLineWidth& src);

    CZamberObject* Copy() const override;
};
