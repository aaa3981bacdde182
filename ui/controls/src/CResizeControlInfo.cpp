/*
 * Record of one control for resizing: its flags, window handle and rectangle.
 */
#include "CResizeControlInfo.h"

IMPLEMENT_DYNAMIC(CResizeControlInfo, CObject)

CResizeControlInfo::CResizeControlInfo(uint32_t flags, HWND hWnd, const RECT& rect)
    : m_nFlags(flags), m_hWnd(hWnd), m_rect(rect) {}

CResizeControlInfo::~CResizeControlInfo() = default;
