#include <zamber/CZamberResultItemFrame.h>

#include "FindingText.h"

CZamberResultItemFrame::CZamberResultItemFrame() { m_kind = 0x2004200; }

CZamberResultItemFrame::CZamberResultItemFrame(const CZamberResultItemFrame* src) : CZamberResultItemFrame() {
    if (src) *this = *src;
}

CZamberResultItemFrame::CZamberResultItemFrame(const CZamberResultItemFrame& src)
    : CZamberResultItemFrame() {
    *this = src;
}

CZamberResultItemFrame::~CZamberResultItemFrame() = default;

CZamberResultItemFrame& CZamberResultItemFrame::operator=(const CZamberResultItemFrame& src) {
    CZamberResultItem::operator=(src);
    return *this;
}

CZamberObject* CZamberResultItemFrame::Copy() const { return new CZamberResultItemFrame(*this); }

void CZamberResultItemFrame::Set(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2102);
}

void CZamberResultItemFrame::SetLayer(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2115);
}

void CZamberResultItemFrame::SetColor(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2124);
}

void CZamberResultItemFrame::SetLineType(CZamberElement* element) {
    CZamberResultItem::Set(element);
    Compose(2103);
}

void CZamberResultItemFrame::SetLineWidth(CZamberElement* element, double width) {
    CZamberResultItem::Set(element);
    Compose(2104, zamber::fixed(width, 2));
}

void CZamberResultItemFrame::SetMarginLeft(CZamberElement* element, double margin) {
    CZamberResultItem::Set(element);
    Compose(2116, zamber::fixed(margin, 2));
}

void CZamberResultItemFrame::SetMarginTop(CZamberElement* element, double margin) {
    CZamberResultItem::Set(element);
    Compose(2119, zamber::fixed(margin, 2));
}

void CZamberResultItemFrame::SetMarginRight(CZamberElement* element, double margin) {
    CZamberResultItem::Set(element);
    Compose(2118, zamber::fixed(margin, 2));
}

void CZamberResultItemFrame::SetMarginBottom(CZamberElement* element, double margin) {
    CZamberResultItem::Set(element);
    Compose(2117, zamber::fixed(margin, 2));
}
