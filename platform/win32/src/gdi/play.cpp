// The enhanced-metafile player: the records the reader hands over, each checked against its own
// size, drawn through the DC's own calls in the DC's coordinates. The player keeps the metafile's
// mapping itself (logical units → the reference device's pixels → the rectangle played into), so
// the DC needs no transform of its own.
#include "gdi/metafile.h"

#include <win32/debug.h>
#include <win32/recording.h>
#include <win32/text.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using rz::gdi::MetafilePlay;

// The high bit marks a stock object's index instead of a slot in the metafile's own table:
// 0x80000007 selects stock object 7.
const uint32_t kStock = 0x80000000u;
// How far from the DC's origin a coordinate may lie: a page at many times its size fits, and a
// damaged record's shape stays small enough to draw (a one-pixel line is drawn pixel by pixel).
const double kFarthest = 65536.0;
// Fonts and pens no preview needs larger; a damaged record does not make glyphs of a million pixels.
const double kLargestFont = 4000.0;
const double kLargestPen = 4000.0;
// A decoded bitmap: each side within GDI's largest, and at most this many pixels.
const int kLargestSide = 32767;
const double kLargestDecoded = 16.0e6;
// A JPEG that declares more pixels is not decoded.
const uint64_t kLargestJpeg = 1000000000ull;

// Copies the bytes out because a byte vector promises no alignment for a 32-bit read. Nothing is
// checked here: the caller must know that at + 4 lies within the bytes.
uint32_t at32(const std::vector<unsigned char>& bytes, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

// The picture frame in reference-device pixels; false when the header gives none.
bool frameOf(const std::vector<unsigned char>& bytes, double& left, double& top, double& right, double& bottom) {
    // Zeroed first, so the fields that a shorter header lacks read as 0 and fail the tests below.
    // The smallest of the three sizes keeps the copy inside the struct, the header's stated length
    // and the buffer.
    ENHMETAHEADER h{};
    std::memcpy(&h, bytes.data(), std::min<size_t>({sizeof h, size_t(at32(bytes, 4)), bytes.size()}));
    double perUmX = 0, perUmY = 0;
    // Micrometres are the finer measure and are preferred, but they count only when the header is
    // long enough to hold them.
    if (h.nSize >= sizeof h && h.szlMicrometers.cx > 0 && h.szlMicrometers.cy > 0) {
        perUmX = double(h.szlDevice.cx) / h.szlMicrometers.cx;
        perUmY = double(h.szlDevice.cy) / h.szlMicrometers.cy;
    } else if (h.szlMillimeters.cx > 0 && h.szlMillimeters.cy > 0) {
        // 1920 pixels over 480 mm give 1920 / 480000 = 0.004 pixels a micrometre.
        perUmX = double(h.szlDevice.cx) / (h.szlMillimeters.cx * 1000.0);
        perUmY = double(h.szlDevice.cy) / (h.szlMillimeters.cy * 1000.0);
    }
    // An empty or inverted frame is refused because the player divides by its width and height. At
    // 0.004 pixels a micrometre, a frame from 0 to 21000 is 21000 * 10 * 0.004 = 840 pixels wide.
    if (perUmX > 0 && perUmY > 0 && h.rclFrame.right > h.rclFrame.left && h.rclFrame.bottom > h.rclFrame.top) {
        // the frame is in 0.01 mm: 10 micrometres a unit
        left = h.rclFrame.left * 10.0 * perUmX;
        top = h.rclFrame.top * 10.0 * perUmY;
        right = h.rclFrame.right * 10.0 * perUmX;
        bottom = h.rclFrame.bottom * 10.0 * perUmY;
        return true;
    }
    // Without a usable frame the drawing's bounds serve, already in device units. Bounds from 0 to
    // 99 become 0 to 100, so the width is 100.
    if (h.rclBounds.right > h.rclBounds.left && h.rclBounds.bottom > h.rclBounds.top) {
        left = h.rclBounds.left;
        top = h.rclBounds.top;
        right = h.rclBounds.right + 1.0;  // the bounds are inclusive
        bottom = h.rclBounds.bottom + 1.0;
        return true;
    }
    // The four outputs are still untouched here, so callers must test the result before using
    // them.
    return false;
}

// The part of the state that the metafile's save and restore records carry and that the DC knows
// nothing of. The extents are divisors in remap(), so the records that set them ignore zeros.
struct Mapping {
    int mode = MM_TEXT;
    POINTL windowOrg{0, 0};
    POINTL viewportOrg{0, 0};
    SIZEL windowExt{1, 1};
    SIZEL viewportExt{1, 1};
};

// Plays one metafile, a record at a time. play() points rec_, size_ and type_ at the record,
// dispatch() picks the handler, and the handler calls need() before it reads fields, maps them
// with point() or box() and calls the DC. Errors go into the caller's MetafilePlay, which must
// outlive the player. The owner saves the DC before playing; afterwards it restores the DC and
// then deletes what made() lists.
class Player {
public:
    Player(HDC dc, const HENHMETAFILE__& metafile, const RECT& bounds, MetafilePlay& out)
        : dc_(dc), out_(out) {
        const std::vector<unsigned char>& bytes = metafile.bytes;
        double l = 0, t = 0, r = 0, b = 0;
        // A constructor cannot return failure, so the error is left in out_ and the owner has to
        // ask failed() before it plays. The object table is still empty then.
        if (!frameOf(bytes, l, t, r, b)) {
            fail("the header gives no picture frame");
            return;
        }
        // Stretches the frame over the rectangle: a frame from 0 to 840 played into 100 to 520
        // gives kx_ = 420 / 840 = 0.5 and ox_ = 100, so device pixel 840 lands on 520.
        kx_ = (bounds.right - bounds.left) / (r - l);
        ky_ = (bounds.bottom - bounds.top) / (b - t);
        ox_ = bounds.left - l * kx_;
        oy_ = bounds.top - t * ky_;
        // The handle count is the low 16 bits of this word. It includes the reserved index 0, so
        // the table gets at least that one entry.
        const uint32_t handles = at32(bytes, 56) & 0xFFFF;
        objects_.assign(std::max<uint32_t>(handles, 1), nullptr);
        // per millimetre of the reference device, for the metric mapping modes
        ENHMETAHEADER h{};
        std::memcpy(&h, bytes.data(), std::min<size_t>({sizeof h, size_t(at32(bytes, 4)), bytes.size()}));
        // Without a size in millimetres both factors stay 1, and a metric mode then takes a
        // millimetre for a pixel.
        if (h.szlMillimeters.cx > 0 && h.szlMillimeters.cy > 0) {
            perMmX_ = double(h.szlDevice.cx) / h.szlMillimeters.cx;
            perMmY_ = double(h.szlDevice.cy) / h.szlMillimeters.cy;
        }
        // The logical mapping has to be ready before the first record, since a metafile may draw
        // without setting a mode or an extent.
        remap();
    }

    // The error text is itself the flag: a failure recorded with an empty text would go unnoticed.
    bool failed() const { return !out_.error.empty(); }
    bool ended() const { return ended_; }
    // What the owner must delete once the DC is restored, including objects whose slots were
    // already cleared or reused.
    const std::vector<HGDIOBJ>& made() const { return made_; }

    // 1 to go on, 0 to stop.
    int play(const ENHMETARECORD* record) {
        // Counted before the record is played, so that bad() names it by its number from 1. rec_
        // points into the caller's memory and is good only during this call.
        ++out_.records;
        rec_ = reinterpret_cast<const unsigned char*>(record);
        size_ = record->nSize;
        type_ = record->iType;
        dispatch();
        return failed() || ended_ ? 0 : 1;
    }

    void fail(const std::string& why) {
        // The first failure is kept, since later ones may only follow from it.
        if (!failed()) out_.error = why;
    }
    // After a record played on its own: what went wrong with it, which no longer stops the play.
    std::string takeError() {
        // The swap empties the stored error, which makes failed() false again and lets the next
        // record play.
        std::string why;
        why.swap(out_.error);
        return why;
    }

private:
    // Fields of the record at hand.
    uint32_t u32(size_t at) const {
        // Offsets count from the start of the record, whose type and size take the first 8 bytes.
        // No bounds are checked here: need() or an equal test must come first.
        uint32_t v = 0;
        std::memcpy(&v, rec_ + at, 4);
        return v;
    }
    int32_t s32(size_t at) const { return static_cast<int32_t>(u32(at)); }
    int16_t s16(size_t at) const {
        int16_t v = 0;
        std::memcpy(&v, rec_ + at, 2);
        return v;
    }
    // False (and the play stops) when the record is shorter than its fields.
    bool need(uint64_t bytes) {
        // The parameter is 64 bits wide so that a size worked out from a record's 32-bit count
        // cannot wrap round and pass.
        if (bytes <= size_) return true;
        bad("its " + std::to_string(size_) + " bytes are fewer than its fields need");
        return false;
    }
    void bad(const std::string& what) {
        fail("record " + std::to_string(out_.records) + " (type " + std::to_string(type_) + "): " + what);
    }
    void skip() {
        // Each type is listed once, however often it occurs. Skipping is not a failure, and the
        // play goes on.
        if (std::find(out_.skipped.begin(), out_.skipped.end(), type_) == out_.skipped.end())
            out_.skipped.push_back(type_);
    }

    // Logical units → the DC's coordinates.
    void remap() {
        // Runs after each change of map_, since point() uses only the four combined numbers worked
        // out here.
        double sx = 1, sy = 1;
        const Mapping& m = map_;
        // The metric modes have y growing upwards, hence the minus. With 4 pixels a millimetre,
        // MM_LOMETRIC gives sx = 0.4 and sy = -0.4: 100 units are 10 mm, or 40 pixels.
        const auto metric = [&](double mm) {
            sx = perMmX_ * mm;
            sy = -perMmY_ * mm;
        };
        switch (m.mode) {
        case MM_LOMETRIC: metric(0.1); break;
        case MM_HIMETRIC: metric(0.01); break;
        case MM_LOENGLISH: metric(0.254); break;
        case MM_HIENGLISH: metric(0.0254); break;
        // A twip is 1/1440 of an inch of 25.4 mm.
        case MM_TWIPS: metric(25.4 / 1440.0); break;
        case MM_ISOTROPIC:
        case MM_ANISOTROPIC:
            sx = m.windowExt.cx ? double(m.viewportExt.cx) / m.windowExt.cx : 1.0;
            sy = m.windowExt.cy ? double(m.viewportExt.cy) / m.windowExt.cy : 1.0;
            // Both axes take the smaller scale and keep their own signs: 2 and -0.5 become 0.5 and
            // -0.5.
            if (m.mode == MM_ISOTROPIC) {
                const double least = std::min(std::fabs(sx), std::fabs(sy));
                sx = std::copysign(least, sx);
                sy = std::copysign(least, sy);
            }
            break;
        default: break;
        }
        // Folds two steps into one: logical to device pixels, then device to DC. With sx = 2, a
        // window origin of 100, a viewport origin of 0, kx_ = 0.5 and ox_ = 10, ax_ is 1 and bx_
        // is 0.5 * (0 - 200) + 10 = -90, so x = 100 lands on 10.
        ax_ = kx_ * sx;
        bx_ = kx_ * (m.viewportOrg.x - m.windowOrg.x * sx) + ox_;
        ay_ = ky_ * sy;
        by_ = ky_ * (m.viewportOrg.y - m.windowOrg.y * sy) + oy_;
    }
    static int clampCoord(double v) {
        // Infinities and NaN have no rounded integer value, so they become 0. Clamping before
        // rounding keeps the result within an int.
        if (!std::isfinite(v)) return 0;
        return static_cast<int>(std::lround(std::clamp(v, -kFarthest, kFarthest)));
    }
    POINT point(double x, double y) const { return POINT{clampCoord(ax_ * x + bx_), clampCoord(ay_ * y + by_)}; }
    // The corners are sorted because a negative scale swaps them: in the metric modes the logical
    // top maps to the larger y.
    RECT box(size_t at) const {
        const POINT a = point(s32(at), s32(at + 4)), b = point(s32(at + 8), s32(at + 12));
        return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // True when exactly one axis is flipped. Flipping both is a half turn, which keeps the
    // direction of arcs and angles.
    bool mirrored() const { return (ax_ < 0) != (ay_ < 0); }
    // A pen has one width for both axes, so it gets the mean scale: factors of 2 and -1 give 1.5.
    double lengthScale() const { return (std::fabs(ax_) + std::fabs(ay_)) / 2.0; }

    // The table's slot of an object index; null (and the play stops) when outside the table.
    HGDIOBJ* slot(uint32_t index) {
        // Index 0 is refused too, since the metafile's own objects start at 1.
        if (index == 0 || index >= objects_.size()) {
            bad("object index " + std::to_string(index) + " outside the table of " + std::to_string(objects_.size()));
            return nullptr;
        }
        return &objects_[index];
    }
    // Takes over the object. A bad index deletes it at once, as nothing else would hold it. A null
    // object, from a creation that failed, just leaves the slot empty.
    void keep(uint32_t index, HGDIOBJ object) {
        HGDIOBJ* s = slot(index);
        if (!s) {
            if (object) DeleteObject(object);
            return;
        }
        // A record may create an object at an index still in use; the old one is let go first.
        if (*s) release(*s);
        *s = object;
        if (object) made_.push_back(object);
    }
    // Deleted now, or at the end when it is still selected.
    void release(HGDIOBJ object) {
        // When the deletion is refused the object stays in made_. The callers clear or overwrite
        // its slot, so that list is then the one place that still knows it.
        if (DeleteObject(object)) made_.erase(std::remove(made_.begin(), made_.end(), object), made_.end());
    }

    // Wide points are two 32-bit numbers, the others two signed 16-bit ones. The caller must have
    // checked that the whole array lies in the record.
    std::vector<POINT> points(size_t at, uint32_t count, bool wide) const {
        std::vector<POINT> out(count);
        for (uint32_t i = 0; i < count; ++i) {
            out[i] = wide ? point(s32(at + i * 8), s32(at + i * 8 + 4)) : point(s16(at + i * 4), s16(at + i * 4 + 2));
        }
        return out;
    }

    void poly(bool wide) {
        // Two checks: the fixed part first, so the count can be read, then the array it announces.
        // Three 16-bit points need 28 + 12 = 40 bytes. The second check also bounds the allocation
        // in points().
        if (!need(28)) return;
        const uint32_t count = u32(24);
        if (!need(28 + uint64_t(count) * (wide ? 8 : 4))) return;
        const std::vector<POINT> p = points(28, count, wide);
        // A shape without points is valid and draws nothing.
        if (count == 0) return;
        switch (type_) {
        case EMR_POLYGON:
        case EMR_POLYGON16: Polygon(dc_, p.data(), int(count)); break;
        case EMR_POLYLINETO:
        case EMR_POLYLINETO16: PolylineTo(dc_, p.data(), count); break;
        default: Polyline(dc_, p.data(), int(count)); break;
        }
    }

    void polyPoly(bool wide) {
        if (!need(32)) return;
        const uint32_t polys = u32(24), total = u32(28);
        // The points follow the list of counts: with 2 shapes they start at 32 + 8 = 40.
        const uint64_t pointsAt = 32 + uint64_t(polys) * 4;
        if (!need(pointsAt + uint64_t(total) * (wide ? 8 : 4))) return;
        std::vector<INT> counts(polys);
        uint64_t sum = 0;
        for (uint32_t i = 0; i < polys; ++i) {
            // The size check has bounded total, so a count cut to it fits an INT. The sum takes
            // the counts as they stand, in 64 bits, so an oversized one is still caught below.
            counts[i] = static_cast<INT>(std::min<uint32_t>(u32(32 + i * 4), total));
            sum += u32(32 + i * 4);
        }
        // Fewer counted points than held are accepted, and the rest go undrawn. More would send
        // the drawing calls past the end of the array.
        if (sum > total) {
            bad("its shapes count more points than it holds");
            return;
        }
        const std::vector<POINT> p = points(size_t(pointsAt), total, wide);
        if (polys == 0) return;
        if (type_ == EMR_POLYPOLYGON || type_ == EMR_POLYPOLYGON16) {
            PolyPolygon(dc_, p.data(), counts.data(), int(polys));
            return;
        }
        const POINT* q = p.data();
        for (INT n : counts) {
            // A single point makes no line, but q must still step over it or the later shapes
            // would start at the wrong point.
            if (n > 1) Polyline(dc_, q, n);
            q += n;
        }
    }

    void createPen(UINT style, double width, COLORREF colour, uint32_t index) {
        int w = 0;
        // A width above 0 stays at least 1 pixel: 20 units at a scale of 0.01 are 0.2, which would
        // round to 0. A width of 0 or less is passed on as 0, GDI's one-pixel pen.
        if (width > 0) w = std::max(1, int(std::lround(std::min(width * lengthScale(), kLargestPen))));
        // Only the basic line style is kept; the cap, join and type bits of an extended pen are
        // masked off.
        keep(index, CreatePen(int(style & PS_STYLE_MASK), w, colour & 0xFFFFFF));
    }

    void createFont() {
        if (!need(104)) return;
        LOGFONTA lf{};
        // The sign of the height has a meaning of its own, character height when negative and cell
        // height when positive, so it is scaled by the absolute factor and survives a flipped
        // axis.
        const double height = std::clamp(s32(12) * std::fabs(ay_), -kLargestFont, kLargestFont);
        lf.lfHeight = LONG(std::lround(height));
        // A height of 0 would ask for the default size, so a tiny one stays at 1 with its sign:
        // -12 * 0.01 rounds to 0 and becomes -1.
        if (lf.lfHeight == 0 && s32(12) != 0) lf.lfHeight = s32(12) < 0 ? -1 : 1;
        lf.lfWidth = LONG(std::lround(std::clamp(s32(16) * std::fabs(ax_), 0.0, kLargestFont)));
        // Angles run the other way when one axis is mirrored. The remainder, in tenths of a
        // degree, is taken before the sign change, so the negation cannot overflow.
        const int turn = mirrored() ? -1 : 1;
        lf.lfEscapement = s32(20) % 3600 * turn;
        lf.lfOrientation = s32(24) % 3600 * turn;
        lf.lfWeight = std::clamp(s32(28), 0, 1000);
        lf.lfItalic = rec_[32];
        lf.lfUnderline = rec_[33];
        lf.lfStrikeOut = rec_[34];
        lf.lfCharSet = rec_[35];
        lf.lfOutPrecision = rec_[36];
        lf.lfClipPrecision = rec_[37];
        lf.lfQuality = rec_[38];
        lf.lfPitchAndFamily = rec_[39];
        // the face, whole characters only, within the narrow field
        std::string face;
        for (size_t i = 0; i < LF_FACESIZE; ++i) {
            // The face is LF_FACESIZE UTF-16 units, low byte first, from byte 40 to 103, which is
            // why 104 bytes were asked for above.
            const char16_t c = char16_t(uint16_t(rec_[40 + i * 2]) | uint16_t(rec_[41 + i * 2]) << 8);
            if (c == 0) break;
            const std::string narrow = rz::fromUtf16(std::u16string_view(&c, 1));
            // Stops before a character that would not fit whole. If each takes two bytes, 15 are
            // kept, 30 bytes, and the 16th would need a 32nd byte where only 31 are free.
            if (face.size() + narrow.size() > LF_FACESIZE - 1) break;
            face += narrow;
        }
        // copy() adds no terminator; the zeroed struct supplies it, as its last byte is left
        // alone.
        face.copy(lf.lfFaceName, LF_FACESIZE - 1);
        keep(u32(8), CreateFontIndirect(&lf));
    }

    void text() {
        if (!need(76)) return;
        const uint32_t chars = u32(44), stringAt = u32(48), options = u32(52), dxAt = u32(72);
        // Sums are in 64 bits so that large offsets cannot wrap. An offset below 8 would read the
        // record's own type and size as text.
        if (uint64_t(stringAt) + uint64_t(chars) * 2 > size_ || (chars && stringAt < 8)) {
            bad("its string lies outside the record");
            return;
        }
        const bool pairs = (options & 0x2000u) != 0;  // ETO_PDY: an x and a y advance a character
        const uint64_t stride = pairs ? 8 : 4;
        const bool haveDx = dxAt != 0 && chars != 0;
        if (haveDx && (dxAt < 8 || uint64_t(dxAt) + uint64_t(chars) * stride > size_)) {
            bad("its advances lie outside the record");
            return;
        }
        if (chars == 0) return;
        RECT rect{};
        const bool clipped = (options & ETO_CLIPPED) != 0, opaque = (options & ETO_OPAQUE) != 0;
        if (clipped || opaque) rect = box(56);
        // Clipped to nothing: in the file to be searched, never to be seen.
        if (clipped && !opaque && (rect.right <= rect.left || rect.bottom <= rect.top)) return;
        // Copied out because the offset may be odd. The length was checked against the record,
        // which bounds this allocation.
        std::u16string wide(chars, u'\0');
        std::memcpy(&wide[0], rec_ + stringAt, size_t(chars) * 2);
        std::string narrow;
        std::vector<INT> dx;
        bool anyDx = false;
        if (haveDx) {
            // Advances that are all 0 would pile the characters on one spot; they are treated as
            // absent and the font's own widths apply.
            for (uint32_t i = 0; i < chars && !anyDx; ++i) anyDx = u32(dxAt + i * stride) != 0;
        }
        if (!anyDx) {
            narrow = rz::fromUtf16(wide);
        } else {
            // Each character's advance, scaled without drift, on its first byte.
            double at = 0;
            long placed = 0;
            for (uint32_t i = 0; i < chars; ++i) {
                // Converted one unit at a time so that each advance can be matched to the bytes it
                // belongs to. Of a pair of advances only the x is read.
                const std::string bytes = rz::fromUtf16(std::u16string_view(&wide[i], 1));
                at += s32(dxAt + i * stride) * std::fabs(ax_);
                // Rounds the running position instead of each advance. Three advances of 2.5 end
                // at 3, 5 and 8, giving 3, 2 and 3; rounding them singly would give 9 in all.
                const long next = std::lround(std::clamp(at, -kFarthest, kFarthest));
                narrow += bytes;
                dx.push_back(INT(next - placed));
                // ExtTextOut reads one advance for each byte of narrow: a two-byte character that
                // advances 7 gives 7 and 0.
                for (size_t k = 1; k < bytes.size(); ++k) dx.push_back(0);
                placed = next;
            }
        }
        const POINT p = point(s32(36), s32(40));
        // The other option bits are dropped; the one for paired advances no longer holds, since dx
        // has x values alone.
        ExtTextOut(dc_, p.x, p.y, options & (ETO_CLIPPED | ETO_OPAQUE), (clipped || opaque) ? &rect : nullptr,
                   narrow.data(), UINT(narrow.size()), dx.empty() ? nullptr : dx.data());
    }

    void bitmap() {
        if (!need(80)) return;
        const int32_t xSrc = s32(32), ySrc = s32(36), cxSrc = s32(40), cySrc = s32(44);
        const uint32_t bmiAt = u32(48), bmiBytes = u32(52), bitsAt = u32(56), bitsBytes = u32(60);
        const uint32_t usage = u32(64), rop = u32(68);
        const POINT a = point(s32(24), s32(28));
        // Added as doubles, since an origin plus an extent can exceed 32 bits.
        const POINT b = point(double(s32(24)) + s32(72), double(s32(28)) + s32(76));
        // Sorted corners give a positive width and height whichever way the extents or the mapping
        // run.
        const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
        const int w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
        // A record without a bitmap is a plain fill: the raster operation works with the DC's
        // current brush.
        if (bmiBytes == 0) {
            if (w && h) PatBlt(dc_, x, y, w, h, rop);
            return;
        }
        if (bmiBytes < sizeof(BITMAPINFOHEADER) || bmiAt < 8 || uint64_t(bmiAt) + bmiBytes > size_) {
            bad("its bitmap header lies outside the record");
            return;
        }
        if (uint64_t(bitsAt) + bitsBytes > size_ || (bitsBytes && bitsAt < 8)) {
            bad("its pixels lie outside the record");
            return;
        }
        BITMAPINFOHEADER header{};
        std::memcpy(&header, rec_ + bmiAt, sizeof header);
        // Tested after the bounds, so a damaged record fails even when it would draw nothing.
        // jpeg() relies on it too, as it divides by sizes derived from w and h.
        if (w == 0 || h == 0) return;
        if (header.biCompression == BI_JPEG) {
            jpeg(header, x, y, w, h, xSrc, ySrc, cxSrc, cySrc, rec_ + bitsAt, bitsBytes, rop);
            return;
        }
        // Other compressions are valid but not drawn here, so the record is noted as skipped and
        // does not stop the play.
        if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS) {
            skip();
            return;
        }
        dib(header, bmiAt, bmiBytes, x, y, w, h, xSrc, ySrc, cxSrc, cySrc, rec_ + bitsAt, bitsBytes, usage, rop);
    }

    void dib(const BITMAPINFOHEADER& header, uint32_t bmiAt, uint32_t bmiBytes, int x, int y, int w, int h, int xSrc,
             int ySrc, int cxSrc, int cySrc, const unsigned char* bits, uint32_t bitsBytes, uint32_t usage,
             uint32_t rop) {
        const int bpp = header.biBitCount;
        const bool known = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32;
        // A negative height is valid and means rows from the top down. The limits on both sides
        // keep the row and size arithmetic below from overflowing.
        if (!known || header.biWidth <= 0 || header.biWidth > kLargestSide || header.biHeight == 0 ||
            header.biHeight > kLargestSide || header.biHeight < -kLargestSide ||
            (header.biCompression == BI_BITFIELDS && bpp != 32)) {
            bad("its bitmap of " + std::to_string(header.biWidth) + " x " + std::to_string(header.biHeight) + " at " +
                std::to_string(bpp) + " bits is not one that is drawn");
            return;
        }
        uint32_t extra = 0;  // colours or masks after the header
        // A colour count of 0 means the full table: 256 entries, 1024 bytes, at 8 bits. A larger
        // count than the depth allows is cut to it.
        if (bpp <= 8) extra = (header.biClrUsed ? std::min<uint32_t>(header.biClrUsed, 1u << bpp) : 1u << bpp) * 4;
        if (header.biCompression == BI_BITFIELDS) extra = 12;
        // Colours or masks are copied from right behind a 40-byte header, so a longer header is
        // accepted only when nothing has to follow it.
        if (header.biSize < sizeof(BITMAPINFOHEADER) || (extra && header.biSize != sizeof(BITMAPINFOHEADER)) ||
            uint64_t(header.biSize) + extra > bmiBytes) {
            bad("its bitmap header and colours do not fit their " + std::to_string(bmiBytes) + " bytes");
            return;
        }
        // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, so (120 + 31) / 32 * 4 =
        // 16 bytes.
        const uint64_t stride = (uint64_t(header.biWidth) * uint64_t(bpp) + 31) / 32 * 4;
        const uint64_t rows = uint64_t(std::abs(header.biHeight));
        if (stride * rows > bitsBytes) {
            bad("its pixels are " + std::to_string(bitsBytes) + " bytes, fewer than its bitmap needs");
            return;
        }
        // The whole source rectangle must lie in the bitmap; the sums are 64-bit so that they
        // cannot wrap.
        if (xSrc < 0 || ySrc < 0 || cxSrc <= 0 || cySrc <= 0 || int64_t(xSrc) + cxSrc > header.biWidth ||
            int64_t(ySrc) + cySrc > int64_t(rows)) {
            bad("its source rectangle lies outside its bitmap");
            return;
        }
        // Room for at least one colour, so that the buffer is as large as the BITMAPINFO it is
        // passed as.
        std::vector<unsigned char> info(sizeof(BITMAPINFOHEADER) + std::max<uint32_t>(extra, 4), 0);
        std::memcpy(info.data(), rec_ + bmiAt, sizeof(BITMAPINFOHEADER) + extra);
        // A longer header was cut to the basic one, and its size field has to say so.
        reinterpret_cast<BITMAPINFOHEADER*>(info.data())->biSize = sizeof(BITMAPINFOHEADER);
        // Held in 32-bit units for alignment, since the pixels may start at any offset in the
        // record.
        std::vector<uint32_t> pixels(size_t((stride * rows + 3) / 4));
        std::memcpy(pixels.data(), bits, size_t(stride * rows));
        StretchDIBits(dc_, x, y, w, h, xSrc, ySrc, cxSrc, cySrc, pixels.data(),
                      reinterpret_cast<const BITMAPINFO*>(info.data()), usage == DIB_PAL_COLORS ? DIB_RGB_COLORS : usage,
                      rop);
    }

    void jpeg(const BITMAPINFOHEADER&, int x, int y, int w, int h, int xSrc, int ySrc, int cxSrc, int cySrc,
              const unsigned char* data, uint32_t bytes, uint32_t rop) {
        int imageW = 0, imageH = 0;
        // The size comes from the image data itself; the record's bitmap header is not used.
        if (!rz::gdi::jpegSize(data, bytes, imageW, imageH) || imageW <= 0 || imageH <= 0) {
            bad("its JPEG header cannot be read");
            return;
        }
        // The part of the image drawn; the whole of it when the record names none.
        if (cxSrc <= 0 || cySrc <= 0 || xSrc < 0 || ySrc < 0 || int64_t(xSrc) + cxSrc > imageW ||
            int64_t(ySrc) + cySrc > imageH) {
            xSrc = ySrc = 0;
            cxSrc = imageW;
            cySrc = imageH;
        }
        // Decoded at the size it is drawn at (the part drawn at w x h), within the largest.
        double dw = double(w) * imageW / cxSrc, dh = double(h) * imageH / cySrc;
        // Showing 1500 of 3000 pixels at a width of 400 asks for the whole image at 400 * 3000 /
        // 1500 = 800. Both sides then shrink by one factor: 8000 x 8000 is 64 million pixels, so
        // sqrt(16 / 64) = 0.5 gives 4000 x 4000.
        const double shrink = std::min({1.0, kLargestSide / dw, kLargestSide / dh, std::sqrt(kLargestDecoded / (dw * dh))});
        dw = std::max(1.0, std::floor(dw * shrink));
        dh = std::max(1.0, std::floor(dh * shrink));
        rz::gdi::Pixels pixels;
        std::string error;
        if (!rz::gdi::decodeJpeg(data, bytes, int(dw), int(dh), kLargestJpeg, pixels, error)) {
            bad(error);
            return;
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = pixels.width;
        // A negative height marks the rows as running from the top down.
        info.bmiHeader.biHeight = -pixels.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        // The source rectangle is in the image's own pixels and has to be scaled to the decoded
        // size. With 3000 pixels decoded to 800, a part starting at 1500 starts at 400.
        const double fx = double(pixels.width) / imageW, fy = double(pixels.height) / imageH;
        const int sx = int(std::lround(xSrc * fx)), sy = int(std::lround(ySrc * fy));
        const int sw = std::max(1, int(std::lround(cxSrc * fx))), sh = std::max(1, int(std::lround(cySrc * fy)));
        // Start and size are rounded separately and can together pass the edge by a pixel, so the
        // size is cut to what is left.
        StretchDIBits(dc_, x, y, w, h, sx, sy, std::min(sw, pixels.width - sx), std::min(sh, pixels.height - sy),
                      pixels.data.data(), &info, DIB_RGB_COLORS, rop);
    }

    void dispatch() {
        switch (type_) {
        case EMR_HEADER:
        case EMR_GDICOMMENT: return;
        // play() returns 0 after this, which stops the enumeration; ended_ tells that stop from a
        // failure.
        case EMR_EOF: ended_ = true; return;
        case EMR_POLYGON:
        case EMR_POLYLINE:
        case EMR_POLYLINETO: poly(true); return;
        case EMR_POLYGON16:
        case EMR_POLYLINE16:
        case EMR_POLYLINETO16: poly(false); return;
        case EMR_POLYPOLYLINE:
        case EMR_POLYPOLYGON: polyPoly(true); return;
        case EMR_POLYPOLYLINE16:
        case EMR_POLYPOLYGON16: polyPoly(false); return;
        case EMR_SETWINDOWEXTEX:
        case EMR_SETWINDOWORGEX:
        case EMR_SETVIEWPORTEXTEX:
        case EMR_SETVIEWPORTORGEX: {
            if (!need(16)) return;
            const POINTL v{s32(8), s32(12)};
            // An extent with a zero side is ignored and the earlier one stays.
            if (type_ == EMR_SETWINDOWEXTEX && v.x && v.y) map_.windowExt = SIZEL{v.x, v.y};
            if (type_ == EMR_SETVIEWPORTEXTEX && v.x && v.y) map_.viewportExt = SIZEL{v.x, v.y};
            if (type_ == EMR_SETWINDOWORGEX) map_.windowOrg = v;
            if (type_ == EMR_SETVIEWPORTORGEX) map_.viewportOrg = v;
            remap();
            return;
        }
        case EMR_SETMAPMODE:
            if (!need(12)) return;
            // An unknown mode leaves the current one in force and does not fail the play.
            if (u32(8) >= MM_TEXT && u32(8) <= MM_ANISOTROPIC) map_.mode = int(u32(8));
            remap();
            return;
        case EMR_SETBKMODE:
            if (need(12)) SetBkMode(dc_, int(u32(8)));
            return;
        case EMR_SETPOLYFILLMODE:
            if (need(12)) SetPolyFillMode(dc_, int(u32(8)));
            return;
        case EMR_SETROP2:
            if (need(12)) SetROP2(dc_, int(u32(8)));
            return;
        case EMR_SETSTRETCHBLTMODE:
            if (need(12)) SetStretchBltMode(dc_, int(u32(8)));
            return;
        case EMR_SETTEXTALIGN:
            if (need(12)) SetTextAlign(dc_, u32(8));
            return;
        case EMR_SETTEXTCOLOR:
            // The top byte of a colour can select a palette entry instead of an RGB value, so it
            // is cleared.
            if (need(12)) SetTextColor(dc_, u32(8) & 0xFFFFFF);
            return;
        case EMR_SETBKCOLOR:
            if (need(12)) SetBkColor(dc_, u32(8) & 0xFFFFFF);
            return;
        case EMR_MOVETOEX:
        case EMR_LINETO: {
            if (!need(16)) return;
            // The DC holds the current position, already mapped. A later change of mapping does
            // not move it.
            const POINT p = point(s32(8), s32(12));
            if (type_ == EMR_MOVETOEX)
                MoveToEx(dc_, p.x, p.y, nullptr);
            else
                LineTo(dc_, p.x, p.y);
            return;
        }
        case EMR_INTERSECTCLIPRECT:
        case EMR_EXCLUDECLIPRECT: {
            if (!need(24)) return;
            const RECT r = box(8);
            if (type_ == EMR_INTERSECTCLIPRECT)
                IntersectClipRect(dc_, r.left, r.top, r.right, r.bottom);
            else
                ExcludeClipRect(dc_, r.left, r.top, r.right, r.bottom);
            return;
        }
        case EMR_SAVEDC:
            // A mapping is stored only when the DC really saved, so that both stacks keep the same
            // depth.
            if (SaveDC(dc_)) maps_.push_back(map_);
            return;
        case EMR_RESTOREDC: {
            if (!need(12)) return;
            // Relative to the metafile's own saves; the DC's earlier ones are not the metafile's.
            const int32_t back = s32(8);
            // Only relative restores within the metafile's own saves are followed; others are
            // ignored. With 3 saved mappings, -2 takes maps_[1] and leaves 1. Widening before the
            // negation covers the lowest 32-bit value, which has no positive counterpart.
            if (back >= 0 || uint64_t(-int64_t(back)) > maps_.size()) return;
            if (!RestoreDC(dc_, back)) return;
            map_ = maps_[maps_.size() - size_t(-int64_t(back))];
            maps_.resize(maps_.size() - size_t(-int64_t(back)));
            remap();
            return;
        }
        case EMR_SELECTOBJECT: {
            if (!need(12)) return;
            const uint32_t index = u32(8);
            if (index & kStock) {
                if (HGDIOBJ stock = GetStockObject(int(index & ~kStock))) SelectObject(dc_, stock);
                return;
            }
            HGDIOBJ* s = slot(index);
            // An empty slot, such as one whose creation failed, leaves the current selection as it
            // is.
            if (s && *s) SelectObject(dc_, *s);
            return;
        }
        case EMR_DELETEOBJECT: {
            if (!need(12)) return;
            HGDIOBJ* s = slot(u32(8));
            if (s && *s) {
                release(*s);
                *s = nullptr;
            }
            return;
        }
        case EMR_CREATEPEN:
            // A pen's width is a point in this record; only its x counts.
            if (need(28)) createPen(u32(12), s32(16), u32(24), u32(8));
            return;
        case EMR_EXTCREATEPEN:
            // An extended pen whose brush is null draws nothing, which CreatePen expresses as a
            // style.
            if (need(52)) createPen(u32(36) == BS_NULL ? UINT(PS_NULL) : u32(28), u32(32), u32(40), u32(8));
            return;
        case EMR_CREATEBRUSHINDIRECT: {
            if (!need(24)) return;
            LOGBRUSH lb{};
            lb.lbStyle = u32(12);
            lb.lbColor = u32(16) & 0xFFFFFF;
            lb.lbHatch = std::min<uint32_t>(u32(20), HS_DIAGCROSS);
            // Pattern and other brush styles carry data this record does not have, so they become
            // solid in the record's colour.
            if (lb.lbStyle != BS_SOLID && lb.lbStyle != BS_NULL && lb.lbStyle != BS_HATCHED) lb.lbStyle = BS_SOLID;
            keep(u32(8), CreateBrushIndirect(&lb));
            return;
        }
        case EMR_EXTCREATEFONTINDIRECTW: createFont(); return;
        case EMR_RECTANGLE:
        case EMR_ELLIPSE: {
            if (!need(24)) return;
            const RECT r = box(8);
            if (type_ == EMR_RECTANGLE)
                Rectangle(dc_, r.left, r.top, r.right, r.bottom);
            else
                Ellipse(dc_, r.left, r.top, r.right, r.bottom);
            return;
        }
        case EMR_ROUNDRECT: {
            if (!need(32)) return;
            const RECT r = box(8);
            // The corner sizes are lengths, so they are scaled without the origin and without its
            // sign.
            RoundRect(dc_, r.left, r.top, r.right, r.bottom, clampCoord(s32(24) * std::fabs(ax_)),
                      clampCoord(s32(28) * std::fabs(ay_)));
            return;
        }
        case EMR_ARC:
        case EMR_PIE: {
            if (!need(40)) return;
            const RECT r = box(8);
            POINT from = point(s32(24), s32(28)), to = point(s32(32), s32(36));
            // a mirrored mapping turns counterclockwise into clockwise
            if (mirrored()) std::swap(from, to);
            if (type_ == EMR_ARC)
                Arc(dc_, r.left, r.top, r.right, r.bottom, from.x, from.y, to.x, to.y);
            else
                Pie(dc_, r.left, r.top, r.right, r.bottom, from.x, from.y, to.x, to.y);
            return;
        }
        case EMR_EXTTEXTOUTW: text(); return;
        case EMR_STRETCHDIBITS: bitmap(); return;
        default: skip(); return;
        }
    }

    HDC dc_;
    MetafilePlay& out_;
    const unsigned char* rec_ = nullptr;
    uint32_t size_ = 0;
    uint32_t type_ = 0;
    bool ended_ = false;
    double kx_ = 1, ky_ = 1, ox_ = 0, oy_ = 0;  // reference device → DC
    double perMmX_ = 1, perMmY_ = 1;
    double ax_ = 1, bx_ = 0, ay_ = 1, by_ = 0;  // logical → DC
    Mapping map_;
    // One mapping for each save of the metafile still open, the newest last.
    std::vector<Mapping> maps_;
    // Indexed by the metafile's object numbers; null marks a free slot.
    std::vector<HGDIOBJ> objects_;
    // The objects created and not yet deleted, whether or not a slot still holds them.
    std::vector<HGDIOBJ> made_;
};

// The handle table passed in is ignored, because the player keeps its own.
int playRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    return reinterpret_cast<Player*>(data)->play(record);
}

// What a metafile starts from, whatever the DC held.
void startingState(HDC dc) {
    // Must follow SaveDC, so that the restore brings the caller's settings back. The clipping is
    // left alone, so the caller's clip still limits the picture.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, OPAQUE);
    SetROP2(dc, R2_COPYPEN);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    SetPolyFillMode(dc, ALTERNATE);
}

// A count and not a flag, so that a play nested in another on the same thread does not end the
// outer one's mark.
thread_local int t_playingWhole = 0;

}  // namespace

namespace rz::gdi {

// One enumeration in which the program's callback receives the records and passes them back to
// PlayEnhMetaFileRecord. The player lives here between those calls, because the mapping and the
// objects carry over from record to record.
struct RecordPlay {
    RecordPlay(HDC d, const HENHMETAFILE__& metafile, const RECT& bounds, HANDLETABLE* t, int s)
        : dc(d), saved(s), table(t), player(d, metafile, bounds, out) {}
    HDC dc;
    int saved;
    HANDLETABLE* table;
    // Must be declared before player, whose constructor keeps a reference to it and may write an
    // error into it.
    MetafilePlay out;
    Player player;
    uint32_t handed = 0;  // the size of the record the callback has
};

namespace {
// The plays open on this thread, the newest last. PlayEnhMetaFileRecord finds its play here, since
// its own arguments carry no pointer to one.
thread_local std::vector<RecordPlay*> t_recordPlays;
}

bool playingWhole() {
    return t_playingWhole > 0;
}

RecordPlay* openRecordPlay(HDC dc, HENHMETAFILE metafile, const RECT& bounds, HANDLETABLE* table) {
    const int saved = SaveDC(dc);
    if (saved == 0 || metafile == nullptr) return nullptr;
    startingState(dc);
    // A header without a frame does not fail here; its error waits in the player and is reported
    // when the first record is played.
    auto* play = new RecordPlay(dc, *metafile, bounds, table, saved);
    t_recordPlays.push_back(play);
    return play;
}

// To be called before each record goes to the callback: PlayEnhMetaFileRecord measures the
// program's copy against this size.
void handingOn(RecordPlay* play, uint32_t size) {
    play->handed = size;
}

void closeRecordPlay(RecordPlay* play) {
    // Off the list before it is deleted, so that no lookup meets a dead play. The DC is restored
    // before the objects go, because GDI does not delete an object that is still selected; the
    // restore also drops saves the metafile left open.
    t_recordPlays.erase(std::remove(t_recordPlays.begin(), t_recordPlays.end(), play), t_recordPlays.end());
    RestoreDC(play->dc, play->saved);
    for (HGDIOBJ object : play->player.made()) DeleteObject(object);
    delete play;
}

}  // namespace rz::gdi

// Plays one record the callback passes back, perhaps a changed copy. The table and the DC together
// identify the open play. A record that fails costs only itself: its error is taken out and the
// next can still be played.
BOOL PlayEnhMetaFileRecord(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, UINT) {
    rz::gdi::RecordPlay* play = nullptr;
    for (auto it = rz::gdi::t_recordPlays.rbegin(); it != rz::gdi::t_recordPlays.rend(); ++it)
        if ((*it)->table == table && (*it)->dc == dc) play = *it;
    if (play == nullptr || record == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // the header of the copy first: its size says how much of it may be read
    uint32_t size = 0;
    std::memcpy(&size, reinterpret_cast<const unsigned char*>(record) + 4, 4);
    std::string why;
    // The copy may be shorter than the record handed out but not longer: for a record of 40 bytes,
    // a stated size of 44 is refused before anything past the first 8 bytes is read. A copy too
    // short for its fields is caught later by need().
    if (size < 8 || size % 4 != 0 || size > play->handed) {
        why = "a record copy of " + std::to_string(size) + " bytes for a record of " + std::to_string(play->handed);
    } else if (play->player.failed()) {
        why = play->player.takeError();
    } else {
        // An aligned copy of exactly the checked size, so the player's reads stay within it.
        std::vector<DWORD> copy(size / 4);
        std::memcpy(copy.data(), record, size);
        play->player.play(reinterpret_cast<const ENHMETARECORD*>(copy.data()));
        why = play->player.takeError();
    }
    if (why.empty()) return TRUE;
    OutputDebugString(("PlayEnhMetaFileRecord: skipped, " + why).c_str());
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
}

namespace rz::gdi {

// Plays the whole metafile and puts the DC back as it was. The result is ok only when the end
// record was reached without a failure; skipped record types do not count against it.
MetafilePlay playEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT& bounds) {
    MetafilePlay out;
    if (!metafile) {
        out.error = "no metafile";
        return out;
    }
    rz::rec::Scope scope(dc, "PlayEnhMetaFile");
    const int saved = dc ? SaveDC(dc) : 0;
    if (saved == 0) {
        out.error = "no device context";
        return out;
    }
    if (rz::rec::Entry* e = scope.entry()) e->rect = scope.toClient(bounds);
    startingState(dc);
    {
        Player player(dc, *metafile, bounds, out);
        if (!player.failed()) {
            ++t_playingWhole;
            // The count is raised just around the enumeration, which is when playingWhole()
            // answers true.
            const BOOL whole = EnumEnhMetaFile(dc, metafile, &playRecord, &player, &bounds);
            --t_playingWhole;
            // The enumeration also stops early when the player asks it to, so only a stop that is
            // neither a failure nor the end record points to a malformed record. That one was not
            // handed over, hence the count plus 1.
            if (!whole && !player.failed() && !player.ended()) {
                player.fail("record " + std::to_string(out.records + 1) +
                            ": its size is not a multiple of 4 or runs past the end of the metafile");
            } else if (!player.failed() && !player.ended()) {
                player.fail("the metafile ends before its end record");
            }
        }
        // Restored first: objects still selected could not be deleted.
        RestoreDC(dc, saved);
        for (HGDIOBJ object : player.made()) DeleteObject(object);
    }
    out.ok = out.error.empty();
    // The exchange lets this be logged once for a metafile, however often it is drawn. The flag is
    // left alone when nothing was skipped.
    if (!out.skipped.empty() && !metafile->skipsLogged.exchange(true)) {
        std::string line = "PlayEnhMetaFile: records not played, of types";
        for (DWORD type : out.skipped) line += " " + std::to_string(type);
        OutputDebugString(line.c_str());
    }
    return out;
}

SIZE metafilePixels(HENHMETAFILE metafile) {
    double l = 0, t = 0, r = 0, b = 0;
    // The size is in pixels of the reference device, not of any DC; 0 x 0 means there is no
    // metafile or no usable frame.
    if (!metafile || !frameOf(metafile->bytes, l, t, r, b)) return SIZE{0, 0};
    return SIZE{LONG(std::lround(r - l)), LONG(std::lround(b - t))};
}

}  // namespace rz::gdi

BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT* bounds) {
    // Checked here because the rectangle is dereferenced in the call below; a null metafile or DC
    // comes back as an error text instead.
    if (!bounds) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const rz::gdi::MetafilePlay play = rz::gdi::playEnhMetaFile(dc, metafile, *bounds);
    if (play.ok) return TRUE;
    OutputDebugString(("PlayEnhMetaFile: " + play.error).c_str());
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
}
