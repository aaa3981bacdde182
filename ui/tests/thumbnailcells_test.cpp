// What a thumbnail cell writes under its picture, read from the view's paint: the inspected line,
// then the attribute lines within the cell's width (the file name readable in a cell narrower
// than its line), no more of them than the label area holds; and the picture of a listed file
// the delivery lacks: the medium to insert when its record names one, else its kind ghosted.
#include "support/FileListWindow.h"

#include <CXTQReferView.h>

#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/RorozNumbers.h>

#include <testkit/uidriver.h>
#include <win32/fileapi.h>
#include <win32/recording.h>

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// Cells of 100 pixels and four label lines.
const char kCommon[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n"
    "<masteritem><対象>表示設定</対象><条件>default</条件><データ>100</データ><表示>中</表示></masteritem>\n"
    "<masteritem><対象>サムネール表示最大</対象><条件/><データ>4</データ><表示/></masteritem>\n"
    "</items></CommonData>\n";

class ThumbnailCells : public tarrow_test::FileListWindow {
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
    }
    void TearDown() override {
        view->DestroyWindow();
        FileListWindow::TearDown();
    }
    void addItem(IRoroz* object, const std::vector<std::pair<std::string, std::string>>& lines,
                 const std::string& medium) {
        FILELIST_INFO info;
        info.objectID = object->getID();
        info.xmlDataItems = lines;
        info.strMediaNum = medium;
        view->addFileItem(new CFerrantFileItem(info));
    }
    // The view's paint, after laying the grid out for its items.
    std::vector<rz::rec::Entry> paint() {
        view->MoveWindow(0, 0, 600, 401);
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        ui::pumpUntilIdle();
        return rz::rec::lastPaint(view->GetSafeHwnd());
    }
    static std::vector<rz::rec::Entry> inside(const std::vector<rz::rec::Entry>& entries, const RECT& cell,
                                              const char* kind) {
        std::vector<rz::rec::Entry> out;
        for (const rz::rec::Entry& e : entries)
            if (e.kind == kind && e.rect.left >= cell.left && e.rect.top >= cell.top && e.rect.top < cell.bottom)
                out.push_back(e);
        return out;
    }

    CXTQReferView* view = nullptr;
};

TEST_F(ThumbnailCells, TheLinesUnderAPictureKeepToTheCellAndShowTheFileName) {
    IRoroz* photo = realFile("P0000001.JPG", 10);
    addItem(photo,
            {{"写真ファイル名", "P0000001.JPG"},
             {"シリアル番号", "1"},
             {"写真タイトル", "右岸の護岸"},
             {"撮影年月日", "2008-06-01"}},
            "1");
    const std::vector<rz::rec::Entry> entries = paint();
    RECT cell{};
    ASSERT_TRUE(view->GetItemRect(0, &cell, 0));
    const int pictureBottom = cell.top + 100, line = view->getLabelHeight() / 4;
    std::vector<std::string> texts;
    for (const rz::rec::Entry& e : inside(entries, cell, "DrawText")) {
        if (e.rect.top < pictureBottom) continue;
        texts.push_back(e.text);
        EXPECT_LE(e.rect.right, cell.right) << e.text;
        if (e.text != "検査済") {
            EXPECT_GE(e.rect.top, pictureBottom + line) << e.text << ": below the inspected line";
            EXPECT_TRUE(e.flags & DT_END_ELLIPSIS) << e.text;
        }
    }
    // the name and the file's name do not fit 100 pixels together: the file's name alone
    EXPECT_EQ(texts, (std::vector<std::string>{"検査済", "P0000001.JPG", "シリアル番号：1", "右岸の護岸"}))
        << "three attribute lines under the inspected line fill the four lines";
}

TEST_F(ThumbnailCells, AListedFileTheDeliveryLacksShowsItsMediumOrItsKindGhosted) {
    struct Case {
        const char* name;
        std::string medium;
        std::string text;  // drawn in the picture box; empty: none
        bool ghost;
    } cases[] = {
        {"on another medium", "2", "メディア番号[2]", false},
        {"no medium named", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->removeFileItems();
        IRoroz* report = realFile("REPORT02.PDF", 10);
        DeleteFile(dynamic_cast<RorozRealFile&>(report->getRole(ROLE_REALFILE)).getPath().c_str());
        addItem(report, {}, c.medium);
        const std::vector<rz::rec::Entry> entries = paint();
        RECT box{};
        ASSERT_TRUE(view->GetItemRect(0, &box, 0));
        box.bottom = box.top + 100;
        std::string text;
        for (const rz::rec::Entry& e : inside(entries, box, "DrawText"))
            if (e.rect.bottom <= box.bottom) text += e.text;
        EXPECT_EQ(text, c.text);
        // the kind's icon is drawn and washed into the window's colour
        EXPECT_EQ(inside(entries, box, "AlphaBlend").size(), c.ghost ? 1u : 0u);
    }
}

// The label area's height is LOGPIXELSY (96 headless) x the master's maximum / 6: a maximum
// that is no number gives none (and the grid still lays out), no record keeps 4.
TEST_F(ThumbnailCells, TheLabelAreaFollowsTheMastersMaximum) {
    const struct {
        const char* name;
        const char* record;  // null: no record
        int lines;
        int height;
    } cases[] = {{"ten", "10", 10, 160}, {"no number", "abc", 0, 0}, {"no record", nullptr, 4, 64}};
    auto& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    for (const auto& c : cases) {
        std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
                           "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n";
        if (c.record != nullptr)
            text += std::string("<masteritem><対象>サムネール表示最大</対象><条件/><データ>") + c.record +
                    "</データ><表示/></masteritem>\n";
        text += "</items></CommonData>\n";
        const std::string common = rz::test::makeTempDir("common") + "/COMMON.XML";
        rz::test::writeFile(common, text);
        auto* master = new IMaster(MASTER_TYPE{product, MASTER_COMMON});
        ASSERT_TRUE(master->load(common, true)) << c.name;
        ASSERT_TRUE(masters.setMasterType(1, master)) << c.name;
        auto* made = new CXTQReferView;  // a view deletes itself with its window
        ASSERT_TRUE(made->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), frame, 0xE901, nullptr))
            << c.name;
        EXPECT_EQ(made->getLineCount(), c.lines) << c.name;
        EXPECT_EQ(made->getLabelHeight(), c.height) << c.name;
        made->MoveWindow(0, 0, 500, 300);
        made->DestroyWindow();
    }
}

// The display is true colour, so the view keeps no palette. On a display of few colours the
// palette starts with the DC's, adds the hue wheel's tints toward white that are new, and ends
// with six greys; what does not fit before the greys is left out.
TEST_F(ThumbnailCells, APaletteOnlyForDisplaysOfFewColours) {
    EXPECT_EQ(view->getPalette(), nullptr);
    EXPECT_EQ(view->CreatePalette(), nullptr);
    EXPECT_TRUE(CXTQReferView::paletteEntries(16, {}).empty());

    auto rgb = [](const PALETTEENTRY& e) { return std::vector<int>({e.peRed, e.peGreen, e.peBlue}); };
    std::vector<PALETTEENTRY> staticColours(20);
    HPALETTE stockPalette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    ASSERT_EQ(GetPaletteEntries(stockPalette, 0, 20, staticColours.data()), 20u);
    const std::vector<int> greys = {36, 72, 109, 145, 182, 218};

    const std::vector<PALETTEENTRY> eight = CXTQReferView::paletteEntries(8, staticColours);
    ASSERT_EQ(eight.size(), 256u);
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(rgb(eight[i]), rgb(staticColours[i])) << i;
    // pure red is one of the static colours: red's first new tint is one tenth toward white
    EXPECT_EQ(rgb(eight[20]), std::vector<int>({254, 25, 25}));
    // the next key colour, 0x003FFF, starts with itself
    EXPECT_EQ(rgb(eight[29]), std::vector<int>({255, 63, 0}));
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(rgb(eight[250 + i]), std::vector<int>(3, greys[i])) << i;
    for (size_t i = 0; i < 250; ++i)
        for (size_t j = i + 1; j < 250; ++j) ASSERT_NE(rgb(eight[i]), rgb(eight[j])) << i << " and " << j;
    // 234 new tints for 230 free entries: the last key colour's four lightest are left out
    EXPECT_EQ(rgb(eight[249]), std::vector<int>({254, 127, 158}));

    // sixteen entries: ten of the DC's, no room for a tint, the greys
    const std::vector<PALETTEENTRY> four = CXTQReferView::paletteEntries(4, staticColours);
    ASSERT_EQ(four.size(), 16u);
    EXPECT_EQ(rgb(four[9]), rgb(staticColours[9]));
    EXPECT_EQ(rgb(four[10]), std::vector<int>(3, 36));
    EXPECT_EQ(rgb(four[15]), std::vector<int>(3, 218));
}

}  // namespace
