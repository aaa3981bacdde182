/*
 * Group of control records, owned by this object, with the two divisors that apply to it. A record
 * holds the control's rectangle in its parent's client coordinates at the time it was added.
 */
#include "CResizeInfo.h"

IMPLEMENT_DYNAMIC(CResizeInfo, CObject)

CResizeInfo::CResizeInfo() = default;

CResizeInfo::~CResizeInfo() {
    for (INT_PTR i = 0; i < m_controls.GetSize(); ++i) delete m_controls.GetAt(i);
}

void CResizeInfo::addControl(int index, HWND hWnd, uint32_t flags) {
    if (index < 0 || !hWnd) return;
    RECT r{};
    ::GetWindowRect(hWnd, &r);
    ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<POINT*>(&r), 2);
    auto* record = new CResizeControlInfo(flags, hWnd, r);
    // Adding at a used index replaces the record, so the old one is freed first.
    if (index < m_controls.GetSize()) delete m_controls.GetAt(index);
    // Growing past the end leaves null entries, which delete accepts.
    m_controls.SetAtGrow(index, record);
}

void CResizeInfo::getDivisors(int& horizontal, int& vertical) const {
    horizontal = m_nDivX;
    vertical = m_nDivY;
}

void CResizeInfo::setDivisors(int horizontal, int vertical) {
    m_nDivX = horizontal;
    m_nDivY = vertical;
}
