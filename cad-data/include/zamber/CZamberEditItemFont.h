// The edit of a font: before and after as texts (kept in "TABLE_FONT").
#pragma once

#include <zamber/CZamberEditItemPair.h>

class CZamberEditItemFont : public CZamberEditItemPair {
public:
    CZamberEditItemFont();
    CZamberEditItemFont(const CZamberEditItemFont* src);
    CZamberEditItemFont(const CZamberEditItemFont& src);
    ~CZamberEditItemFont() override;
    CZamberEditItemFont& operator=(const CZamberEditItemFont& src);

    CZamberObject* Copy() const override;
};
