// An element on a layer the standard does not have (2108, the layer's name).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemLayer : public CZamberResultItem {
public:
    CZamberResultItemLayer();
    CZamberResultItemLayer(const CZamberResultItemLayer* src);
    CZamberResultItemLayer(const CZamberResultItemLayer& src);
    ~CZamberResultItemLayer() override;
    CZamberResultItemLayer& operator=(const CZamberResultItemLayer& src);

    CZamberObject* Copy() const override;
    // Records the element; the message names what it found.
    void Set(CZamberElement* element) override;
};
