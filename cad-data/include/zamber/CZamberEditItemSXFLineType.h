// The edit of an SXF line type: before and after as texts (kept in "TABLE_SXFLINETYPE").
#pragma once

#include <zamber/CZamberEditItemPair.h>

class CZamberEditItemSXFLineType : public CZamberEditItemPair {
public:
    CZamberEditItemSXFLineType();
    CZamberEditItemSXFLineType(const CZamberEditItemSXFLineType* src);
    CZamberEditItemSXFLineType(const CZamberEditItemSXFLineType& src);
    ~CZamberEditItemSXFLineType() override;
    CZamberEditItemSXFLineType& operator=(const CZamberEditItemSXFLineType& src);

    CZamberObject* Copy() const override;
};
