// An element in the background's colour (2132).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemSxfBackColor : public CZamberResultItem {
public:
    CZamberResultItemSxfBackColor();
    CZamberResultItemSxfBackColor(const CZamberResultItemSxfBackColor* src);
    CZamberResultItemSxfBackColor(const CZamberResultItemSxfBackColor& src);
    ~CZamberResultItemSxfBackColor() override;
    CZamberResultItemSxfBackColor& operator=(const CZamberResultItemSxfBackColor& src);

    CZamberObject* Copy() const override;
    // Records the element; the message names what it found.
    void Set(CZamberElement* element) override;
};
