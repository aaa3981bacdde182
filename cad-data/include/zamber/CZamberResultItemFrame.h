// The drawing frame against the standard: its setting (2102), layer (2115), colour (2124), line
// type (2103), line width (2104) and the four margins (2116 left, 2119 top, 2118 right, 2117
// bottom, each with the margin as "%.2lf").
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemFrame : public CZamberResultItem {
public:
    CZamberResultItemFrame();
    CZamberResultItemFrame(const CZamberResultItemFrame* src);
    CZamberResultItemFrame(const CZamberResultItemFrame& src);
    ~CZamberResultItemFrame() override;
    CZamberResultItemFrame& operator=(const CZamberResultItemFrame& src);

    CZamberObject* Copy() const override;
    // Records the element (when there is one) with the frame-setting text.
    void Set(CZamberElement* element) override;
    void SetLayer(CZamberElement* element);
    void SetColor(CZamberElement* element);
    void SetLineType(CZamberElement* element);
    void SetLineWidth(CZamberElement* element, double width);
    void SetMarginLeft(CZamberElement* element, double margin);
    void SetMarginTop(CZamberElement* element, double margin);
    void SetMarginRight(CZamberElement* element, double margin);
    void SetMarginBottom(CZamberElement* element, double margin);
};
