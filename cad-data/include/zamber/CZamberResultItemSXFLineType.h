// A line type the SXF rules do not have (2141, its SXF name).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemSXFLineType : public CZamberResultItem {
public:
    CZamberResultItemSXFLineType();
    CZamberResultItemSXFLineType(const CZamberResultItemSXFLineType* src);
    CZamberResultItemSXFLineType(const CZamberResultItemSXFLineType& src);
    ~CZamberResultItemSXFLineType() override;
    CZamberResultItemSXFLineType& operator=(const CZamberResultItemSXFLineType& src);

    CZamberObject* Copy() const override;
    // Records the element; the message carries its line type's SXF name.
    void Set(CZamberElement* element) override;
};
