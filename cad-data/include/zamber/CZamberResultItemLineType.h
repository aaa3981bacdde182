// An element's line type against the standard: with a layer, against the layer's (2107, both
// original names); without, on its own (2105).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberAttLayer;

class CZamberResultItemLineType : public CZamberResultItem {
public:
    CZamberResultItemLineType();
    CZamberResultItemLineType(const CZamberResultItemLineType* src);
    CZamberResultItemLineType(const CZamberResultItemLineType& src);
    ~CZamberResultItemLineType() override;
    CZamberResultItemLineType& operator=(const CZamberResultItemLineType& src);

    CZamberObject* Copy() const override;
    using CZamberResultItem::Set;
    void Set(CZamberElement* element, const CZamberAttLayer* layer);
};
