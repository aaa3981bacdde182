// A text holding a forbidden character (2111, the text and the character).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemStringCode : public CZamberResultItem {
public:
    CZamberResultItemStringCode();
    CZamberResultItemStringCode(const CZamberResultItemStringCode* src);
    CZamberResultItemStringCode(const CZamberResultItemStringCode& src);
    ~CZamberResultItemStringCode() override;
    CZamberResultItemStringCode& operator=(const CZamberResultItemStringCode& src);

    CZamberObject* Copy() const override;
    using CZamberResultItem::Set;
    void Set(CZamberElement* element, const CString& found);
};
