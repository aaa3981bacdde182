// The thumbnails on screen: JPEG and PNG pictures scaled into their boxes, an undecodable picture
// showing its kind's icon, a file the delivery lacks its kind ghosted, the inspected box with the
// label marks and the record's lines within the cell, against the reference picture; a
// click selects through the X server and a double click on a thumbnail asks for its preview.
#include "../support/FileListWindow.h"

#include <tarrow/Command.h>
#include <tarrow/ThumbNailViewController.h>
#include <tarrow/ThumbNailViewObserver.h>
#include <CXTQReferView.h>

#include <garnox/CommonMasterManager.h>
#include <rzimage/ImageWriter.h>
#include <testkit/uidriver.h>
#include <win32/fileapi.h>

namespace ui = rz::test::ui;

namespace {

const char kCommon[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n"
    "<masteritem><対象>表示設定</対象><条件>default</条件><データ>100</データ><表示>中</表示></masteritem>\n"
    "<masteritem><対象>サムネール表示最大</対象><条件/><データ>4</データ><表示/></masteritem>\n"
    "</items></CommonData>\n";

// Four bands of colour over a grey ground, `w` x `h`.
rz::image::Raster bands(int w, int h, int turn) {
    rz::image::Raster r;
    r.width = w;
    r.height = h;
    r.pixels.assign(static_cast<size_t>(w) * h * 3, 0x80);
    const uint8_t colours[4][3] = {{200, 40, 40}, {40, 160, 40}, {40, 40, 200}, {220, 200, 40}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* c = colours[(x * 4 / w + turn) % 4];
            uint8_t* p = r.row(y) + x * 3;
            if (y > h / 5 && y < h * 4 / 5) std::copy(c, c + 3, p);
        }
    return r;
}

class ThumbnailsOnScreen : public tarrow_test::FileListWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        FileListWindow::SetUp();
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        rz::test::writeFile(rz::join(folder, "COMMON.XML"), kCommon);
        masters->setMasterType(1, rz::join(folder, "COMMON.XML"));
        frame->MoveWindow(20, 20, 620, 420);
        list->ShowWindow(SW_HIDE);
        thumbObserver = new ThumbNailViewObserver;
        thumbController = new ThumbNailViewController(thumbObserver, 7);
        view = thumbController->getVisitorWnd();
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 600, 380), frame,
                                 0xE900, nullptr));
        subject->attachObserver(thumbObserver);
        thumbObserver->setTargetWindow(view);
        ui::pumpUntilIdle();
    }
    void TearDown() override {
        thumbController->detachWindow();
        delete thumbController;
        FileListWindow::TearDown();
    }

    CommonMasterManager* masters = nullptr;
    ThumbNailViewObserver* thumbObserver = nullptr;
    ThumbNailViewController* thumbController = nullptr;
    CXTQReferView* view = nullptr;
};

TEST_F(ThumbnailsOnScreen, PicturesIconsAndMarksLookAsTheyShould) {
    std::vector<IRoroz*> files;
    for (int i = 0; i < 6; ++i) {
        IRoroz* f = realFile("F" + std::to_string(i) + (i == 4 ? ".PDF" : ".JPG"), 10);
        std::string picture = rz::join(folder, "T" + std::to_string(i) + (i % 2 ? ".PNG" : ".JPG"));
        if (i == 4) {
            rz::test::writeFile(picture, "no picture");  // undecodable: the kind icon
        } else if (i % 2) {
            ASSERT_TRUE(rz::image::writePng(picture, bands(160, 90 + i * 10, i)));
        } else {
            ASSERT_TRUE(rz::image::writeJpeg(picture, bands(120 + i * 10, 160, i), 90));
        }
        dynamic_cast<RorozRealFile&>(f->getRole(ROLE_REALFILE)).setThumbnailPath(picture);
        auto& info = dynamic_cast<RorozInspectionInfo&>(f->getRole(ROLE_INSPECTIONINFO));
        info.setInspectionFlag(i == 1);
        if (i == 2) info.setLabelInfo("付箋");
        if (i == 3) info.setExistRedInfo(true);
        files.push_back(f);
    }
    // a file its management file lists but the delivery lacks: its kind, ghosted
    IRoroz* absent = realFile("REPORT02.PDF", 10);
    DeleteFile(dynamic_cast<RorozRealFile&>(absent->getRole(ROLE_REALFILE)).getPath().c_str());
    files.push_back(absent);
    listNode(files);
    ASSERT_EQ(view->GetItemCount(), 7);
    // the lines of the management record under the first two: the file name fits alone
    view->GetMatchItem(0)->xmlDataItems = {{"写真ファイル名", "F0.JPG"}, {"シリアル番号", "1"}};
    view->GetMatchItem(1)->xmlDataItems = {{"写真ファイル名", "P0000001.JPG"}, {"写真タイトル", "右岸護岸の全景"},
                                           {"撮影年月日", "2008-06-01"}, {"撮影箇所", "左岸"}};
    RECT cell{};
    ASSERT_TRUE(view->GetItemRect(5, &cell, 1));
    ui::click(view->GetSafeHwnd(), POINT{cell.left + 30, cell.top + 30});
    ui::pumpUntilIdle();
    EXPECT_EQ(view->GetSelectedCount(), 1u);
    EXPECT_TRUE(view->IsSelectedItem(5));
    EXPECT_TRUE(ui::matchesReference(ui::capture(frame->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/thumbnails.png"));

    recorder->ran_.clear();
    ASSERT_TRUE(view->GetItemRect(1, &cell, 1));
    ui::doubleClick(view->GetSafeHwnd(), POINT{cell.left + 30, cell.top + 30});
    ui::pumpUntilIdle();
    std::vector<tarrow_test::Ran> previews = ranOf(Command::FilePreview);
    std::string ranIds;
    for (const auto& r : recorder->ran_) ranIds += std::to_string(r.id) + " ";
    EXPECT_TRUE(view->IsSelectedItem(1)) << ranIds;
    ASSERT_EQ(previews.size(), 1u) << ranIds;
    EXPECT_EQ(previews[0].values["RorozObjectID"], std::to_string(files[1]->getID()));
}

}  // namespace
