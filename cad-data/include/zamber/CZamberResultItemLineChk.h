// Dimension ("sunpo") and leader ("hikidashi") lines against the standard: 2126 and 2127, or by
// the detail n: 1 line type (2135, 2137), 2 line width (2136, 2138), 3 line type (2142, 2143).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemLineChk : public CZamberResultItem {
public:
    CZamberResultItemLineChk();
    CZamberResultItemLineChk(const CZamberResultItemLineChk* src);
    CZamberResultItemLineChk(const CZamberResultItemLineChk& src);
    ~CZamberResultItemLineChk() override;
    CZamberResultItemLineChk& operator=(const CZamberResultItemLineChk& src);

    CZamberObject* Copy() const override;
    void SetSunpo(CZamberElement* element);
    void SetSunpo(CZamberElement* element, int n);
    void SetHikidashi(CZamberElement* element);
    void SetHikidashi(CZamberElement* element, int n);
};
