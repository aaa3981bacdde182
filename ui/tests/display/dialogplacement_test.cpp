// The dialogs a person opens over the main window — the version, 付箋, 検索, 出力 and 印刷 dialogs
// and the progress window of the ordering documents — on screen, with and without a window
// manager: each opens centred on its owner and within the screen, never at the screen's corner.
// The progress window shows no black from the first picture the X server has of it on, and a
// dialog that cannot be sized has nothing under it: no sizing strip of a window manager's frame.
#include "../support/TestEdition.h"
#include "support/ScreenInput.h"

#include <tarrow/ResourceHandleGuard.h>

#include "CDmImageReadDlg.h"
#include "CDmSmallDialogs.h"
#include "CInspectionOutputDlg.h"
#include "CReferenceDlg.h"
#include "CTableOutputDlg.h"
#include "CTagSettingDlg.h"

#include <mfc/afx.h>
#include <mfc/printdialog.h>
#include <mfc/winapp.h>
#include <sabrel/VersionView.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/display.h>
#include <win32/modal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// The share of a rectangle of the screen that is black (each channel under 24), as the X server
// shows it now; -1 when no picture could be taken.
double blackShare(const RECT& area) {
    HBITMAP picture = rz::display::screenshotOfScreen(area);
    if (picture == nullptr) return -1;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture);
    long black = 0, all = 0;
    for (int y = 0; y < area.bottom - area.top; ++y)
        for (int x = 0; x < area.right - area.left; ++x, ++all) {
            const COLORREF c = GetPixel(dc, x, y);
            if (GetRValue(c) < 24 && GetGValue(c) < 24 && GetBValue(c) < 24) ++black;
        }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(picture);
    return all == 0 ? -1 : static_cast<double>(black) / all;
}

// The progress window of the ordering documents, its owner off the screen as while the wizard
// runs: it opens in the middle of the screen, over the screen's black ground. Every picture of it
// from the moment the X server shows it (before the window has drawn, too) until it has presented
// its own picture twice is the dialog's face with its text and bar, with no large black area.
TEST_F(DialogsOnScreen, AProgressWindowIsNeverBlackOnTheScreen) {
    tarrow::ResourceHandleGuard resources;
    frame->SetWindowPos(nullptr, -GetSystemMetrics(SM_CXSCREEN), -GetSystemMetrics(SM_CYSCREEN), 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER);
    ui::pumpUntilIdle();
    std::vector<double> shares;
    bool seen = false, asked = false;
    rz::setModalHook([&](const rz::ModalEvent& e) {
        if (e.kind == rz::ModalKind::Dialog && e.phase == rz::ModalPhase::Started && !seen) {
            seen = true;
            RECT r{};
            GetWindowRect(e.window, &r);
            std::string id;
            // the window is mapped when X lists it as visible: from then on each turn's picture
            ui::pumpUntil(
                [&] {
                    if (id.empty()) id = tarrow_screen::xWindowOf(r);
                    if (id.empty()) return false;
                    shares.push_back(blackShare(r));
                    return rz::display::presentedFrames(e.window) > 0 && shares.size() >= 5;
                },
                5000);
            PostMessage(e.window, WM_COMMAND, IDCANCEL, 0);
        }
        // the question of the cancel
        if (e.kind == rz::ModalKind::MessageBox && e.phase == rz::ModalPhase::Idle && !asked) {
            asked = true;
            PostMessage(e.window, WM_COMMAND, IDOK, 0);
        }
    });
    CDmImageReadDlg dialog(1, nullptr, frame);
    dialog.DoModal();
    rz::setModalHook(nullptr);
    ASSERT_TRUE(seen);
    ASSERT_FALSE(shares.empty()) << "the window never showed on the X server";
    for (size_t i = 0; i < shares.size(); ++i) {
        EXPECT_GE(shares[i], 0.0) << "picture " << i;
        EXPECT_LT(shares[i], 0.1) << "picture " << i << " of " << shares.size() << " is black in part";
    }
}

// How many pixels of two pictures of one size differ by more than 8 in a channel.
int differingPixels(HBITMAP a, HBITMAP b) {
    BITMAP ia{}, ib{};
    GetObject(a, sizeof ia, &ia);
    GetObject(b, sizeof ib, &ib);
    if (ia.bmWidth != ib.bmWidth || ia.bmHeight != ib.bmHeight) return -1;
    HDC da = CreateCompatibleDC(nullptr), db = CreateCompatibleDC(nullptr);
    HGDIOBJ oa = SelectObject(da, a), ob = SelectObject(db, b);
    int count = 0;
    for (int y = 0; y < ia.bmHeight; ++y)
        for (int x = 0; x < ia.bmWidth; ++x) {
            const COLORREF ca = GetPixel(da, x, y), cb = GetPixel(db, x, y);
            if (std::abs(GetRValue(ca) - GetRValue(cb)) > 8 || std::abs(GetGValue(ca) - GetGValue(cb)) > 8 ||
                std::abs(GetBValue(ca) - GetBValue(cb)) > 8)
                ++count;
        }
    SelectObject(da, oa);
    SelectObject(db, ob);
    DeleteDC(da);
    DeleteDC(db);
    return count;
}

// Dialogs that cannot be sized, each opened over the main window: what lies under the dialog on
// the screen is the main window as it was before, and under a window manager its frame adds no
// more below the dialog than at its sides (no sizing strip) and offers no sizing.
TEST_F(DialogsOnScreen, ADialogThatCannotBeSizedHasNoStripUnderIt) {
    tarrow::ResourceHandleGuard resources;
    struct Case {
        const char* name;
        std::function<void(CWnd*)> run;
        bool asksOnCancel;
        int close = IDCANCEL;  // the command that closes it
    } cases[] = {
        {"progress",
         [](CWnd* owner) {
             CDmImageReadDlg dialog(1, nullptr, owner);
             dialog.DoModal();
         },
         true},
        {"one value for a column",
         [](CWnd* owner) {
             CDlg_Replace dialog(owner);
             dialog.m_title = "ライフサイクル";
             dialog.m_message = "選択した行のライフサイクルを一括で変更します。";
             dialog.m_label = "ライフサイクル：";
             dialog.m_choices = {"設計 S", "施工 C"};
             dialog.m_kind = CDlg_Replace::KIND_LIFECYCLE;
             dialog.DoModal();
         },
         false},
        {"message box",
         [](CWnd* owner) { MessageBox(owner->GetSafeHwnd(), "発注図書を作成しますか？", "発注図書作成", MB_YESNO); },
         false, IDNO},
    };
    for (const Case& c : cases) {
        RECT shown{}, strip{};
        std::string id, allowed;
        tarrow_screen::FrameExtents extents;
        HBITMAP below = nullptr, afterwards = nullptr;
        // what lies under the dialog while it stands there
        std::vector<std::function<void(HWND)>> steps{[&](HWND d) {
            ui::pumpUntil([&] { return rz::display::presentedFrames(d) > 0; });
            ui::pumpUntilIdle(200);
            GetWindowRect(d, &shown);
            id = tarrow_screen::xWindowOf(shown);
            if (!id.empty()) {
                extents = tarrow_screen::frameExtents(id);
                allowed = tarrow_screen::xProperty(id, "_NET_WM_ALLOWED_ACTIONS");
            }
            // from below the frame's own border (as wide as at its sides) down 12 pixels, under
            // the dialog as X places it
            if (!id.empty()) {
                const tarrow_screen::Placed x = tarrow_screen::placed(id);
                const int from = x.y + x.height + std::max(extents.left, extents.right);
                strip = RECT{x.x, from, x.x + x.width, from + 12};
                below = rz::display::screenshotOfScreen(strip);
            }
            PostMessage(d, WM_COMMAND, c.close, 0);
        }};
        if (c.asksOnCancel) steps.push_back([](HWND box) { PostMessage(box, WM_COMMAND, IDOK, 0); });
        ui::driveModal(steps);
        c.run(frame);
        rz::setModalHook(nullptr);
        ui::pumpUntilIdle(300);
        ASSERT_FALSE(id.empty()) << c.name << ": not on the screen";
        afterwards = rz::display::screenshotOfScreen(strip);
        EXPECT_EQ(extents.known, ui::windowManagerRunning()) << c.name;
        if (extents.known) {
            EXPECT_LE(extents.bottom, std::max(extents.left, extents.right)) << c.name << ": a strip under the dialog";
            EXPECT_EQ(allowed.find("RESIZE"), std::string::npos) << c.name << ": " << allowed;
            EXPECT_EQ(allowed.find("MAXIMIZE"), std::string::npos) << c.name << ": " << allowed;
        }
        // the same pixels under the dialog while it stood there as once it has gone
        ASSERT_NE(below, nullptr) << c.name;
        ASSERT_NE(afterwards, nullptr) << c.name;
        const int differing = differingPixels(below, afterwards);
        EXPECT_EQ(differing, 0) << c.name << ": something under the dialog";
        if (differing != 0) {
            rz::gdi::savePng(below, std::string("under ") + c.name + ".png");
            rz::gdi::savePng(afterwards, std::string("under ") + c.name + ", afterwards.png");
        }
        DeleteObject(below);
        DeleteObject(afterwards);
    }
}

}  // namespace
