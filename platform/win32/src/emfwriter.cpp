#include <win32/emfwriter.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rz {

namespace {

const uint32_t kSignature = 0x464D4520;  // " EMF"
const uint32_t kVersion = 0x10000;
const uint32_t kHeaderSize = 108;        // with the pixel-format and micrometre extensions
const uint32_t kPenSlot = 1;
const uint32_t kFontSlot = 2;
const uint32_t kHandles = 3;             // slot 0 is the metafile's own
const uint32_t kBlackPen = 0x80000007u;  // stock objects, selected before an own object is freed
const uint32_t kSystemFont = 0x8000000Du;

LONG hundredthsOfMm(int32_t pixels, double dpi) { return static_cast<LONG>(std::lround(pixels * 2540.0 / dpi)); }

RECTL boundsOf(const std::vector<POINTL>& points) {
    RECTL r{0, 0, -1, -1};
    if (points.empty()) return r;
    r = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const POINTL& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

}  // namespace

EmfWriter::EmfWriter(int32_t width, int32_t height, double dpi, const std::u16string& description)
    : width_(std::max<int32_t>(width, 1)), height_(std::max<int32_t>(height, 1)) {
    if (!(dpi > 0)) dpi = 96;
    const uint32_t chars = description.empty() ? 0 : static_cast<uint32_t>(description.size() + 1);
    const uint32_t size = kHeaderSize + (chars * 2 + 3) / 4 * 4;
    begin(EMR_HEADER, size);
    putRect(RECTL{0, 0, width_ - 1, height_ - 1});
    putRect(RECTL{0, 0, hundredthsOfMm(width_, dpi), hundredthsOfMm(height_, dpi)});
    put32(kSignature);
    put32(kVersion);
    put32(0);  // bytes and records: set by finish
    put32(0);
    put16(kHandles);
    put16(0);
    put32(chars);
    put32(chars ? kHeaderSize : 0);
    put32(0);  // palette entries
    put32(static_cast<uint32_t>(width_));
    put32(static_cast<uint32_t>(height_));
    put32(static_cast<uint32_t>(std::max<long>(1, std::lround(width_ * 25.4 / dpi))));
    put32(static_cast<uint32_t>(std::max<long>(1, std::lround(height_ * 25.4 / dpi))));
    put32(0);  // no pixel format
    put32(0);
    put32(0);  // no OpenGL
    put32(static_cast<uint32_t>(std::lround(width_ * 25400.0 / dpi)));
    put32(static_cast<uint32_t>(std::lround(height_ * 25400.0 / dpi)));
    if (chars) {
        for (char16_t c : description) put16(c);
        put16(0);
        pad();
    }
}

void EmfWriter::begin(uint32_t type, uint32_t size) {
    ++records_;
    bytes_.reserve(bytes_.size() + size);
    put32(type);
    put32(size);
}

void EmfWriter::put32(uint32_t value) { bytes_.append(reinterpret_cast<const char*>(&value), 4); }

void EmfWriter::put16(uint16_t value) { bytes_.append(reinterpret_cast<const char*>(&value), 2); }

void EmfWriter::putRect(const RECTL& r) {
    put32(static_cast<uint32_t>(r.left));
    put32(static_cast<uint32_t>(r.top));
    put32(static_cast<uint32_t>(r.right));
    put32(static_cast<uint32_t>(r.bottom));
}

void EmfWriter::pad() {
    while (bytes_.size() % 4) bytes_.push_back('\0');
}

void EmfWriter::object(uint32_t slot) {
    begin(EMR_SELECTOBJECT, 12);
    put32(slot);
}

void EmfWriter::pen(COLORREF colour, int32_t width) {
    if (finished_ || (havePen_ && colour == penColour_ && width == penWidth_)) return;
    if (havePen_) {
        object(kBlackPen);
        begin(EMR_DELETEOBJECT, 12);
        put32(kPenSlot);
    }
    begin(EMR_CREATEPEN, 28);
    put32(kPenSlot);
    put32(PS_SOLID);
    put32(static_cast<uint32_t>(std::max(width, 0)));
    put32(0);
    put32(colour);
    object(kPenSlot);
    havePen_ = true;
    penColour_ = colour;
    penWidth_ = width;
}

void EmfWriter::font(int32_t height, int32_t escapement, int32_t weight, const std::u16string& face) {
    if (finished_) return;
    if (haveFont_) {
        object(kSystemFont);
        begin(EMR_DELETEOBJECT, 12);
        put32(kFontSlot);
    }
    // The LOGFONTW alone (92 bytes): the record needs no extended part.
    begin(EMR_EXTCREATEFONTINDIRECTW, 12 + 92);
    put32(kFontSlot);
    put32(static_cast<uint32_t>(height));
    put32(0);  // width
    put32(static_cast<uint32_t>(escapement));
    put32(static_cast<uint32_t>(escapement));  // orientation
    put32(static_cast<uint32_t>(weight));
    bytes_.append(3, '\0');    // italic, underline, strike out
    bytes_.push_back('\x80');  // SHIFTJIS_CHARSET
    bytes_.append(2, '\0');    // output and clipping precision
    bytes_.push_back('\x01');  // quality: draft
    bytes_.push_back('\0');    // pitch and family
    std::u16string name = face.substr(0, 31);
    name.resize(32, u'\0');
    for (char16_t c : name) put16(c);
    object(kFontSlot);
    haveFont_ = true;
}

void EmfWriter::textColour(COLORREF colour) {
    if (finished_) return;
    begin(EMR_SETTEXTCOLOR, 12);
    put32(colour);
}

void EmfWriter::transparentText() {
    if (finished_) return;
    begin(EMR_SETBKMODE, 12);
    put32(TRANSPARENT);
}

void EmfWriter::textAlign(UINT align) {
    if (finished_) return;
    begin(EMR_SETTEXTALIGN, 12);
    put32(align);
}

void EmfWriter::polyline(const std::vector<POINTL>& points) {
    if (finished_ || points.size() < 2) return;
    begin(EMR_POLYLINE, static_cast<uint32_t>(28 + points.size() * 8));
    putRect(boundsOf(points));
    put32(static_cast<uint32_t>(points.size()));
    for (const POINTL& p : points) {
        put32(static_cast<uint32_t>(p.x));
        put32(static_cast<uint32_t>(p.y));
    }
}

void EmfWriter::arc(const RECTL& box, const POINTL& start, const POINTL& end) {
    if (finished_) return;
    begin(EMR_ARC, 40);
    putRect(box);
    put32(static_cast<uint32_t>(start.x));
    put32(static_cast<uint32_t>(start.y));
    put32(static_cast<uint32_t>(end.x));
    put32(static_cast<uint32_t>(end.y));
}

void EmfWriter::text(int32_t x, int32_t y, const std::u16string& text, const RECTL* clip) {
    if (finished_ || text.empty()) return;
    const uint32_t chars = static_cast<uint32_t>(text.size());
    const uint32_t stringBytes = (chars * 2 + 3) / 4 * 4;
    const uint32_t size = 76 + stringBytes + chars * 4;
    begin(EMR_EXTTEXTOUTW, size);
    putRect(RECTL{0, 0, -1, -1});  // bounds not computed
    put32(1);                      // GM_COMPATIBLE
    put32(0);  // scales (0.0f): unused in that mode
    put32(0);
    put32(static_cast<uint32_t>(x));
    put32(static_cast<uint32_t>(y));
    put32(chars);
    put32(76);  // the string
    put32(clip ? ETO_CLIPPED : 0);
    putRect(clip ? *clip : RECTL{0, 0, 0, 0});
    put32(76 + stringBytes);  // the advances
    for (char16_t c : text) put16(c);
    pad();
    // No advances are known: each is 0, which readers take as "use the font's".
    bytes_.append(static_cast<size_t>(chars) * 4, '\0');
}

void EmfWriter::jpeg(const RECTL& destination, int32_t width, int32_t height, const std::string& data) {
    if (finished_ || width <= 0 || height <= 0 || data.empty()) return;
    const uint32_t imageBytes = static_cast<uint32_t>((data.size() + 3) / 4 * 4);
    begin(EMR_STRETCHDIBITS, 80 + 40 + imageBytes);
    putRect(destination);
    put32(static_cast<uint32_t>(destination.left));
    put32(static_cast<uint32_t>(destination.top));
    put32(0);
    put32(0);
    put32(static_cast<uint32_t>(width));
    put32(static_cast<uint32_t>(height));
    put32(80);  // the bitmap header
    put32(40);
    put32(120);  // the bits
    put32(static_cast<uint32_t>(data.size()));
    put32(DIB_RGB_COLORS);
    put32(SRCCOPY);
    put32(static_cast<uint32_t>(destination.right - destination.left));
    put32(static_cast<uint32_t>(destination.bottom - destination.top));
    // BITMAPINFOHEADER
    put32(40);
    put32(static_cast<uint32_t>(width));
    put32(static_cast<uint32_t>(height));
    put16(1);
    put16(0);
    put32(BI_JPEG);
    put32(static_cast<uint32_t>(data.size()));
    put32(0);
    put32(0);
    put32(0);
    put32(0);
    bytes_ += data;
    pad();
}

const std::string& EmfWriter::finish() {
    if (finished_) return bytes_;
    begin(EMR_EOF, 20);
    put32(0);   // palette entries
    put32(16);  // their offset
    put32(20);  // this record's size, again
    finished_ = true;
    const uint32_t total = static_cast<uint32_t>(bytes_.size());
    const uint32_t records = static_cast<uint32_t>(records_);
    std::memcpy(&bytes_[48], &total, 4);
    std::memcpy(&bytes_[52], &records, 4);
    return bytes_;
}

bool EmfWriter::save(const std::string& path) { return writeFileAside(path, finish()); }

}  // namespace rz
