// The kit's controls hosted in windows: the display control fits and zooms a picture and draws
// on its annotation layer with the mouse, telling its parent; the file control reads rasters at
// the size shown and again when zoomed; annotation files are written and read back, and damaged
// ones refused with a reason.
#include <ikit/controls.h>
#include <ikit/files.h>
#include <ikit/ikit.h>

#include <SampleImages.h>
#include <rzimage/ImageWriter.h>

#include <mfc/afx.h>
#include <mfc/olecontrol.h>
#include <testkit/testkit.h>
#include <win32/fileapi.h>

#include <string>
#include <vector>

// C linkage keeps the name unmangled, so the linker finds the kit's exported function. The tests
// pass the width and height first and zeros after them; the answer is a handle that
// ikit::findImage takes.
extern "C" uint32_t IKCreateVectImage(int32_t, int32_t, int32_t, int32_t);

namespace {

// One notification reduced to plain values: the id its control was created with, the event's
// number, and its arguments as longs.
struct Event {
    UINT id;
    DISPID event;
    std::vector<long> args;
};

// A parent that records its controls' events.
class Parent : public CWnd, public COleEventSink {
public:
    // Events are appended as they arrive, so events.back() is the latest one. Arguments go through
    // asLong, so the record keeps numbers only.
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override {
        Event e{id, event, {}};
        for (const COleVariant& a : args) e.args.push_back(a.asLong());
        events.push_back(e);
        return TRUE;
    }
    // No test clears this list, so it covers the whole life of the fixture, and each test starts
    // with an empty one.
    std::vector<Event> events;
    // Matches the event number alone. Both controls report to this parent, so an event counts
    // whichever of them fired it.
    bool saw(DISPID event) const {
        for (const Event& e : events)
            if (e.event == event) return true;
        return false;
    }
};

// A display control and a file control under one parent. They exchange pictures by handle: the
// file control reads a file and gives the handle in its property 20, and a test puts that handle
// in the display's own property 20.
class IKitControls : public ::testing::Test {
protected:
    // The parent comes first because both controls are created inside it. The display is 400 x 300
    // at the origin, and the fit and offset figures in the tests follow from that size.
    void SetUp() override {
        folder = rz::test::makeTempDir("ikctrl");
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, 0, 0, 420, 320, nullptr, nullptr));
        parent.ShowWindow(SW_SHOW);
        ASSERT_TRUE(display.CreateControl(ikit::kDisplayClsid, nullptr, WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 1184));
        ASSERT_TRUE(file.CreateControl(ikit::kFileClsid, nullptr, 0, CRect(0, 0, 10, 10), &parent, 10001));
    }
    // The child windows go before the window that holds them, and all three while the fixture's
    // members still exist.
    void TearDown() override {
        display.DestroyWindow();
        file.DestroyWindow();
        parent.DestroyWindow();
    }
    // Sets the path and the wanted size before method 5 reads the file, as the method takes them
    // from the properties. A width and height of 0 ask for no particular size. The path stays in
    // property 28 afterwards, so a test that saves must replace it.
    uint32_t load(const std::string& path, long width = 0, long height = 0) {
        file.SetProperty(28, COleVariant::str(path));
        file.SetProperty(42, COleVariant::i4(width));
        file.SetProperty(43, COleVariant::i4(height));
        // The handle is fetched only after the method reports success. A failed read therefore
        // answers 0 and not whatever property 20 holds at that point.
        if (!file.InvokeHelper(5, {COleVariant::i2(0)}).asBool()) return 0;
        return static_cast<uint32_t>(file.GetProperty(20).asLong());
    }
    // The tests use index 1, the annotation layer, and give it a vector image through the layer's
    // property 3.
    COleDispatch* layer(short index) { return display.InvokeHelper(77, {COleVariant::i2(index)}).pdispVal; }
    // The first point is the press, the last the release, and those between are moves with the
    // button held. The release point gets no move of its own: three points send one move, two send
    // none. The list must not be empty, since its first and last points are read unchecked.
    void drag(std::vector<POINT> points) {
        display.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(points[0].x, points[0].y));
        for (size_t i = 1; i + 1 < points.size(); ++i)
            display.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(points[i].x, points[i].y));
        display.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(points.back().x, points.back().y));
    }

    std::string folder;
    Parent parent;
    COleControlHost display;
    COleControlHost file;
};

TEST_F(IKitControls, AControlIsMadeOnlyByARegisteredClassId) {
    COleControlHost other;
    EXPECT_FALSE(other.CreateControl("{00000000-0000-0000-0000-000000000000}", nullptr, 0, CRect(0, 0, 5, 5), &parent, 7));
    EXPECT_EQ(other.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(rz::afx::isControlRegistered("{243f57b7-dd96-4179-865d-27ac7b5df609}")) << "class ids ignore case";
    EXPECT_EQ(display.GetProperty(9999).type, COleVariant::Empty) << "an unknown id answers nothing";
    // Registration is shared by the whole program, so registerControls further down must put this
    // class back for later tests. The check in between is an EXPECT, which lets the test run on to
    // that call even if it fails.
    rz::afx::unregisterControl(ikit::kCommonClsid);
    COleControlHost common;
    EXPECT_FALSE(common.CreateControl(ikit::kCommonClsid, nullptr, 0, CRect(0, 0, 5, 5), &parent, 8));
    ikit::registerControls();
    EXPECT_TRUE(common.CreateControl(ikit::kCommonClsid, nullptr, 0, CRect(0, 0, 5, 5), &parent, 8));
}

TEST_F(IKitControls, ARasterIsReadAtTheSizeShownAndAgainWhenZoomedIn) {
    const std::string path = folder + "/p.jpg";
    ASSERT_TRUE(rz::image::writeJpeg(path, rzimage_samples::halves(2000, 1000), 90));
    const uint32_t image = load(path, 400, 300);
    ASSERT_NE(image, 0u);
    std::shared_ptr<const ikit::Image> held = ikit::findImage(image);
    // The size that fits 400 x 300 is set by the smaller ratio: 400 / 2000 = 0.2 against 300 /
    // 1000 = 0.3, which gives 400 x 200. The width and height stay those of the file; only the
    // pixel sizes tell what was decoded.
    EXPECT_EQ((std::vector<int32_t>{held->width, held->height, held->pixelWidth, held->pixelHeight}),
              (std::vector<int32_t>{2000, 1000, 400, 200}));
    display.SetProperty(20, COleVariant::i4(image));
    ASSERT_TRUE(display.InvokeHelper(5, {COleVariant::i2(1)}).asBool());
    EXPECT_DOUBLE_EQ(display.GetProperty(ikit::kScale).asDouble(), 0.2) << "fit: 400 / 2000";
    display.UpdateWindow();
    // The zoom is set first and mode 3 then applies it. At 0.5 the picture needs 1000 x 500
    // pixels, more than the 400 x 200 held so far.
    display.SetProperty(29, COleVariant::r8(0.5));
    ASSERT_TRUE(display.InvokeHelper(5, {COleVariant::i2(3)}).asBool());
    display.RedrawWindow();
    // The handle is looked up again after the redraw, because the pointer taken earlier shows the
    // image as it was before the zoom.
    held = ikit::findImage(image);
    EXPECT_EQ((std::vector<int32_t>{held->pixelWidth, held->pixelHeight}), (std::vector<int32_t>{1000, 500}))
        << "read again at the zoom";
    EXPECT_FALSE(display.InvokeHelper(5, {COleVariant::i2(2)}).asBool()) << "no mode 2";
}

TEST_F(IKitControls, FilesItCannotReadLeaveNoImageAndSayWhy) {
    const std::string jpeg = folder + "/cut.jpg";
    ASSERT_TRUE(rz::image::writeJpeg(jpeg, rzimage_samples::halves(300, 200), 90));
    std::string bytes;
    ASSERT_TRUE(rz::readWholeFile(jpeg, bytes));
    // Half the bytes leave the start of the JPEG whole and end it within the picture data.
    rz::test::writeFile(jpeg, bytes.substr(0, bytes.size() / 2));
    // a TIFF that declares 60,000 x 60,000 pixels and holds none
    std::string tiff("II*\0\x08\0\0\0", 8);
    // Values are written low byte first, as the "II" mark at the head of the file declares: 60000
    // is 0xEA60 and becomes 60 EA. The head itself needs its explicit length of 8, since it
    // contains zero bytes that would end a plain C string.
    auto put16 = [&](uint16_t v) { tiff.append({char(v & 0xFF), char(v >> 8)}); };
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) tiff += char((v >> (8 * i)) & 0xFF); };
    // Each pair is a TIFF tag and its field type, 4 for a 32-bit value and 3 for a 16-bit one. The
    // tags rise in number, as the format requires of a directory.
    const uint16_t tags[][2] = {{256, 4}, {257, 4}, {258, 3}, {259, 3}, {262, 3}, {273, 4}, {277, 3}, {278, 4}, {279, 4}};
    // Matched to the tags by position, so both lists must keep the same order and length. At 8
    // bits and one sample a pixel the picture would take 3,600,000,000 bytes, and its one strip is
    // said to start at byte 200 of a file that ends at byte 122 (8 + 2 + 9 x 12 + 4).
    const uint32_t values[] = {60000, 60000, 8, 1, 1, 200, 1, 60000, 100};
    put16(9);
    for (size_t i = 0; i < 9; ++i) {
        put16(tags[i][0]);
        put16(tags[i][1]);
        put32(1);
        // A 16-bit value may be written as 32 bits here: low byte first, it lands in the first two
        // bytes of the field, where a reader looks for it.
        put32(values[i]);
    }
    // An offset of 0 to the next directory ends the chain, so the file has a single page.
    put32(0);
    rz::test::writeFile(folder + "/huge.tif", tiff);
    rz::test::writeFile(folder + "/text.png", "plain text");
    for (const char* name : {"cut.jpg", "huge.tif", "text.png", "missing.png"}) {
        // Counted anew for each file, so a handle left behind by one failed read shows up against
        // that file's name.
        const size_t before = ikit::heldImages();
        EXPECT_EQ(load(folder + "/" + name), 0u) << name;
        EXPECT_EQ(ikit::heldImages(), before) << name;
        EXPECT_FALSE(file.GetProperty(ikit::kLastError).strVal.empty()) << name;
    }
}

TEST_F(IKitControls, ADragOnTheAnnotationLayerDrawsInPicturePixelsAndIsSavedAsSvg) {
    const std::string path = folder + "/p.png";
    ASSERT_TRUE(rz::image::writePng(path, rzimage_samples::halves(800, 600)));
    const uint32_t image = load(path, 400, 300);
    ASSERT_NE(image, 0u);
    display.SetProperty(20, COleVariant::i4(image));
    // The layer has the picture's own size, 800 x 600, so a point on it is a picture pixel. In the
    // 400 x 300 window the fit is 0.5 both ways and leaves no margin to subtract.
    const uint32_t annotations = IKCreateVectImage(800, 600, 0, 0);
    ASSERT_TRUE(layer(1)->putProperty(3, COleVariant::i4(annotations)));
    ASSERT_TRUE(display.InvokeHelper(5, {COleVariant::i2(1)}).asBool());
    // not editing: a drag selects a rectangle of the window
    drag({{10, 10}, {60, 40}, {110, 80}});
    // Properties 31 to 34 hold the left, top, right and bottom in window pixels. They come from
    // the press and the release; the move through 60,40 leaves no trace in them.
    EXPECT_EQ((std::vector<long>{display.GetProperty(31).asLong(), display.GetProperty(32).asLong(),
                                 display.GetProperty(33).asLong(), display.GetProperty(34).asLong()}),
              (std::vector<long>{10, 10, 110, 80}));
    EXPECT_TRUE(ikit::findImage(annotations)->shapes.empty());
    EXPECT_FALSE(parent.saw(6));
    EXPECT_TRUE(parent.saw(2) && parent.saw(3) && parent.saw(DISPID_MOUSEDOWN) && parent.saw(DISPID_MOUSEUP));
    // the bar shown and editing on: the pen draws, at half the window's pixels (fit 0.5)
    COleDispatch* tool = display.GetProperty(76).pdispVal;
    ASSERT_NE(tool, nullptr);
    COleVariant shown;
    ASSERT_TRUE(tool->invoke(3, {COleVariant::i2(2)}, shown));
    ASSERT_TRUE(tool->putProperty(49, COleVariant::i4(1)));
    // The colour has blue in its high byte, the COLORREF order, so 0xFF0000 is blue and appears as
    // #0000FF in the saved file.
    ASSERT_TRUE(tool->putProperty(11, COleVariant::i4(0xFF0000)));
    drag({{10, 20}, {30, 25}, {50, 40}});
    ASSERT_EQ(ikit::findImage(annotations)->shapes.size(), 1u);
    const ikit::Shape& stroke = ikit::findImage(annotations)->shapes[0];
    std::vector<std::pair<int, int>> points;
    for (const ikit::Point& p : stroke.points) points.emplace_back(p.x, p.y);
    // Window points are divided by the fit of 0.5: 10,20 becomes 20,40, then 30,25 becomes 60,50
    // and 50,40 becomes 100,80. The pen keeps the press, the move and the release.
    EXPECT_EQ(points, (std::vector<std::pair<int, int>>{{20, 40}, {60, 50}, {100, 80}}));
    EXPECT_EQ(stroke.color, 0xFF0000u);
    EXPECT_EQ(parent.events.back().event, 3) << "the edit is told before the release";
    // The first drag left no event 6 in this list, so the one found here comes from the pen
    // stroke.
    EXPECT_TRUE(parent.saw(6));
    // the rectangle tool
    ASSERT_TRUE(tool->putProperty(ikit::kToolKind, COleVariant::i4(3)));
    // With only two points no move is sent, so the press and the release alone must be enough to
    // make a rectangle.
    drag({{100, 100}, {150, 120}});
    EXPECT_EQ(ikit::findImage(annotations)->shapes.back().kind, ikit::Shape::Rect);
    // saved in the kit's format 18 and read back the same
    const std::string red = folder + "/P1.RED";
    // The same two properties now work the other way: 20 names the image to save and 28 the file
    // to write. Both still hold the values from reading p.png and must be replaced before method 6
    // runs.
    file.SetProperty(20, COleVariant::i4(annotations));
    file.SetProperty(28, COleVariant::str(red));
    ASSERT_TRUE(file.InvokeHelper(6, {COleVariant::i2(18)}).asBool());
    EXPECT_FALSE(file.InvokeHelper(6, {COleVariant::i2(1)}).asBool()) << "no other format";
    std::string svg;
    ASSERT_TRUE(rz::readWholeFile(red, svg));
    EXPECT_NE(svg.find("<polyline fill=\"none\" stroke=\"#0000FF\" stroke-width=\"2\" points=\"20,40 60,50 100,80\"/>"),
              std::string::npos)
        << svg;
    // The saved file is read under a new handle and written out again. Equal text shows that
    // reading lost nothing that the writer puts down.
    const uint32_t again = load(red);
    ASSERT_NE(again, 0u);
    EXPECT_EQ(ikit::writeAnnotation(*ikit::findImage(again)), svg);
}

TEST_F(IKitControls, TheBarPicksTheToolAndTheTextToolTakesTypedText) {
    const std::string path = folder + "/p.png";
    ASSERT_TRUE(rz::image::writePng(path, rzimage_samples::halves(400, 300)));
    display.SetProperty(20, COleVariant::i4(load(path)));
    const uint32_t annotations = IKCreateVectImage(400, 300, 0, 0);
    ASSERT_TRUE(layer(1)->putProperty(3, COleVariant::i4(annotations)));
    ASSERT_TRUE(display.InvokeHelper(5, {COleVariant::i2(3)}).asBool());  // at 100 %, centred: no offset
    COleDispatch* tool = display.GetProperty(76).pdispVal;
    // The caption is set before the bar is shown, because the test finds the window by that text
    // alone.
    ASSERT_TRUE(tool->putProperty(15, COleVariant::str("朱書き")));
    ASSERT_TRUE(tool->putProperty(49, COleVariant::i4(1)));
    COleVariant done;
    ASSERT_TRUE(tool->invoke(3, {COleVariant::i2(2)}, done));
    HWND bar = ::FindWindow(nullptr, "朱書き");
    ASSERT_NE(bar, nullptr) << "the bar is shown with its caption";
    EXPECT_TRUE(::IsWindowVisible(bar));
    // 直線: a drag draws a line between its ends
    HWND line = ::GetDlgItem(bar, 2);
    ASSERT_NE(line, nullptr);
    ::SendMessage(line, BM_CLICK, 0, 0);
    COleVariant kind;
    ASSERT_TRUE(tool->getProperty(ikit::kToolKind, kind));
    // The buttons' ids match the tool kinds: button 2 picks kind 2, the line, and button 4 further
    // down picks the text tool.
    EXPECT_EQ(kind.asLong(), 2);
    drag({{10, 20}, {40, 30}, {60, 70}});
    ASSERT_EQ(ikit::findImage(annotations)->shapes.size(), 1u);
    const ikit::Shape& drawn = ikit::findImage(annotations)->shapes[0];
    EXPECT_EQ(drawn.kind, ikit::Shape::Line);
    // The drag passes through 40,30, but a line keeps only its two ends.
    EXPECT_EQ(drawn.points.size(), 2u);
    // At 100 % window and picture pixels are the same length, so 60 - 10 gives 50.
    EXPECT_EQ(drawn.points.back().x - drawn.points.front().x, 50);
    // 文字: a click opens an entry; what is typed joins the layer when the entry is left
    ::SendMessage(::GetDlgItem(bar, 4), BM_CLICK, 0, 0);
    // Press and release fall on the same spot, which makes this a click. The entry it opens is a
    // child of the display with the id 0x7F01.
    display.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    display.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
    CWnd* entry = display.GetDlgItem(0x7F01);
    ASSERT_NE(entry, nullptr);
    entry->SetWindowText("検査済");
    // Moving the focus away is what ends the entry and adds its text as the second shape, after
    // the line drawn above.
    parent.SetFocus();
    ASSERT_EQ(ikit::findImage(annotations)->shapes.size(), 2u);
    EXPECT_EQ(ikit::findImage(annotations)->shapes[1].kind, ikit::Shape::Text);
    EXPECT_EQ(ikit::findImage(annotations)->shapes[1].text, "検査済");
    EXPECT_EQ(display.GetDlgItem(0x7F01), nullptr) << "the entry goes";
    // hidden with the tool
    ASSERT_TRUE(tool->invoke(3, {COleVariant::i2(0)}, done));
    EXPECT_FALSE(::IsWindowVisible(bar));
}

// Each body has one thing wrong, so a reader that lets a single kind of damage through fails on
// that body, and the message prints it.
TEST(IKitAnnotation, DamagedFilesAreRefusedWithAReason) {
    const std::string folder = rz::test::makeTempDir("ikred");
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\">";
    const char* bodies[] = {
        "<svg>",                                                            // cut short
        "<html/>",                                                          // another root
        "<svg width=\"0\" height=\"80\"/>",                                  // no size
        "SVG<circle r=\"3\"/></svg>",                                      // an element not read here
        "SVG<polyline stroke=\"#FF0000\" stroke-width=\"2\" points=\"1,2 x,4\"/></svg>",
        "SVG<polyline stroke=\"#FF0000\" stroke-width=\"2\" points=\"\"/></svg>",
        "SVG<line x1=\"1\" y1=\"2\" x2=\"1e30\" y2=\"4\" stroke=\"#FF0000\" stroke-width=\"2\"/></svg>",
        "SVG<rect x=\"1\" y=\"2\" width=\"-5\" height=\"4\" stroke=\"#FF0000\" stroke-width=\"2\"/></svg>",
        "SVG<text x=\"1\" y=\"2\" font-size=\"12\" fill=\"red\">a</text></svg>",
        "SVG<g><line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" stroke=\"#FF0000\" stroke-width=\"2\"/></g></svg>",
    };
    for (std::string body : bodies) {
        // The mark "SVG" stands for the full opening tag with a size of 100 x 80, so that only the
        // part after it is at fault. "SVG<g>" becomes the whole svg tag followed by "<g>". Bodies
        // without the mark bring their own root element.
        if (body.compare(0, 3, "SVG") == 0) body = svg + body.substr(3);
        rz::test::writeFile(folder + "/P1.RED", head + body);
        // A new image and an empty reason for each body, so a reason left from the one before
        // cannot satisfy the check.
        ikit::Image image;
        std::string why;
        EXPECT_FALSE(ikit::readAnnotation(folder + "/P1.RED", image, why)) << body;
        EXPECT_FALSE(why.empty()) << body;
    }
    // the file is UTF-8; the text comes back in the program's code page
    rz::test::writeFile(folder + "/P1.RED", head + svg +
                                                u8"<text x=\"1\" y=\"2\" font-family=\"ＭＳ 明朝\" font-size=\"12\" "
                                                u8"fill=\"#00FF00\">朱 &amp; a</text></svg>");
    ikit::Image image;
    std::string why;
    ASSERT_TRUE(ikit::readAnnotation(folder + "/P1.RED", image, why)) << why;
    ASSERT_EQ(image.shapes.size(), 1u);
    // The entity &amp; comes back as a plain ampersand, along with the change of code page.
    EXPECT_EQ(image.shapes[0].text, "朱 & a");
    EXPECT_EQ(image.shapes[0].face, "ＭＳ 明朝");
    // Green is the middle byte, in the same place in #RRGGBB and in the order that shapes store.
    EXPECT_EQ(image.shapes[0].color, 0x00FF00u);
}

}  // namespace
