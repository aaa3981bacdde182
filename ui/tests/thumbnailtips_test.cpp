// The thumbnail view's tool tips: resting on the cell of a file with a picture shows the file's
// sticky note; a file without a picture, or a place between the cells, shows none.
#include "support/FileListWindow.h"

#include <CXTQReferView.h>

#include <garnox/CommonMasterManager.h>

#include <mfc/frame.h>
#include <testkit/uidriver.h>
#include <win32/tooltip.h>

#include <string>

namespace ui = rz::test::ui;

namespace {

// Cells of 100 pixels and four label lines.
const char kCommon[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n"
    "<masteritem><対象>表示設定</対象><条件>default</条件><データ>100</データ><表示>中</表示></masteritem>\n"
    "<masteritem><対象>サムネール表示最大</対象><条件/><データ>4</データ><表示/></masteritem>\n"
    "</items></CommonData>\n";

class ThumbnailTips : public tarrow_test::FileListWindow {
protected:
    void SetUp() override {
        FileListWindow::SetUp();
        auto* masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string common = rz::test::makeTempDir("common") + "/COMMON.XML";
        rz::test::writeFile(common, kCommon);
        ASSERT_TRUE(masters->setMasterType(1, common));
        list->ShowWindow(SW_HIDE);
        view = new CXTQReferView;
        ASSERT_TRUE(
            view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), frame, 0xE900, nullptr));
        struct Item {
            const char* picture;
            std::string note;
        } items[] = {
            {"/pictures/T0.JPG", "現地で確認済み。写真の向きに注意"},
            {"/pictures/T1.JPG", ""},
            {"", "写真なしの付箋"},
            {"/pictures/T3.JPG", std::string(300, 'a')},
            {"/pictures/T4.JPG", "a" + std::string(14, ' ') +
                                     [] {
                                         std::string wide;
                                         for (int i = 0; i < 130; ++i) wide += "付";
                                         return wide;
                                     }()},
        };
        for (const Item& it : items) {
            FILELIST_INFO info;
            info.strThumbnailPath = it.picture;
            info.strLabel = it.note;
            view->addFileItem(new CFerrantFileItem(info));
        }
        view->MoveWindow(0, 0, 600, 401);  // the grid laid out for the items
    }
    void TearDown() override {
        view->DestroyWindow();
        FileListWindow::TearDown();
    }
    // The text of the tip's tool after the mouse came to the point; "-" when the tip has no tool.
    std::string tipAt(POINT p) {
        ui::move(view->GetSafeHwnd(), p);
        ui::pumpUntilIdle();
        CWnd* tip = view->GetOwnToolTip();
        if (tip == nullptr || tip->SendMessage(TTM_GETTOOLCOUNT) == 0) return "-";
        TOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        if (!tip->SendMessage(TTM_ENUMTOOLS, 0, reinterpret_cast<LPARAM>(&tool))) return "-";
        char text[512] = {};
        tool.lpszText = text;
        tip->SendMessage(TTM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(&tool));
        return text;
    }
    POINT inCell(int index) {
        RECT cell{};
        EXPECT_TRUE(view->GetItemRect(index, &cell, 0)) << index;
        return POINT{cell.left + 10, cell.top + 10};
    }

    CXTQReferView* view = nullptr;
};

TEST_F(ThumbnailTips, ACellWithAPictureShowsItsStickyNote) {
    struct Case {
        const char* name;
        int cell;  // -1: the gap left of the first cell
        std::string tip;
    } cases[] = {
        {"a picture with a note", 0, "現地で確認済み。写真の向きに注意"},
        {"a picture without a note", 1, ""},
        {"a note without a picture", 2, "-"},
        {"a long note, cut at 254", 3, std::string(254, 'a')},
        {"a long double-byte note, cut before a half character", 4,
         [] {
             std::string cut = "a" + std::string(14, ' ');
             for (int i = 0; i < 119; ++i) cut += "付";  // 15 + 238 = 253: the 254th byte would start a character
             return cut;
         }()},
        {"between the cells", -1, "-"},
        {"back on the first", 0, "現地で確認済み。写真の向きに注意"},
    };
    for (const Case& c : cases) {
        const POINT at = c.cell < 0 ? POINT{5, 5} : inCell(c.cell);
        EXPECT_EQ(tipAt(at), c.tip) << c.name;
    }
}

}  // namespace
