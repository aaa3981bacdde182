// The edit of a text height: before and after as doubles (kept in "TABLE_STRINGSIZE").
#pragma once

#include <zamber/CZamberEditItemSizePair.h>

class CZamberEditItemStringSize : public CZamberEditItemSizePair {
public:
    CZamberEditItemStringSize();
    CZamberEditItemStringSize(const CZamberEditItemStringSize* src);
    CZamberEditItemStringSize(const CZamberEditItemStringSize& src);
    ~CZamberEditItemStringSize() override;
    CZamberEditItemStringSize& operator=(const CZamberEditItemStringSize& src);

    CZamberObject* Copy() const override;
};
