// What the screen shows follows the tree: children of an MDI client repaint what a change of
// their order uncovers, a lower child's controls never paint over an upper child, native views
// are clipped and hidden with their windows, owned windows stay above their owners, a modal
// dialog leaves its owner shown, and a window put off the screen shows nothing there and comes
// back to its rectangle. Each state is also compared with a full repaint of itself.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/dialog.h>
#include <win32/display.h>
#include <win32/folders.h>
#include <win32/menu.h>
#include <win32/process.h>
#include <win32/text.h>
#include <win32/window.h>
#include <win32/wingdi.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 160, 0);
// WM_MDITILE's two ways
const WPARAM kTileVertical = 0, kTileHorizontal = 1;

// A window that fills its client area with the colour kept in its user data.
LRESULT colourProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtr(h, GWLP_USERDATA)));
        RECT r{};
        GetClientRect(h, &r);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        EndPaint(h, &ps);
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProc(h, message, wParam, lParam);
}

HWND colourWindow(DWORD style, const RECT& r, HWND parent, COLORREF colour, const char* title = "") {
    static bool registered = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = colourProc;
        wc.lpszClassName = "RzColour";
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
    HWND h = CreateWindowEx(0, "RzColour", title, style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                            nullptr, nullptr, nullptr);
    SetWindowLongPtr(h, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
    return h;
}

// The colour the screen shows at a point of a window's client area.
COLORREF shownAt(HWND h, POINT client) {
    ClientToScreen(h, &client);
    HBITMAP shot = rz::display::screenshotOfScreen(RECT{client.x, client.y, client.x + 1, client.y + 1});
    if (!shot) return CLR_INVALID;
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, shot);
    COLORREF c = GetPixel(dc, 0, 0);
    DeleteDC(dc);
    DeleteObject(shot);
    return c;
}

// How many pixels of a screen rectangle have the colour.
int pixelsOf(const RECT& area, COLORREF colour) {
    HBITMAP shot = rz::display::screenshotOfScreen(area);
    if (!shot) return -1;
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, shot);
    int n = 0;
    for (int y = 0; y < area.bottom - area.top; y += 4) {
        for (int x = 0; x < area.right - area.left; x += 4) n += GetPixel(dc, x, y) == colour ? 1 : 0;
    }
    DeleteDC(dc);
    DeleteObject(shot);
    return n;
}

// An MDI frame: a top-level window whose client area is an MDI client.
struct MdiFrame {
    HWND frame = nullptr;
    HWND client = nullptr;

    MdiFrame() {
        frame = colourWindow(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, RECT{60, 60, 700, 520}, nullptr, RGB(128, 128, 128),
                             "mdi");
        RECT c{};
        GetClientRect(frame, &c);
        client = CreateWindowEx(0, "MDIClient", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, c.right,
                                c.bottom, frame, nullptr, nullptr, nullptr);
        ShowWindow(frame, SW_SHOW);
        ui::pumpUntil([&] { return rz::display::presentedFrames(frame) > 0; });
    }
    ~MdiFrame() { DestroyWindow(frame); }
    MdiFrame(const MdiFrame&) = delete;
    MdiFrame& operator=(const MdiFrame&) = delete;

    // A menu bar of one item, where a maximised child puts its icon and buttons.
    void withMenuBar() {
        HMENU bar = CreateMenu();
        AppendMenu(bar, MF_STRING, 100, "File");
        SetMenu(frame, bar);
        DrawMenuBar(frame);
    }

    // A child as frameworks make one: no clip style of its own.
    HWND child(const RECT& r, COLORREF colour) {
        HWND c = colourWindow(WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, r, client, colour, "child");
        activate(c);
        return c;
    }
    void activate(HWND c) {
        SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(c), 0);
        ui::pumpUntilIdle();
    }
};

class Stacking : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ui::startScreen()); }
};

TEST_F(Stacking, ALowerChildBroughtUpPaintsWhereItWasCovered) {
    MdiFrame mdi;
    HWND a = mdi.child(RECT{10, 10, 250, 200}, kRed);
    // its view fills the client area, as a frame's view does
    RECT ac{};
    GetClientRect(a, &ac);
    colourWindow(WS_CHILD | WS_VISIBLE, ac, a, kGreen);
    HWND b = mdi.child(RECT{120, 80, 380, 300}, kBlue);
    // the point of a's client area that b covers
    POINT overlap{160, 120};
    EXPECT_EQ(shownAt(a, overlap), kBlue);
    mdi.activate(a);
    EXPECT_EQ(shownAt(a, overlap), kGreen);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "raise"));
    // and back, as Ctrl+F6 goes
    SendMessage(mdi.client, WM_MDINEXT, 0, 0);
    ui::pumpUntilIdle();
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(mdi.client, WM_MDIGETACTIVE, 0, 0)), b);
    EXPECT_EQ(shownAt(a, overlap), kBlue);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "next"));
}

TEST_F(Stacking, ALowerChildsControlsNeverPaintOverAnUpperChild) {
    MdiFrame mdi;
    HWND a = mdi.child(RECT{10, 10, 250, 200}, kRed);
    RECT ac{};
    GetClientRect(a, &ac);
    HWND list = colourWindow(WS_CHILD | WS_VISIBLE, ac, a, kGreen);
    mdi.child(RECT{120, 80, 380, 300}, kBlue);
    POINT overlap{160, 120};
    // the list of the lower window paints itself, as a list does when its rows change
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    ui::pumpUntilIdle();
    EXPECT_EQ(shownAt(a, overlap), kBlue);
    EXPECT_EQ(shownAt(a, POINT{20, 20}), kGreen);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "controls"));
}

TEST_F(Stacking, TileCascadeMaximiseAndRestoreLeaveNothingStale) {
    MdiFrame mdi;
    std::vector<HWND> kids;
    const COLORREF colours[] = {kRed, kBlue, kGreen, RGB(200, 200, 0)};
    for (int i = 0; i < 4; ++i) kids.push_back(mdi.child(RECT{20 * i, 15 * i, 200 + 20 * i, 150 + 15 * i}, colours[i]));
    SendMessage(mdi.client, WM_MDICASCADE, 0, 0);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "cascade"));
    SendMessage(mdi.client, WM_MDITILE, kTileVertical, 0);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "tile"));
    for (HWND k : kids) {
        SendMessage(mdi.client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(k), 0);
        EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "maximise"));
        SendMessage(mdi.client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(k), 0);
        EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "restore"));
    }
    DestroyWindow(kids[1]);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "destroy"));
}

// The point of a window's own maximise button, in its client coordinates.
POINT maximiseButtonOf(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    for (int y = r.top; y < r.top + 30; ++y) {
        for (int x = r.right - 1; x > r.left; --x) {
            if (SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTMAXBUTTON) {
                POINT p{x - 3, y + 3};  // inside it, from its top right corner
                ScreenToClient(h, &p);
                return p;
            }
        }
    }
    return POINT{-1000, -1000};
}

TEST_F(Stacking, AChildMaximisedByItsOwnButtonIsActiveAndTheMenuBarShowsIt) {
    MdiFrame mdi;
    mdi.withMenuBar();
    HWND a = mdi.child(RECT{10, 10, 250, 200}, kRed);
    HWND b = mdi.child(RECT{120, 80, 380, 300}, kBlue);
    ASSERT_EQ(reinterpret_cast<HWND>(SendMessage(mdi.client, WM_MDIGETACTIVE, 0, 0)), b);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "before"));
    // the lower child's button: it comes up, maximised, and the bar takes its icon and buttons
    ui::click(a, maximiseButtonOf(a));
    ui::pumpUntilIdle();
    EXPECT_TRUE(IsZoomed(a));
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(mdi.client, WM_MDIGETACTIVE, 0, 0)), a);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "maximised"));
    // restored from its system menu's command, the bar loses them again
    SendMessage(a, WM_SYSCOMMAND, SC_RESTORE, 0);
    ui::pumpUntilIdle();
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "restored"));
}

// A child that asks to be the active one while it is being created, as a framework's MDI child
// does from its WM_CREATE.
LRESULT activatingProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        SendMessage(GetParent(h), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(h), 0);
        return 0;
    }
    return colourProc(h, message, wParam, lParam);
}

TEST_F(Stacking, AChildCreatedWhileAnotherIsMaximisedTakesTheMaximisedState) {
    MdiFrame mdi;
    mdi.withMenuBar();
    HWND a = mdi.child(RECT{10, 10, 250, 200}, kRed);
    SendMessage(mdi.client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a), 0);
    ui::pumpUntilIdle();
    ASSERT_TRUE(IsZoomed(a));
    static bool registered = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = activatingProc;
        wc.lpszClassName = "RzActivating";
        return RegisterClass(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
    RECT area{};
    GetClientRect(mdi.client, &area);
    // made hidden and shown once it is built, as a framework's frame is
    HWND b = CreateWindowEx(0, "RzActivating", "b", WS_CHILD | WS_OVERLAPPEDWINDOW, 0, 0, area.right, area.bottom,
                            mdi.client, nullptr, nullptr, nullptr);
    ASSERT_TRUE(b);
    SetWindowLongPtr(b, GWLP_USERDATA, static_cast<LONG_PTR>(kBlue));
    ShowWindow(b, SW_SHOW);
    InvalidateRect(b, nullptr, TRUE);
    ui::pumpUntilIdle();
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(mdi.client, WM_MDIGETACTIVE, 0, 0)), b);
    EXPECT_TRUE(IsZoomed(b));
    EXPECT_FALSE(IsZoomed(a));
    // maximised, its client area is the MDI client's whole and its caption lies outside
    RECT inner{};
    GetClientRect(b, &inner);
    EXPECT_EQ(inner.right, area.right);
    EXPECT_EQ(inner.bottom, area.bottom);
    EXPECT_EQ(shownAt(mdi.client, POINT{5, 5}), kBlue);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "createdmaximised"));
}

TEST_F(Stacking, AChildMadeMaximisedFillsTheClientWithItsCaptionOutside) {
    MdiFrame mdi;
    RECT area{};
    GetClientRect(mdi.client, &area);
    HWND c = colourWindow(WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, RECT{0, 0, 300, 200}, mdi.client,
                          kGreen, "made maximised");
    mdi.activate(c);
    EXPECT_TRUE(IsZoomed(c));
    RECT inner{}, placed{};
    GetClientRect(c, &inner);
    EXPECT_EQ(inner.right, area.right);
    EXPECT_EQ(inner.bottom, area.bottom);
    GetWindowRect(c, &placed);
    POINT corner{placed.left, placed.top};
    ScreenToClient(mdi.client, &corner);
    EXPECT_LT(corner.y, 0) << "its caption shows";
    // restored, it goes back to the rectangle it was made with
    SendMessage(mdi.client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(c), 0);
    ui::pumpUntilIdle();
    GetWindowRect(c, &placed);
    EXPECT_EQ(placed.right - placed.left, 300);
    EXPECT_EQ(placed.bottom - placed.top, 200);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "mademaximised"));
}

TEST_F(Stacking, ManyChildrenTiledAndRapidActivationByKeys) {
    MdiFrame mdi;
    for (int i = 0; i < 50; ++i)
        mdi.child(RECT{5 * i, 4 * i, 160 + 5 * i, 120 + 4 * i}, RGB(5 * i, 255 - 5 * i, (i * 37) % 256));
    SendMessage(mdi.client, WM_MDITILE, kTileHorizontal, 0);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "tiled50"));
    SendMessage(mdi.client, WM_MDICASCADE, 0, 0);
    for (int i = 0; i < 100; ++i) SendMessage(mdi.client, WM_MDINEXT, 0, 0);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "next100"));
    HWND active = reinterpret_cast<HWND>(SendMessage(mdi.client, WM_MDIGETACTIVE, 0, 0));
    ASSERT_TRUE(active);
    EXPECT_EQ(GetWindow(mdi.client, GW_CHILD), active);
}

// Ctrl+F6 typed on the desktop's keyboard (through the X server) steps through the children as a
// frame's loop lets the MDI keys go: every press activates the next one, the focus stays in the
// active child, and the frame shows what a full repaint shows.
TEST_F(Stacking, CtrlF6OnTheKeyboardStepsThroughTheChildren) {
    MdiFrame mdi;
    std::vector<HWND> kids;
    for (int i = 0; i < 50; ++i)
        kids.push_back(mdi.child(RECT{5 * i, 4 * i, 160 + 5 * i, 120 + 4 * i}, RGB(5 * i, 255 - 5 * i, (i * 37) % 256)));
    SetFocus(kids.back());
    std::string ids, errors;
    ASSERT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "search", "--name", "^mdi$"}, ids, errors), 0);
    const std::string id = ids.substr(0, ids.find('\n'));
    ASSERT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "windowfocus", "--sync", id}), 0);
    int presses = 0;
    auto press = [&](int times) {
        presses += times;
        ASSERT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "key", "--delay", "5", "--repeat", std::to_string(times),
                                        "ctrl+F6"}),
                  0);
        // the frame's loop: the MDI keys first, as a frame's own loop does
        const HWND want = kids[static_cast<size_t>(presses - 1) % kids.size()];
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        HWND active = nullptr;
        while (std::chrono::steady_clock::now() < end) {
            MSG m;
            while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
                if (TranslateMDISysAccel(mdi.client, &m)) continue;
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
            active = reinterpret_cast<HWND>(SendMessage(mdi.client, WM_MDIGETACTIVE, 0, 0));
            if (active == want) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(active, want) << presses << " presses";
    };
    // each press brings up the lowest child: after n presses the n-th made is active
    press(37);
    press(63);
    HWND active = reinterpret_cast<HWND>(SendMessage(mdi.client, WM_MDIGETACTIVE, 0, 0));
    EXPECT_EQ(GetWindow(mdi.client, GW_CHILD), active);
    EXPECT_TRUE(GetFocus() == active || IsChild(active, GetFocus()));
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "ctrlf6"));
}

// A web view showing a page of one colour.
std::string colouredPage(const std::string& name, const char* css) {
    std::string folder = rz::test::makeTempDir("pages");
    rz::display::addWebRoot(folder);
    std::string page = folder + "/" + name + ".html";
    std::ofstream(page) << "<html><body style=\"margin:0;background:" << css << "\"></body></html>";
    return page;
}

TEST_F(Stacking, ANativeViewIsClippedAndHiddenWithItsWindow) {
    MdiFrame mdi;
    HWND a = mdi.child(RECT{10, 10, 250, 200}, kRed);
    RECT ac{};
    GetClientRect(a, &ac);
    HWND view = CreateWindowEx(0, RZ_WEBVIEW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, ac.right, ac.bottom, a, nullptr,
                               nullptr, nullptr);
    ASSERT_TRUE(view);
    std::string page = colouredPage("green", "#00a000");
    SendMessage(view, RZWV_NAVIGATE, 0, reinterpret_cast<LPARAM>(page.c_str()));
    ASSERT_TRUE(ui::pumpUntil([&] { return shownAt(a, POINT{20, 20}) == kGreen; }, 20000)) << "the page never showed";
    HWND b = mdi.child(RECT{120, 80, 380, 300}, kBlue);
    POINT overlap{160, 120};
    EXPECT_TRUE(ui::pumpUntil([&] { return shownAt(a, overlap) == kBlue; }, 3000))
        << "the view lies over the window above its own";
    EXPECT_EQ(shownAt(a, POINT{20, 20}), kGreen);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "covered"));
    mdi.activate(a);
    EXPECT_TRUE(ui::pumpUntil([&] { return shownAt(a, overlap) == kGreen; }, 3000));
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "uncovered"));
    // its window hidden, then destroyed while the view is realised
    ShowWindow(a, SW_HIDE);
    ui::pumpUntilIdle();
    EXPECT_EQ(shownAt(b, POINT{10, 10}), kBlue);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "hidden"));
    ShowWindow(a, SW_SHOW);
    ui::pumpUntilIdle();
    DestroyWindow(a);
    ui::pumpUntilIdle();
    EXPECT_EQ(shownAt(b, POINT{10, 10}), kBlue);
    EXPECT_TRUE(ui::matchesFullRepaint(mdi.frame, "destroyed"));
}

TEST_F(Stacking, OwnedWindowsStayAboveTheirOwner) {
    HWND owner = colourWindow(WS_OVERLAPPEDWINDOW, RECT{100, 100, 500, 400}, nullptr, kRed, "owner");
    ShowWindow(owner, SW_SHOW);
    HWND owned = colourWindow(WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT{200, 180, 420, 330}, owner, kBlue, "owned");
    ShowWindow(owned, SW_SHOW);
    ui::pumpUntil([&] { return rz::display::presentedFrames(owned) > 0; });
    ui::pumpUntilIdle(200);
    POINT inOwned{60, 60};
    EXPECT_EQ(shownAt(owned, inOwned), kBlue);
    // the owner taken to the front, by the program and by a click
    SetActiveWindow(owner);
    ui::pumpUntilIdle(200);
    EXPECT_EQ(shownAt(owned, inOwned), kBlue);
    ui::click(owner, POINT{10, 10});
    ui::pumpUntilIdle(200);
    EXPECT_EQ(shownAt(owned, inOwned), kBlue);
    POINT screen = inOwned;
    ClientToScreen(owned, &screen);
    EXPECT_EQ(WindowFromPoint(screen), owned);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(owned));
}

TEST_F(Stacking, AModalBoxLeavesItsOwnerShownAndTakesTheKeys) {
    HWND owner = colourWindow(WS_OVERLAPPEDWINDOW, RECT{100, 100, 700, 500}, nullptr, kRed, "owner");
    ShowWindow(owner, SW_SHOW);
    ui::pumpUntil([&] { return rz::display::presentedFrames(owner) > 0; });
    ui::pumpUntilIdle(200);
    RECT ownerRect{}, boxRect{};
    GetWindowRect(owner, &ownerRect);
    bool ownerShown = false, ownerEnabled = true;
    COLORREF corner = 0;
    HWND box = nullptr;
    HWND activeAfterClick = nullptr;
    // each step posts a message so that the loop comes back for the next one
    std::vector<std::function<void(HWND)>> steps{
        [&](HWND b) {
            box = b;
            ui::pumpUntilIdle(200);
            ownerShown = IsWindowVisible(owner) != FALSE;
            ownerEnabled = IsWindowEnabled(owner) != FALSE;
            corner = shownAt(owner, POINT{8, 8});
            GetWindowRect(b, &boxRect);
            // a click on the owner: the box stays the active window
            ui::click(owner, POINT{8, 8});
            PostMessage(b, WM_NULL, 0, 0);
        },
        [&](HWND b) {
            activeAfterClick = GetActiveWindow();
            ui::key(VK_RETURN, '\r');
            PostMessage(b, WM_NULL, 0, 0);
        }};
    // time for the key to come through the desktop
    for (int i = 0; i < 40; ++i) {
        steps.push_back([](HWND b) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            PostMessage(b, WM_NULL, 0, 0);
        });
    }
    // a box that Enter did not end ends here, and the test fails instead of waiting
    steps.push_back([](HWND b) { EndDialog(b, 0); });
    ui::driveModal(steps);
    int answer = MessageBox(owner, "検査を中止しますか?", "確認", MB_OKCANCEL);
    rz::setModalHook(nullptr);
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(ownerShown);
    EXPECT_EQ(activeAfterClick, box);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(corner, kRed) << "the owner is not seen behind its box";
    // centred over the owner
    EXPECT_LE(std::abs((boxRect.left + boxRect.right) / 2 - (ownerRect.left + ownerRect.right) / 2), 2);
    EXPECT_LE(std::abs((boxRect.top + boxRect.bottom) / 2 - (ownerRect.top + ownerRect.bottom) / 2), 2);
    EXPECT_TRUE(IsWindowEnabled(owner));
    DestroyWindow(owner);
}

TEST_F(Stacking, ABoxWhoseOwnerIsAwayOrMinimisedIsCentredInTheWorkArea) {
    HWND owner = colourWindow(WS_OVERLAPPEDWINDOW, RECT{100, 100, 500, 400}, nullptr, kRed, "owner");
    ShowWindow(owner, SW_SHOW);
    ui::pumpUntilIdle(100);
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    struct Case {
        const char* name;
        std::function<void()> put;
    };
    const std::vector<Case> cases = {
        {"off the screen", [&] { SetWindowPos(owner, nullptr, -3000, -3000, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"minimised", [&] {
             SetWindowPos(owner, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
             ShowWindow(owner, SW_MINIMIZE);
         }},
    };
    for (const Case& c : cases) {
        c.put();
        ui::pumpUntilIdle(100);
        RECT box{};
        ui::driveModal({[&](HWND b) {
                            GetWindowRect(b, &box);
                            EndDialog(b, IDOK);
                        }});
        MessageBox(owner, "保存しました。", "確認", MB_OK);
        rz::setModalHook(nullptr);
        EXPECT_GE(box.left, work.left) << c.name;
        EXPECT_GE(box.top, work.top) << c.name;
        // centred to the pixel (a side of odd length leaves half a pixel over)
        EXPECT_LE(std::abs((box.left + box.right) - (work.left + work.right)), 1) << c.name << ": " << box.left;
        EXPECT_LE(std::abs((box.top + box.bottom) - (work.top + work.bottom)), 1) << c.name << ": " << box.top;
    }
    DestroyWindow(owner);
}

TEST_F(Stacking, AWindowPutOffTheScreenShowsNothingThereAndComesBackWhereItWas) {
    HWND w = colourWindow(WS_OVERLAPPEDWINDOW, RECT{40, 40, 640, 440}, nullptr, kRed, "away");
    ShowWindow(w, SW_SHOW);
    ui::pumpUntil([&] { return rz::display::presentedFrames(w) > 0; });
    ui::pumpUntilIdle(200);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ASSERT_TRUE(GetWindowPlacement(w, &placement));
    RECT before{};
    GetWindowRect(w, &before);
    for (int round = 0; round < 3; ++round) {
        SetWindowPos(w, nullptr, -GetSystemMetrics(SM_CXSCREEN), -GetSystemMetrics(SM_CYSCREEN), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
        ShowWindow(w, SW_SHOW);
        ui::pumpUntilIdle(200);
        EXPECT_EQ(pixelsOf(before, kRed), 0) << "round " << round;
        SetWindowPlacement(w, &placement);
        ui::pumpUntilIdle(200);
        RECT after{};
        GetWindowRect(w, &after);
        EXPECT_TRUE(EqualRect(&before, &after)) << "round " << round << ": " << after.left << "," << after.top;
        EXPECT_TRUE(ui::pumpUntil([&] { return shownAt(w, POINT{2, 2}) == kRed; }, 3000)) << "round " << round;
    }
    DestroyWindow(w);
}

// A top-level window maximised by the program (its system menu, a saved placement) and restored
// comes back where it was, with a window manager as without; one shown maximised first comes
// back to the rectangle it was made with. The screen is read, not the tree.
TEST_F(Stacking, AWindowMaximisedAndRestoredComesBackWhereItWas) {
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    for (const bool shownFirst : {true, false}) {
        const RECT made{120, 110, 420, 330};
        HWND w = colourWindow(WS_OVERLAPPEDWINDOW, made, nullptr, kRed, "restored");
        ShowWindow(w, shownFirst ? SW_SHOW : SW_SHOWMAXIMIZED);
        ui::pumpUntil([&] { return rz::display::presentedFrames(w) > 0; });
        ui::pumpUntilIdle(300);
        RECT before{};
        GetWindowRect(w, &before);
        if (shownFirst) {
            ShowWindow(w, SW_SHOWMAXIMIZED);
            ui::pumpUntilIdle(300);
        }
        // maximised: the work area's far corner shows the window
        EXPECT_TRUE(ui::pumpUntil([&] { return IsZoomed(w) && shownAt(w, POINT{2, 2}) == kRed; }, 3000));
        RECT maximised{};
        GetWindowRect(w, &maximised);
        EXPECT_GE(maximised.right - maximised.left, (work.right - work.left) * 9 / 10) << shownFirst;
        ShowWindow(w, SW_RESTORE);
        ui::pumpUntilIdle(300);
        const RECT& expected = shownFirst ? before : made;
        RECT client{};
        GetClientRect(w, &client);
        EXPECT_TRUE(ui::pumpUntil(
            [&] {
                RECT now{};
                GetWindowRect(w, &now);
                return EqualRect(&now, &expected) != FALSE;
            },
            3000))
            << "shown first " << shownFirst;
        RECT after{};
        GetWindowRect(w, &after);
        EXPECT_EQ(after.left, expected.left) << "shown first " << shownFirst;
        EXPECT_EQ(after.top, expected.top) << "shown first " << shownFirst;
        EXPECT_EQ(after.right - after.left, expected.right - expected.left) << "shown first " << shownFirst;
        // what the screen shows: the window's client where the tree has it, nothing of it at the
        // work area's corner far from it
        EXPECT_EQ(shownAt(w, POINT{client.right / 2, client.bottom / 2}), kRed) << "shown first " << shownFirst;
        EXPECT_NE(pixelsOf(RECT{work.right - 40, work.bottom - 40, work.right - 4, work.bottom - 4}, kRed), 81)
            << "the restored window still covers the work area, shown first " << shownFirst;
        DestroyWindow(w);
        ui::pumpUntilIdle(100);
    }
}

// A frame larger than the screen (an 800 x 600 desktop): fifty children tiled in it show what a
// full repaint shows, and a box over it opens wholly on the work area.
TEST_F(Stacking, AFrameLargerThanTheScreenTilesItsChildrenAndKeepsItsBoxesInReach) {
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    HWND frame = colourWindow(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, RECT{0, 0, sw + 200, sh + 150}, nullptr,
                              RGB(128, 128, 128), "large");
    RECT c{};
    GetClientRect(frame, &c);
    HWND client = CreateWindowEx(0, "MDIClient", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, c.right,
                                 c.bottom, frame, nullptr, nullptr, nullptr);
    ShowWindow(frame, SW_SHOW);
    ASSERT_TRUE(ui::pumpUntil([&] { return rz::display::presentedFrames(frame) > 0; }));
    for (int i = 0; i < 50; ++i) {
        HWND child =
            colourWindow(WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, RECT{5 * i, 4 * i, 160 + 5 * i, 120 + 4 * i},
                         client, RGB(5 * i, 255 - 5 * i, (i * 37) % 256), "child");
        SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    }
    SendMessage(client, WM_MDITILE, kTileHorizontal, 0);
    ui::pumpUntilIdle();
    EXPECT_TRUE(ui::matchesFullRepaint(frame, "large50"));
    RECT work{}, box{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    ui::driveModal({[&](HWND b) {
        GetWindowRect(b, &box);
        EndDialog(b, IDOK);
    }});
    MessageBox(frame, "保存しました。", "確認", MB_OK);
    rz::setModalHook(nullptr);
    EXPECT_GE(box.left, work.left);
    EXPECT_GE(box.top, work.top);
    EXPECT_LE(box.right, work.right);
    EXPECT_LE(box.bottom, work.bottom);
    DestroyWindow(frame);
}

TEST_F(Stacking, TheTitleOfEveryTopLevelWindowReachesTheScreen) {
    HWND w = colourWindow(WS_OVERLAPPEDWINDOW, RECT{40, 40, 340, 240}, nullptr, kRed, "");
    ShowWindow(w, SW_SHOW);
    ui::pumpUntilIdle();
    SetWindowText(w, "媒体読込ウィザード");
    ui::pumpUntilIdle(200);
    // the desktop's own tool reads the window's name from X (UTF-8 there)
    std::string ids, errors;
    int found = rz::test::runProcess({"/usr/bin/xdotool", "search", "--name", rz::toUtf8("^媒体読込ウィザード$")}, ids, errors);
    EXPECT_EQ(found, 0) << "no window of that name on the screen";
    DestroyWindow(w);
}

}  // namespace
