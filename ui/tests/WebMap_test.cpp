// MenuCommand::WebMap: the boundary coordinates of the read medium's index file, drawn on the map page
// of the shipped master, shown in "地図表示" from a folder of its own that goes with the sheet.
#include "TarrowFixture.h"
#include "../../../engine/tests/support/DeliveryTree.h"

#include <tarrow/Command.h>
#include <tarrow/WebMapController.h>

#include "CWebMapPage.h"
#include "CWebMapSheet.h"

#include <brume/IMaster.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/cmdui.h>
#include <mfc/winapp.h>
#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/modal.h>
#include <win32/path.h>

using namespace tarrow_test;

namespace {

// The numbers 29 to 32 mark the west, east, north and south fields. The name matters to the
// controller: the tests use IDXD for values in degrees, minutes and seconds, and IDXD_B for
// decimal ones.
std::string schemaText(const char* name) {
    return std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<SCHEMAMST>\n<NAME>") + name +
           "</NAME>\n"
           "<example><項目><項目名/><セクション/><スペシャル/></項目></example>\n"
           "<項目><項目名>西側境界座標経度</項目名><セクション>1</セクション><スペシャル>29</スペシャル></項目>\n"
           "<項目><項目名>東側境界座標経度</項目名><セクション>1</セクション><スペシャル>30</スペシャル></項目>\n"
           "<項目><項目名>北側境界座標緯度</項目名><セクション>1</セクション><スペシャル>31</スペシャル></項目>\n"
           "<項目><項目名>南側境界座標緯度</項目名><セクション>1</セクション><スペシャル>32</スペシャル></項目>\n"
           "</SCHEMAMST>\n";
}

// The values go in as they are, without XML escaping, in the order west, east, north, south.
std::string indexText(const char* west, const char* east, const char* north, const char* south) {
    return std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<gyomudata><場所情報><境界座標情報>") +
           "<西側境界座標経度>" + west + "</西側境界座標経度><東側境界座標経度>" + east +
           "</東側境界座標経度><北側境界座標緯度>" + north + "</北側境界座標緯度><南側境界座標緯度>" + south +
           "</南側境界座標緯度></境界座標情報></場所情報></gyomudata>\n";
}

// What the sheet showed: its caption, the page file and where the view went.
class WatchedController : public WebMapController {
public:
    using WebMapController::WebMapController;
    std::string caption;
    std::string folder;
    // Read from the folder before the sheet opens, whereas pageShown is read while the sheet is
    // up. Both are kept because the folder is gone once the command returns.
    std::string page;
    std::string pageShown;
    std::vector<std::string> navigations;
    // Stays 0 when the command ends before it gets to a sheet.
    int shown = 0;

protected:
    // Takes the folder and page first, then sets a hook that watches the dialog and closes it,
    // since the base class call would otherwise wait for a user. The hook holds this object's
    // pointer and is removed as soon as that call returns.
    INT_PTR showSheet(CWebMapSheet& sheet) override {
        ++shown;
        folder = sheet.m_strMapFolder;
        rz::readWholeFile(rz::join(folder, "webmap.htm.htm"), page);
        rz::setModalHook([this](const rz::ModalEvent& event) {
            // Waits for the dialog's idle phase, when its windows exist and the view has had its
            // chance to navigate; other modal events pass by.
            if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
            char text[128] = {};
            GetWindowText(event.window, text, sizeof text);
            caption = text;
            // The callback is a plain function pointer, so the lambda can capture nothing and the
            // controller travels through the LPARAM.
            EnumChildWindows(
                event.window,
                [](HWND child, LPARAM self) -> BOOL {
                    char name[64] = {};
                    GetClassName(child, name, sizeof name);
                    if (std::string(name) == RZ_WEBVIEW_CLASS) {
                        auto* watched = reinterpret_cast<WatchedController*>(self);
                        for (const std::string& uri : rz::display::webNavigations(child))
                            watched->navigations.push_back(uri);
                        // the page as the sheet shows it, written again when it became active
                        if (!watched->navigations.empty()) {
                            std::string file = watched->navigations.back();
                            const size_t scheme = file.find("://");
                            if (scheme != std::string::npos) file.erase(0, scheme + 3);
                            rz::readWholeFile(file, watched->pageShown);
                        }
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(this));
            // "閉じる" ends the viewer
            PostMessage(event.window, WM_COMMAND, IDCANCEL, 0);
        });
        const INT_PTR result = WebMapController::showSheet(sheet);
        rz::setModalHook(nullptr);
        return result;
    }
};

class WebMap : public TarrowFixture {
protected:
    // Builds the surroundings the command reads: the managers, a work path with a DISK1 folder,
    // the map template and a common master with zoom 12. MediaReadCompleted is left unset, which
    // the last test relies on.
    void SetUp() override {
        TarrowFixture::SetUp();
        objects = new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT});
        add(MANAGER_OBJECT, objects);
        hierarchy = new HierarchyManager(MANAGER_TYPE{product, MANAGER_HIERARCHY});
        add(MANAGER_HIERARCHY, hierarchy);
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        work = rz::test::makeTempDir("work");
        workArea->getProperties().setProperty("WorkPath", MasterItem(work));
        rz::createFolderTree(rz::join(work, "WORK/DISK1"));
        // the shipped map page as the product's template
        const std::string conf = rz::join(CoreMain::getMasterPath(product), "CONF");
        // Has to come before the template and COMMON.XML are written, as both go into this folder.
        rz::createFolderTree(conf);
        std::string shipped;
        ASSERT_TRUE(rz::readWholeFile(std::string(ROROZ_BUILT_APP_DIR) + "/Master/4003/CONF/webmap.htm", shipped));
        rz::test::writeFile(rz::join(conf, "webmap.htm"), shipped);
        // Answers each message box with OK so that no test waits for a click, and keeps the texts
        // for checking.
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            return IDOK;
        });
        // the common master gives the map's zoom
        auto* masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string common = rz::join(conf, "COMMON.XML");
        rz::test::writeFile(common,
                            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
                            "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n"
                            "<masteritem><対象>地図ズームレベル</対象><条件/><データ>12</データ><表示/></masteritem>\n"
                            "</items></CommonData>\n");
        auto* master = new IMaster(MASTER_TYPE{product, MASTER_COMMON});
        ASSERT_TRUE(master->load(common, true));
        masters->setMasterType(1, master);
    }
    void TearDown() override {
        rz::setMessageBoxScript(nullptr);
        TarrowFixture::TearDown();
    }

    // The index file of the medium, under a schema of the given name.
    void indexFile(const char* schemaName, const std::string& text) {
        // Writes the schema and loads it, puts the index file on disk, then adds the matching
        // nodes to the tree. File and node have to agree on DISK1 and INDEX_D.XML. A failed ASSERT
        // ends this helper but not the calling test.
        const std::string folder = rz::test::makeTempDir("schema");
        rz::test::writeFile(rz::join(folder, "SCHEMAMST.XML"), schemaText(schemaName));
        schema = std::make_unique<SchemaMaster>(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(schema->load(rz::join(folder, "SCHEMAMST.XML"), true));
        rz::test::writeFile(rz::join(work, "WORK/DISK1/INDEX_D.XML"), text);
        moldo_test::DeliveryTree tree(product, *objects, *hierarchy);
        TreeNode* root = tree.add(nullptr, 1, ROLE_FOLDER, "DISK1");
        const std::map<std::string, std::string> values;
        // The node is given a bare pointer to the schema, so the fixture's schema member keeps
        // that object alive after this function ends. A second call in one test would replace the
        // schema under the first node.
        tree.add(root, 1001, ROLE_INDEXCONTROLFILE | ROLE_XMLDATA, "INDEX_D.XML", &values, schema.get(), 1);
    }

    ObjectManager* objects = nullptr;
    HierarchyManager* hierarchy = nullptr;
    WorkAreaManager* workArea = nullptr;
    std::unique_ptr<SchemaMaster> schema;
    std::string work;
    std::vector<std::string> boxes;
};

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(WebMap, TheSheetShowsTheBoundariesFromAFolderOfItsOwn) {
    // Degrees, minutes and seconds run together: 1411500 is 141 degrees 15 minutes, or 141.25;
    // 1412000 is 141 + 20/60 = 141.33333; 430500 is 43 + 5/60 = 43.083333.
    indexFile("IDXD", indexText("1411500", "1412000", "430500", "430000"));
    WatchedController controller(product);
    EXPECT_EQ(controller.OnCommand(MenuCommand::WebMap, nullptr), 1);
    EXPECT_EQ(controller.shown, 1);
    EXPECT_EQ(controller.caption, "地図表示");
    // Searched as parts of the text, so further decimals in the page do not matter.
    for (const char* number : {"141.25", "141.33333", "43.083333", "43."}) {
        EXPECT_TRUE(contains(controller.page, number)) << number;
        EXPECT_TRUE(contains(controller.pageShown, number)) << number << ", shown";
    }
    // The template's placeholder must have been replaced by the coordinates.
    EXPECT_FALSE(contains(controller.page, "$SAKUZULIST"));
    ASSERT_FALSE(controller.navigations.empty());
    EXPECT_TRUE(contains(controller.navigations.back(), "webmap.htm.htm"));
    EXPECT_FALSE(controller.folder.empty());
    EXPECT_FALSE(rz::pathExists(controller.folder)) << "the showing's folder goes with the sheet";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WebMap, DecimalIndexFilesPassThroughDegreesMinutesSeconds) {
    const struct {
        const char* decimal;
        const char* dms;
    } cases[] = {
        {"35.5", "0353000"},
        {"139.75", "1394500"},
        {"35.0027763889", "035009"},  // 9.995 seconds: "%d" above 9.99, cut to one digit
        {"43", "0430000"},
        {"", ""},
        {"abc", ""},
        {"1e300", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WebMapController::toDegreesMinutesSeconds(c.decimal), c.dms) << c.decimal;
    EXPECT_EQ(CommonFunction::conversionCoordinateToDecimal("0353000"), "35.5");
    // Eight digits are more than the seven of the form above, and the answer is empty.
    EXPECT_EQ(CommonFunction::conversionCoordinateToDecimal("99999999"), "");

    // Two of the four boundaries cannot be used, yet the command still shows the sheet with the
    // other two. 139.75 becomes 1394500 on the way and comes back as 139.75, so nothing is lost.
    indexFile("IDXD_B", indexText("139.75", "1e300", "35.5", "abc"));
    WatchedController controller(product);
    EXPECT_EQ(controller.OnCommand(MenuCommand::WebMap, nullptr), 1);
    for (const std::string* page : {&controller.page, &controller.pageShown}) {
        EXPECT_TRUE(contains(*page, "139.75"));
        EXPECT_TRUE(contains(*page, "35.5"));
        EXPECT_FALSE(contains(*page, "abc"));
    }
}

TEST_F(WebMap, CoordinatesOffTheGlobeAreLeftOut) {
    const std::string folder = rz::makePrivateFolder("maptest");
    // Longitudes come first, then latitudes. 181 and 90.5 lie past the limits of 180 and 90 and
    // are dropped one by one, while -180, exactly on the limit, stays.
    const std::string page = CWebMapPage::writeMapPage(folder, "181", "-180", "90.5", "-45");
    EXPECT_TRUE(rz::fileExists(rz::join(folder, "webmap.htm"))) << "the template's copy";
    std::string text;
    ASSERT_TRUE(rz::readWholeFile(page, text));
    EXPECT_FALSE(contains(text, "181"));
    EXPECT_FALSE(contains(text, "90.5"));
    EXPECT_TRUE(contains(text, "-180"));
    EXPECT_TRUE(contains(text, "-45"));
    // No sheet ran here to take the folder away, so the test removes it itself.
    rz::removeTree(folder, rz::parentPath(folder));
}

TEST_F(WebMap, AnUnreadableIndexFileIsSaid) {
    indexFile("IDXD", "<broken");
    WatchedController controller(product);
    // A file that cannot be parsed stops the command before the sheet, with 0 as the answer and a
    // single message box. A bad number in a readable file, as in the decimal test, does not.
    EXPECT_EQ(controller.OnCommand(MenuCommand::WebMap, nullptr), 0);
    EXPECT_EQ(controller.shown, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{"管理ファイル[INDEX_D.XML]を読込むことができませんでした。\n場所情報を表示できません。"});
}

TEST_F(WebMap, TheCommandNeedsACompletedWorkAreaWithAnIndexFile) {
    WatchedController controller(product);
    // Notes what Enable was told in place of changing a menu item. As state starts out false, a
    // handler that does not call Enable at all also reads as disabled.
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { state = on != FALSE; }
        bool state = false;
    };
    // Uses a new Probe for each question, so no earlier state carries over. The answer 1 means the
    // controller took the command as its own, even when it disables it.
    auto ask = [&] {
        Probe ui;
        ui.m_nID = MenuCommand::WebMap;
        EXPECT_EQ(controller.OnUpdateCmdUI(&ui), 1);
        return ui.state;
    };
    EXPECT_FALSE(ask());
    EXPECT_EQ(controller.OnCommand(MenuCommand::WebMap, nullptr), 0) << "no index file in the tree";
    indexFile("IDXD", indexText("1411500", "1412000", "430500", "430000"));
    EXPECT_FALSE(ask()) << "the work area is not complete";
    // The index file alone was not enough; with this property set as well the command becomes
    // available.
    workArea->getProperties().setProperty("MediaReadCompleted", MasterItem("1"));
    EXPECT_TRUE(ask());
    Probe other;
    other.m_nID = MenuCommand::Hokantouroku;
    // A command that is not the controller's gets 0.
    EXPECT_EQ(controller.OnUpdateCmdUI(&other), 0);
}

}  // namespace
