// A standard line width in use (2121, its name), with the width itself. Equal only when the
// messages and the widths are. Found only inside line-width count and rate findings.
#pragma once

#include <zamber/CZamberAttLineWidth.h>
#include <zamber/CZamberResultItem.h>

class CZamberResultItemLineWidthUse : public CZamberResultItem {
public:
    CZamberResultItemLineWidthUse();
    CZamberResultItemLineWidthUse(const CZamberResultItemLineWidthUse* src);
    CZamberResultItemLineWidthUse(const CZamberResultItemLineWidthUse& src);
    ~CZamberResultItemLineWidthUse() override;
    CZamberResultItemLineWidthUse& operator=(const CZamberResultItemLineWidthUse& src);

    CZamberObject* Copy() const override;
    // Records the element, takes its line width and names it in the message.
    void Set(CZamberElement* element) override;
    const CZamberAttLineWidth& GetLineWidth() const { return m_lineWidth; }
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;

private:
    CZamberAttLineWidth m_lineWidth;
};
