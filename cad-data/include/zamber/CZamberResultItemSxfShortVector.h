// A short-vector element (2131).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemSxfShortVector : public CZamberResultItem {
public:
    CZamberResultItemSxfShortVector();
    CZamberResultItemSxfShortVector(const CZamberResultItemSxfShortVector* src);
    CZamberResultItemSxfShortVector(const CZamberResultItemSxfShortVector& src);
    ~CZamberResultItemSxfShortVector() override;
    CZamberResultItemSxfShortVector& operator=(const CZamberResultItemSxfShortVector& src);

    CZamberObject* Copy() const override;
    // Records the element; the message names what it found.
    void Set(CZamberElement* element) override;
};
