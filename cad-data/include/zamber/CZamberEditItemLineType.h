// The edit of a line type: before and after as texts (kept in "TABLE_LINETYPE").
#pragma once

#include <zamber/CZamberEditItemPair.h>

class CZamberEditItemLineType : public CZamberEditItemPair {
public:
    CZamberEditItemLineType();
    CZamberEditItemLineType(const CZamberEditItemLineType* src);
    CZamberEditItemLineType(const CZamberEditItemLineType& src);
    ~CZamberEditItemLineType() override;
    CZamberEditItemLineType& operator=(const CZamberEditItemLineType& src);

    CZamberObject* Copy() const override;
};
