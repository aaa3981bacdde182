// The dialogs a person opens over the main window — the version, 付箋, 検索, 出力 and 印刷 dialogs
// and the progress window of the ordering documents — on screen, with and without a window
// manager: each opens centred on its owner and within the screen, never at the screen's corner.
#include "../support/TestEdition.h"

#include <tarrow/ResourceHandleGuard.h>

#include "CDmImageReadDlg.h"
#include "CInspectionOutputDlg.h"
#include "CReferenceDlg.h"
#include "CTableOutputDlg.h"
#include "CTagSettingDlg.h"

#include <mfc/afx.h>
#include <mfc/printdialog.h>
#include <sabrel/VersionView.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/display.h>
#include <win32/modal.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace ui = rz::test::ui;

namespace {

class DialogsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "main", WS_OVERLAPPEDWINDOW, CRect(180, 140, 1080, 840)));
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(ui::pumpUntil([&] { return rz::display::presentedFrames(frame->GetSafeHwnd()) > 0; }));
        ui::pumpUntilIdle();
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        if (frame != nullptr) frame->DestroyWindow();
        ui::pumpUntilIdle();
    }
    CFrameWnd* frame = nullptr;
};

TEST_F(DialogsOnScreen, EachOpensCentredOnItsOwnerWithinTheScreen) {
    tarrow::ResourceHandleGuard resources;
    struct Case {
        const char* name;
        std::function<void(CWnd*)> run;  // opens the dialog modally over the owner
        bool asksOnCancel;               // Cancel asks first (a message box to answer)
    } cases[] = {
        {"version",
         [](CWnd* owner) {
             CVersionView view("", 0, owner);
             view.DoModal();
         },
         false},
        {"付箋",
         [](CWnd* owner) {
             CTagSettingDlg dialog(owner);
             dialog.DoModal();
         },
         false},
        {"検索",
         [](CWnd* owner) {
             CReferenceDlg dialog(owner);
             dialog.DoModal();
         },
         false},
        {"出力 (一覧)",
         [](CWnd* owner) {
             CTableOutputDlg dialog(owner);
             dialog.DoModal();
         },
         false},
        {"出力 (検査資料)",
         [](CWnd* owner) {
             CInspectionOutputDlg dialog(owner);
             dialog.DoModal();
         },
         false},
        {"印刷",
         [](CWnd* owner) {
             CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE, owner);
             dialog.DoModal();
             if (dialog.m_pd.hDevNames != nullptr) GlobalFree(dialog.m_pd.hDevNames);
             if (dialog.m_pd.hDevMode != nullptr) GlobalFree(dialog.m_pd.hDevMode);
         },
         false},
        {"progress",
         [](CWnd* owner) {
             CDmImageReadDlg dialog(1, nullptr, owner);
             dialog.DoModal();
         },
         true},
    };
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    for (const Case& c : cases) {
        RECT owner{}, shown{};
        frame->GetWindowRect(&owner);
        bool opened = false, ownerDisabled = false;
        std::vector<std::function<void(HWND)>> steps{[&](HWND d) {
            ui::pumpUntil([&] { return rz::display::presentedFrames(d) > 0; });
            ui::pumpUntilIdle();
            opened = true;
            ownerDisabled = !frame->IsWindowEnabled();
            GetWindowRect(d, &shown);
            PostMessage(d, WM_COMMAND, IDCANCEL, 0);
        }};
        if (c.asksOnCancel) steps.push_back([](HWND box) { PostMessage(box, WM_COMMAND, IDOK, 0); });
        ui::driveModal(steps);
        c.run(frame);
        rz::setModalHook(nullptr);
        ui::pumpUntilIdle();
        ASSERT_TRUE(opened) << c.name;
        EXPECT_TRUE(ownerDisabled) << c.name;
        EXPECT_NEAR((shown.left + shown.right) / 2, (owner.left + owner.right) / 2, 2) << c.name;
        EXPECT_NEAR((shown.top + shown.bottom) / 2, (owner.top + owner.bottom) / 2, 2) << c.name;
        EXPECT_GE(shown.left, work.left) << c.name;
        EXPECT_GE(shown.top, work.top) << c.name;
        EXPECT_LE(shown.right, work.right) << c.name;
        EXPECT_LE(shown.bottom, work.bottom) << c.name;
    }
}

// An owner near the screen's edge: the dialog stays on the screen whole.
TEST_F(DialogsOnScreen, ADialogOfAnOwnerAtTheEdgeStaysOnTheScreen) {
    tarrow::ResourceHandleGuard resources;
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    frame->SetWindowPos(nullptr, work.right - 200, work.bottom - 150, 300, 200, SWP_NOZORDER);
    ui::pumpUntilIdle();
    RECT shown{};
    ui::driveModal({[&](HWND d) {
        ui::pumpUntil([&] { return rz::display::presentedFrames(d) > 0; });
        GetWindowRect(d, &shown);
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    CTagSettingDlg dialog(frame);
    dialog.DoModal();
    rz::setModalHook(nullptr);
    EXPECT_GT(shown.right, shown.left);
    EXPECT_LE(shown.right, work.right);
    EXPECT_LE(shown.bottom, work.bottom);
    EXPECT_GE(shown.left, work.left);
    EXPECT_GE(shown.top, work.top);
}

// The main window put off the screen while a wizard runs over it (the ordering documents are made
// from the wizard): the progress window opens in the middle of the screen, not at its corner.
TEST_F(DialogsOnScreen, AProgressWindowOfAnOwnerOffTheScreenOpensInTheMiddle) {
    tarrow::ResourceHandleGuard resources;
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    frame->SetWindowPos(nullptr, -GetSystemMetrics(SM_CXSCREEN), -GetSystemMetrics(SM_CYSCREEN), 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER);
    ui::pumpUntilIdle();
    RECT shown{};
    ui::driveModal({[&](HWND d) {
                        ui::pumpUntil([&] { return rz::display::presentedFrames(d) > 0; });
                        GetWindowRect(d, &shown);
                        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
                    },
                    [](HWND box) { PostMessage(box, WM_COMMAND, IDOK, 0); }});
    CDmImageReadDlg dialog(1, nullptr, frame);
    dialog.DoModal();
    rz::setModalHook(nullptr);
    EXPECT_NEAR((shown.left + shown.right) / 2, (work.left + work.right) / 2, 2);
    EXPECT_NEAR((shown.top + shown.bottom) / 2, (work.top + work.bottom) / 2, 2);
}

}  // namespace
