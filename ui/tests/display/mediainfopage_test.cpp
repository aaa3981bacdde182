// The media-information page on screen: the list of two media read before is the reference
// picture and a full repaint of itself; a real click on a row selects it and turns on "開く >"
// and "削除（&D）".
#include "../TarrowFixture.h"

#include <tarrow/MediaReadControlPageController.h>
#include <tarrow/MediaReadControlPageObserver.h>
#include <tarrow/MediaReadControlPageSubject.h>
#include <tarrow/ResourceHandleGuard.h>

#include "CMediaInfoControlPage.h"
#include "CMediaReadSheet.h"

#include <brume/CoreMain.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>

#include <testkit/uidriver.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/listview.h>
#include <win32/modal.h>
#include <win32/registry.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// the page's box that shows the medium-information root
const int kRootBox = 1055;

// SetUp writes this to a temporary COMMONMST.XML and loads it as master type 1. The データ of
// INDEX管理ファイル is the same INDEX_D.XML that each medium's WORKAREA.DXML names and that SetUp puts
// into its DISK1, so the three have to change together.
const char* const kCommonMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <masteritem><対象>INDEX管理ファイル</対象><データ>INDEX_D.XML</データ></masteritem>
  <masteritem><対象>基準外</対象><データ>1</データ></masteritem>
</CommonMaster>
)";

class ScreenApp : public CWinApp, public CHostApp {
public:
    ScreenApp() : CWinApp("MediaInfoOnScreen") {}
};

class MediaInfoOnScreen : public TarrowFixture {
protected:
    // The screen is started before anything that could make a window, and the media files are all
    // written before deserialize() is called on their root.
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        TarrowFixture::SetUp();
        app = std::make_unique<ScreenApp>();
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        root = rz::test::makeTempDir("mediaroot");
        media = new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        media->setMediaInfoRootPath(root);
        auto* masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string dir = rz::test::makeTempDir("common");
        rz::test::writeFile(dir + "/COMMONMST.XML", kCommonMaster);
        ASSERT_TRUE(masters->setMasterType(1, dir + "/COMMONMST.XML"));
        // Sort order, sort column and column widths kept from an earlier run would change the
        // picture, so they are removed before the page is made. When the key does not open there
        // is nothing to remove and the test goes on.
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, CoreMain::getInstance()->getProductRegistryKey(product).c_str(), 0,
                         KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
            for (const char* name : {"MediaInfoReverseSort", "MediaInfoSortCol", "MediaInfoColWidth"})
                RegDeleteValue(key, name);
            RegCloseKey(key);
        }
        // two media whose folder names carry their reading time, so the picture does not move
        struct Medium {
            // The digits after the name are year, month, day, hour and minute: 202401021530 is
            // 2024-01-02 15:30.
            const char* id;
            const char* folder;
            const char* name;
        } media_[] = {{"1", "道路設計202401021530", "国道1号道路詳細設計業務"},
                      {"2", "橋梁設計202312011000", "橋梁予備設計業務"}};
        // One DOrder.XML lists both media. 管理フォルダ holds the folder's name alone, relative to the
        // root, and must equal the folder made on disk in the same pass; the id also gives the
        // 登録番号, so id 1 becomes R-1.
        std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<DOrder>\n";
        for (const Medium& m : media_) {
            const std::string work = root + "/" + m.folder + "/WORK";
            ASSERT_TRUE(rz::createFolderTree(work + "/DISK1"));
            rz::test::writeFile(work + "/WORKAREA.DXML",
                                "<WorkArea><IndexName>INDEX_D.XML</IndexName><DataCheck>1</DataCheck></WorkArea>");
            rz::test::writeFile(work + "/DISK1/INDEX_D.XML", "<gyomudata/>");
            text += std::string("  <item id=\"") + m.id + "\"><名称>" + m.name + "</名称><管理フォルダ>" + m.folder +
                    "</管理フォルダ><ClassPath>土木/業務/設計</ClassPath><登録番号>R-" + m.id +
                    "</登録番号><開始日>2023-04-01</開始日><終了日>2024-03-15</終了日></item>\n";
        }
        rz::test::writeFile(root + "/DOrder.XML", text + "</DOrder>\n");
        ASSERT_TRUE(media->deserialize());
        // Answers any message box with Yes, so that none waits for a person, and keeps its text.
        // The script holds this fixture's address, so TearDown has to take it away before the
        // fixture goes.
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            return IDYES;
        });
    }
    // Also runs when SetUp or the test stopped early, hence the null checks. The subject leaves
    // tarrowChanges before it is deleted, so that no pointer to it stays registered there.
    void TearDown() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        if (subject != nullptr) tarrowChanges->removeSubject(subject);
        if (controller != nullptr) {
            // The window is reached through the controller, so its pointer is fetched before the
            // controller is deleted.
            CMediaInfoControlPage* window = controller->getVisitorWnd();
            delete controller;
            delete window;
        }
        delete subject;
        app.reset();
        TarrowFixture::TearDown();
    }

    std::unique_ptr<ScreenApp> app;
    MediaInfoManager* media = nullptr;
    std::string root;
    std::vector<std::string> boxes;
    MediaReadControlPageObserver* observer = nullptr;
    MediaReadControlPageSubject* subject = nullptr;
    MediaReadControlPageController* controller = nullptr;
};

TEST_F(MediaInfoOnScreen, TheListIsItsPictureAndARealClickSelectsARow) {
    observer = new MediaReadControlPageObserver;
    subject = new MediaReadControlPageSubject(product);
    subject->attachObserver(observer);
    controller = new MediaReadControlPageController(product, observer);
    CMediaReadSheet sheet;
    sheet.AddPage(controller->getVisitorWnd());
    tarrow::ResourceHandleGuard resources;
    // Each starts at the opposite of what is expected at the end, so a step that never ran fails
    // the test instead of passing unseen.
    bool nextBefore = true, nextAfter = false, deleteAfter = false;
    int selected = -1;
    // The steps are handed over before DoModal, which does not return until the sheet closes. The
    // first ends with the click, the second looks at what it did; both write to the locals by
    // reference.
    ui::driveModal({[&](HWND d) {
                        ui::pumpUntilIdle();
                        nextBefore = IsWindowEnabled(GetDlgItem(d, ID_WIZNEXT));
                        // the page names the root it lists; the picture shows a fixed one, so that
                        // it does not depend on where the test's temporary folder lies
                        HWND page = controller->getVisitorWnd()->GetSafeHwnd();
                        char shown[MAX_PATH] = {};
                        GetDlgItemText(page, kRootBox, shown, sizeof shown);
                        EXPECT_EQ(std::string(shown), root);
                        SetDlgItemText(page, kRootBox, "/home/user/媒体情報");
                        ui::pumpUntilIdle();
                        EXPECT_TRUE(ui::matchesReference(
                            ui::capture(d), std::string(ROROZ_TEST_SOURCE_DIR) + "/references/mediainfo_page.png"));
                        EXPECT_TRUE(ui::matchesFullRepaint(d, "mediainfo_page"));
                        HWND list = controller->getVisitorWnd()->getList().GetSafeHwnd();
                        RECT row{};
                        // LVM_GETITEMRECT reads from left which part of the row is wanted, then
                        // overwrites the whole rectangle. The result is in the list's client
                        // coordinates, as the click needs: a row from 20 to 38 is clicked at
                        // height 29.
                        row.left = LVIR_BOUNDS;
                        SendMessage(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
                        ui::click(list, POINT{row.left + 30, (row.top + row.bottom) / 2});
                    },
                    [&](HWND d) {
                        // Waits at most 3000 ms for the controller to count a selection. Running
                        // out of time is not reported here but shows in the expectations after
                        // DoModal.
                        ui::pumpUntil([&] { return controller->getSelectCount() > 0; }, 3000);
                        ui::pumpUntilIdle();
                        // Searching from -1 starts before the first row; the result is the lowest
                        // selected row, or -1 when none is selected.
                        selected = controller->getVisitorWnd()->getList().GetNextItem(-1, LVNI_SELECTED);
                        nextAfter = IsWindowEnabled(GetDlgItem(d, ID_WIZNEXT));
                        // This button is a child of the page, whereas ID_WIZNEXT is looked up on
                        // the sheet.
                        deleteAfter = IsWindowEnabled(GetDlgItem(controller->getVisitorWnd()->GetSafeHwnd(), 1058));
                        // Posted, not sent, so this step returns before the sheet handles its
                        // cancel button and DoModal ends with IDCANCEL.
                        PostMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                                    reinterpret_cast<LPARAM>(GetDlgItem(d, IDCANCEL)));
                    }});
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(nextBefore);
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(nextAfter);
    EXPECT_TRUE(deleteAfter);
}

}  // namespace
