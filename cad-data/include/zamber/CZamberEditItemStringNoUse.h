// The edit of a forbidden character of a text: before and after as texts (kept in "TABLE_STRINGCODE").
#pragma once

#include <zamber/CZamberEditItemPair.h>

class CZamberEditItemStringNoUse : public CZamberEditItemPair {
public:
    CZamberEditItemStringNoUse();
    CZamberEditItemStringNoUse(const CZamberEditItemStringNoUse* src);
    CZamberEditItemStringNoUse(const CZamberEditItemStringNoUse& src);
    ~CZamberEditItemStringNoUse() override;
    CZamberEditItemStringNoUse& operator=(const CZamberEditItemStringNoUse& src);

    CZamberObject* Copy() const override;
};
