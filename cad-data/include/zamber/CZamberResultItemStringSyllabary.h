// A text holding half-width katakana (2112, the text and the character).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemStringSyllabary : public CZamberResultItem {
public:
    CZamberResultItemStringSyllabary();
    CZamberResultItemStringSyllabary(const CZamberResultItemStringSyllabary* src);
    CZamberResultItemStringSyllabary(const CZamberResultItemStringSyllabary& src);
    ~CZamberResultItemStringSyllabary() override;
    CZamberResultItemStringSyllabary& operator=(const CZamberResultItemStringSyllabary& src);

    CZamberObject* Copy() const override;
    using CZamberResultItem::Set;
    void Set(CZamberElement* element, const CString& found);
};
