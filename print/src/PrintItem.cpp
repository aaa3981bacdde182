#include <inkra/InkraEdition.h>
#include <inkra/PrintDrawing.h>
#include <inkra/PrintItem.h>
#include <inkra/PrintUnits.h>

#include <mfc/gdi.h>
#include <mfc/printinfo.h>

#include <win32/fileapi.h>
#include <win32/gdiplus.h>
#include <win32/text.h>
#include <win32/wingdi.h>

#include <memory>

namespace {

Gdiplus::Image* loadBitmap(const std::string& path) {
    const std::u16string wide = rz::toUtf16(path);
    auto* bitmap = new Gdiplus::Bitmap(reinterpret_cast<const WCHAR*>(wide.c_str()));
    if (bitmap->GetLastStatus() != Gdiplus::Ok) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

bool exists(const std::string& path) { return !path.empty() && _access(path.c_str(), 0) == 0; }

}  // namespace

PrintItem::PrintItem() = default;

PrintItem::PrintItem(const PrintItem& other) { *this = other; }

PrintItem& PrintItem::operator=(const PrintItem& other) {
    if (this == &other) return *this;
    release();
    m_strPath = other.m_strPath;
    m_hIcon = other.m_hIcon;
    m_nKind = other.m_nKind;
    m_nPages = other.m_nPages;
    m_strAttr = other.m_strAttr;
    m_strFileName = other.m_strFileName;
    m_strFusen = other.m_strFusen;
    m_strRedPath = other.m_strRedPath;
    m_strSubPreviewPath = other.m_strSubPreviewPath;
    m_strSubRedPath = other.m_strSubRedPath;
    m_bHasSubImage = other.m_bHasSubImage;
    m_bSubRedExists = other.m_bSubRedExists;
    m_vecAttr = other.m_vecAttr;
    m_strListLabel = other.m_strListLabel;
    m_strListElementLabel = other.m_strListElementLabel;
    m_strListElementValue = other.m_strListElementValue;
    for (int i = 0; i < 4; ++i) m_bListFlags[i] = other.m_bListFlags[i];
    m_bPrintAttr = other.m_bPrintAttr;
    m_bPrintFusen = other.m_bPrintFusen;
    m_bPrintRed = other.m_bPrintRed;
    // one owner per image: the copy shows the other's main image and loads its own sub image
    m_pMainImage = other.m_pMainImage;
    m_bOwnMainImage = false;
    m_pSubImage = nullptr;
    return *this;
}

PrintItem::~PrintItem() { release(); }

void PrintItem::release() {
    if (m_bOwnMainImage) delete m_pMainImage;
    m_pMainImage = nullptr;
    m_bOwnMainImage = true;
    delete m_pSubImage;
    m_pSubImage = nullptr;
}

void PrintItem::shareMainImage(Gdiplus::Image* main) {
    if (m_bOwnMainImage) delete m_pMainImage;
    m_pMainImage = main;
    m_bOwnMainImage = false;
}

void PrintItem::passMainImageTo(PrintItem& other) {
    if (other.m_pMainImage != m_pMainImage) return;
    other.m_bOwnMainImage = m_bOwnMainImage;
    m_bOwnMainImage = false;
}

long PrintItem::L2D_X(CDC* dc, long length) { return inkra::L2D_X(dc, length); }

long PrintItem::L2D_Y(CDC* dc, long length) { return inkra::L2D_Y(dc, length); }

void PrintItem::loadImage() {
    if (m_nKind != 0 || m_strPath.empty()) return;
    Gdiplus::Image* loaded = loadBitmap(m_strPath);
    if (m_bOwnMainImage) delete m_pMainImage;
    m_pMainImage = loaded;
    m_bOwnMainImage = true;
}

void PrintItem::loadSubImage() {
    if (m_nKind == 1 || m_strSubPreviewPath.empty()) return;
    delete m_pSubImage;
    m_pSubImage = loadBitmap(m_strSubPreviewPath);
}

bool PrintItem::drawRasterImage(CDC* dc, Gdiplus::Image* image, const CRect& box) {
    CRect fitted = fitRect(INT(image->GetWidth()), INT(image->GetHeight()), box);
    flipRectForMapping(dc, fitted);
    Gdiplus::Graphics graphics(dc->GetSafeHdc());
    graphics.DrawImage(image, Gdiplus::Rect(fitted.left, fitted.top, fitted.Width(), fitted.Height()));
    return true;
}

bool PrintItem::drawMainImage(CDC* dc, CPrintInfo* info, const CRect& box) {
    if (dc == nullptr) return false;
    if (m_nKind == 1) {
        if (!exists(m_strPath)) return drawFileIcon(dc, info, box);
        inkra::EnhMetafile metafile(m_strPath);
        // a page that cannot be read shows as a file without a picture; the cell keeps its captions
        if (metafile.handle() == nullptr) return drawFileIcon(dc, info, box);
        if (isConvertedMetafile(metafile.handle())) {
            drawConvertedMetafile(dc, m_strPath.c_str(), nullptr, box, metafile.handle());
        } else {
            const CSize frame = metafileFrameSize(metafile.handle());
            playRecoloured(dc, metafile.handle(), fitRect(frame.cx, frame.cy, box));
        }
    } else if (m_nKind == 0) {
        if (m_pMainImage == nullptr) return drawFileIcon(dc, info, box);
        // the general edition shows the icon for a file gone since its image was read
        if (!inkra::kClientEdition && !exists(m_strPath)) return drawFileIcon(dc, info, box);
        drawRasterImage(dc, m_pMainImage, box);
    } else {
        return false;
    }
    if (m_bPrintRed) return overlayRedPen(dc, m_strRedPath, box);
    return true;
}

bool PrintItem::drawSubImage(CDC* dc, CPrintInfo* info, const CRect& box) {
    if (dc == nullptr || m_nKind == 1) return false;
    if (!inkra::kClientEdition) {
        // the general edition reads the related picture at each draw
        delete m_pSubImage;
        m_pSubImage = exists(m_strSubPreviewPath) ? loadBitmap(m_strSubPreviewPath) : nullptr;
    }
    if (m_pSubImage == nullptr) {
        drawFileIcon(dc, info, box);
    } else {
        drawRasterImage(dc, m_pSubImage, box);
    }
    if (m_bSubRedExists) return overlayRedPen(dc, m_strSubRedPath, box);
    return true;
}

bool PrintItem::drawFileIcon(CDC* dc, CPrintInfo* info, const CRect& box) {
    (void)info;
    drawIconSquare(dc, m_hIcon, box);
    return true;
}

void PrintItem::measureCaptions(CDC* dc, const CRect& cell, int& nameHeight, int& attrHeight, int& fusenHeight) {
    const long side = L2D_X(dc, 25);
    const auto measure = [&](const std::string& text) {
        CRect band(cell.left + side, 0, cell.right - side, 0);
        return dc->DrawText(text.c_str(), int(text.size()), &band, DT_CALCRECT | DT_WORDBREAK);
    };
    nameHeight = measure(m_strFileName);
    fusenHeight = m_bPrintFusen ? measure(m_strFusen) : 0;
    attrHeight = m_bPrintAttr ? measure(m_strAttr) : 0;
}

bool PrintItem::drawCaptions(CDC* dc, const CRect& cell, const CRect& imageBox, int nameHeight, int attrHeight,
                             int fusenHeight) {
    const long side = L2D_X(dc, 25);
    int top = imageBox.bottom + int(L2D_Y(dc, 25));
    CRect band(cell.left + side, top, cell.right - side, top + nameHeight);
    dc->DrawText(m_strFileName.c_str(), int(m_strFileName.size()), &band, DT_SINGLELINE | DT_BOTTOM);
    top = band.bottom;
    if (m_bPrintFusen) {
        band = CRect(cell.left + side, top, cell.right - side, top + fusenHeight);
        dc->DrawText(m_strFusen.c_str(), int(m_strFusen.size()), &band, DT_WORDBREAK);
        top = band.bottom;
    }
    if (m_bPrintAttr) {
        band = CRect(cell.left + side, top, cell.right - side, top + attrHeight);
        dc->DrawText(m_strAttr.c_str(), int(m_strAttr.size()), &band, DT_WORDBREAK);
    }
    return true;
}

bool PrintItem::drawThumbCell(CDC* dc, CPrintInfo* info, const CRect& cell) {
    int name = 0, attr = 0, fusen = 0;
    measureCaptions(dc, cell, name, attr, fusen);
    CRect image = cell;
    image.bottom -= name + fusen + attr + 2 * int(L2D_Y(dc, 25));
    if (!drawMainImage(dc, info, image)) return false;
    return drawCaptions(dc, cell, image, name, attr, fusen);
}

bool PrintItem::drawListCell(CDC* dc, CPrintInfo* info, const CRect& cell) {
    const int q = cell.Width() * 3 / 4;
    const int gapX = int(L2D_X(dc, 50)), gapY = int(L2D_Y(dc, 50));
    const CRect image(cell.left, cell.top + gapY, cell.left + q - gapX, cell.bottom - gapY);
    if (!drawMainImage(dc, info, image)) return false;
    CRect text(cell.left + q + gapX, cell.top + gapY, cell.right - gapX, cell.bottom - gapY);
    std::string caption = m_strFileName;
    if (m_bPrintFusen) caption += "\n" + m_strFusen;
    if (m_bPrintAttr) caption += "\n" + m_strAttr;
    dc->DrawText(caption.c_str(), int(caption.size()), &text, DT_WORDBREAK);
    return true;
}
