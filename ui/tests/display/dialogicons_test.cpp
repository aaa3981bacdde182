// The big icons of the inspection-document dialogs reach the desktop: each dialog's window on the
// X server carries its 32 x 32 icon (_NET_WM_ICON, read back with xprop), and under a window
// manager its title bar shows it.
#include "CInspectionMakeDlg.h"
#include "CInspectionOutputDlg.h"
#include "CTableOutputDlg.h"

#include <tarrow/ResourceHandleGuard.h>

#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/display.h>
#include <win32/timeapi.h>
#include <win32/text.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

std::string run(const std::vector<std::string>& command) {
    std::string out, err;
    rz::test::runProcess(command, out, err);
    return out;
}

TEST(DialogIcons, EachInspectionDocumentDialogShowsItsBigIcon) {
    ASSERT_TRUE(ui::startScreen());
    CTableOutputDlg catalogue;
    CInspectionMakeDlg items;
    CInspectionOutputDlg results;
    struct Case {
        const char* caption;
        CDialog* dialog;
        UINT template_;
    } cases[] = {
        {"目録出力", &catalogue, CTableOutputDlg::IDD},
        {"検査資料作成", &items, CInspectionMakeDlg::IDD},
        {"検査結果リスト出力", &results, CInspectionOutputDlg::IDD},
    };
    int x = 0;
    for (const Case& c : cases) {
        {
            tarrow::ResourceHandleGuard resources;
            ASSERT_TRUE(c.dialog->Create(c.template_, nullptr)) << rz::toUtf8(c.caption);
        }
        c.dialog->SetWindowPos(nullptr, x, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        x += 420;
        c.dialog->ShowWindow(SW_SHOW);
    }
    ui::pumpUntilIdle();
    Sleep(500);
    ui::pumpUntilIdle();
    for (const Case& c : cases) {
        const std::string ids = run({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", rz::toUtf8(c.caption)});
        ASSERT_FALSE(ids.empty()) << rz::toUtf8(c.caption);
        const std::string id = ids.substr(0, ids.find('\n'));
        const std::string icon = run({"/usr/bin/xprop", "-id", id, "_NET_WM_ICON"});
        // xprop draws the property's one image and names its size
        EXPECT_NE(icon.find("Icon (32 x 32)"), std::string::npos)
            << rz::toUtf8(c.caption) << ": " << icon.substr(0, 80);
        EXPECT_EQ(icon.find("Icon (", icon.find("Icon (") + 1), std::string::npos) << "one image";
    }
    if (ui::windowManagerRunning()) {
        // the title bars, for a look (not compared)
        HBITMAP shown = rz::display::screenshotOfScreen(RECT{0, 0, 1280, 90});
        if (shown) {
            rz::gdi::savePng(shown, "dialog_icons_title_bars.png");
            DeleteObject(shown);
        }
    }
    for (const Case& c : cases) c.dialog->DestroyWindow();
}

}  // namespace
