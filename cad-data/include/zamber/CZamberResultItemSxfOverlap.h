// An element overlapping an equal one (2130).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemSxfOverlap : public CZamberResultItem {
public:
    CZamberResultItemSxfOverlap();
    CZamberResultItemSxfOverlap(const CZamberResultItemSxfOverlap* src);
    CZamberResultItemSxfOverlap(const CZamberResultItemSxfOverlap& src);
    ~CZamberResultItemSxfOverlap() override;
    CZamberResultItemSxfOverlap& operator=(const CZamberResultItemSxfOverlap& src);

    CZamberObject* Copy() const override;
    // Records the element; the message names what it found.
    void Set(CZamberElement* element) override;
};
