// An element on an ordering layer (2144, the layer's name).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemOrderLayer : public CZamberResultItem {
public:
    CZamberResultItemOrderLayer();
    CZamberResultItemOrderLayer(const CZamberResultItemOrderLayer* src);
    CZamberResultItemOrderLayer(const CZamberResultItemOrderLayer& src);
    ~CZamberResultItemOrderLayer() override;
    CZamberResultItemOrderLayer& operator=(const CZamberResultItemOrderLayer& src);

    CZamberObject* Copy() const override;
    // Records the element; the message names what it found.
    void Set(CZamberElement* element) override;
};
