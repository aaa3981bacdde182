// A text in a vertical font laid out horizontally (2133, the text).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemSxfTextLayout : public CZamberResultItem {
public:
    CZamberResultItemSxfTextLayout();
    CZamberResultItemSxfTextLayout(const CZamberResultItemSxfTextLayout* src);
    CZamberResultItemSxfTextLayout(const CZamberResultItemSxfTextLayout& src);
    ~CZamberResultItemSxfTextLayout() override;
    CZamberResultItemSxfTextLayout& operator=(const CZamberResultItemSxfTextLayout& src);

    CZamberObject* Copy() const override;
    // Records the text element; the message carries its text.
    void Set(CZamberElement* element) override;
};
