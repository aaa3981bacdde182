// Sheet use against the standard: a plan not drawn in survey coordinates (2145), a cross-section
// not drawn in part drawings (2146).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemUseSheet : public CZamberResultItem {
public:
    CZamberResultItemUseSheet();
    CZamberResultItemUseSheet(const CZamberResultItemUseSheet* src);
    CZamberResultItemUseSheet(const CZamberResultItemUseSheet& src);
    ~CZamberResultItemUseSheet() override;
    CZamberResultItemUseSheet& operator=(const CZamberResultItemUseSheet& src);

    CZamberObject* Copy() const override;
    void SetPL(CZamberElement* element);
    void SetCS(CZamberElement* element);
};
