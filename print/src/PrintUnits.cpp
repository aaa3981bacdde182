#include <inkra/PrintUnits.h>

#include <mfc/gdi.h>

#include <win32/printer.h>
#include <win32/wingdi.h>
#include <win32/window.h>

namespace inkra {

namespace {
int resolution(CDC* dc, int index) {
    if (dc == nullptr) return 0;
    return GetDeviceCaps(static_cast<HDC>(measureDC(dc)), index);
}
}  // namespace

void* measureDC(CDC* dc) {
    if (dc == nullptr) return nullptr;
    return dc->m_hAttribDC != nullptr ? dc->m_hAttribDC : dc->m_hDC;
}

int GetMmPixelX(CDC* dc, double millimetres) {
    return static_cast<int>(resolution(dc, LOGPIXELSX) * millimetres * 10) / 254;
}

int GetMmPixelY(CDC* dc, double millimetres) {
    return static_cast<int>(resolution(dc, LOGPIXELSY) * millimetres * 10) / 254;
}

long L2D_X(CDC* dc, long length) { return MulDiv(int(length), resolution(dc, LOGPIXELSX), 600); }

long L2D_Y(CDC* dc, long length) { return MulDiv(int(length), resolution(dc, LOGPIXELSY), 600); }

FrameEdges frameInMargins(const PageMeasures& page, int top, int left, int bottom, int right) {
    FrameEdges frame;
    frame.left = left > page.offsetX ? left - page.offsetX : 0;
    frame.top = top > page.offsetY ? top - page.offsetY : 0;
    frame.right = right > page.width - page.horzRes - page.offsetX ? page.width - right - page.offsetX : page.horzRes;
    frame.bottom = bottom > page.height - page.vertRes - page.offsetY ? page.height - bottom - page.offsetY : page.vertRes;
    return frame;
}

PageMeasures pageMeasures(CDC* dc) {
    PageMeasures page;
    page.width = resolution(dc, PHYSICALWIDTH);
    page.height = resolution(dc, PHYSICALHEIGHT);
    page.offsetX = resolution(dc, PHYSICALOFFSETX);
    page.offsetY = resolution(dc, PHYSICALOFFSETY);
    page.horzRes = resolution(dc, HORZRES);
    page.vertRes = resolution(dc, VERTRES);
    return page;
}

}  // namespace inkra
