// The metafile player on a memory DC: shapes, mapping, DC state, objects, texts and bitmaps
// (uncompressed and JPEG) stretched onto the rectangle played into; a page as the writer makes it;
// damaged records stopping the play with a reason and without harm; skipped records logged once.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <rzimage/ImageWriter.h>
#include <win32/debug.h>
#include <win32/emfwriter.h>
#include <win32/recording.h>
#include <win32/window.h>
#include <win32/metafile.h>
#include <win32/wingdi.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// Plays metafiles onto a 200 x 200 bitmap and checks the pixels, the play's result and the state
// of the DC. Emf assembles records into a complete metafile, Handle turns the bytes into a
// metafile handle for one scope, and the Player fixture owns the DC and reads pixels straight from
// the bitmap's memory. The handmade page is 100 x 100, so playing it onto the full bitmap doubles
// each coordinate: a rectangle from 10 to 40 covers 20 to 80. The remaining tests use the metafile
// writer, a caller's enumeration callback and a window that paints a metafile.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// Colours within JPEG's rounding of each other.
bool near(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) < 40 && std::abs(GetGValue(a) - GetGValue(b)) < 40 &&
           std::abs(GetBValue(a) - GetBValue(b)) < 40;
}

// Gives a temporary rectangle an address to pass to PlayEnhMetaFile. The storage is shared, so the
// pointer's contents last until the next call.
RECT* rectOf(RECT r) {
    static RECT held;
    held = r;
    return &held;
}

// A metafile of records made by hand: a page of 100 x 100 pixels, 0.1 mm each.
class Emf {
public:
    // The handle count includes slot 0, which is reserved for the metafile itself, so the default
    // of 4 leaves slots 1 to 3 for objects.
    explicit Emf(uint16_t handles = 4) : handles_(handles) {}

    Emf& rec(uint32_t type, std::initializer_list<int32_t> words) {
        std::string body;
        for (int32_t w : words) put(body, uint32_t(w));
        return raw(type, body);
    }
    // Pads the body to whole 32-bit words before computing the size field, so records built here
    // are consistent. Tests that need a wrong size or offset patch the bytes or pass a body whose
    // fields are already wrong.
    Emf& raw(uint32_t type, std::string body) {
        while (body.size() % 4) body.push_back('\0');
        std::string r;
        put(r, type);
        put(r, uint32_t(8 + body.size()));
        records_.push_back(r + body);
        return *this;
    }
    // Bytes as they are, a record or not.
    Emf& bytes(const std::string& b) {
        records_.push_back(b);
        return *this;
    }
    // Writes the 108-byte header first and fills in its totals last, when the records are known.
    // Without `end` the closing record is left out and not counted, which the damage tests use.
    std::string build(bool end = true) const {
        std::string h;
        put(h, EMR_HEADER);
        put(h, 108);
        for (int32_t v : {0, 0, 99, 99}) put(h, uint32_t(v));      // bounds
        for (int32_t v : {0, 0, 1000, 1000}) put(h, uint32_t(v));  // frame, 0.01 mm
        put(h, 0x464D4520);
        put(h, 0x10000);
        put(h, 0);  // bytes, records: below
        put(h, 0);
        put(h, handles_);  // and the reserved word
        put(h, 0);         // no description
        put(h, 0);
        put(h, 0);         // no palette
        // Reference device: 100 x 100 pixels on 10 x 10 mm, repeated as 10000 micrometres. One
        // pixel is therefore 0.1 mm, and the frame of 1000 hundredths of a millimetre is exactly
        // 100 pixels.
        for (int32_t v : {100, 100, 10, 10, 0, 0, 0, 10000, 10000}) put(h, uint32_t(v));
        std::string all = h;
        for (const std::string& r : records_) all += r;
        if (end) {
            for (uint32_t v : {uint32_t(EMR_EOF), 20u, 0u, 16u, 20u}) put(all, v);
        }
        // `end` adds 0 or 1: a metafile with three records and an end record counts 5, the header
        // included.
        const uint32_t total = uint32_t(all.size()), count = uint32_t(records_.size() + 1 + end);
        // The total size and the record count sit at bytes 48 and 52 of the header, where zeros
        // were put above.
        std::memcpy(&all[48], &total, 4);
        std::memcpy(&all[52], &count, 4);
        return all;
    }
    static void put(std::string& s, uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); }
    static void put16(std::string& s, uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); }

private:
    uint16_t handles_;
    std::vector<std::string> records_;
};

struct Handle {
    // The handle is null when the header is refused, so tests check `h` before they rely on it.
    explicit Handle(const std::string& bytes)
        : h(SetEnhMetaFileBits(UINT(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()))) {}
    ~Handle() { DeleteEnhMetaFile(h); }
    HENHMETAFILE h;
};

// A metafile names a stock object by its GetStockObject number with the top bit set, instead of by
// a slot in the object table.
const int32_t kStockNullPen = int32_t(0x80000000u | NULL_PEN);

// A red brush in slot 1, selected, and no pen: shapes show as red areas.
Emf redShapes() {
    Emf e;
    e.rec(EMR_CREATEBRUSHINDIRECT, {1, BS_SOLID, int32_t(kRed), 0});
    e.rec(EMR_SELECTOBJECT, {1});
    e.rec(EMR_SELECTOBJECT, {kStockNullPen});
    return e;
}

// Serves both polylines and polygons of 16-bit points: four bounds words left at zero, the count,
// then x and y in two bytes each.
std::string polyline16(std::initializer_list<std::pair<int16_t, int16_t>> points) {
    std::string body;
    for (int32_t v : {0, 0, 0, 0}) Emf::put(body, uint32_t(v));
    Emf::put(body, uint32_t(points.size()));
    for (auto [x, y] : points) {
        Emf::put16(body, uint16_t(x));
        Emf::put16(body, uint16_t(y));
    }
    return body;
}

// An EMR_EXTTEXTOUTW body: text at (x, y), clipped to `clip` when given.
std::string textBody(int32_t x, int32_t y, const std::u16string& text, const RECTL* clip) {
    std::string b;
    // 76 is the string's offset from the start of the record: 8 bytes of type and size, these 12
    // words, the 4 of the rectangle and 1 for the advances, 8 + 48 + 16 + 4. Adding a field means
    // changing it.
    for (int32_t v : {0, 0, -1, -1, 1, 0, 0, x, y, int32_t(text.size()), 76, clip ? int32_t(ETO_CLIPPED) : 0}) {
        Emf::put(b, uint32_t(v));
    }
    const RECTL r = clip ? *clip : RECTL{0, 0, 0, 0};
    for (int32_t v : {r.left, r.top, r.right, r.bottom}) Emf::put(b, uint32_t(v));
    Emf::put(b, 0);  // no advances
    for (char16_t c : text) Emf::put16(b, uint16_t(c));
    return b.substr(0, b.size());  // the caller's raw() pads
}

// A font body: height (pixels of the page), escapement, face.
std::string fontBody(uint32_t slot, int32_t height, int32_t escapement, const std::u16string& face) {
    std::string b;
    for (int32_t v : {int32_t(slot), height, 0, escapement, escapement, 400}) Emf::put(b, uint32_t(v));
    // The explicit length is needed, as the literal contains zero bytes and would otherwise end at
    // the first one.
    b += std::string("\0\0\0\x80\0\0\x01\0", 8);
    std::u16string name = face;
    // The face name is a fixed field of 32 characters, so a short name is filled with zeros and a
    // longer one would be cut.
    name.resize(32, u'\0');
    for (char16_t c : name) Emf::put16(b, uint16_t(c));
    return b;
}

class Player : public ::testing::Test {
protected:
    void SetUp() override {
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = 200;
        // A negative height makes the rows run from the top down, so the pixel at (x, y) is bits[y
        // * 200 + x].
        bi.bmiHeader.biHeight = -200;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* data = nullptr;
        bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &data, nullptr, 0);
        ASSERT_TRUE(bitmap);
        bits = static_cast<const uint32_t*>(data);
        old = SelectObject(dc, bitmap);
        clear();
    }
    void TearDown() override {
        // The bitmap has to leave the DC before it can be deleted, and the DC goes last.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        // Some tests install a sink that captures a local vector by reference. It must be removed
        // here, or a later message would write to a vector that no longer exists.
        rz::setDebugSink(nullptr);
    }
    void clear() {
        RECT all{0, 0, 200, 200};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // Plays through the interface that returns the reason and the skipped records, where
    // PlayEnhMetaFile gives just success or failure. The handle is released when the result has
    // been obtained.
    rz::gdi::MetafilePlay play(const std::string& bytes, RECT into = RECT{0, 0, 200, 200}) {
        Handle m(bytes);
        EXPECT_TRUE(m.h) << "the header is refused";
        return rz::gdi::playEnhMetaFile(dc, m.h, into);
    }
    // Pixels of the colour within the box, read from the bitmap's own bits.
    int count(COLORREF colour, RECT box = RECT{0, 0, 200, 200}) {
        // COLORREF keeps red in its lowest byte and the bitmap keeps blue there, so the channels
        // are swapped: kRed, 0x0000FF, is looked for as 0xFF0000. The bitmap's unused top byte is
        // masked off.
        const uint32_t want = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        int n = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) n += (bits[y * 200 + x] & 0xFFFFFF) == want;
        return n;
    }
    // Anything not pure white counts, so the smoothed edges of glyphs do too.
    int ink(RECT box) { return (box.right - box.left) * (box.bottom - box.top) - count(kWhite, box); }

    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    const uint32_t* bits = nullptr;
    HGDIOBJ old = nullptr;
};

// Each case names one point that must be red and one that must stay white, in pixels of the 200 x
// 200 bitmap. The outside point is chosen to catch a likely mistake, such as filling an ellipse's
// corner or ignoring a clip.
TEST_F(Player, ShapesLandWhereTheMappingPutsThemStretchedOntoTheRectangle) {
    struct Case {
        const char* what;
        Emf metafile;
        RECT into;
        POINT inside, outside;
    };
    std::vector<Case> cases;
    cases.push_back({"rectangle, doubled", redShapes().rec(EMR_RECTANGLE, {10, 10, 40, 40}), {0, 0, 200, 200},
                     {50, 50}, {90, 90}});
    // Here the page shrinks to 50 pixels and starts at 100, so 10 to 40 becomes 105 to 120.
    cases.push_back({"rectangle, halved and moved", redShapes().rec(EMR_RECTANGLE, {10, 10, 40, 40}),
                     {100, 100, 150, 150}, {110, 110}, {50, 50}});
    cases.push_back({"ellipse: its corner stays out", redShapes().rec(EMR_ELLIPSE, {0, 0, 100, 100}),
                     {0, 0, 200, 200}, {100, 100}, {4, 4}});
    cases.push_back({"16-bit polygon", redShapes().raw(EMR_POLYGON16, polyline16({{0, 0}, {100, 0}, {0, 100}})),
                     {0, 0, 200, 200}, {40, 40}, {160, 160}});
    // Window origin and extents combine: (200 - 100) / 10 is 10 and (500 - 100) / 10 is 40,
    // doubled to 20 and 80. With the origin ignored the square would cover 40 to 100, and both
    // points would fail.
    cases.push_back({"anisotropic: ten units a pixel",
                     redShapes()
                         .rec(EMR_SETMAPMODE, {MM_ANISOTROPIC})
                         .rec(EMR_SETWINDOWEXTEX, {1000, 1000})
                         .rec(EMR_SETVIEWPORTEXTEX, {100, 100})
                         .rec(EMR_SETWINDOWORGEX, {100, 100})
                         .rec(EMR_RECTANGLE, {200, 200, 500, 500}),
                     {0, 0, 200, 200}, {30, 30}, {90, 90}});
    // y grows upwards in this mode, so -60 and -90 lie below the origin. One unit equals one page
    // pixel, which puts the rectangle at 120 to 180 from the top once doubled.
    cases.push_back({"0.1 mm units, y upwards",
                     redShapes().rec(EMR_SETMAPMODE, {MM_LOMETRIC}).rec(EMR_RECTANGLE, {10, -60, 40, -90}),
                     {0, 0, 200, 200}, {50, 150}, {50, 50}});
    // The null pen is selected before the save and so survives the restore. The black square then
    // covers 100 to 200 and the white one 120 to 180 inside it, so (150, 150) is white only if
    // both stock brushes were really selected. The red brush is deleted after it has left the DC.
    cases.push_back({"restored: the brush of before the save",
                     Emf().rec(EMR_SELECTOBJECT, {kStockNullPen})
                         .rec(EMR_SAVEDC, {})
                         .rec(EMR_CREATEBRUSHINDIRECT, {1, BS_SOLID, int32_t(kRed), 0})
                         .rec(EMR_SELECTOBJECT, {1})
                         .rec(EMR_RECTANGLE, {0, 0, 20, 20})
                         .rec(EMR_RESTOREDC, {-1})
                         .rec(EMR_SELECTOBJECT, {int32_t(0x80000000u | BLACK_BRUSH)})
                         .rec(EMR_RECTANGLE, {50, 50, 100, 100})
                         .rec(EMR_SELECTOBJECT, {int32_t(0x80000000u | WHITE_BRUSH)})
                         .rec(EMR_DELETEOBJECT, {1})
                         .rec(EMR_RECTANGLE, {60, 60, 90, 90}),
                     {0, 0, 200, 200}, {10, 10}, {150, 150}});
    std::string twoSquares;
    // Zero bounds, then two polygons with eight points in all. The two counts of 4 follow, and
    // then the points of both squares in one run.
    for (int32_t v : {0, 0, 0, 0, 2, 8}) Emf::put(twoSquares, uint32_t(v));
    Emf::put(twoSquares, 4);
    Emf::put(twoSquares, 4);
    for (auto [x, y] : std::vector<std::pair<int16_t, int16_t>>{
             {0, 0}, {20, 0}, {20, 20}, {0, 20}, {60, 60}, {90, 60}, {90, 90}, {60, 90}}) {
        Emf::put16(twoSquares, uint16_t(x));
        Emf::put16(twoSquares, uint16_t(y));
    }
    // The squares cover 0 to 40 and 120 to 180. The point at 80 lies between them and would turn
    // red if the eight points were joined into one shape.
    cases.push_back({"16-bit polygons, two at once", redShapes().raw(EMR_POLYPOLYGON16, twoSquares), {0, 0, 200, 200},
                     {150, 150}, {80, 80}});
    cases.push_back({"32-bit polygon", redShapes().rec(EMR_POLYGON, {0, 0, 0, 0, 3, 0, 0, 100, 0, 0, 100}),
                     {0, 0, 200, 200}, {40, 40}, {160, 160}});
    // Arcs run counterclockwise by default, from the right-hand point to the top one, so the wedge
    // is the upper right quarter.
    cases.push_back({"a pie's wedge", redShapes().rec(EMR_PIE, {0, 0, 100, 100, 100, 50, 50, 0}), {0, 0, 200, 200},
                     {150, 60}, {50, 150}});
    // The corner at (20, 20) has a radius of 40 after doubling, centred on (60, 60). The point
    // (24, 24) is about 51 away from that centre, inside the plain rectangle but outside the
    // rounding.
    cases.push_back({"a rounded rectangle", redShapes().rec(EMR_ROUNDRECT, {10, 10, 90, 90, 40, 40}),
                     {0, 0, 200, 200}, {100, 100}, {24, 24}});
    // The width is doubled along with the coordinates: the line at y 100 covers about 90 to 110,
    // so y 92 is red. An unscaled pen would reach from 95 to 105 and miss it.
    cases.push_back({"an extended pen, 10 wide",
                     Emf().rec(EMR_EXTCREATEPEN, {1, 0, 0, 0, 0, 0x10000, 10, BS_SOLID, int32_t(kRed), 0, 0})
                         .rec(EMR_SELECTOBJECT, {1})
                         .rec(EMR_MOVETOEX, {0, 50})
                         .rec(EMR_LINETO, {100, 50}),
                     {0, 0, 200, 200}, {100, 92}, {100, 70}});
    cases.push_back({"a clip rectangle keeps the rest",
                     redShapes().rec(EMR_INTERSECTCLIPRECT, {0, 0, 50, 100}).rec(EMR_RECTANGLE, {0, 0, 100, 100}),
                     {0, 0, 200, 200}, {50, 50}, {150, 50}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wipes the previous case's drawing, without which a leftover red pixel could satisfy this
        // one.
        clear();
        const rz::gdi::MetafilePlay played = play(c.metafile.build(), c.into);
        EXPECT_TRUE(played.ok) << played.error;
        EXPECT_TRUE(played.skipped.empty());
        EXPECT_EQ(GetPixel(dc, c.inside.x, c.inside.y), kRed);
        EXPECT_EQ(GetPixel(dc, c.outside.x, c.outside.y), kWhite);
    }
}

TEST_F(Player, PensKeepTheirPixelWidthAndTheDcIsAsBefore) {
    Emf e;
    e.rec(EMR_CREATEPEN, {1, PS_SOLID, 1, 0, int32_t(kBlue)});
    e.rec(EMR_SELECTOBJECT, {1});
    e.raw(EMR_POLYLINE16, polyline16({{0, 50}, {100, 50}}));
    e.rec(EMR_SETTEXTCOLOR, {int32_t(kRed)});
    e.rec(EMR_SETBKMODE, {TRANSPARENT});
    // A pen, a text colour and, by default, an opaque background that differ from what the
    // metafile sets. The checks after the play would notice any of them left changed.
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 128, 0));
    HGDIOBJ was = SelectObject(dc, pen);
    SetTextColor(dc, RGB(1, 2, 3));
    const rz::gdi::MetafilePlay played = play(e.build());
    ASSERT_TRUE(played.ok) << played.error;
    // doubled in place, the pen as well: a line two pixels wide
    EXPECT_NEAR(count(kBlue, RECT{0, 95, 200, 105}), 400, 2);
    EXPECT_EQ(count(kBlue), count(kBlue, RECT{0, 98, 200, 102}));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    // The pen is taken out of the DC before it is deleted.
    SelectObject(dc, was);
    DeleteObject(pen);
}

// The text starts on its baseline at page point (50, 50), pixel (100, 100), with characters 30
// pixels high after doubling. Level text must leave ink above and to the right of that point;
// turned by 900 tenths of a degree it runs upwards, with its glyphs to the left.
TEST_F(Player, TextsShowUnlessClippedToNothingAndTurnWithTheirEscapement) {
    const RECTL nothing{0, 0, 0, 0};
    struct Case {
        const char* what;
        int32_t escapement;
        const RECTL* clip;
        RECT inked, blank;  // areas of the 200-pixel DC
        std::u16string text = u"図面ABC";
    } cases[] = {
        {"level", 0, nullptr, {100, 60, 200, 100}, {40, 0, 100, 40}},
        {"a quarter turn: upwards from the point", 900, nullptr, {70, 0, 100, 100}, {110, 60, 200, 100}},
        {"clipped to nothing", 0, &nothing, {0, 0, 0, 0}, {0, 0, 200, 200}},
        {"a zero character inside", 0, nullptr, {100, 60, 200, 100}, {40, 0, 100, 40}, std::u16string(u"図面\0AB", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        Emf e;
        e.raw(EMR_EXTCREATEFONTINDIRECTW, fontBody(1, -15, c.escapement, u"IPAGothic"));
        e.rec(EMR_SELECTOBJECT, {1});
        e.rec(EMR_SETBKMODE, {TRANSPARENT});
        e.rec(EMR_SETTEXTALIGN, {TA_BASELINE | TA_LEFT});
        e.raw(EMR_EXTTEXTOUTW, textBody(50, 50, c.text, c.clip));
        const rz::gdi::MetafilePlay played = play(e.build());
        ASSERT_TRUE(played.ok) << played.error;
        // The clipped case has an empty area here, so just its blank check applies, over the whole
        // bitmap. The threshold of 20 proves that something was drawn without depending on exact
        // glyph shapes.
        if (c.inked.right > c.inked.left) {
            EXPECT_GT(ink(c.inked), 20);
        }
        EXPECT_EQ(ink(c.blank), 0);
    }
}

TEST_F(Player, BitmapsUncompressedAndJpegFillTheirRectangle) {
    // 2 x 2, 24 bits, bottom-up: red, blue on the bottom row; blue, red on the top one
    std::string dib;
    for (int32_t v : {40, 2, 2}) Emf::put(dib, uint32_t(v));
    Emf::put16(dib, 1);
    Emf::put16(dib, 24);
    for (int32_t v : {BI_RGB, 16, 0, 0, 0, 0}) Emf::put(dib, uint32_t(v));
    // Two pixels of three bytes take 6, and bitmap rows are padded to multiples of four, so a row
    // has 8 bytes and the image 16. The length is spelled out because of the zero bytes.
    const std::string bits("\0\0\xFF\xFF\0\0\0\0" "\xFF\0\0\0\0\xFF\0\0", 16);
    // Builds the record's body for a source of w x h drawn over the full 100 x 100 page. The fixed
    // fields are 18 words, 72 bytes, plus 8 for type and size, so the bitmap header starts at 80
    // and the pixels right after it.
    const auto stretch = [&](const std::string& header, const std::string& pixels, int32_t w, int32_t h) {
        std::string b;
        for (int32_t v : {0, 0, 99, 99, 0, 0, 0, 0, w, h, 80, int32_t(header.size()), 80 + int32_t(header.size()),
                          int32_t(pixels.size()), DIB_RGB_COLORS, int32_t(SRCCOPY), 100, 100}) {
            Emf::put(b, uint32_t(v));
        }
        return b + header + pixels;
    };
    ASSERT_TRUE(play(Emf().raw(EMR_STRETCHDIBITS, stretch(dib, bits, 2, 2)).build()).ok);
    // Red at the lower left and blue above it: a player that took the rows from the top down would
    // swap these two.
    EXPECT_EQ(GetPixel(dc, 50, 150), kRed);
    EXPECT_EQ(GetPixel(dc, 150, 150), kBlue);
    EXPECT_EQ(GetPixel(dc, 50, 50), kBlue);

    // a JPEG of 400 x 100, red above blue, drawn at 100 x 50: decoded reduced
    rz::image::Raster raster;
    raster.width = 400;
    raster.height = 100;
    raster.pixels.resize(400 * 100 * 3);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 400; ++x) raster.row(y)[x * 3 + (y < 50 ? 0 : 2)] = 255;
    std::string jpeg;
    ASSERT_TRUE(rz::image::encodeJpeg(raster, 90, jpeg));
    std::string header;
    for (int32_t v : {40, 400, 100}) Emf::put(header, uint32_t(v));
    Emf::put16(header, 1);
    // With BI_JPEG the bit count is zero, as the compressed data states its own format, and the
    // image size field holds the number of JPEG bytes.
    Emf::put16(header, 0);
    for (int32_t v : {BI_JPEG, int32_t(jpeg.size()), 0, 0, 0, 0}) Emf::put(header, uint32_t(v));
    clear();
    const rz::gdi::MetafilePlay played =
        play(Emf().raw(EMR_STRETCHDIBITS, stretch(header, jpeg, 400, 100)).build(), RECT{0, 0, 100, 100});
    ASSERT_TRUE(played.ok) << played.error;
    EXPECT_TRUE(near(GetPixel(dc, 50, 20), kRed));
    EXPECT_TRUE(near(GetPixel(dc, 50, 80), kBlue));
    EXPECT_EQ(GetPixel(dc, 150, 50), kWhite);
}

// Checks writer and player against each other. The page of 124 x 175 is played at half size, so
// the line at y 100 lands on 50 and the circle's box of 80 to 120 by 10 to 50 becomes 40 to 60 by
// 5 to 25.
TEST_F(Player, APageAsTheWriterMakesIt) {
    rz::image::Raster raster;
    raster.width = 124;
    raster.height = 175;
    raster.pixels.assign(size_t(124) * 175 * 3, 255);
    for (int y = 0; y < 175; ++y)
        for (int x = 0; x < 62; ++x) raster.row(y)[x * 3 + 1] = raster.row(y)[x * 3 + 2] = 0;  // left half red
    std::string jpeg;
    ASSERT_TRUE(rz::image::encodeJpeg(raster, 90, jpeg, 15));
    rz::EmfWriter page(124, 175, 15, u"page");
    page.jpeg(RECTL{0, 0, 124, 175}, 124, 175, jpeg);
    page.pen(kBlue, 1);
    page.polyline({{0, 100}, {124, 100}});
    // Start and end are the same point, which draws the complete ellipse rather than nothing.
    page.arc(RECTL{80, 10, 120, 50}, POINTL{120, 30}, POINTL{120, 30});
    page.font(-12, 0, 400, u"IPAGothic");
    const RECTL nothing{0, 0, 0, 0};
    // Clipped to an empty rectangle, this text is in the metafile but must leave no mark on the
    // page.
    page.text(10, 160, u"検索だけの語", &nothing);
    const std::string bytes = page.finish();
    Handle m(bytes);
    ASSERT_TRUE(m.h);
    const SIZE pixels = rz::gdi::metafilePixels(m.h);
    EXPECT_EQ(pixels.cx, 124);
    EXPECT_EQ(pixels.cy, 175);
    ASSERT_TRUE(PlayEnhMetaFile(dc, m.h, rectOf(RECT{0, 0, 62, 88})));
    EXPECT_TRUE(near(GetPixel(dc, 10, 20), kRed));
    // Lies inside the circle's outline and right of the red half, so white also shows that the
    // circle is not filled.
    EXPECT_TRUE(near(GetPixel(dc, 50, 20), kWhite));
    EXPECT_EQ(count(kBlue, RECT{0, 49, 62, 52}), 62) << "the line, halved";
    EXPECT_GT(count(kBlue, RECT{38, 3, 62, 27}), 20) << "the circle";
    EXPECT_EQ(count(kWhite, RECT{62, 0, 200, 200}), 138 * 200) << "nothing outside the rectangle";
}

// Each case has a valid header, so the handle is created and the damage comes to light during the
// play. The detailed interface must give a reason containing the expected words, and
// PlayEnhMetaFile must fail with ERROR_INVALID_DATA.
TEST_F(Player, DamagedRecordsStopThePlayWithTheirReason) {
    std::string longer = Emf().raw(EMR_POLYLINE16, polyline16({{0, 0}, {1, 1}})).build(false);
    // The polyline record is 8 + 16 + 4 + 8 = 36 bytes and, with no end record, the last one in
    // the file. Its size field is 4 bytes in, and writing 60 into the lowest byte claims 24 bytes
    // that are not there.
    longer[longer.size() - 36 + 4] = 60;  // the last record claims more than the file holds
    std::string truncatedJpeg;
    {
        rz::image::Raster r;
        r.width = r.height = 16;
        r.pixels.assign(16 * 16 * 3, 128);
        ASSERT_TRUE(rz::image::encodeJpeg(r, 90, truncatedJpeg));
    }
    std::string huge = truncatedJpeg;
    // the frame header's height and width (after FFC0, length, precision): 60,000 each
    const size_t sof = huge.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // 60,000 is 0xEA60, and JPEG stores the high byte first.
    huge[sof + 5] = huge[sof + 7] = char(0xEA);
    huge[sof + 6] = huge[sof + 8] = char(0x60);
    // Cut after `huge` has taken its copy, so that one stays complete except for its dimensions.
    truncatedJpeg.resize(truncatedJpeg.size() / 2);
    const auto jpegRecord = [](const std::string& data) {
        std::string header;
        for (int32_t v : {40, 16, 16}) Emf::put(header, uint32_t(v));
        Emf::put16(header, 1);
        Emf::put16(header, 0);
        for (int32_t v : {BI_JPEG, int32_t(data.size()), 0, 0, 0, 0}) Emf::put(header, uint32_t(v));
        std::string b;
        for (int32_t v : {0, 0, 99, 99, 0, 0, 0, 0, 16, 16, 80, 40, 120, int32_t(data.size()), DIB_RGB_COLORS,
                          int32_t(SRCCOPY), 100, 100}) {
            Emf::put(b, uint32_t(v));
        }
        return b + header + data;
    };
    std::string shortBits;
    // A 64 x 64 bitmap of 24 bits needs 192 bytes a row, 12,288 in all, but the record supplies
    // 16.
    for (int32_t v : {0, 0, 99, 99, 0, 0, 0, 0, 64, 64, 80, 40, 120, 16, DIB_RGB_COLORS, int32_t(SRCCOPY), 100, 100})
        Emf::put(shortBits, uint32_t(v));
    for (int32_t v : {40, 64, 64}) Emf::put(shortBits, uint32_t(v));
    Emf::put16(shortBits, 1);
    Emf::put16(shortBits, 24);
    for (int32_t v : {BI_RGB, 0, 0, 0, 0, 0}) Emf::put(shortBits, uint32_t(v));
    shortBits += std::string(16, '\0');
    std::string sourceOutside = shortBits;
    for (size_t at : {size_t(32), size_t(36)}) std::memcpy(&sourceOutside[at], "\x00\x00\x00\x70", 4);  // cx, cy
    // Replaces the short pixel data with the full 12,288 bytes and corrects the size field to
    // match, 0x3000. The source width and height, at bytes 32 and 36 of the body, are then the one
    // thing left to stop the play.
    sourceOutside.resize(80 + 40);
    sourceOutside += std::string(size_t(192) * 64, '\0');
    std::memcpy(&sourceOutside[52], "\x00\x30\x00\x00", 4);  // the pixels' bytes: 192 x 64
    std::string textOutside = textBody(0, 0, u"ab", nullptr);
    // 0xF0 is 240, while the whole record is 80 bytes long.
    std::memcpy(&textOutside[40], "\xF0\x00\x00\x00", 4);  // the string's offset past the record

    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"a record past the end", longer, "runs past the end"},
        {"no end record", redShapes().rec(EMR_RECTANGLE, {0, 0, 10, 10}).build(false), "ends before its end record"},
        {"an object index outside the table", Emf(2).rec(EMR_CREATEPEN, {5, 0, 1, 0, 0}).build(),
         "object index 5 outside the table of 2"},
        {"more points than the record holds", Emf().rec(EMR_POLYLINE16, {0, 0, 0, 0, 1000, 0}).build(),
         "fewer than its fields need"},
        {"a string outside the record", Emf().raw(EMR_EXTTEXTOUTW, textOutside).build(), "string lies outside"},
        {"pixels fewer than the bitmap needs", Emf().raw(EMR_STRETCHDIBITS, shortBits).build(), "fewer than its bitmap"},
        {"a source rectangle outside the bitmap", Emf().raw(EMR_STRETCHDIBITS, sourceOutside).build(),
         "source rectangle lies outside"},
        {"a JPEG cut short", Emf().raw(EMR_STRETCHDIBITS, jpegRecord(truncatedJpeg)).build(), "JPEG"},
        {"a JPEG of 60,000 x 60,000", Emf().raw(EMR_STRETCHDIBITS, jpegRecord(huge)).build(), "60000 x 60000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        Handle m(c.bytes);
        ASSERT_TRUE(m.h);
        const rz::gdi::MetafilePlay played = rz::gdi::playEnhMetaFile(dc, m.h, RECT{0, 0, 200, 200});
        EXPECT_FALSE(played.ok);
        EXPECT_NE(played.error.find(c.reason), std::string::npos) << played.error;
        // Reset first, so that the code read afterwards must come from this call and not from the
        // play above.
        SetLastError(0);
        EXPECT_FALSE(PlayEnhMetaFile(dc, m.h, rectOf(RECT{0, 0, 200, 200})));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA));
    }
    // what came before the damaged record stays drawn
    clear();
    // The pen asks for slot 9 in a table of 4 and stops the play, after the rectangle has been
    // drawn over 0 to 100.
    EXPECT_FALSE(play(redShapes().rec(EMR_RECTANGLE, {0, 0, 50, 50}).rec(EMR_CREATEPEN, {9, 0, 1, 0, 0}).build()).ok);
    EXPECT_EQ(GetPixel(dc, 20, 20), kRed);
    // no metafile at all
    const std::string junk(200, 'x');
    // Without a valid header no handle is created at all, unlike the damaged records above.
    EXPECT_EQ(SetEnhMetaFileBits(UINT(junk.size()), reinterpret_cast<const BYTE*>(junk.data())), nullptr);
    EXPECT_FALSE(PlayEnhMetaFile(dc, nullptr, rectOf(RECT{0, 0, 1, 1})));
}

// A caller's enumeration hands each record to its own copy, changes it, and plays the copy:
// colours changed there show, a copy larger than its record or shorter than its fields is
// skipped (and the play goes on), and the DC is as before afterwards.
struct Recolour {
    int played = 0, refused = 0;
    // `data` carries the Recolour object, as the callback is static and has no other way to its
    // counters. The copy is held in DWORDs for alignment, and record sizes are multiples of four,
    // so nSize / 4 words hold it completely.
    static int callback(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM data) {
        auto* self = reinterpret_cast<Recolour*>(data);
        std::vector<DWORD> copy(record->nSize / 4);
        std::memcpy(copy.data(), record, record->nSize);
        auto* mine = reinterpret_cast<ENHMETARECORD*>(copy.data());
        // words of the copy: [2] on are its fields
        if (mine->iType == EMR_CREATEBRUSHINDIRECT && copy[4] == kRed) copy[4] = kBlue;
        // The copy holds 24 bytes and now claims 28, so a player that believed it would read
        // beyond the vector. The next line does the opposite: 12 bytes leave room for one of the
        // rectangle's four fields.
        if (mine->iType == EMR_RECTANGLE && copy[2] == 60 && copy[3] == 60) mine->nSize += 4;
        if (mine->iType == EMR_RECTANGLE && copy[2] == 60 && copy[3] == 10) mine->nSize = 12;
        if (PlayEnhMetaFileRecord(dc, table, mine, UINT(objects)))
            ++self->played;
        else
            ++self->refused;
        // A nonzero result continues the enumeration. It is returned after a refusal as well,
        // which lets the rectangle after the refused ones still be played.
        return 1;
    }
};

TEST_F(Player, RecordByRecordThroughTheCallbackWithCheckedCopies) {
    Emf e = redShapes();
    e.rec(EMR_RECTANGLE, {10, 10, 50, 50});  // 20..100 once stretched
    e.rec(EMR_RECTANGLE, {60, 60, 90, 90});  // its copy claims 4 bytes more
    e.rec(EMR_RECTANGLE, {60, 10, 90, 40});  // its copy holds no rectangle
    e.rec(EMR_RECTANGLE, {10, 60, 40, 90});  // after the refused ones: still played
    Handle m(e.build());
    ASSERT_TRUE(m.h);
    HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
    Recolour r;
    RECT into{0, 0, 200, 200};
    std::vector<std::string> log;
    rz::setDebugSink([&](const std::string& line) { log.push_back(line); });
    EXPECT_TRUE(EnumEnhMetaFile(dc, m.h, &Recolour::callback, &r, &into));
    // Nine records reach the callback. The two copies with altered sizes are refused and the other
    // seven are played.
    EXPECT_EQ(r.refused, 2);
    EXPECT_EQ(r.played, 7) << "header, brush, two selections, two rectangles, end";
    // The rectangle covers 20 to 100. The box looks 4 pixels inside its edges, 72 x 72 = 5184
    // pixels, and asks for more than 3600, leaving room for how edges are drawn.
    EXPECT_GT(count(kBlue, RECT{24, 24, 96, 96}), 60 * 60) << "the copy's colour";
    EXPECT_EQ(count(kRed), 0);
    EXPECT_GT(count(kBlue, RECT{24, 124, 76, 176}), 40 * 40);
    EXPECT_EQ(ink(RECT{120, 120, 180, 180}), 0) << "the larger copy is skipped";
    EXPECT_EQ(ink(RECT{120, 20, 180, 80}), 0) << "so is the short one";
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("PlayEnhMetaFileRecord: skipped") == 0; }),
              2);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush) << "the DC as before";

    // outside an enumeration, or an enumeration without a rectangle, nothing plays
    const DWORD lone[6] = {EMR_RECTANGLE, 24, 0, 0, 10, 10};
    HANDLETABLE table{};
    EXPECT_FALSE(PlayEnhMetaFileRecord(dc, &table, reinterpret_cast<const ENHMETARECORD*>(lone), 1));
    EXPECT_TRUE(EnumEnhMetaFile(dc, m.h, &Recolour::callback, &r, nullptr));
}

// The same handle is played twice. Both results list the skipped types, without the repeated one
// and in order of first appearance, but the log gets a single line for both plays, naming the
// types by number.
TEST_F(Player, SkippedRecordsAreLoggedOncePerMetafile) {
    std::vector<std::string> lines;
    rz::setDebugSink([&](const std::string& line) { lines.push_back(line); });
    const std::string bytes = redShapes()
                                  .rec(EMR_POLYBEZIER16, {0, 0, 0, 0, 0})
                                  .rec(EMR_SETWORLDTRANSFORM, {0, 0, 0, 0, 0, 0})
                                  .rec(EMR_POLYBEZIER16, {0, 0, 0, 0, 0})
                                  .rec(EMR_RECTANGLE, {0, 0, 50, 50})
                                  .build();
    Handle m(bytes);
    for (int i = 0; i < 2; ++i) {
        const rz::gdi::MetafilePlay played = rz::gdi::playEnhMetaFile(dc, m.h, RECT{0, 0, 200, 200});
        EXPECT_TRUE(played.ok);
        EXPECT_EQ(played.skipped, (std::vector<DWORD>{EMR_POLYBEZIER16, EMR_SETWORLDTRANSFORM}));
    }
    EXPECT_EQ(GetPixel(dc, 20, 20), kRed) << "the records after the skipped ones are played";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("85 35"), std::string::npos) << lines[0];
}

// Plays a metafile of several records while painting, so that the recording of this window shows
// how a play is noted.
LRESULT paintMetafile(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        const std::string bytes = redShapes().rec(EMR_RECTANGLE, {0, 0, 50, 50}).build();
        Handle m(bytes);
        RECT into{10, 20, 110, 120};
        PlayEnhMetaFile(dc, m.h, &into);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

TEST(PlayerRecording, AWholePlayIsOneEntry) {
    WNDCLASS wc{};
    wc.lpfnWndProc = paintMetafile;
    wc.lpszClassName = "RzMetafileScene";
    RegisterClass(&wc);
    HWND top = CreateWindowEx(0, "RzMetafileScene", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr,
                              nullptr, nullptr);
    ASSERT_TRUE(top);
    std::vector<rz::rec::Entry> paint = ui::repaint(top);
    // Creating the brush, selecting and drawing must not appear as entries of their own; the
    // single entry carries the rectangle played into.
    ASSERT_EQ(paint.size(), 1u) << rz::rec::dump(paint);
    EXPECT_EQ(paint[0].kind, "PlayEnhMetaFile");
    EXPECT_EQ(paint[0].rect.left, 10);
    EXPECT_EQ(paint[0].rect.bottom, 120);
    DestroyWindow(top);
}

}  // namespace
