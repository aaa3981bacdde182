// One run of the product from the reading to the end: RorozReadCheck reads the findings sample
// into a work area, then a child process starts the shipped product (Tarrow in its ROROZ.XML)
// under an MDI main frame as the shell does and sends the start command. The start reopens that
// work area before the wizard, which the test's modal hook cancels; the map command is enabled
// and its page holds the index file's boundaries; closing the main window saves the work area
// and ends, or, with the common master's "delete the work area at the end" on, drops the
// management-file cache and every medium-information entry.
#include "support/SavedFindings.h"
#include "support/TestEdition.h"
#include "support/FrameBars.h"

#include <tarrow/Command.h>
#include <readcheck/MediumReading.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/ControllerManager.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/cmdui.h>
#include <mfc/frame.h>
#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/text.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace tarrow_test;

namespace {

namespace fs = std::filesystem;

// Set by the parent for the child: "save" or "destroy", the end the child is to see.
const char kRunMark[] = "ROROZ_TARROW_APP_RUN";
const char* const kProductKey = tarrow::kClientEdition ? "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderVesk"
                                                      : "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderDefault";
const unsigned int kIndexObject = 2;  // the index file's object in the sample's work area

// The shell's application object as the user interface sees it, every flag as shipped.
class HostApp : public CWinApp, public CHostApp {
public:
    HostApp() : CWinApp("AppRun") {}
};

// The parent's side: the sample read by the driver, then the child in the same roots.
class AppRun : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string home = rz::test::makeTempDir("home");
        config = home + "/.config";
        data = home + "/.local/share";
        temp = rz::test::makeTempDir("tmp");
        fs::create_directories(config);
        fs::create_directories(data);
        medium = rz::test::makeTempDir("medium") + "/design_h20_05_findings";
        fs::copy(std::string(ROROZ_SAMPLES_DIR) + "/design_h20_05_findings", medium, fs::copy_options::recursive);
    }

    // The driver's reading and the child's run; false, with a failure, when the reading failed.
    bool readThenRun(const char* end) {
        rz::test::ScopedEnvironment roots({{"HOME", rz::parentPath(config).c_str()},
                                           {"XDG_CONFIG_HOME", config.c_str()},
                                           {"XDG_DATA_HOME", data.c_str()},
                                           {"TMPDIR", temp.c_str()}});
        std::string out, err;
        const std::string driver = std::string(std::getenv("ROROZ_APP_DIR")) + "/RorozReadCheck";
        if (rz::test::runProcess({driver, "--product", std::to_string(kProduct), "--class", "国土交通省/土木/設計", medium},
                                 out, err) != 0) {
            ADD_FAILURE() << out << err;
            return false;
        }
        checkResult = tarrow_test::findBelow(temp, "CHECKRESULT.DXML");
        read = tarrow_test::savedFindings(checkResult);
        register_ = tarrow_test::findBelow(temp, "DOrder.XML");
        rz::test::ScopedEnvironment mark({{kRunMark, end}});
        // a child that hangs is ended (status 137) rather than holding the run
        EXPECT_EQ(rz::test::runProcess({"/usr/bin/timeout", "-s", "KILL", "120", rz::test::selfExe(),
                                        "--gtest_filter=AppRunChild.StartMapAndClose"},
                                       out, err),
                  0)
            << out << err;
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out << err;
        return true;
    }

    std::string config, data, temp, medium;
    std::string checkResult, register_;
    std::vector<std::string> read;
};

TEST_F(AppRun, TheWorkAreaReadBeforeIsReopenedAndSavedAtTheEnd) {
    ASSERT_TRUE(readThenRun("save"));
    ASSERT_FALSE(checkResult.empty());
    EXPECT_EQ(read.size(), 10u) << "the sample's findings";
    EXPECT_EQ(tarrow_test::savedFindings(checkResult), read) << "written again at the end, the same findings";
    EXPECT_TRUE(rz::fileExists(register_)) << "the medium-information entry stays";
}

TEST_F(AppRun, DeletingAtTheEndDropsTheMediumInformation) {
    ASSERT_TRUE(readThenRun("destroy"));
    ASSERT_FALSE(register_.empty());
    // the register stays, empty: a register that is missing is one lost, whose backups are offered
    ASSERT_TRUE(rz::fileExists(register_)) << "the medium-information file stays";
    EXPECT_EQ(rz::test::readFile(register_).find("<item"), std::string::npos) << "without its entries";
    EXPECT_FALSE(rz::fileExists(checkResult)) << "and the work area with its entry";
    EXPECT_TRUE(fs::exists(medium + "/INDEX_D.XML")) << "the medium is untouched";
}

// An update request that keeps the state it was given.
struct Probe : CCmdUI {
    void Enable(BOOL on) override { state = on != FALSE ? 1 : 0; }
    int state = -1;
};

// What the modal loops of the run showed: the dialogs' captions and the map page while it was open.
struct Shown {
    std::vector<std::string> dialogs;
    std::vector<std::string> boxes;
    std::string mapPage;
    std::string mapFile;
    std::string versionLine;  // the client's version dialog: its registration-number line
};

std::string caption(HWND window) {
    char text[128] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

// The file the map's web view was sent to; empty when there is none.
std::string mapFileOf(HWND sheet) {
    std::string file;
    EnumChildWindows(
        sheet,
        [](HWND child, LPARAM found) -> BOOL {
            char name[64] = {};
            GetClassName(child, name, sizeof name);
            if (std::string(name) != RZ_WEBVIEW_CLASS) return TRUE;
            const std::vector<std::string> uris = rz::display::webNavigations(child);
            if (uris.empty()) return TRUE;
            std::string uri = uris.back();
            const size_t scheme = uri.find("://");
            if (scheme != std::string::npos) uri.erase(0, scheme + 3);
            *reinterpret_cast<std::string*>(found) = uri;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&file));
    return file;
}

TEST(AppRunChild, StartMapAndClose) {
    const char* end = std::getenv(kRunMark);
    if (end == nullptr) GTEST_SKIP() << "started by AppRun";
    const bool destroy = std::string(end) == "destroy";

    // the root the driver's work area lies in, confirmed, so the wizard opens without asking for one
    std::string recent;
    {
        CRegistryKey product = CRegistryKey(HKEY_CURRENT_USER).CreateOrOpenKey(kProductKey);
        recent = product.QueryValue("ResentWorkArea").AsString();
        ASSERT_FALSE(recent.empty()) << "the driver names its work area";
        product.SetValue("MediaInfoRootPath", rz::parentPath(recent).c_str());
    }
    if (destroy) {
        const std::string common = CoreMain::getDefaultMasterPath(kProduct) + "/CONF/COMMON.XML";
        const std::string off = "<対象>詳細設定</対象><条件>3</条件><データ>0</データ>";
        std::string text = rz::test::readFile(common);
        const size_t at = text.find(off);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, off.size(), "<対象>詳細設定</対象><条件>3</条件><データ>1</データ>");
        rz::test::writeFile(common, text);
    }

    HostApp app;
    auto* frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->MoveWindow(0, 0, 1024, 768);
    frame->ShowWindow(SW_SHOW);
    app.m_pMainWnd = frame;
    const HWND main = frame->GetSafeHwnd();
    ASSERT_TRUE(readcheck::startProduct(kProduct));
    // the version dialog's line from the product's machine key, as shipped, says what its master
    // says (the general edition's key is the default one, which the shipped machine store leaves
    // to the machine: its master alone gives the version)
    CoreMain* core = CoreMain::getInstance();
    if (tarrow::kClientEdition) {
        const CRegistryKey machine(HKEY_LOCAL_MACHINE, core->getProductRegistryKey(kProduct).c_str(), KEY_READ);
        EXPECT_EQ(machine.QueryValue("Version").AsString(),
                  core->getRegDataByMaster(kProduct, "roroz_reg_key", "Version", ""));
    }
    EXPECT_EQ(core->getProductVersion(kProduct), "1.0.0");

    Shown shown;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        shown.boxes.push_back(call.text);
        // the wizard's question on cancel is answered yes; a failed save is not ended anyway
        return call.text.find("保存せずに終了しますか") != std::string::npos ? IDNO : IDYES;
    });
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        const std::string text = caption(event.window);
        if (shown.dialogs.empty() || shown.dialogs.back() != text) shown.dialogs.push_back(text);
        if (text.find("のバージョン情報") != std::string::npos) {
            char line[256] = {};
            GetDlgItemText(event.window, 1081, line, sizeof line);
            shown.versionLine = line;
        }
        if (text == "地図表示" && shown.mapFile.empty()) {
            shown.mapFile = mapFileOf(event.window);
            if (!shown.mapFile.empty()) rz::readWholeFile(shown.mapFile, shown.mapPage);
        }
        PostMessage(event.window, WM_COMMAND, IDCANCEL, 0);
    });

    // the shell's start request, sent as the shell sends it once its frame is shown
    SendMessage(main, WM_USER, AppCommand::AppStart, reinterpret_cast<LPARAM>(""));
    pump();
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    ASSERT_TRUE(workArea.isCompleted()) << "the work area read before is reopened";
    EXPECT_EQ(workArea.getProperties().getProperty("WorkPath").toString(), recent);
    ASSERT_FALSE(shown.dialogs.empty()) << "the start opens the wizard";
    EXPECT_EQ(shown.dialogs.size(), 1u) << shown.dialogs.back();
    EXPECT_EQ(shown.boxes, std::vector<std::string>{"媒体読込を中止します。よろしいですか？"});
    ControlXmlManager& controlFiles = brume::activeManager<ControlXmlManager>(MANAGER_CONTROL_XML);
    EXPECT_NE(controlFiles.getControlXmlFile(kIndexObject), nullptr) << "the index file is cached";

    // the map of the index file's boundaries, from a folder that goes with the sheet (the client
    // edition has no map)
    if (!tarrow::kClientEdition) {
        ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
        Probe map;
        map.m_nID = MenuCommand::WebMap;
        controllers.OnCmdMsg(MenuCommand::WebMap, CN_UPDATE_COMMAND_UI, &map, nullptr);
        EXPECT_EQ(map.state, 1) << "the map needs the read work area with its index file";
        SendMessage(main, WM_USER, MenuCommand::WebMap, 0);
        pump();
        EXPECT_EQ(shown.dialogs.back(), "地図表示");
        for (const char* number : {"141.25", "141.33333", "43.083333", "43."})
            EXPECT_NE(shown.mapPage.find(number), std::string::npos) << number;
        ASSERT_FALSE(shown.mapFile.empty());
        EXPECT_FALSE(rz::pathExists(shown.mapFile)) << "the page goes with the sheet";
    }

    // the client's version information names the delivery read by its 設計書コード
    if (tarrow::kClientEdition) {
        SendMessage(main, WM_USER, MenuCommand::VerInfo, 0);
        pump();
        EXPECT_EQ(shown.dialogs.back(), core->getProductName(kProduct) + "のバージョン情報");
        EXPECT_EQ(shown.versionLine, "設計書コード： 0123456789");
    }

    // the end: a check result taken away is written again by the save
    const std::string checkResult = recent + "/WORK/CHECKRESULT.DXML";
    const std::string kept = rz::test::readFile(checkResult);
    ASSERT_TRUE(DeleteFile(checkResult.c_str()));
    shown.boxes.clear();
    // the tool bars the resource step handed to this plain frame are the test's to delete
    std::vector<CWnd*> bars;
    for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(child))) bars.push_back(bar);
    }
    SendMessage(main, WM_CLOSE, 0, 0);
    pump();
    EXPECT_FALSE(IsWindow(main)) << "the close ends the run";
    EXPECT_TRUE(shown.boxes.empty()) << shown.boxes.front();
    if (destroy) {
        EXPECT_EQ(controlFiles.getControlXmlFile(kIndexObject), nullptr) << "the cache is unloaded";
        MediaInfoManager& media = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
        EXPECT_EQ(media.begin(), media.end());
        EXPECT_FALSE(rz::fileExists(checkResult));
    } else {
        EXPECT_EQ(rz::test::readFile(checkResult), kept);
    }
    for (CWnd* bar : bars) delete bar;
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript(nullptr);
    app.m_pMainWnd = nullptr;
}

}  // namespace
