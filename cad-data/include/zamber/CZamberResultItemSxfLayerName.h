// A layer name against the SXF naming rules (2128, the layer's name).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemSxfLayerName : public CZamberResultItem {
public:
    CZamberResultItemSxfLayerName();
    CZamberResultItemSxfLayerName(const CZamberResultItemSxfLayerName* src);
    CZamberResultItemSxfLayerName(const CZamberResultItemSxfLayerName& src);
    ~CZamberResultItemSxfLayerName() override;
    CZamberResultItemSxfLayerName& operator=(const CZamberResultItemSxfLayerName& src);

    CZamberObject* Copy() const override;
    // Records the element; the message names what it found.
    void Set(CZamberElement* element) override;
};
