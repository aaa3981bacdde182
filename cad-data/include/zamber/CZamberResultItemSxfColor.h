// A colour outside the SXF colours (2134, its name and components, shown as on a reversed
// background when the document has one).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemSxfColor : public CZamberResultItem {
public:
    CZamberResultItemSxfColor();
    CZamberResultItemSxfColor(const CZamberResultItemSxfColor* src);
    CZamberResultItemSxfColor(const CZamberResultItemSxfColor& src);
    ~CZamberResultItemSxfColor() override;
    CZamberResultItemSxfColor& operator=(const CZamberResultItemSxfColor& src);

    CZamberObject* Copy() const override;
    // Records the element; the message carries its colour.
    void Set(CZamberElement* element) override;
};
