// The edit of full-width letters of a text: before and after as texts (kept in "TABLE_STRINGASC").
#pragma once

#include <zamber/CZamberEditItemPair.h>

class CZamberEditItemStringAsc : public CZamberEditItemPair {
public:
    CZamberEditItemStringAsc();
    CZamberEditItemStringAsc(const CZamberEditItemStringAsc* src);
    CZamberEditItemStringAsc(const CZamberEditItemStringAsc& src);
    ~CZamberEditItemStringAsc() override;
    CZamberEditItemStringAsc& operator=(const CZamberEditItemStringAsc& src);

    CZamberObject* Copy() const override;
};
