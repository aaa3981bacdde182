// An element's colour against its layer's (2106: both names with their components, shown as on a
// reversed background when the document has one). Found only inside depend-layer findings.
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberAttLayer;

class CZamberResultItemColor : public CZamberResultItem {
public:
    CZamberResultItemColor();
    CZamberResultItemColor(const CZamberResultItemColor* src);
    CZamberResultItemColor(const CZamberResultItemColor& src);
    ~CZamberResultItemColor() override;
    CZamberResultItemColor& operator=(const CZamberResultItemColor& src);

    CZamberObject* Copy() const override;
    using CZamberResultItem::Set;
    void Set(CZamberElement* element, const CZamberAttLayer* layer);
};
