// The wizard's medium page and the delivery confirmation on screen: real clicks and keys choose
// and type the medium and go on, the application type 1 project page is the reference picture and
// refuses a coordinate outside the territory typed into it, and a script in a management file's
// stylesheet output does not run in the web view.
#include "../TarrowFixture.h"
#include "../support/GuidelineMasters.h"
#include "../support/TestEdition.h"
#include "../support/WizardFactory.h"

#include <tarrow/MediaReadDesignPageController.h>
#include <tarrow/MediaReadDesignPageObserver.h>
#include <tarrow/MediaReadDesignPageSubject.h>
#include <tarrow/ResourceHandleGuard.h>

#include "CBAsicInfoPage.h"
#include "CBukkenInfoPage.h"
#include "CWebMapSheet.h"

#include <brume/CoreMain.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>

#include <testkit/uidriver.h>
#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/text.h>
#include <win32/folders.h>
#include <win32/input.h>
#include <win32/modal.h>
#include <win32/path.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// Shows real wizard sheets on the X server and drives them with input while their modal loops run.
// The fixture registers the managers the pages work with, answers each message box with yes and
// keeps its text in boxes. A test writes its files first, then builds the sheet, hands its steps
// to driveModal and only then calls DoModal, which returns after the last step has posted Cancel.
// The steps leave most of what they saw in local variables, which are checked once the loop has
// ended.
class ScreenApp : public CWinApp, public CHostApp {
public:
    ScreenApp() : CWinApp("DesignOnScreen") {}
};

// The client rectangle starts at 0, 0, so the result is relative to the control itself and fits
// ui::click with the same handle; a client area of 80 by 24 gives 40, 12.
POINT centre(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class DesignOnScreen : public TarrowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        TarrowFixture::SetUp();
        app = std::make_unique<ScreenApp>();
        app->setFirstPassDone(true);
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        auto* media = new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        media->setMediaInfoRootPath(rz::test::makeTempDir("mediaroot"));
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            return IDYES;
        });
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        // The script set in SetUp captures this, so it is taken back before the fixture goes; a
        // later message box would otherwise call into a destroyed object.
        rz::setMessageBoxScript({});
        // Only one of the tests makes a wizard, and TearDown also runs after SetUp has stopped
        // early, so the pointer may be empty. The release comes while the application object and
        // the managers still stand.
        if (wizard) wizard->release();
        app.reset();
        TarrowFixture::TearDown();
    }
    // Each call writes into a temporary folder of its own and registers the file under the given
    // master number.
    void master(unsigned int number, const std::string& name, const std::string& text) {
        const std::string dir = rz::test::makeTempDir("master");
        rz::test::writeFile(dir + "/" + name, text);
        ASSERT_TRUE(masters->setMasterType(number, dir + "/" + name));
    }

    std::unique_ptr<ScreenApp> app;
    CommonMasterManager* masters = nullptr;
    std::unique_ptr<WizardFactory> wizard;
    PageLog pageLog;
    std::vector<std::string> boxes;
};

TEST_F(DesignOnScreen, TheMediumIsChosenAndTypedWithRealInput) {
    SKIP_IN_CLIENT_EDITION("its design page on the screen");
    master(1, "COMMON.XML", R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/></masteritem></example>
  <masteritem><対象>INDEX管理ファイル</対象><データ>INDEX_D.XML</データ></masteritem>
</CommonMaster>
)");
    // These two files go under the product's own master path, not into a temporary folder as
    // master() does. WORKDEF.XML is also registered by its path below, but SPECDEF_DESIGN.XML is
    // not, so its name and its place in SPEC must stay as they are.
    const std::string masterFolder = CoreMain::getMasterPath(product);
    ASSERT_TRUE(rz::createFolderTree(masterFolder + "/SPEC"));
    rz::test::writeFile(masterFolder + "/WORKDEF.XML", kWorkdef);
    rz::test::writeFile(masterFolder + "/SPEC/SPECDEF_DESIGN.XML", kSpecdef);
    master(MASTER_LOADMAP, "LOADMAP.XML", loadMapOf(1));
    ASSERT_TRUE(masters->setMasterType(MASTER_WORKDEF, masterFolder + "/WORKDEF.XML"));
    const std::string medium = rz::test::makeTempDir("medium");
    rz::test::writeFile(medium + "/INDEX_D.XML", indexFile(true));

    MediaReadDesignPageSubject* subject = nullptr;
    MediaReadDesignPageController* controller = nullptr;
    wizard = std::make_unique<WizardFactory>(product, &pageLog);
    // Only number 2 gets real objects; for any other number the callback returns false and leaves
    // real untouched. It also fills the captured subject and controller, which are null until
    // then, and the second step relies on both. In the sheet this page has the index 1, as indexes
    // count from 0.
    wizard->realPage = [&](unsigned int number, RealPage& real) {
        if (number != 2) return false;
        subject = new MediaReadDesignPageSubject(product);
        auto* observer = new MediaReadDesignPageObserver;
        subject->attachObserver(observer);
        controller = new MediaReadDesignPageController(product, observer);
        real = RealPage{subject, observer, controller, controller->getVisitorWnd()};
        return true;
    };
    wizard->createWindow(0);
    CMediaReadSheet* sheet = wizard->sheet;
    tarrow::ResourceHandleGuard resources;
    // The path is split at byte 4 and typed in two parts, so the file name can be read halfway.
    // This shows that the subject follows the typing itself and does not wait until the page is
    // left.
    const std::string half = medium.substr(0, 4);
    std::string afterHalf, afterAll;
    // Neither check expects -1, so a step that was never reached shows up as a failure.
    int target = -1, reached = -1;
    ui::driveModal({[&](HWND) {
                        ui::pumpUntilIdle();
                        HWND button = GetDlgItem(wizard->startPage->GetSafeHwnd(), 1047);
                        ui::click(button, centre(button));
                    },
                    [&](HWND) {
                        ui::pumpUntil([&] { return sheet->GetActiveIndex() == 1; }, 3000);
                        HWND page = controller->getVisitorWnd()->GetSafeHwnd();
                        HWND radio = GetDlgItem(page, 1015);
                        ui::click(radio, POINT{6, 6});
                        ui::pumpUntilIdle();
                        target = subject->getCheckTarget();
                        HWND edit = GetDlgItem(page, 1016);
                        ui::click(edit, centre(edit));
                        ui::type(rz::toUtf8(half));
                        ui::pumpUntilIdle();
                        afterHalf = subject->getFileName();
                        ui::type(rz::toUtf8(medium.substr(4)));
                        ui::pumpUntilIdle();
                        afterAll = subject->getFileName();
                        ui::key(VK_RETURN);
                    },
                    [&](HWND d) {
                        ui::pumpUntil([&] { return sheet->GetActiveIndex() == 17; }, 3000);
                        reached = sheet->GetActiveIndex();
                        // The command has the form of a click on the Cancel button: the id in the
                        // low word, BN_CLICKED in the high word and the button's handle in lParam.
                        // It is posted, not sent, so this step returns before the sheet closes.
                        PostMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, IDCANCEL)));
                    }});
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_EQ(target, 1);
    EXPECT_EQ(afterHalf, half);
    EXPECT_EQ(afterAll, medium);
    EXPECT_EQ(reached, 17);
}

TEST_F(DesignOnScreen, TheProjectPageOfTheRegistrationTypeRefusesACoordinateOutsideTheTerritory) {
    CoreMain::setHokan(product, 1, "user", "password");
    master(1, "COMMON.XML", R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <masteritem><対象>物件情報</対象><条件>1</条件><データ>名称</データ><表示>3</表示></masteritem>
  <masteritem><対象>物件情報</対象><条件>1</条件><データ>西側境界座標経度</データ><表示>10</表示></masteritem>
  <masteritem><対象>物件情報</対象><条件>2</条件><データ>契約金額</データ><表示>7</表示></masteritem>
</CommonMaster>
)");
    ASSERT_TRUE(masters->setMasterType(7, std::string(ROROZ_BUILT_APP_DIR) + "/Master/4003/CONF/ERRMSG.XML"));
    CWebMapSheet sheet("媒体読込");
    sheet.m_bWizardMode = true;
    CBukkenInfoPage project;
    project.setName("石狩川護岸詳細設計業務");
    project.setStartDate("2008-06-01");
    project.setEndDate("2009-03-19");
    sheet.AddPage(&project);
    tarrow::ResourceHandleGuard resources;
    bool stayed = false;
    ui::driveModal({[&](HWND d) {
                        ui::pumpUntilIdle(300);
                        // The capture comes before any input, so the picture holds the page as it
                        // opens, without typed text.
                        EXPECT_TRUE(ui::matchesReference(ui::capture(d),
                                                         std::string(ROROZ_TEST_SOURCE_DIR) + "/references/project_page.png"));
                        HWND west = GetDlgItem(project.GetSafeHwnd(), 1173);
                        ui::click(west, centre(west));
                        ui::type("1213000");
                        ui::pumpUntilIdle();
                        HWND ok = GetDlgItem(d, IDOK);
                        ui::click(ok, centre(ok));
                    },
                    [&](HWND d) {
                        // The SetUp script answers the refusal's message box, so the box needs no
                        // step here. Its text in boxes shows that the page has judged the value;
                        // before that, a sheet still standing would prove nothing.
                        ui::pumpUntil([&] { return !boxes.empty(); }, 3000);
                        ui::pumpUntilIdle();
                        stayed = IsWindow(d) && IsWindowVisible(d);
                        PostMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, IDCANCEL)));
                    }});
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Calling front() on an empty vector is undefined, so the test has to stop here when no box
    // came.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), "境界座標の内側にありません。");
    EXPECT_TRUE(stayed);
}

// The title of the web view is the probe. The stylesheet's page is titled 管理ファイル and holds a
// script that would change this to "script ran", so the title read at the end tells whether the
// script was run.
TEST_F(DesignOnScreen, AScriptInTheStylesheetsOutputDoesNotRun) {
    const std::string folder = rz::makePrivateFolder("confirm");
    ASSERT_FALSE(folder.empty());
    rz::test::writeFile(folder + "/INDEX_D.XML",
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<INDEX><業務件名>護岸設計</業務件名></INDEX>\n");
    rz::test::writeFile(folder + "/INDEX.XSL", R"(<?xml version="1.0" encoding="Shift_JIS"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html"/>
  <xsl:template match="/"><html><head><title>管理ファイル</title>
    <script>document.title = "script ran";</script></head>
    <body><p><xsl:value-of select="INDEX/業務件名"/></p></body></html></xsl:template>
</xsl:stylesheet>
)");
    CWebMapSheet sheet("媒体読込");
    sheet.m_bWizardMode = true;
    CBAsicInfoPage basic;
    basic.m_strDocumentPath = folder + "/INDEX_D.XML";
    basic.m_strXslPath = folder + "/INDEX.XSL";
    sheet.AddPage(&basic);
    tarrow::ResourceHandleGuard resources;
    std::string title;
    ui::driveModal({[&](HWND d) {
        ASSERT_NE(basic.m_pView, nullptr);
        HWND view = basic.m_pView->GetBrowserWindow();
        char text[256] = {};
        ui::pumpUntil(
            [&] {
                // SendMessage returns only after the view has handled the request, so the local
                // buffer can be looked at right away. It starts zeroed, and a first byte other
                // than zero means that a title has arrived.
                SendMessage(view, RZWV_GETTITLE, sizeof text, reinterpret_cast<LPARAM>(text));
                return text[0] != '\0';
            },
            5000);
        ui::pumpUntilIdle(300);
        // The title is read a second time after more pumping, because the first one seen could
        // date from before a script had its chance to change it.
        SendMessage(view, RZWV_GETTITLE, sizeof text, reinterpret_cast<LPARAM>(text));
        title = text;
        PostMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, IDCANCEL)));
    }});
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(title, "管理ファイル");
    rz::removeTree(folder, rz::parentPath(folder));
}

}  // namespace
