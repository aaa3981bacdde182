#include "PDCResizer.h"

IMPLEMENT_DYNAMIC(PDCResizer, CObject)

PDCResizer::PDCResizer() = default;

PDCResizer::~PDCResizer() {
    resetControls();
}

void PDCResizer::addControl(int group, int index, HWND hWnd, uint32_t flags, int horizontalDivisor,
                            int verticalDivisor) {
    if (flags == 0 || group < 0 || index < 0 || !::IsWindow(hWnd)) return;
    if (m_nRefWidth == 0 || m_nRefHeight == 0) {
        RECT client{};
        ::GetClientRect(::GetParent(hWnd), &client);
        m_nRefWidth = client.right;
        m_nRefHeight = client.bottom;
    }
    CResizeInfo* info = group < m_groups.GetSize() ? m_groups.GetAt(group) : nullptr;
    if (!info) {
        info = new CResizeInfo;
        m_groups.SetAtGrow(group, info);
    }
    info->setDivisors(horizontalDivisor, verticalDivisor);
    info->addControl(index, hWnd, flags);
}

void PDCResizer::layoutControls(CWnd* parent) {
    if (!parent || m_nRefWidth == 0 || m_nRefHeight == 0 || (parent->GetStyle() & WS_MINIMIZE)) return;
    CRect client;
    parent->GetClientRect(&client);
    int dx = client.right - m_nRefWidth, dy = client.bottom - m_nRefHeight;
    for (INT_PTR g = 0; g < m_groups.GetSize(); ++g) {
        CResizeInfo* info = m_groups.GetAt(g);
        if (!info) continue;
        int divX = 1, divY = 1;
        info->getDivisors(divX, divY);
        // a divisor below one would divide by zero or turn the growth round: one step then
        const int stepX = dx / (divX > 0 ? divX : 1), stepY = dy / (divY > 0 ? divY : 1);
        int offX = 0, nextX = 0, offY = 0, nextY = 0;
        for (INT_PTR i = 0; i < info->GetSize(); ++i) {
            CResizeControlInfo* c = info->GetAt(i);
            if (!c || c->getFlags() == 0 || !::IsWindow(c->getHwnd())) continue;
            RECT r = c->getRect();
            uint32_t flags = c->getFlags();
            if (flags & MoveX) {
                r.left += offX + stepX;
                r.right += offX + stepX;
            }
            if (flags & MoveY) {
                r.top += offY + stepY;
                r.bottom += offY + stepY;
            }
            if (flags & SizeX) {
                r.right += stepX;
                offX = nextX;
                nextX += stepX;
            }
            if (flags & SizeY) {
                r.bottom += stepY;
                offY = nextY;
                nextY += stepY;
            }
            ::MoveWindow(c->getHwnd(), r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        }
    }
}

void PDCResizer::resetControls() {
    for (INT_PTR g = 0; g < m_groups.GetSize(); ++g) delete m_groups.GetAt(g);
    m_groups.RemoveAll();
    m_nRefWidth = 0;
    m_nRefHeight = 0;
}

int PDCResizer::getGroupCount() const {
    return static_cast<int>(m_groups.GetSize());
}
