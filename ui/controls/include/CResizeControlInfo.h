// One control of a resize group: its window, its layout flags and the rectangle it had, in its
// parent's client coordinates, when it was registered.
#pragma once

#include <mfc/afx.h>

#include <cstdint>

// Layout flags of a registered control (a bit set; the values are fixed).
enum ResizeLayoutFlag : uint32_t {
    MoveX = 1,    // shifted horizontally
    MoveY = 2,    // shifted vertically
    SizeX = 16,   // right edge pushed out
    SizeY = 32,   // bottom edge pushed out
};

class CResizeControlInfo : public CObject {
    DECLARE_DYNAMIC(CResizeControlInfo)
public:
    CResizeControlInfo(uint32_t flags, HWND hWnd, const RECT& rect);
    ~CResizeControlInfo() override;

    uint32_t getFlags() const { return m_nFlags; }
    HWND getHwnd() const { return m_hWnd; }
    const RECT& getRect() const { return m_rect; }

private:
    uint32_t m_nFlags;
    HWND m_hWnd;
    RECT m_rect;
};
