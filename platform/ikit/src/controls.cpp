// IK6CTRL: the kit's three controls, made by class id through the MFC host (mfc/olecontrol.h):
// the display control, which draws a picture (a raster at fit or at a zoom factor, or a
// metafile page) with an annotation layer over it and lets the user draw on that layer; the file
// control, which reads files into images and writes annotation layers; the common control,
// which describes and frees images. The factories are registered when the library is loaded.
#include <ikit/controls.h>
#include <ikit/files.h>

#include <mfc/controls.h>
#include <mfc/gdi.h>
#include <mfc/olecontrol.h>

#include <win32/debug.h>
#include <win32/input.h>
#include <win32/metafile.h>
#include <win32/module.h>
#include <win32/wingdi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <new>

RZ_LIBRARY_TRACE("IK6CTRL")

namespace ikit {

const char kDisplayClsid[] = "{243F57B7-DD96-4179-865D-27AC7B5DF609}";
const char kFileClsid[] = "{3BC96431-9811-4F49-8FE4-B8448F8725F6}";
const char kCommonClsid[] = "{E9AF2CDC-6997-4F07-A460-F25DF90E62D8}";

namespace {

// A layer of the display: the image shown in it and whether it is drawn.
class Layer : public COleDispatch {
public:
    // A handle, not ownership: the layer neither frees the image nor knows the display, so a new
    // handle shows at the next repaint, for example after the display's method 3.
    uint32_t image = 0;
    bool visible = true;
    bool getProperty(DISPID id, COleVariant& value) override {
        if (id == 3) value = COleVariant::i4(static_cast<long>(image));
        else if (id == 5) value = COleVariant::boolean(visible);
        else return false;
        return true;
    }
    bool putProperty(DISPID id, const COleVariant& value) override {
        if (id == 3) image = static_cast<uint32_t>(value.asLong());
        else if (id == 5) visible = value.asBool();
        else return false;
        return true;
    }
};

// Declared ahead because the bar refers to its tool while the tool owns the bar.
class AnnotationTool;

// The annotation tool's bar: a small tool window with one radio button for each tool.
class ToolBarWindow : public CWnd {
public:
    explicit ToolBarWindow(AnnotationTool& tool) : m_tool(tool) {}
    // Shows the bar with `tool` checked; the first call makes the window, later ones reuse it.
    bool open(HWND owner, const std::string& caption, int x, int y, int tool);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The bar object belongs to AnnotationTool's unique_ptr and must not delete itself when its
    // window goes.
    void PostNcDestroy() override {}

private:
    AnnotationTool& m_tool;
    // Button i has command id i + 1, which is also the tool's number.
    CButton m_buttons[4];
};

// The text tool's entry: Enter or leaving it ends the text.
class TextEntry : public CEdit {
public:
    // Ends the entry by moving the focus to the parent. The edit then sends EN_KILLFOCUS, which
    // DisplayControl::onMessage answers with endText(). That destroys this object, so nothing of
    // it may be used after the focus has moved.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
            // Emptied before the focus moves, so that endText() finds no text and adds no mark.
            if (pMsg->wParam == VK_ESCAPE) SetWindowText("");
            ::SetFocus(::GetParent(GetSafeHwnd()));
            return TRUE;
        }
        return CEdit::PreTranslateMessage(pMsg);
    }
};

// The annotation tool: its bar's place, caption and settings, and the tool in use.
class AnnotationTool : public COleDispatch {
public:
    // Settings by dispatch id. This code uses 11 (ink colour), 13 and 14 (the bar's place), 15
    // (its caption), 18 (font face) and 19 (font height); the others are kept and handed back.
    std::map<DISPID, COleVariant> values;
    bool shown = false;
    // Set through id 49. Marks are drawn when this and `shown` are both true and layer 1 has an
    // image; see DisplayControl::editing().
    bool editing = false;
    int tool = 1;  // 1 pen, 2 line, 3 rectangle, 4 text

    // Ids given no default here (15 and 16) cannot be read until they are put. Id 11 needs its
    // default because color() uses at(), which throws for a missing key.
    AnnotationTool() {
        values[18] = COleVariant::str("ＭＳ 明朝");
        values[19] = COleVariant::i2(36);
        for (DISPID id : {20, 21, 22, 23}) values[id] = COleVariant::i4(0);
        values[11] = COleVariant::i4(255);
        values[12] = COleVariant::i4(0xFFFFFF);
        values[13] = COleVariant::i2(0);
        values[14] = COleVariant::i2(0);
    }
    // Ids 17 and 49 are answered from the members, since the bar's buttons change `tool` without
    // passing through `values`.
    bool getProperty(DISPID id, COleVariant& value) override {
        if (id == kToolKind) {
            value = COleVariant::i4(tool);
            return true;
        }
        if (id == 49) {
            value = COleVariant::i4(editing ? 1 : 0);
            return true;
        }
        auto found = values.find(id);
        if (found == values.end()) return false;
        value = found->second;
        return true;
    }
    bool putProperty(DISPID id, const COleVariant& value) override {
        if (id == kToolKind) {
            // Kept within 1 to 4 because press() casts the number to a Shape::Kind and the bar
            // checks the button that has it.
            if (value.asLong() < 1 || value.asLong() > 4) return false;
            tool = static_cast<int>(value.asLong());
        } else if (id == 49) {
            editing = value.asBool();
        } else if ((id >= 11 && id <= 23) && id != 17) {
            values[id] = value;
        } else {
            return false;
        }
        return true;
    }
    // Method 3 shows the bar for argument 2 and hides it for any other. `shown` is set even before
    // there is a window to own the bar, and it alone decides whether the display may draw marks.
    bool invoke(DISPID id, const std::vector<COleVariant>& args, COleVariant& result) override {
        if (id != 3 || args.empty()) return false;
        shown = args[0].asLong() == 2;
        if (shown && owner != nullptr) {
            // Made at the first showing, then kept hidden between uses.
            if (!bar) bar.reset(new ToolBarWindow(*this));
            bar->open(owner, values[15].strVal, static_cast<int>(values[13].asLong()),
                      static_cast<int>(values[14].asLong()), tool);
        } else if (bar && bar->GetSafeHwnd() != nullptr) {
            bar->ShowWindow(SW_HIDE);
        }
        result = COleVariant::boolean(true);
        return true;
    }
    ~AnnotationTool() override {
        if (bar && bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
    }
    // Id 11 as a COLORREF, the form Shape::color has.
    uint32_t color() const { return static_cast<uint32_t>(values.at(11).asLong()); }
    // Null until DisplayControl::onCreate sets it.
    HWND owner = nullptr;  // the display's window, which owns the bar
    std::unique_ptr<ToolBarWindow> bar;
};

// The popup belongs to the top-level window around the display, so it stays above that window and
// is hidden when that one is minimised.
bool ToolBarWindow::open(HWND owner, const std::string& caption, int x, int y, int tool) {
    static const char* const kTools[4] = {"ペン", "直線", "四角", "文字"};
    if (GetSafeHwnd() == nullptr) {
        HWND top = ::GetAncestor(owner, GA_ROOT);
        if (!CreateEx(WS_EX_TOOLWINDOW, nullptr, caption.c_str(), WS_POPUP | WS_CAPTION, x, y, 4 * 48 + 8, 48, top,
                      nullptr))
            return false;
        // Buttons are 46 wide at steps of 48: the third (i = 2) spans 100 to 146 in a bar 200
        // wide.
        for (int i = 0; i < 4; ++i)
            m_buttons[i].Create(kTools[i], WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON,
                                CRect(4 + 48 * i, 2, 4 + 48 * i + 46, 24), this, static_cast<UINT>(i + 1));
    } else {
        SetWindowText(caption.c_str());
        // Moves the bar without resizing it, restacking it or taking the activation.
        SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (int i = 0; i < 4; ++i) m_buttons[i].SetCheck(i + 1 == tool ? BST_CHECKED : BST_UNCHECKED);
    // Shown without activation, so the keyboard stays with the program's window.
    ShowWindow(SW_SHOWNOACTIVATE);
    return true;
}

// Stores the tool at once; the display reads it at the next press, so a mark already begun keeps
// its kind. Other commands go on to CWnd.
BOOL ToolBarWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id >= 1 && id <= 4 && HIWORD(wParam) == BN_CLICKED) {
        m_tool.tool = static_cast<int>(id);
        for (int i = 0; i < 4; ++i) m_buttons[i].SetCheck(i + 1 == static_cast<int>(id) ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// Properties and methods change the state here and mostly just invalidate the window; the drawing
// derives scale() and origin() afresh from mode, zoom, scroll and window size. Three kinds of
// coordinates meet: window pixels (mouse, selection, scroll), picture pixels (marks, m_centre) and
// the pixels a reduced raster holds. toPicture() goes from the first to the second. Images are
// looked up by handle at each use, so one freed elsewhere is simply no longer drawn.
class DisplayControl : public COleControl {
public:
    ~DisplayControl() override { dropCaches(); }
    // The tool's bar needs a window to belong to, and there is none before this call.
    void onCreate() override { m_tool.owner = window(); }

    // The scroll (24, 25) and click (36, 37) ids are not answered here: they can be put but not
    // read.
    bool getProperty(DISPID id, COleVariant& value) override {
        switch (id) {
        case 20: value = COleVariant::i4(static_cast<long>(m_main)); return true;
        case 29: value = COleVariant::r8(m_zoom); return true;
        case 30: value = COleVariant::i4(m_frame ? 1 : 0); return true;
        case 31: value = COleVariant::i4(m_selection.left); return true;
        case 32: value = COleVariant::i4(m_selection.top); return true;
        case 33: value = COleVariant::i4(m_selection.right); return true;
        case 34: value = COleVariant::i4(m_selection.bottom); return true;
        case 76: value = COleVariant::dispatch(&m_tool); return true;
        case 82: value = COleVariant::i4(m_pointerKind); return true;
        case 83: value = COleVariant::str(m_pointerFile); return true;
        case DISPID_BACKCOLOR: value = COleVariant::i4(static_cast<long>(m_back)); return true;
        case kDisplayMode: value = COleVariant::i2(static_cast<short>(m_mode)); return true;
        case kScale: value = COleVariant::r8(scale()); return true;
        default: {
            auto found = m_options.find(id);
            if (found == m_options.end()) return false;
            value = found->second;
            return true;
        }
        }
    }

    // Cases that break repaint the window; those that return do not. The scroll is one of the
    // latter, so a caller can put both of its halves and then redraw once with method 3.
    bool putProperty(DISPID id, const COleVariant& value) override {
        switch (id) {
        case 20: m_main = static_cast<uint32_t>(value.asLong()); break;
        case 29:
            // The negated test refuses NaN along with zero and negative factors; infinity is
            // caught by isfinite.
            if (!(value.asDouble() > 0) || !std::isfinite(value.asDouble())) return false;
            // The factor counts in mode 3 alone. At fit it is stored and takes effect when method
            // 5 applies mode 3 or is replaced by method 7.
            m_zoom = std::min(std::max(value.asDouble(), 1e-4), 1e4);
            break;
        case 30:
            m_frame = value.asLong() != 0;
            // A switch of the frame mode drops the selection and any drag in progress.
            m_selection = RECT{0, 0, 0, 0};
            m_selecting = false;
            break;
        case 36: m_click.x = static_cast<LONG>(value.asLong()); m_clickSet = true; return true;
        case 37: m_click.y = static_cast<LONG>(value.asLong()); m_clickSet = true; return true;
        case 24: m_scroll.x = static_cast<LONG>(value.asLong()); return true;
        case 25: m_scroll.y = static_cast<LONG>(value.asLong()); return true;
        case 82: m_pointerKind = value.asLong(); updateCursor(); return true;
        case 83: m_pointerFile = value.strVal; updateCursor(); return true;
        case DISPID_BACKCOLOR: m_back = static_cast<COLORREF>(value.asLong()); break;
        case 26: case 54: case 60: case 75: m_options[id] = value; return true;
        default: return false;
        }
        invalidate();
        return true;
    }

    bool invoke(DISPID id, const std::vector<COleVariant>& args, COleVariant& result) override {
        switch (id) {
        case 77:  // a layer by index
            // There are two layers: 0 supplies the picture when no main image is set, 1 holds the
            // annotations.
            if (args.empty() || args[0].asLong() < 0 || args[0].asLong() > 1) return false;
            result = COleVariant::dispatch(&m_layers[args[0].asLong()]);
            return true;
        case 5:  // apply a display mode
            result = COleVariant::boolean(!args.empty() && applyMode(static_cast<int>(args[0].asLong())));
            return true;
        case 3:  // redraw
            invalidate();
            // Paints now instead of when the message queue next runs empty.
            if (window() != nullptr) UpdateWindow(window());
            return true;
        case 1:  // zoom to the point set with 36 and 37
            result = COleVariant::boolean(centreOnClick());
            return true;
        case 7:  // zoom to a rectangle of the window
            // Four window coordinates; zoomTo() takes the corners in either order.
            if (args.size() < 4) return false;
            result = COleVariant::boolean(zoomTo(RECT{static_cast<LONG>(args[0].asLong()), static_cast<LONG>(args[1].asLong()),
                                                      static_cast<LONG>(args[2].asLong()), static_cast<LONG>(args[3].asLong())}));
            return true;
        default:
            return false;
        }
    }

    // True means handled, with `result` as the answer; for false the message is left to the
    // caller.
    bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        // Through short, because the mouse is captured during a drag and may lie left of or above
        // the window: a low word of 0xFFFF is -1, not 65535.
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        switch (message) {
        case WM_PAINT: paint(); result = 0; return true;
        // Draws into the DC the sender gives, which is not to be opened or closed with BeginPaint
        // and EndPaint.
        case WM_PRINTCLIENT: safeDraw(reinterpret_cast<HDC>(wParam)); result = 0; return true;
        // Claims the background as erased: draw() fills the whole client area itself, and a
        // separate erase would flicker.
        case WM_ERASEBKGND: result = 1; return true;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            press(message == WM_LBUTTONDOWN ? 1 : 2, wParam, at);
            result = 0;
            return true;
        case WM_MOUSEMOVE: move(wParam, at); result = 0; return true;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            release(message == WM_LBUTTONUP ? 1 : 2, wParam, at);
            result = 0;
            return true;
        case WM_COMMAND:
            // The text entry has lost the focus, through Enter, Escape or a click elsewhere.
            if (HIWORD(wParam) == EN_KILLFOCUS && LOWORD(wParam) == kTextEntryId) {
                endText();
                result = 0;
                return true;
            }
            return false;
        case WM_MOUSEWHEEL:
            // A positive distance, the wheel turned away from the user, fires event 9; otherwise
            // 10.
            fireEvent(static_cast<short>(HIWORD(wParam)) > 0 ? 9 : 10, {});
            result = 0;
            return true;
        case WM_SETCURSOR:
            // The custom cursor gives way while the annotation bar is shown.
            if (m_cursor != nullptr && !m_tool.shown) {
                SetCursor(m_cursor);
                result = TRUE;
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    // The picture drawn: the main image, else layer 0's.
    uint32_t picture() const { return m_main != 0 ? m_main : m_layers[0].image; }
    // Null when no handle is set and when the handle's image is no longer held.
    std::shared_ptr<const Image> pictureImage() const {
        const uint32_t handle = picture();
        return handle != 0 ? findImage(handle) : nullptr;
    }

    // At least 1 x 1, also before the window exists, so a fit or zoom worked out from it stays
    // above zero.
    SIZE client() const {
        RECT r{0, 0, 0, 0};
        if (window() != nullptr) GetClientRect(window(), &r);
        return SIZE{std::max<LONG>(1, r.right - r.left), std::max<LONG>(1, r.bottom - r.top)};
    }

    // Window pixels per picture pixel.
    double scale() const {
        // 0 means that nothing is drawn, and callers test for it before dividing by the scale.
        std::shared_ptr<const Image> image = pictureImage();
        if (!image || m_mode == 0) return 0.0;
        if (m_mode == 1) {
            const SIZE c = client();
            // The tighter side decides so that the whole picture shows: 1600 x 900 in a window of
            // 800 x 600 gives min(0.5, 0.667) = 0.5.
            return std::min(double(c.cx) / image->width, double(c.cy) / image->height);
        }
        return m_zoom;
    }

    // Where the picture's top left corner is drawn: centred when it is smaller than the window,
    // else at the scrolled position.
    POINT origin(double s) const {
        // Each axis is treated on its own. In a window 800 wide, a picture drawn 600 wide starts
        // at 100; one drawn 2000 wide with scroll 1500 starts at -1200, since the scroll is held
        // between 0 and 2000 - 800. m_scroll itself keeps the value it was given.
        std::shared_ptr<const Image> image = pictureImage();
        if (!image) return POINT{0, 0};
        const SIZE c = client();
        const double w = image->width * s, h = image->height * s;
        POINT o;
        o.x = w <= c.cx ? static_cast<LONG>((c.cx - w) / 2) : -std::min<LONG>(std::max<LONG>(0, m_scroll.x), LONG(w - c.cx));
        o.y = h <= c.cy ? static_cast<LONG>((c.cy - h) / 2) : -std::min<LONG>(std::max<LONG>(0, m_scroll.y), LONG(h - c.cy));
        return o;
    }

    // The reverse of the mapping in drawShape(): with origin 100 and scale 0.5, window x 150 is
    // picture x 100. The result is not limited to the picture, so a point beside it may be
    // negative or beyond its size. Without a scale the point comes back unchanged.
    Point toPicture(POINT at) const {
        const double s = scale();
        if (s <= 0) return Point{at.x, at.y};
        const POINT o = origin(s);
        return Point{static_cast<int32_t>(std::lround((at.x - o.x) / s)), static_cast<int32_t>(std::lround((at.y - o.y) / s))};
    }

    // Mode 0 can be applied without a picture; 1 and 3 need one. A refused call changes nothing.
    bool applyMode(int mode) {
        if (mode != 0 && mode != 1 && mode != 3) return false;
        if (mode != 0 && !pictureImage()) return false;
        // Taken before m_mode changes, because scale() depends on the mode.
        const double before = scale();
        // keep the point of interest (a click, else the window's centre) in the middle
        Point centre{0, 0};
        bool keep = mode == 3 && before > 0;
        if (keep) {
            const SIZE c = client();
            // Also worked out under the old mode: toPicture() uses the current scale and scroll.
            centre = m_clickSet ? m_centre : toPicture(POINT{c.cx / 2, c.cy / 2});
        }
        m_mode = mode;
        if (keep) {
            const SIZE c = client();
            // Puts the kept point in the middle: picture x 500 at zoom 2 in a window 800 wide
            // gives 1000 - 400 = 600. A result past the edges needs no correction here, as
            // origin() limits it.
            m_scroll.x = static_cast<LONG>(centre.x * m_zoom - c.cx / 2.0);
            m_scroll.y = static_cast<LONG>(centre.y * m_zoom - c.cy / 2.0);
        } else {
            m_scroll = POINT{0, 0};
        }
        // A click serves one change of mode; after that the window's centre counts again.
        m_clickSet = false;
        invalidate();
        return true;
    }

    // Stores the click as a picture point and leaves the view alone; the next applyMode(3) centres
    // on it. In picture pixels the point stays right when the zoom changes in between.
    bool centreOnClick() {
        if (!pictureImage() || scale() <= 0) return false;
        m_centre = toPicture(m_click);
        m_clickSet = true;
        return true;
    }

    // Fits the rectangle into the window, with the tighter side deciding: one covering 200 x 100
    // picture pixels in a window of 800 x 600 gives min(4, 6) = 4. Then it scrolls the rectangle's
    // middle to the window's middle.
    bool zoomTo(RECT r) {
        std::shared_ptr<const Image> image = pictureImage();
        const double s = scale();
        if (!image || s <= 0) return false;
        // Both corners are converted before the zoom, mode and scroll change, as toPicture() reads
        // all three.
        const Point a = toPicture(POINT{std::min(r.left, r.right), std::min(r.top, r.bottom)});
        const Point b = toPicture(POINT{std::max(r.left, r.right), std::max(r.top, r.bottom)});
        // An empty rectangle counts as one pixel, which avoids a division by zero.
        const double w = std::max(1, b.x - a.x), h = std::max(1, b.y - a.y);
        const SIZE c = client();
        m_zoom = std::min(std::max(std::min(c.cx / w, c.cy / h), 1e-4), 1e4);
        m_mode = 3;
        m_scroll.x = static_cast<LONG>((a.x + w / 2) * m_zoom - c.cx / 2.0);
        m_scroll.y = static_cast<LONG>((a.y + h / 2) * m_zoom - c.cy / 2.0);
        invalidate();
        return true;
    }

    void invalidate() {
        // The null test matters: InvalidateRect with no window would redraw all windows on the
        // desktop.
        if (window() != nullptr) InvalidateRect(window(), nullptr, FALSE);
    }

    // Called when either the kind or the file name is put, so the two may come in any order. A
    // cursor loaded from a file this way is owned here and destroyed before the next one. When the
    // load fails m_cursor is null and WM_SETCURSOR is left unhandled.
    void updateCursor() {
        if (m_cursor != nullptr) DestroyCursor(m_cursor);
        m_cursor = nullptr;
        if (m_pointerKind == 15 && !m_pointerFile.empty())
            m_cursor = static_cast<HCURSOR>(LoadImage(nullptr, m_pointerFile.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE));
    }

    // --- drawing

    void dropCaches() {
        // Each handle is cleared after it is freed, so this can run after a failed paint and again
        // in the destructor.
        if (m_bitmap != nullptr) DeleteObject(m_bitmap);
        m_bitmap = nullptr;
        m_bitmapOf.reset();
        if (m_metafile != nullptr) DeleteEnhMetaFile(m_metafile);
        m_metafile = nullptr;
        m_metafileOf.clear();
        if (m_cursor != nullptr) DestroyCursor(m_cursor);
        m_cursor = nullptr;
    }

    // The raster's pixels as a bitmap, made again only when the pixels held change.
    HBITMAP bitmapOf(const std::shared_ptr<const Image>& image) {
        // Compares the image object, not the handle, since replacement and a reread keep the
        // handle. m_bitmapOf also keeps that object alive, so a new image cannot turn up at the
        // same address and be taken for it.
        if (m_bitmapOf == image && m_bitmap != nullptr) return m_bitmap;
        if (m_bitmap != nullptr) DeleteObject(m_bitmap);
        m_bitmap = nullptr;
        m_bitmapOf = image;
        const int32_t w = image->pixelWidth, h = image->pixelHeight;
        // Also the way out for an image that holds no pixels yet.
        if (w <= 0 || h <= 0 || image->pixels.size() < size_t(w) * size_t(h) * 3) return nullptr;
        std::vector<uint8_t> bgrx(size_t(w) * size_t(h) * 4);
        const uint8_t* in = image->pixels.data();
        uint8_t* out = bgrx.data();
        // From R, G, B to the B, G, R order of a 32-bit bitmap, with the fourth byte filled.
        for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i, in += 3, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 0xFF;
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        // Negative for rows from top to bottom, the order of Image::pixels; a positive height
        // would turn the picture upside down.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_bitmap = CreateBitmap(w, h, 1, 32, nullptr);
        if (m_bitmap != nullptr) SetDIBits(nullptr, m_bitmap, 0, static_cast<UINT>(h), bgrx.data(), &info, DIB_RGB_COLORS);
        return m_bitmap;
    }

    // Kept by path, so a metafile that opened is not read again while the path stays the same. One
    // that failed to open leaves a null handle and is tried again at the next draw.
    HENHMETAFILE metafileOf(const std::string& path) {
        if (m_metafile != nullptr && m_metafileOf == path) return m_metafile;
        if (m_metafile != nullptr) DeleteEnhMetaFile(m_metafile);
        m_metafile = GetEnhMetaFileA(path.c_str());
        m_metafileOf = path;
        return m_metafile;
    }

    // Draws just the visible part. That part is found in window pixels, turned into whole pixels
    // of the held raster, and its target is then worked back from those.
    void drawRaster(HDC dc, uint32_t handle, const Image& image, double s, POINT o) {
        const SIZE c = client();
        // the part of the picture inside the window, in window pixels
        const double left = std::max(0.0, double(o.x)), top = std::max(0.0, double(o.y));
        const double right = std::min(double(c.cx), o.x + image.width * s);
        const double bottom = std::min(double(c.cy), o.y + image.height * s);
        // The picture lies wholly outside the window.
        if (right <= left || bottom <= top) return;
        // Asks for the size of the whole picture as drawn, not of the visible part, so scrolling
        // alone does not change the size asked for.
        std::shared_ptr<const Image> held = pixelsFor(handle, static_cast<int32_t>(std::ceil(image.width * s)),
                                                      static_cast<int32_t>(std::ceil(image.height * s)));
        if (!held || held->pixelWidth <= 0) return;
        HBITMAP bitmap = bitmapOf(held);
        if (bitmap == nullptr) return;
        // Held pixels per picture pixel: a picture 4000 wide held at 1000 gives 0.25.
        const double px = double(held->pixelWidth) / image.width, py = double(held->pixelHeight) / image.height;
        // With origin -300, scale 0.5 and px 0.25 the window's left edge falls on held pixel 300 /
        // 0.5 * 0.25 = 150. Rounded down, so the pixel that the edge cuts is included.
        const int sx = static_cast<int>(std::floor((left - o.x) / s * px));
        const int sy = static_cast<int>(std::floor((top - o.y) / s * py));
        const int sw = std::max(1, std::min(held->pixelWidth - sx, static_cast<int>(std::ceil((right - left) / s * px))));
        const int sh = std::max(1, std::min(held->pixelHeight - sy, static_cast<int>(std::ceil((bottom - top) / s * py))));
        // The target follows from the rounded source, not from the window's edge, or the picture
        // would shift by part of a pixel while it is scrolled. At scale 4, px 1 and origin -10, sx
        // is 2 and dx is -10 + 8 = -2, slightly outside the window.
        const int dx = static_cast<int>(std::lround(o.x + sx / px * s)), dy = static_cast<int>(std::lround(o.y + sy / py * s));
        const int dw = static_cast<int>(std::lround(sw / px * s)), dh = static_cast<int>(std::lround(sh / py * s));
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, bitmap);
        // HALFTONE averages the source pixels when shrinking, where the default mode would drop
        // lines. The former mode is put back because the DC belongs to the caller.
        const int previous = SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, dx, dy, dw, dh, memory, sx, sy, sw, sh, SRCCOPY);
        SetStretchBltMode(dc, previous);
        // The cached bitmap must be out of the memory DC to be selected or deleted later.
        SelectObject(memory, old);
        DeleteDC(memory);
    }

    // Uses the same scale and origin as the picture, so marks keep their place on it at any zoom.
    void drawShape(HDC dc, const Shape& shape, double s, POINT o) {
        auto at = [&](const Point& p) {
            return POINT{static_cast<LONG>(std::lround(o.x + p.x * s)), static_cast<LONG>(std::lround(o.y + p.y * s))};
        };
        if (shape.kind == Shape::Text) {
            if (shape.points.empty() || shape.text.empty()) return;
            LOGFONT font{};
            // A negative height asks for the height of the characters without the leading. It is
            // kept at 1 or more because 0 would select a default size.
            font.lfHeight = -std::max(1, static_cast<int>(std::lround(shape.size * s)));
            font.lfCharSet = 128;
            // Cuts a long face name to the field and keeps the terminator.
            std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", shape.face.c_str());
            HFONT handle = CreateFontIndirect(&font);
            HGDIOBJ old = SelectObject(dc, handle);
            // Keeps the picture visible between the strokes of the letters.
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, shape.color);
            const POINT p = at(shape.points[0]);
            TextOut(dc, p.x, p.y, shape.text.c_str(), static_cast<int>(shape.text.size()));
            SelectObject(dc, old);
            DeleteObject(handle);
            return;
        }
        // At least one pixel, so thin marks do not vanish when the picture is drawn small.
        HPEN pen = CreatePen(PS_SOLID, std::max(1, static_cast<int>(std::lround(shape.width * s))), shape.color);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        // Leaves the rectangle's inside unfilled. Being a stock object, it is not deleted below.
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        if (shape.kind == Shape::Rect && shape.points.size() >= 2) {
            const POINT a = at(shape.points[0]), b = at(shape.points[1]);
            // GDI leaves out the right and bottom edges, hence the added 1; with it the border
            // passes through both corners.
            Rectangle(dc, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1);
        } else if (!shape.points.empty()) {
            std::vector<POINT> points;
            points.reserve(shape.points.size());
            for (const Point& p : shape.points) points.push_back(at(p));
            // Polyline needs two points. A pen click without a move has one, so a neighbour one
            // pixel to the right makes it a dot.
            if (points.size() == 1) points.push_back(POINT{points[0].x + 1, points[0].y});
            Polyline(dc, points.data(), static_cast<int>(points.size()));
        }
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(pen);
    }

    // BeginPaint marks the window as painted. safeDraw() keeps an allocation failure inside, so
    // EndPaint is reached.
    void paint() {
        PAINTSTRUCT ps{};
        HDC dc = BeginPaint(window(), &ps);
        if (dc == nullptr) return;
        safeDraw(dc);
        EndPaint(window(), &ps);
    }

    // draw(), with a picture that cannot be held in memory (read again at a larger size) left
    // undrawn: the window keeps its background rather than the error leaving the paint.
    void safeDraw(HDC dc) {
        try {
            draw(dc);
        } catch (const std::bad_alloc&) {
            // Gives the memory back and forgets a half-made bitmap, so the next paint starts
            // afresh.
            dropCaches();
            OutputDebugString("IK6CTRL: not enough memory to draw the picture\n");
        }
    }

    // The whole window's picture drawn onto the DC.
    void draw(HDC dc) {
        // Painted from back to front: background, picture, annotation layer, the mark being drawn,
        // selection frame. The marks need a picture to give them scale and origin; the frame does
        // not.
        const SIZE c = client();
        HBRUSH back = CreateSolidBrush(m_back);
        RECT all{0, 0, c.cx, c.cy};
        FillRect(dc, &all, back);
        DeleteObject(back);
        const double s = scale();
        std::shared_ptr<const Image> image = pictureImage();
        if (image && s > 0) {
            const POINT o = origin(s);
            if (image->kind == 1) {
                drawRaster(dc, picture(), *image, s, o);
            } else if (!image->source.empty()) {
                // A metafile that cannot be opened leaves the background, and the marks are still
                // drawn over it.
                if (HENHMETAFILE metafile = metafileOf(image->source)) {
                    const RECT bounds{o.x, o.y, static_cast<LONG>(o.x + image->width * s),
                                      static_cast<LONG>(o.y + image->height * s)};
                    PlayEnhMetaFile(dc, metafile, &bounds);
                }
            }
            if (m_layers[1].visible && m_layers[1].image != 0) {
                if (std::shared_ptr<const Image> layer = findImage(m_layers[1].image))
                    for (const Shape& shape : layer->shapes) drawShape(dc, shape, s, o);
            }
            // The mark in progress is not in the layer yet; release() adds it.
            if (m_drawing) drawShape(dc, m_shape, s, o);
        }
        // The selection is in window pixels and does not follow the picture when it is scrolled or
        // zoomed.
        if (m_selecting || m_selection.right != m_selection.left) {
            const RECT r = m_selecting ? normalised(m_dragFrom, m_dragTo) : m_selection;
            // Drawn by inverting pixels, so a second call would wipe it out; the freshly filled
            // background makes one call per draw right.
            DrawFocusRect(dc, &r);
        }
    }

    // Orders two corners given in either direction, as a drag may go up or left.
    static RECT normalised(POINT a, POINT b) {
        return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    // --- the mouse

    std::vector<COleVariant> mouseArgs(int button, WPARAM keys, POINT at) const {
        // Shift counts 1 and Control 2, so both together give 3.
        const short shift = static_cast<short>(((keys & MK_SHIFT) ? 1 : 0) | ((keys & MK_CONTROL) ? 2 : 0));
        return {COleVariant::i2(static_cast<short>(button)), COleVariant::i2(shift), COleVariant::i4(at.x),
                COleVariant::i4(at.y)};
    }

    // Needs a scale as well, because marks are stored in picture pixels.
    bool editing() const { return m_tool.shown && m_tool.editing && m_layers[1].image != 0 && scale() > 0; }

    void press(int button, WPARAM keys, POINT at) {
        if (window() != nullptr) {
            // The capture brings the moves and the release here even when the pointer leaves the
            // window. Taking the focus ends an open text entry, so its text joins the layer before
            // a new mark begins.
            SetCapture(window());
            SetFocus(window());
        }
        // Fired before the state is looked at, so what the program changes in its handlers, such
        // as the tool or the layer, already holds for this press.
        fireEvent(DISPID_MOUSEDOWN, mouseArgs(button, keys, at));
        fireEvent(2, mouseArgs(button, keys, at));
        if (button != 1) return;
        if (editing() && m_tool.tool == 4) {
            startText(at);
        } else if (editing()) {
            m_shape = Shape();
            // The tools 1 to 3 have the same numbers as Polyline, Line and Rect.
            m_shape.kind = static_cast<Shape::Kind>(m_tool.tool == 4 ? 1 : m_tool.tool);
            m_shape.color = m_tool.color();
            const Point p = toPicture(at);
            m_shape.points = {p};
            // A line or rectangle has both its points from the start; move() overwrites the
            // second.
            if (m_shape.kind != Shape::Polyline) m_shape.points.push_back(p);
            m_drawing = true;
        } else if (m_frame) {
            m_selection = RECT{0, 0, 0, 0};
            m_dragFrom = m_dragTo = at;
            m_selecting = true;
        }
        invalidate();
    }

    // Reports the move, then extends the mark or the selection in progress, if there is one.
    void move(WPARAM keys, POINT at) {
        const int button = (keys & MK_LBUTTON) ? 1 : (keys & MK_RBUTTON) ? 2 : 0;
        fireEvent(DISPID_MOUSEMOVE, mouseArgs(button, keys, at));
        if (m_drawing) {
            const Point p = toPicture(at);
            if (m_shape.kind == Shape::Polyline) {
                const Point& last = m_shape.points.back();
                // Zoomed in, several window pixels fall on one picture pixel; repeats are skipped
                // to keep the stroke short.
                if (last.x != p.x || last.y != p.y) m_shape.points.push_back(p);
            } else {
                m_shape.points[1] = p;
            }
            invalidate();
        } else if (m_selecting) {
            m_dragTo = at;
            invalidate();
        }
    }

    void release(int button, WPARAM keys, POINT at) {
        // Releases the capture only when this window has it, not one that a handler has since
        // given to another window.
        if (window() != nullptr && GetCapture() == window()) ReleaseCapture();
        bool edited = false;
        if (m_drawing && button == 1) {
            // Takes in the end point, and has to come before m_drawing is cleared. The button's
            // flag is added because the keys of a button-up message no longer contain it. The
            // program sees one more mouse-move event from this.
            move(keys | MK_LBUTTON, at);
            m_drawing = false;
            if (std::shared_ptr<const Image> layer = findImage(m_layers[1].image)) {
                try {
                    // The held image is const and shared, so the mark goes into a copy that
                    // replaces it under the same handle. If memory runs out, the layer stays as it
                    // was and the mark is lost.
                    Image changed = *layer;
                    changed.shapes.push_back(m_shape);
                    edited = replaceImage(m_layers[1].image, std::move(changed));
                } catch (const std::bad_alloc&) {
                    OutputDebugString("IK6CTRL: not enough memory to add the mark\n");
                }
            }
        } else if (m_selecting && button == 1) {
            m_selecting = false;
            const RECT r = normalised(m_dragFrom, at);
            // A drag under 3 pixels in both directions counts as a click and clears the selection:
            // (10,10) to (12,11) does, (10,10) to (13,10) does not.
            m_selection = (r.right - r.left >= 3 || r.bottom - r.top >= 3) ? r : RECT{0, 0, 0, 0};
        }
        invalidate();
        // Fired once the layer holds the mark, so a handler that saves or counts the marks finds
        // it there.
        if (edited) fireEvent(6, {COleVariant::i2(2)});
        fireEvent(DISPID_MOUSEUP, mouseArgs(button, keys, at));
        fireEvent(3, mouseArgs(button, keys, at));
    }

    // The entry's control id, by which onMessage knows its notifications.
    static constexpr UINT kTextEntryId = 0x7F01;

    // The text tool: an entry at the point, in the bar's font; the text joins the layer when
    // the entry is left.
    void startText(POINT at) {
        // An entry still open is finished first; otherwise the reset below would discard its text.
        endText();
        const double s = scale();
        // Stored in picture pixels, so the text lands in the right place even if the view is
        // scrolled or zoomed while it is typed.
        m_textAt = toPicture(at);
        // The font height as seen at the current scale: 36 at 0.5 gives 18. The lower limit of 8
        // keeps the entry readable and touches nothing but the entry; endText() stores the
        // unscaled size.
        const int height = std::max(8, static_cast<int>(std::lround(m_tool.values[19].asLong() * s)));
        LOGFONT font{};
        font.lfHeight = -height;
        font.lfCharSet = 128;
        std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", m_tool.values[18].strVal.c_str());
        // The font of an earlier entry is released first, as a CFont holds one handle; endText()
        // has already closed the window that used it.
        m_textFont.DeleteObject();
        m_textFont.CreateFontIndirect(&font);
        m_text.reset(new TextEntry);
        if (!m_text->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                            CRect(at.x, at.y, at.x + std::max(120, height * 8), at.y + height + 6), host(), kTextEntryId)) {
            m_text.reset();
            return;
        }
        m_text->SetFont(&m_textFont);
        m_text->SetFocus();
    }

    // Can be called at any time; with no entry open it does nothing.
    void endText() {
        if (!m_text || m_text->GetSafeHwnd() == nullptr) return;
        CString typed;
        m_text->GetWindowText(typed);
        // Taken out of m_text before the window is destroyed. Destroying a focused edit sends
        // EN_KILLFOCUS, which calls endText() again; that inner call finds m_text empty and
        // returns, so the text is added once.
        std::unique_ptr<TextEntry> entry = std::move(m_text);
        entry->DestroyWindow();
        const std::string text(typed);
        // Nothing was typed, or Escape emptied the entry.
        if (text.empty()) return;
        std::shared_ptr<const Image> layer = findImage(m_layers[1].image);
        // The layer was freed or changed to none while the text was being typed, so the text is
        // dropped.
        if (!layer) return;
        bool edited = false;
        try {
            // A changed copy under the same handle, as in release(). Face, size and colour are
            // those set when the entry ends.
            Image changed = *layer;
            Shape shape;
            shape.kind = Shape::Text;
            shape.points = {m_textAt};
            shape.text = text;
            shape.face = m_tool.values[18].strVal;
            shape.size = static_cast<int32_t>(m_tool.values[19].asLong());
            shape.color = m_tool.color();
            changed.shapes.push_back(shape);
            edited = replaceImage(m_layers[1].image, std::move(changed));
        } catch (const std::bad_alloc&) {
            OutputDebugString("IK6CTRL: not enough memory to add the text\n");
        }
        if (edited) {
            invalidate();
            fireEvent(6, {COleVariant::i2(4)});
        }
    }

    std::unique_ptr<TextEntry> m_text;
    CFont m_textFont;
    Point m_textAt;
    // 0 lets layer 0 supply the picture.
    uint32_t m_main = 0;
    Layer m_layers[2];
    AnnotationTool m_tool;
    double m_zoom = 1.0;
    int m_mode = 1;
    bool m_frame = true;
    RECT m_selection{0, 0, 0, 0};
    bool m_selecting = false;
    POINT m_dragFrom{0, 0}, m_dragTo{0, 0};
    // In window pixels; m_centre is the same point in picture pixels, once centreOnClick() has
    // run.
    POINT m_click{0, 0};
    bool m_clickSet = false;
    Point m_centre;
    // The wanted scroll in window pixels, unlimited here; origin() limits it for drawing.
    POINT m_scroll{0, 0};
    long m_pointerKind = 0;
    std::string m_pointerFile;
    HCURSOR m_cursor = nullptr;
    COLORREF m_back = 0xFFFFFF;
    // Ids 26, 54, 60 and 75: stored and handed back, without effect on the drawing.
    std::map<DISPID, COleVariant> m_options;
    // The mark being drawn, meaningful while m_drawing is true.
    Shape m_shape;
    bool m_drawing = false;
    HBITMAP m_bitmap = nullptr;
    // The image m_bitmap was made from.
    std::shared_ptr<const Image> m_bitmapOf;
    HENHMETAFILE m_metafile = nullptr;
    std::string m_metafileOf;
};

// Works in steps: put the file name (28) and, if wanted, the size to fit (42, 43), call method 5,
// then read the handle (20) or, after a failure, kLastError. To save a layer, put its handle and a
// name and call method 6. The control never frees an image.
class FileControl : public COleControl {
public:
    bool getProperty(DISPID id, COleVariant& value) override {
        switch (id) {
        case 28: value = COleVariant::str(m_name); return true;
        case 20: value = COleVariant::i4(static_cast<long>(m_image)); return true;
        case 42: value = COleVariant::i4(m_loadWidth); return true;
        case 43: value = COleVariant::i4(m_loadHeight); return true;
        // The width and height are those found by the last call of method 2; a load does not
        // update them.
        case 45: value = COleVariant::i4(m_width); return true;
        case 46: value = COleVariant::i4(m_height); return true;
        case kLastError: value = COleVariant::str(m_why); return true;
        default: return false;
        }
    }
    bool putProperty(DISPID id, const COleVariant& value) override {
        switch (id) {
        case 28: m_name = value.strVal; return true;
        case 20: m_image = static_cast<uint32_t>(value.asLong()); return true;
        case 42: m_loadWidth = value.asLong(); return true;
        case 43: m_loadHeight = value.asLong(); return true;
        default: return false;
        }
    }
    bool invoke(DISPID id, const std::vector<COleVariant>& args, COleVariant& result) override {
        switch (id) {
        case 5: {  // load
            // Event 1 comes with 1 before the read and with 100 after it, whether the read
            // succeeded or not. The handle and the result are set after the second event, so its
            // handler still sees the former handle.
            fireEvent(1, {COleVariant::i2(1)});
            m_why.clear();
            const uint32_t image = loadFile(m_name, static_cast<int32_t>(m_loadWidth), static_cast<int32_t>(m_loadHeight), &m_why);
            fireEvent(1, {COleVariant::i2(100)});
            // A failed load keeps the former handle. A successful one replaces it without freeing
            // that image, which stays held until someone frees it, for example through the common
            // control.
            if (image != 0) m_image = image;
            result = COleVariant::boolean(image != 0);
            return true;
        }
        case 6:  // save: format 18 is the annotation file
            // Any other format, or none, answers false and writes nothing.
            result = COleVariant::boolean(!args.empty() && args[0].asLong() == 18 && saveAnnotation(m_image, m_name));
            return true;
        case 2: {  // the picture's size
            std::shared_ptr<const Image> image = findImage(m_image);
            // Both are 0 when the handle has no image. For a raster this is the picture's own
            // size, not the reduced size its pixels may be held at.
            m_width = image ? image->width : 0;
            m_height = image ? image->height : 0;
            result = COleVariant::boolean(image != nullptr);
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::string m_name;
    uint32_t m_image = 0;
    // 0 for either reads the raster whole.
    long m_loadWidth = 0, m_loadHeight = 0;
    long m_width = 0, m_height = 0;
    std::string m_why;
};

// Put a handle with id 30, then call method 4 to learn its kind (42) or method 3 to free it. The
// kind is that of the last analysis and does not follow a newly put handle.
class CommonControl : public COleControl {
public:
    bool getProperty(DISPID id, COleVariant& value) override {
        if (id == 30) value = COleVariant::i4(static_cast<long>(m_image));
        else if (id == 42) value = COleVariant::i4(m_kind);
        else return false;
        return true;
    }
    bool putProperty(DISPID id, const COleVariant& value) override {
        if (id != 30) return false;
        m_image = static_cast<uint32_t>(value.asLong());
        return true;
    }
    bool invoke(DISPID id, const std::vector<COleVariant>&, COleVariant& result) override {
        if (id == 3) {  // free the current image
            const bool freed = m_image != 0 && freeImage(m_image);
            // Forgotten whether or not it was freed, so a second call answers false instead of
            // freeing again. Other controls that still have the handle find no image under it.
            m_image = 0;
            result = COleVariant::boolean(freed);
            return true;
        }
        if (id == 4) {  // analyse the current image
            std::shared_ptr<const Image> image = findImage(m_image);
            m_kind = image ? image->kind : 0;
            result = COleVariant::boolean(image != nullptr);
            return true;
        }
        return false;
    }

private:
    uint32_t m_image = 0;
    long m_kind = 0;
};

// The factories make a new control at each call and hand it over to the host.
void registerAll() {
    rz::afx::registerControl(kDisplayClsid, [] { return std::unique_ptr<COleControl>(new DisplayControl); });
    rz::afx::registerControl(kFileClsid, [] { return std::unique_ptr<COleControl>(new FileControl); });
    rz::afx::registerControl(kCommonClsid, [] { return std::unique_ptr<COleControl>(new CommonControl); });
}

// Registered while the library is loaded.
struct Registration {
    Registration() { registerAll(); }
    // The factories are code of this library, so the host must not keep them once it is unloaded.
    ~Registration() {
        for (const char* clsid : {kDisplayClsid, kFileClsid, kCommonClsid}) rz::afx::unregisterControl(clsid);
    }
};
// Its constructor runs when the library is loaded; the class ids it uses are constant data and are
// ready by then.
const Registration s_registration;

}  // namespace

void registerControls() { registerAll(); }

}  // namespace ikit
