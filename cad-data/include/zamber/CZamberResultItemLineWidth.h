// A line width the standard does not have (2109, the width's name as "%.2lf").
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemLineWidth : public CZamberResultItem {
public:
    CZamberResultItemLineWidth();
    CZamberResultItemLineWidth(const CZamberResultItemLineWidth* src);
    CZamberResultItemLineWidth(const CZamberResultItemLineWidth& src);
    ~CZamberResultItemLineWidth() override;
    CZamberResultItemLineWidth& operator=(const CZamberResultItemLineWidth& src);

    CZamberObject* Copy() const override;
    // Records the element; the message carries its line width.
    void Set(CZamberElement* element) override;
};
