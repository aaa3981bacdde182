// The framework's windows as a person handles them on a desktop, through the X server's own
// pointer and keys (xdotool), with and without a window manager: an MDI child dragged by its title
// bar and by its border moves and sizes, and the screen shows what a full repaint shows; a modal
// dialog opens centred over its owner, within the screen; after it closes Alt+F opens the owner's
// menu without a click, also when the owner was put off the screen meanwhile.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/display.h>
#include <win32/menu.h>

#include "res/RzMfcTestsRes.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// A drag of the X pointer from one point of the screen to another, in steps. A press on a caption
// or a border runs the window's own tracking loop until the release, so the pointer moves from
// another thread while this one dispatches.
void dragOnScreen(POINT from, POINT to) {
    std::vector<std::string> args{"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(from.x),
                                  std::to_string(from.y), "mousedown", "1"};
    for (int i = 1; i <= 4; ++i) {
        for (const std::string& part :
             {std::string("sleep"), std::string("0.15"), std::string("mousemove"), std::string("--sync"),
              std::to_string(from.x + (to.x - from.x) * i / 4), std::to_string(from.y + (to.y - from.y) * i / 4)})
            args.push_back(part);
    }
    for (const char* part : {"sleep", "0.15", "mouseup", "1"}) args.push_back(part);
    std::atomic<bool> done{false};
    std::thread mover([&] {
        EXPECT_EQ(rz::test::runProcess(args), 0);
        done = true;
    });
    ui::pumpUntil([&] { return done.load(); }, 10000);
    mover.join();
    ui::pumpUntilIdle();
}

void keys(const std::string& chord) {
    EXPECT_EQ(rz::test::runProcess({"/usr/bin/xdotool", "key", "--clearmodifiers", chord}), 0);
}

class Child : public CMDIChildWnd {
    DECLARE_DYNCREATE(Child)
};
IMPLEMENT_DYNCREATE(Child, CMDIChildWnd)

class Frame : public CMDIFrameWnd {};

class WindowsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        frame = new Frame;
        ASSERT_TRUE(frame->Create(nullptr, "main", WS_OVERLAPPEDWINDOW, CRect(60, 50, 860, 650)));
        HMENU bar = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 0xE101, "開く(&O)");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "ファイル(&F)");
        ::SetMenu(frame->GetSafeHwnd(), bar);
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(ui::pumpUntil([&] { return rz::display::presentedFrames(frame->GetSafeHwnd()) > 0; }));
        ui::pumpUntilIdle();
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        if (frame != nullptr) frame->DestroyWindow();
        ui::pumpUntilIdle();
    }
    Frame* frame = nullptr;
};

TEST_F(WindowsOnScreen, AnMdiChildMovesByItsTitleBarAndSizesByItsBorder) {
    CMDIChildWnd* child = frame->CreateNewChild(RUNTIME_CLASS(Child), 0);
    ASSERT_NE(child, nullptr);
    child->ShowWindow(SW_RESTORE);
    child->SetWindowPos(nullptr, 20, 20, 300, 200, SWP_NOZORDER);
    ui::pumpUntilIdle();
    auto place = [&] {
        RECT r{};
        child->GetWindowRect(&r);
        MapWindowPoints(nullptr, frame->m_hWndMDIClient, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    RECT w{};
    child->GetWindowRect(&w);
    const int captionY = w.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    dragOnScreen(POINT{w.left + 120, captionY}, POINT{w.left + 220, captionY + 80});
    EXPECT_EQ(place().left, 120);
    EXPECT_EQ(place().top, 100);
    EXPECT_EQ(place().right - place().left, 300);
    EXPECT_TRUE(ui::matchesFullRepaint(frame->GetSafeHwnd(), "mdi_moved"));

    child->GetWindowRect(&w);
    dragOnScreen(POINT{w.right - 2, w.bottom - 2}, POINT{w.right + 98, w.bottom + 48});
    EXPECT_EQ(place().left, 120);
    EXPECT_EQ(place().right - place().left, 400);
    EXPECT_EQ(place().bottom - place().top, 250);
    EXPECT_TRUE(ui::matchesFullRepaint(frame->GetSafeHwnd(), "mdi_sized"));
    EXPECT_TRUE(ui::matchesReference(ui::capture(frame->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/mdi_moved_sized.png"));
}

class Form : public CDialog {
public:
    explicit Form(CWnd* parent) : CDialog(IDD_FORM, parent) {}
};

// Alt+F through the X server's keyboard opens the frame's menu: its tracking loop starts.
bool altFOpensTheMenu() {
    bool opened = false;
    ui::driveModal({[&](HWND) {
        opened = true;
        EndMenu();
    }});
    keys("alt+f");
    ui::pumpUntil([&] { return opened; }, 3000);
    ui::pumpUntilIdle();
    rz::setModalHook(nullptr);
    return opened;
}

TEST_F(WindowsOnScreen, AModalDialogOpensCentredOverItsOwnerWithinTheScreen) {
    Form form(frame);
    RECT shown{};
    ui::driveModal({[&](HWND d) {
        ui::pumpUntil([&] { return rz::display::presentedFrames(d) > 0; });
        ui::pumpUntilIdle();
        GetWindowRect(d, &shown);
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    rz::setModalHook(nullptr);
    RECT owner{}, work{};
    frame->GetWindowRect(&owner);
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR((shown.left + shown.right) / 2, (owner.left + owner.right) / 2, 2);
    EXPECT_NEAR((shown.top + shown.bottom) / 2, (owner.top + owner.bottom) / 2, 2);
    EXPECT_GE(shown.left, work.left);
    EXPECT_LE(shown.bottom, work.bottom);
    EXPECT_TRUE(altFOpensTheMenu()) << "the owner has the keyboard after the dialog";
}

// As the reading wizard does: the main window is put off the screen while a modal window runs over
// it and comes back when it has closed; it has the keyboard again.
TEST_F(WindowsOnScreen, AMainWindowBackFromAsideHasTheKeyboardAfterAModalWindow) {
    RECT kept{};
    frame->GetWindowRect(&kept);
    frame->SetWindowPos(nullptr, -GetSystemMetrics(SM_CXSCREEN), -GetSystemMetrics(SM_CYSCREEN), 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER);
    ui::pumpUntilIdle();
    Form form(frame);
    ui::driveModal({[&](HWND d) {
        ui::pumpUntil([&] { return rz::display::presentedFrames(d) > 0; });
        ui::pumpUntilIdle();
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    rz::setModalHook(nullptr);
    frame->SetWindowPos(nullptr, kept.left, kept.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ui::pumpUntilIdle(200);
    EXPECT_TRUE(altFOpensTheMenu()) << "Alt+F without a click on the main window";
}

}  // namespace
