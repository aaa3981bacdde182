// The frame bars after a real reading. A child process of the test program starts the shipped
// product as the shell does, in a 1024×768 MDI main frame, with Tarrow listed in its ROROZ.XML
// (the bars are made at start), reads a copy of a sample medium through the reading steps of the
// headless driver, and announces the read (0xA04A) as the wizard does at its end.
#include "support/FrameBars.h"

#include <readcheck/MediumReading.h>

#include <tarrow/InspectTreeSubject.h>
#include <tarrow/MainSlideBarWndController.h>

#include "InspectTree.h"
#include "MainSlideBar.h"
#include "StatusBarWithProgress.h"
#include "WorkNameBar.h"

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/WindowManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>
#include <outbar/GfxOutBarCtrl.h>

#include <win32/imagelist.h>
#include <win32/progress.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tarrow_test;

namespace {

// Set by the parent for the child: the copy of the medium the child reads.
const char kMediumMark[] = "ROROZ_TARROW_REAL_READ";
const char kPlaceholder[] = "(ここに媒体読込を行った業務名称または工事名称が表示されます。)";

// The lines of a text, each without its end.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool contains(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

// The product's per-user master as shipped, its ROROZ.XML listing Tarrow as the start-up of the
// user interface needs it: the library, its command factory and change manager in place of the
// framework's, its window and resource managers, and its resources (the frame bars).
void masterWithTarrow() {
    const std::string shipped = std::string(std::getenv("ROROZ_APP_DIR")) + "/Master/4003";
    const std::string user = CoreMain::getDefaultMasterPath(readcheck::kProductID);
    fs::create_directories(fs::path(user).parent_path());
    fs::copy(shipped, user, fs::copy_options::recursive);
    const std::string config = user + "/ROROZ.XML";
    const std::vector<std::string> lines = linesOf(rz::test::readFile(config));
    const bool listed = rz::test::readFile(config).find("<library>Tarrow.dll</library>") != std::string::npos;
    size_t lastLibrary = 0, lastManager = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (contains(lines[i], "</library>")) lastLibrary = i;
        if (contains(lines[i], "<manager ")) lastManager = i;
    }
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool tarrowManager = contains(line, "<manager ") &&
                                   (contains(line, "id=\"101\"") || contains(line, "id=\"103\"") ||
                                    contains(line, "id=\"105\"") || contains(line, "id=\"106\""));
        if (contains(line, "</ROROZ>") && !contains(text, "<resource lib=\"Tarrow.dll\"/>"))
            text += "  <resource lib=\"Tarrow.dll\"/>\r\n";
        if (!tarrowManager) text += line + "\r\n";
        if (i == lastLibrary && !listed) text += "  <library>Tarrow.dll</library>\r\n";
        if (i == lastManager) {
            for (const char* id : {"101", "103", "105", "106"})
                text += std::string("  <manager id=\"") + id + "\" lib=\"Tarrow.dll\"/>\r\n";
        }
    }
    rz::test::writeFile(config, text);
}

// The windows of the frame bars, found through the window manager.
struct Bars {
    StatusBarWithProgress* status = nullptr;
    MainSlideBar* slide = nullptr;
    WorkNameBar* work = nullptr;
    CGfxOutBarCtrl* outBar = nullptr;
    InspectTree* tree = nullptr;

    explicit Bars(WindowManager& windows) {
        status = dynamic_cast<StatusBarWithProgress*>(windows.getWndType(3, 0).wnd);
        slide = dynamic_cast<MainSlideBar*>(windows.getWndType(1, 0).wnd);
        work = dynamic_cast<WorkNameBar*>(windows.getWndType(2, 0).wnd);
        if (auto* controller = dynamic_cast<MainSlideBarWndController*>(windows.getWndType(1, 0).mvc.controller)) {
            outBar = dynamic_cast<CGfxOutBarCtrl*>(controller->getChildWndType(1).wnd);
            tree = dynamic_cast<InspectTree*>(controller->getChildWndType(2).wnd);
        }
    }
    bool complete() const { return status && slide && work && outBar && tree; }

    std::string workName() const {
        CString text;
        work->getClientWnd()->GetWindowText(text);
        return std::string(text);
    }
    // "<position> <text>" of the progress in the status bar.
    std::string progress() const {
        CString text;
        status->getProgressCtrl()->GetWindowText(text);
        return std::to_string(status->getProgressCtrl()->SendMessage(PBM_GETPOS)) + " " + std::string(text);
    }
    // The folders, "+" when enabled, and the open one's index.
    std::string folders() const {
        std::string text;
        for (int i = 0; i < outBar->GetFolderCount(); ++i)
            text += std::string(outBar->GetFolderText(i)) + (outBar->IsFolderEnabled(i) ? "+ " : "- ");
        return text + "open " + std::to_string(outBar->GetSelFolder());
    }
    // The tree as lines "<indent><text> <image>/<selected>", expanded items marked "+".
    std::string shown() const {
        std::string text;
        std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
            for (; item != nullptr; item = tree->GetNextSiblingItem(item)) {
                int image = -1, selected = -1;
                tree->GetItemImage(item, image, selected);
                const bool open = (tree->GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
                text += std::string(depth * 2, ' ') + std::string(tree->GetItemText(item)) + " " +
                        std::to_string(image) + "/" + std::to_string(selected) + (open ? "+" : "") + "\n";
                walk(tree->GetChildItem(item), depth + 1);
            }
        };
        walk(tree->GetRootItem(), 0);
        return text;
    }
    int images() const { return ImageList_GetImageCount(tree->GetImageList(TVSIL_NORMAL)); }
};

// A request of the product through its change manager; a read carries the reading's properties.
void announce(unsigned int code, Properties* properties = nullptr) {
    CommandParameter bag(COMMAND_TYPE{readcheck::kProductID, code, 0});
    if (properties != nullptr) bag.setParameter("PropParameter", new TParameter<Properties*>(properties));
    brume::activeManager<ChangeManager>(MANAGER_CHANGE).change(&bag);
    pump();
}

// The parent: the child in roots of its own, on a copy of the compliant H20_05 design sample.
TEST(RealRead, TheSampleReadFillsTheFrameBars) {
    const std::string medium = rz::test::makeTempDir("medium") + "/design_h20_05_ok";
    fs::copy(std::string(ROROZ_SAMPLES_DIR) + "/design_h20_05_ok", medium, fs::copy_options::recursive);
    const std::string home = rz::test::makeTempDir("home");
    const std::string config = home + "/.config", data = home + "/.local/share", temp = rz::test::makeTempDir("tmp");
    fs::create_directories(config);
    fs::create_directories(data);
    rz::test::ScopedEnvironment roots({{"HOME", home.c_str()},
                                       {"XDG_CONFIG_HOME", config.c_str()},
                                       {"XDG_DATA_HOME", data.c_str()},
                                       {"TMPDIR", temp.c_str()},
                                       {kMediumMark, medium.c_str()}});
    std::string out, err;
    EXPECT_EQ(rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=RealReadChild.*"}, out, err), 0) << out << err;
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out << err;
}

TEST(RealReadChild, TheSampleReadFillsTheFrameBars) {
    const char* medium = std::getenv(kMediumMark);
    if (medium == nullptr) GTEST_SKIP() << "started by RealRead";
    masterWithTarrow();
    CWinApp app("RealRead");
    auto* frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->MoveWindow(0, 0, 1024, 768);
    frame->ShowWindow(SW_SHOW);
    app.m_pMainWnd = frame;

    ASSERT_TRUE(readcheck::startProduct());
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    Bars bars(windows);
    ASSERT_TRUE(bars.complete()) << "the bars are made at start";
    frame->RecalcLayout();
    EXPECT_EQ(bars.workName(), kPlaceholder);
    EXPECT_EQ(bars.folders(), "媒体読込+ 検査資料作成- 検査- 出力- open 0");

    readcheck::ReadRequest request;
    request.media.push_back(medium);
    request.specClass = "国土交通省/土木/設計";  // the sample fits the agency's guideline and the client's
    readcheck::ReadResult result;
    ASSERT_TRUE(readcheck::readMedia(request, result));
    pump();
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    Properties& reading = workArea.getProperties();
    EXPECT_EQ(reading.getProperty("NoConvert").toString(), "1");
    announce(0xA04A, &reading);
    frame->RecalcLayout();

    EXPECT_EQ(bars.workName(), "石狩川護岸詳細設計業務");
    EXPECT_EQ(bars.folders(), "媒体読込+ 検査資料作成+ 検査+ 出力+ open 2");
    EXPECT_EQ(bars.progress(), "100 完了") << "nothing is converted";
    // the view's groups of management files, each with its one file; the empty group is left out
    const std::string tree = bars.shown();
    EXPECT_EQ(tree,
              "写真管理ファイル (1) 2/3+\n"
              "報告書管理ファイル (1) 2/3+\n"
              "業務管理ファイル (1) 2/3+\n");
    const int images = bars.images();

    // closed, then announced again: the same tree, no image added
    announce(0x6002);
    EXPECT_EQ(bars.workName(), kPlaceholder);
    EXPECT_EQ(bars.folders(), "媒体読込+ 検査資料作成- 検査- 出力- open 0");
    EXPECT_EQ(bars.tree->GetCount(), 0u);
    announce(0xA04A, &reading);
    EXPECT_EQ(bars.shown(), tree);
    EXPECT_EQ(bars.images(), images);

    windows.destroyAllWnd();
    deleteToolBars(frame);
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
}

}  // namespace
