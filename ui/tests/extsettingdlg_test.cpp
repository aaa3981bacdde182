// The extension settings dialog as a window: its caption, a size grip that answers as the
// window's bottom-right edge, never smaller than at start, and the layout as it grows: the
// right-hand column and the buttons keep their distance from the right and bottom edges, the
// trees and the grid take the room.
#include "CExtSettingDlg.h"

#include <tarrow/ResourceHandleGuard.h>

#include <mfc/winapp.h>
#include <win32/window.h>

#include <gtest/gtest.h>

namespace {

class ExtSettingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        tarrow::ResourceHandleGuard resources;
        ASSERT_TRUE(dialog.Create(CExtSettingDlg::IDD, nullptr));
    }
    void TearDown() override { dialog.DestroyWindow(); }

    CRect placed(int id) {
        CRect r;
        dialog.GetDlgItem(id)->GetWindowRect(&r);
        dialog.ScreenToClient(&r);
        return r;
    }
    CRect client() {
        CRect r;
        dialog.GetClientRect(&r);
        return r;
    }

    CWinApp app{"ExtSettingWindow"};
    CExtSettingDlg dialog;
};

}  // namespace

TEST_F(ExtSettingWindow, TheGripIsTheBottomRightEdgeAndTheStartSizeTheLeast) {
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(std::string(caption.GetString()), "拡張子設定");
    CRect window;
    dialog.GetWindowRect(&window);
    EXPECT_EQ(dialog.getMinWidth(), window.Width());
    EXPECT_EQ(dialog.getMinHeight(), window.Height());
    MINMAXINFO info{};
    dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, window.Width());
    EXPECT_EQ(info.ptMinTrackSize.y, window.Height());
    const CRect c = client();
    struct Case {
        POINT at;  // client coordinates
        bool grip;
    } cases[] = {{{c.right - 2, c.bottom - 2}, true},
                 {{c.right - CSizeGripDialog::GRIP_SIZE, c.bottom - CSizeGripDialog::GRIP_SIZE}, true},
                 {{c.right - CSizeGripDialog::GRIP_SIZE - 2, c.bottom - 2}, false},
                 {{c.right / 2, c.bottom / 2}, false}};
    for (const Case& k : cases) {
        POINT screen = k.at;
        dialog.ClientToScreen(&screen);
        const LRESULT hit = dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        EXPECT_EQ(hit == HTBOTTOMRIGHT, k.grip) << k.at.x << "," << k.at.y << " answered " << hit;
    }
}

TEST_F(ExtSettingWindow, GrowingKeepsTheRightColumnAndTheButtonsAtTheirEdges) {
    const CRect before = client();
    struct Watched {
        int id;
        CRect start;
    } watched[] = {{1012, {}}, {1013, {}}, {1014, {}}, {1015, {}}, {1002, {}}, {1, {}},    {2, {}},
                   {1003, {}}, {1004, {}}, {1001, {}}, {1005, {}}, {1044, {}}, {1009, {}}, {1010, {}}};
    for (Watched& w : watched) w.start = placed(w.id);
    CRect window;
    dialog.GetWindowRect(&window);
    dialog.MoveWindow(window.left, window.top, window.Width() + 120, window.Height() + 80);
    const CRect after = client();
    const int dx = after.Width() - before.Width(), dy = after.Height() - before.Height();
    ASSERT_EQ(dx, 120);
    ASSERT_EQ(dy, 80);
    for (const Watched& w : watched) {
        const CRect now = placed(w.id);
        switch (w.id) {
        case 1012:  // the list: moves with the right edge and takes the height
            EXPECT_EQ(now, CRect(w.start.left + dx, w.start.top, w.start.right + dx, w.start.bottom + dy));
            break;
        case 1010:  // "<<" stays between grid and list
            EXPECT_EQ(now, CRect(w.start.left + dx, w.start.top, w.start.right + dx, w.start.bottom));
            break;
        case 1004:  // the reset keeps its x
            EXPECT_EQ(now, CRect(w.start.left, w.start.top + dy, w.start.right, w.start.bottom + dy));
            break;
        case 1001:
        case 1005:  // the trees grow downwards
            EXPECT_EQ(now, CRect(w.start.left, w.start.top, w.start.right, w.start.bottom + dy)) << w.id;
            break;
        case 1044:  // the grid takes both
            EXPECT_EQ(now, CRect(w.start.left, w.start.top, w.start.right + dx, w.start.bottom + dy));
            break;
        case 1009:  // the separator: down and wider
            EXPECT_EQ(now, CRect(w.start.left, w.start.top + dy, w.start.right + dx, w.start.bottom + dy));
            break;
        default:  // the entry, its buttons and the dialog's buttons: the bottom-right corner's
            EXPECT_EQ(now, CRect(w.start.left + dx, w.start.top + dy, w.start.right + dx, w.start.bottom + dy)) << w.id;
        }
    }
}

TEST_F(ExtSettingWindow, ResettingTheGridLeavesItsHeaderAndApplyClearsTheChange) {
    dialog.m_grid.SetRows(5);
    dialog.m_grid.SetTextMatrix(0, 1, "フォーマット");
    dialog.resetGrid();
    EXPECT_EQ(dialog.m_grid.GetRows(), 1);
    dialog.loadCellText(0, 1);
    EXPECT_EQ(std::string(dialog.m_cellText.GetString()), "フォーマット");
    dialog.m_modified = true;
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1003, BN_CLICKED),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(1003)->GetSafeHwnd()));
    EXPECT_FALSE(dialog.m_modified);
}
