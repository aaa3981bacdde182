// A text holding full-width letters or digits (2114, the text).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemStringAsc : public CZamberResultItem {
public:
    CZamberResultItemStringAsc();
    CZamberResultItemStringAsc(const CZamberResultItemStringAsc* src);
    CZamberResultItemStringAsc(const CZamberResultItemStringAsc& src);
    ~CZamberResultItemStringAsc() override;
    CZamberResultItemStringAsc& operator=(const CZamberResultItemStringAsc& src);

    CZamberObject* Copy() const override;
    // Records the text element; the message carries its text.
    void Set(CZamberElement* element) override;
};
