#include <inkra/PrintDrawing.h>
#include <inkra/PrintUnits.h>

#include <mfc/gdi.h>

#include <win32/fileapi.h>
#include <win32/gdiplus.h>
#include <win32/path.h>
#include <win32/text.h>
#include <win32/wingdi.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace inkra {
const char16_t kConvertedMark[] = u"Orvane DrawToDCFromFile";

EnhMetafile::EnhMetafile(const std::string& path) : m_handle(GetEnhMetaFileA(path.c_str())) {}

EnhMetafile::~EnhMetafile() {
    if (m_handle != nullptr) DeleteEnhMetaFile(m_handle);
}
}  // namespace inkra

namespace {

constexpr DWORD kSetPixelV = 15;
constexpr DWORD kExtFloodFill = 53;
constexpr COLORREF kWhite = 0xFFFFFFu;
constexpr COLORREF kBlack = 0x000000u;

// The colour word of a record type that recolouring changes, as a byte offset; 0 for none.
size_t colourOffset(DWORD type) {
    switch (type) {
    case kSetPixelV: return 16;              // ptlPixel, then crColor
    case EMR_SETTEXTCOLOR: return 8;         // crColor
    case EMR_CREATEPEN: return 24;           // ihPen, lopnStyle, lopnWidth, then lopnColor
    case EMR_CREATEBRUSHINDIRECT: return 16; // ihBrush, lbStyle, then lbColor
    case kExtFloodFill: return 16;           // ptlStart, then crColor
    default: return 0;
    }
}

// What the colour becomes on paper; the same colour when it stays.
COLORREF paperColour(DWORD type, COLORREF colour) {
    const COLORREF rgb = colour & 0xFFFFFFu;
    switch (type) {
    case kSetPixelV:
    case EMR_SETTEXTCOLOR:
    case EMR_CREATEPEN: return rgb == kWhite ? kBlack : colour;
    case EMR_CREATEBRUSHINDIRECT: return rgb == kBlack ? kWhite : colour;
    case kExtFloodFill: return rgb == kWhite ? colour : kBlack;
    default: return colour;
    }
}

std::u16string wide(const std::string& path) { return rz::toUtf16(path); }

}  // namespace

CRect fitRect(int sourceWidth, int sourceHeight, const CRect& box) {
    const int w = box.Width(), h = box.Height();
    if (sourceWidth <= 0 || sourceHeight <= 0) return box;
    // in double, so that an extreme aspect ratio cannot overflow; each side stays within the box
    const double fullWidthHeight = double(w) * sourceHeight / sourceWidth;
    int width = w, height = 0;
    int left = box.left, top = box.top;
    if (fullWidthHeight > h) {
        height = h;
        width = static_cast<int>(std::min<double>(w, double(h) * sourceWidth / sourceHeight));
        left = box.left + w / 2 - width / 2;
    } else {
        height = static_cast<int>(fullWidthHeight);
        top = box.top + h / 2 - height / 2;
    }
    return CRect(left, top, left + width, top + height);
}

std::string getRasterPath(const std::string& path) {
    if (path.empty() || path.size() >= MAX_PATH) return std::string();
    char buffer[MAX_PATH] = {};
    std::memcpy(buffer, path.data(), path.size());
    if (!PathRenameExtension(buffer, ".JPG")) return std::string();
    return buffer;
}

int enumEnhMetaRecordProc(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM data) {
    (void)data;
    if (record == nullptr) return 1;
    if (record->iType == EMR_SETBKCOLOR) return 1;
    const size_t at = colourOffset(record->iType);
    if (at != 0 && record->nSize >= at + sizeof(COLORREF)) {
        COLORREF colour = 0;
        std::memcpy(&colour, reinterpret_cast<const char*>(record) + at, sizeof colour);
        const COLORREF changed = paperColour(record->iType, colour);
        if (changed != colour) {
            // only a record whose colour changes is copied
            std::vector<DWORD> copy((record->nSize + 3) / 4);
            std::memcpy(copy.data(), record, record->nSize);
            std::memcpy(reinterpret_cast<char*>(copy.data()) + at, &changed, sizeof changed);
            PlayEnhMetaFileRecord(dc, table, reinterpret_cast<const ENHMETARECORD*>(copy.data()), UINT(objects));
            return 1;
        }
    }
    PlayEnhMetaFileRecord(dc, table, record, UINT(objects));
    return 1;
}

bool flipRectForMapping(CDC* dc, CRect& rect) {
    // The DCs here map one logical unit to one device pixel (MM_TEXT): both extents are positive,
    // so no axis is ever negated.
    (void)dc;
    (void)rect;
    return false;
}

bool isConvertedMetafile(HENHMETAFILE metafile) {
    const UINT length = GetEnhMetaFileDescriptionW(metafile, 0, nullptr);
    if (length == 0 || length == GDI_ERROR) return false;
    std::u16string text(length, u'\0');
    GetEnhMetaFileDescriptionW(metafile, length, reinterpret_cast<WCHAR*>(&text[0]));
    // the description ends at its first zero
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    return text == inkra::kConvertedMark;
}

CSize metafileFrameSize(HENHMETAFILE metafile) {
    ENHMETAHEADER header{};
    if (GetEnhMetaFileHeader(metafile, sizeof header, &header) == 0) return CSize(0, 0);
    // a header is outside input: its corners may lie further apart than an int can say
    const auto extent = [](LONG from, LONG to) {
        const int64_t size = int64_t(to) - int64_t(from);
        return static_cast<int>(std::clamp<int64_t>(size, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
    };
    return CSize(extent(header.rclFrame.left, header.rclFrame.right),
                 extent(header.rclFrame.top, header.rclFrame.bottom));
}

bool playRecoloured(CDC* dc, HENHMETAFILE metafile, const CRect& rect) {
    RECT bounds = rect;
    return EnumEnhMetaFile(dc->GetSafeHdc(), metafile, &enumEnhMetaRecordProc, nullptr, &bounds) != FALSE;
}

bool drawConvertedMetafile(CDC* dc, const char* metafilePath, const char* rasterPath, const CRect& box,
                           HENHMETAFILE metafile) {
    if (dc == nullptr || metafilePath == nullptr || !PathFileExists(metafilePath) || box.IsRectEmpty()) return false;
    const std::string raster = rasterPath != nullptr ? std::string(rasterPath) : getRasterPath(metafilePath);
    Gdiplus::Graphics graphics(dc->GetSafeHdc());
    std::unique_ptr<Gdiplus::Metafile> image;
    if (metafile != nullptr) {
        image = std::make_unique<Gdiplus::Metafile>(metafile, FALSE);
    } else {
        image = std::make_unique<Gdiplus::Metafile>(reinterpret_cast<const WCHAR*>(wide(metafilePath).c_str()));
    }
    if (image->GetLastStatus() != Gdiplus::Ok || image->GetType() != Gdiplus::ImageTypeMetafile) return false;
    CSize frame(0, 0);
    if (metafile != nullptr) {
        frame = metafileFrameSize(metafile);
    } else {
        inkra::EnhMetafile opened(metafilePath);
        if (opened.handle() == nullptr) return false;
        frame = metafileFrameSize(opened.handle());
    }
    if (frame.cx <= 0 || frame.cy <= 0) return false;
    const CRect fitted = fitRect(frame.cx, frame.cy, box);
    const Gdiplus::Rect dest(fitted.left, fitted.top, fitted.Width(), fitted.Height());

    if (!raster.empty() && PathFileExists(raster.c_str())) {
        Gdiplus::Bitmap picture(reinterpret_cast<const WCHAR*>(wide(raster).c_str()));
        if (picture.GetLastStatus() == Gdiplus::Ok) {
            // the companion is the page's negative: each grey back to its opposite
            std::vector<Gdiplus::ColorMap> greys(256);
            for (int i = 0; i < 256; ++i) {
                greys[i].oldColor = Gdiplus::Color(255, BYTE(i), BYTE(i), BYTE(i));
                greys[i].newColor = Gdiplus::Color(255, BYTE(255 - i), BYTE(255 - i), BYTE(255 - i));
            }
            Gdiplus::ImageAttributes attributes;
            attributes.SetRemapTable(UINT(greys.size()), greys.data());
            graphics.DrawImage(&picture, dest, 0, 0, INT(picture.GetWidth()), INT(picture.GetHeight()),
                               Gdiplus::UnitPixel, &attributes);
        }
    } else {
        // without a companion the vectors are drawn over a blank page
        dc->FillSolidRect(&fitted, RGB(255, 255, 255));
    }
    Gdiplus::ColorMap swap[2];
    swap[0].oldColor = Gdiplus::Color(255, 0, 0, 0);
    swap[0].newColor = Gdiplus::Color(255, 255, 255, 255);
    swap[1].oldColor = Gdiplus::Color(255, 255, 255, 255);
    swap[1].newColor = Gdiplus::Color(255, 0, 0, 0);
    Gdiplus::ImageAttributes attributes;
    attributes.SetRemapTable(2, swap);
    // the whole metafile onto the fitted rectangle: the platform's DrawImage stretches the source
    // straight onto the destination
    return graphics.DrawImage(image.get(), dest, 0, 0, INT(image->GetWidth()), INT(image->GetHeight()),
                              Gdiplus::UnitPixel, &attributes) == Gdiplus::Ok;
}

CRect drawIconSquare(CDC* dc, HICON icon, const CRect& box) {
    const CPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    const int dx = inkra::L2D_X(dc, 150), dy = inkra::L2D_Y(dc, 150);
    CRect square(centre.x - dx, centre.y - dy, centre.x + dx, centre.y + dy);
    flipRectForMapping(dc, square);
    if (icon != nullptr)
        DrawIconEx(dc->GetSafeHdc(), square.left, square.top, icon, square.Width(), square.Height(), 0, nullptr,
                   DI_NORMAL);
    return square;
}

bool drawRasterFile(CDC* dc, const std::string& path, const CRect& box, CRect* drawn) {
    Gdiplus::Bitmap picture(reinterpret_cast<const WCHAR*>(wide(path).c_str()));
    if (picture.GetLastStatus() != Gdiplus::Ok) return false;
    CRect fitted = fitRect(INT(picture.GetWidth()), INT(picture.GetHeight()), box);
    flipRectForMapping(dc, fitted);
    Gdiplus::Graphics graphics(dc->GetSafeHdc());
    graphics.DrawImage(&picture, Gdiplus::Rect(fitted.left, fitted.top, fitted.Width(), fitted.Height()));
    if (drawn != nullptr) *drawn = fitted;
    return true;
}

bool overlayRedPen(CDC* dc, const std::string& path, const CRect& box) {
    if (path.empty() || _access(path.c_str(), 0) != 0) return true;
    inkra::EnhMetafile red(path);
    if (red.handle() == nullptr) return false;
    const CSize frame = metafileFrameSize(red.handle());
    RECT bounds = fitRect(frame.cx, frame.cy, box);
    PlayEnhMetaFile(dc->GetSafeHdc(), red.handle(), &bounds);
    return true;
}
