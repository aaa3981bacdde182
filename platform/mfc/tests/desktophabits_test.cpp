// A person's habits on the framework's windows, headless through the tree's input: a double click
// reaches a window made without a class of its own and a control of a template; a class asked for
// without double clicks gets none; a modal dialog opens centred over its owner and hands the focus
// back to it; an MDI child moves by its caption and sizes by its border, and Escape puts it back.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "res/RzMfcTestsRes.h"

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// The button messages a window received, in order.
std::vector<UINT> g_buttons;

class Clicked : public CWnd {
protected:
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK) g_buttons.push_back(m);
        return CWnd::WindowProc(m, w, l);
    }
};

class Habits : public ::testing::Test {
protected:
    void SetUp() override { g_buttons.clear(); }
    void TearDown() override { rz::setModalHook(nullptr); }
};

TEST_F(Habits, TwoQuickClicksAreADoubleClickWhereTheClassAsksForIt) {
    struct Case {
        const char* name;
        LPCTSTR cls;
        std::vector<UINT> expected;
    } cases[] = {
        {"a window made without a class", nullptr, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
        {"a class with double clicks", AfxRegisterWndClass(CS_DBLCLKS), {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}},
        {"a class without", AfxRegisterWndClass(0), {WM_LBUTTONDOWN, WM_LBUTTONDOWN}},
    };
    for (const Case& c : cases) {
        g_buttons.clear();
        Clicked w;
        ASSERT_TRUE(w.CreateEx(0, c.cls, "w", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150, nullptr, nullptr));
        ui::doubleClick(w.GetSafeHwnd(), POINT{20, 20});
        ui::pumpUntilIdle();
        EXPECT_EQ(g_buttons, c.expected) << c.name;
        w.DestroyWindow();
    }
    EXPECT_STRNE(AfxRegisterWndClass(0), AfxRegisterWndClass(CS_DBLCLKS));
    EXPECT_STREQ(AfxRegisterWndClass(CS_DBLCLKS), AfxRegisterWndClass(CS_DBLCLKS)) << "registered once";
}

// The owner of the dialogs: a frame away from the screen's corner.
class Owner : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, 300, 200, 700, 500, nullptr, nullptr));
        owner.ShowWindow(SW_SHOW);
        ui::pumpUntilIdle();
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        owner.DestroyWindow();
    }
    CWnd owner;
};

class Form : public CDialog {
public:
    explicit Form(CWnd* parent) : CDialog(IDD_FORM, parent) {}
    RECT shown{};
};

TEST_F(Owner, AModalDialogOpensCentredOverItsOwnerAndGivesTheFocusBack) {
    CWnd pane;
    ASSERT_TRUE(pane.Create(nullptr, "pane", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 100, 100), &owner, 5));
    pane.SetFocus();
    Form form(&owner);
    ui::driveModal({[&](HWND dlg) {
        GetWindowRect(dlg, &form.shown);
        PostMessage(dlg, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(form.DoModal(), IDCANCEL);
    RECT o{};
    owner.GetWindowRect(&o);
    const int ownerMiddleX = (o.left + o.right) / 2, ownerMiddleY = (o.top + o.bottom) / 2;
    EXPECT_NEAR((form.shown.left + form.shown.right) / 2, ownerMiddleX, 1);
    EXPECT_NEAR((form.shown.top + form.shown.bottom) / 2, ownerMiddleY, 1);
    ui::pumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), owner.GetSafeHwnd());
    EXPECT_EQ(GetFocus(), owner.GetSafeHwnd()) << "the owner has the keys again";
}

TEST_F(Owner, ADialogOfItsOwnPlaceOrAModelessOneStaysWhereItWasPut) {
    class Placed : public CDialog {
    public:
        explicit Placed(CWnd* parent) : CDialog(IDD_FORM, parent) {}
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            SetWindowPos(nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            return TRUE;
        }
    } placed(&owner);
    RECT shown{};
    ui::driveModal({[&](HWND dlg) {
        GetWindowRect(dlg, &shown);
        PostMessage(dlg, WM_COMMAND, IDCANCEL, 0);
    }});
    placed.DoModal();
    EXPECT_EQ(shown.left, 5);
    EXPECT_EQ(shown.top, 6);

    // a modeless dialog of an enabled owner lies where its template puts it: the owner's corner
    Form modeless(&owner);
    ASSERT_TRUE(modeless.Create(IDD_FORM, &owner));
    RECT r{};
    modeless.GetWindowRect(&r);
    POINT corner{0, 0};
    owner.ClientToScreen(&corner);
    EXPECT_EQ(r.left, corner.x);
    EXPECT_EQ(r.top, corner.y);
    modeless.DestroyWindow();
}

class Child : public CMDIChildWnd {
    DECLARE_DYNCREATE(Child)
};
IMPLEMENT_DYNCREATE(Child, CMDIChildWnd)

class Frame : public CMDIFrameWnd {};

class Mdi : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new Frame;
        ASSERT_TRUE(frame->Create(nullptr, "main"));
        frame->ShowWindow(SW_SHOW);
        child = frame->CreateNewChild(RUNTIME_CLASS(Child), 0);
        ASSERT_NE(child, nullptr);
        child->ShowWindow(SW_RESTORE);
        child->SetWindowPos(nullptr, 20, 30, 300, 200, SWP_NOZORDER);
        ui::pumpUntilIdle();
        // the drags run in the tracking loop, which headless runs only for a hook
        ui::driveModal({});
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        frame->DestroyWindow();
    }
    // The child's place in the MDI client's client area.
    RECT place() {
        RECT r{};
        child->GetWindowRect(&r);
        MapWindowPoints(nullptr, frame->m_hWndMDIClient, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // A point of the child's window (not client) area, in the child's client coordinates.
    POINT windowPoint(int x, int y) {
        RECT w{};
        child->GetWindowRect(&w);
        POINT p{w.left + x, w.top + y};
        child->ScreenToClient(&p);
        return p;
    }
    Frame* frame = nullptr;
    CMDIChildWnd* child = nullptr;
};

TEST_F(Mdi, TheCaptionMovesAChildAndTheBorderSizesIt) {
    const int frameWidth = GetSystemMetrics(SM_CXFRAME);
    const int captionY = frameWidth + GetSystemMetrics(SM_CYCAPTION) / 2;
    ui::drag(child->GetSafeHwnd(), windowPoint(100, captionY), windowPoint(160, captionY + 40));
    ui::pumpUntilIdle();
    EXPECT_EQ(place().left, 80);
    EXPECT_EQ(place().top, 70);
    EXPECT_EQ(place().right - place().left, 300) << "moved, not sized";

    // the bottom-right corner
    ui::drag(child->GetSafeHwnd(), windowPoint(299, 199), windowPoint(349, 229));
    ui::pumpUntilIdle();
    EXPECT_EQ(place().left, 80);
    EXPECT_EQ(place().right - place().left, 350);
    EXPECT_EQ(place().bottom - place().top, 230);

    // the left edge, towards the right: the right edge stays
    ui::drag(child->GetSafeHwnd(), windowPoint(1, 100), windowPoint(51, 100));
    ui::pumpUntilIdle();
    EXPECT_EQ(place().left, 130);
    EXPECT_EQ(place().right, 430);
}

TEST_F(Mdi, EscapePutsTheChildBack) {
    const int captionY = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    const RECT before = place();
    ui::press(child->GetSafeHwnd(), windowPoint(100, captionY));
    ui::move(child->GetSafeHwnd(), windowPoint(150, captionY + 50));
    ui::key(VK_ESCAPE);
    ui::release(child->GetSafeHwnd(), windowPoint(150, captionY + 50));
    ui::pumpUntilIdle();
    EXPECT_EQ(place().left, before.left);
    EXPECT_EQ(place().top, before.top);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
