// A text height the standard does not have (2110, the size's name as "%.2lf").
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemStringSize : public CZamberResultItem {
public:
    CZamberResultItemStringSize();
    CZamberResultItemStringSize(const CZamberResultItemStringSize* src);
    CZamberResultItemStringSize(const CZamberResultItemStringSize& src);
    ~CZamberResultItemStringSize() override;
    CZamberResultItemStringSize& operator=(const CZamberResultItemStringSize& src);

    CZamberObject* Copy() const override;
    // Records the text element; the message carries its string size.
    void Set(CZamberElement* element) override;
};
