// The shell's frame in the test's own process: its position kept in the profile, its tool-bar
// band, its hooks and requests, and the commands it forwards to the product's command target
// (the command framework's controller manager, as in the product).
#include "MainFrm.h"
#include "OmbrelApp.h"

#include <fennix/Controller.h>
#include <fennix/ControllerManager.h>

#include <brume/CoreMain.h>

#include <mfc/cmdui.h>
#include <mfc/toolbar.h>
#include <mfc/winapp.h>
#include <win32/window.h>

#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const RECT kScreen = {0, 0, 1600, 900};
const RECT kWorkArea = {0, 0, 1600, 860};

class TestControllerManager : public ControllerManager {
public:
    explicit TestControllerManager(unsigned int product) : ControllerManager(MANAGER_TYPE{product, 104}) {}
    using ControllerManager::initialize;
};

// Records commands and updates; disables 0x6002 and writes prompts for 0x8059.
class RecordingController : public Controller {
public:
    RecordingController(std::vector<std::string>* trace) : Controller(4003), trace(trace) {}
    int OnCommand(unsigned int commandID, void* data) override {
        if (commandID == OMBREL_REQUEST_PROMPT) {
            auto* request = static_cast<PROMPT_REQUEST*>(data);
            std::snprintf(request->text, PROMPT_REQUEST::PROMPT_TEXT_SIZE, "prompt %u", request->id);
            return 1;
        }
        trace->push_back("command " + std::to_string(commandID) + (data ? std::string(" ") + static_cast<const char*>(data) : ""));
        return commandID == 0x9999 ? 0 : 1;
    }
    int OnUpdateCmdUI(CCmdUI* cmdUI) override {
        trace->push_back("update " + std::to_string(cmdUI->m_nID));
        cmdUI->Enable(cmdUI->m_nID != 0x6002);
        return 1;
    }
    std::vector<std::string>* trace;
};

// Takes the messages it is told to and counts the rest; the frame owns it once handed over.
class Hook : public CCmdTarget {
public:
    Hook(UINT take, std::vector<std::string>* trace, const char* name) : take(take), trace(trace), name(name) {}
    ~Hook() override { trace->push_back(std::string(name) + " deleted"); }
    BOOL OnCmdMsg(UINT message, int, void*, AFX_CMDHANDLERINFO*) override {
        if (message == take) trace->push_back(std::string(name) + " took " + std::to_string(message));
        return message == take;
    }
    UINT take;
    std::vector<std::string>* trace;
    const char* name;
};

class OmbrelMainFrame : public ::testing::Test {
protected:
    void SetUp() override {
        RzSetDesktopWorkArea(kScreen, kWorkArea);
        app.SetRegistryKey("OmbrelFrameTest");
    }
    void TearDown() override {
        if (app.m_pMainWnd != nullptr) app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
        app.WriteProfileString("Settings", "WindowPos", nullptr);
        RECT screen = {0, 0, 1920, 1080}, work = {0, 0, 1920, 1040};
        RzSetDesktopWorkArea(screen, work);
    }
    CMainFrame* makeFrame() {
        auto* frame = new CMainFrame;
        EXPECT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        app.m_pMainWnd = frame;
        return frame;
    }
    RECT normalRect(CWnd* frame) {
        WINDOWPLACEMENT wp{};
        wp.length = sizeof wp;
        frame->GetWindowPlacement(&wp);
        return wp.rcNormalPosition;
    }

    CWinApp app{"OmbrelFrame"};
    std::vector<std::string> trace;
};

TEST_F(OmbrelMainFrame, SavedPositionIsFittedIntoTheWorkAreaAndAppliedHidden) {
    struct Case {
        const char* name;
        const char* saved;
        RECT expected;
    } cases[] = {
        {"inside", "0:1:-1:-1:-1:-1:100:50:900:650", {100, 50, 900, 650}},
        {"left of the screen keeps its width", "0:1:-1:-1:-1:-1:-50:10:750:610", {0, 10, 800, 610}},
        {"below the work area moves up", "0:1:-1:-1:-1:-1:10:500:810:1100", {10, 260, 810, 860}},
        {"taller than the work area is cut at the top", "0:1:-1:-1:-1:-1:10:100:810:1200", {10, 0, 810, 860}},
        {"beyond the right edge moves left", "0:1:-1:-1:-1:-1:1200:10:1900:510", {900, 10, 1600, 510}},
        {"starting beyond the right edge", "0:3:-1:-1:-1:-1:1700:10:1800:110", {0, 10, 1600, 110}},
        {"hexadecimal fields as %i reads them", "0:1:-1:-1:-1:-1:0x10:0x20:0x110:0x120", {16, 32, 272, 288}},
    };
    for (const Case& c : cases) {
        app.WriteProfileString("Settings", "WindowPos", c.saved);
        CMainFrame* frame = makeFrame();
        const RECT r = normalRect(frame);
        EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
                  (std::vector<LONG>{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << c.name;
        EXPECT_FALSE(frame->IsWindowVisible()) << c.name;
        EXPECT_FALSE(frame->IsZoomed()) << c.name << ": the stored show command is not used";
        frame->DestroyWindow();
        app.m_pMainWnd = nullptr;
    }
}

TEST_F(OmbrelMainFrame, MalformedSavedPositionIsIgnored) {
    CMainFrame* plain = makeFrame();
    const RECT made = normalRect(plain);
    plain->DestroyWindow();
    app.m_pMainWnd = nullptr;
    for (const char* saved : {"garbage", "1:2:3", "0:1:-1:-1:-1:-1:100:50:900", "0:1:-1:-1:-1:-1:100:50:900:x",
                              "0;1;-1;-1;-1;-1;100;50;900;650", "0:1:-1:-1:-1:-1:100:50:900:99999999999",
                              "0:1:-1:-1:-1:-1:900:650:100:50", ":::::::::"}) {
        app.WriteProfileString("Settings", "WindowPos", saved);
        CMainFrame* frame = makeFrame();
        const RECT r = normalRect(frame);
        EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
                  (std::vector<LONG>{made.left, made.top, made.right, made.bottom}))
            << saved;
        frame->DestroyWindow();
        app.m_pMainWnd = nullptr;
    }
}

TEST_F(OmbrelMainFrame, ClosingSavesThePlacementWithTheRestoreFlags) {
    app.WriteProfileString("Settings", "WindowPos", "0:1:-1:-1:-1:-1:100:50:900:650");
    CMainFrame* frame = makeFrame();
    EXPECT_EQ(CString("図面管理システム　電子納品データ登録"), [&] {
        CString title;
        frame->GetWindowText(title);
        return title;
    }()) << "the frame's title without a document name";
    frame->ShowWindow(SW_MAXIMIZE);
    frame->SendMessage(WM_CLOSE);
    app.m_pMainWnd = nullptr;
    WINDOWPLACEMENT wp{};
    ASSERT_TRUE(CMainFrame::ParsePlacement(app.GetProfileString("Settings", "WindowPos"), wp));
    EXPECT_TRUE(wp.flags & WPF_RESTORETOMAXIMIZED);
    EXPECT_EQ(wp.rcNormalPosition.left, 100);
    EXPECT_EQ(wp.rcNormalPosition.bottom, 650);

    frame = makeFrame();
    frame->ShowWindow(SW_MINIMIZE);
    frame->SendMessage(WM_CLOSE);
    app.m_pMainWnd = nullptr;
    ASSERT_TRUE(CMainFrame::ParsePlacement(app.GetProfileString("Settings", "WindowPos"), wp));
    EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_TRUE(wp.flags & WPF_SETMINPOSITION);
    EXPECT_EQ(wp.rcNormalPosition.right, 900);
}

TEST_F(OmbrelMainFrame, ToolBarsEnterTheBandBeforeTheLastAndBandZeroTakesTheButtonSize) {
    CMainFrame* frame = makeFrame();
    CReBarCtrl& band = frame->GetToolBarBand().GetReBarCtrl();
    ASSERT_EQ(band.GetBandCount(), 0u);
    auto* first = new CToolBar;
    ASSERT_TRUE(first->CreateEx(frame));
    const UINT firstIds[] = {0x6001, 0x6002};
    first->SetButtons(firstIds, 2);
    auto* second = new CToolBar;
    ASSERT_TRUE(second->CreateEx(frame));
    const UINT secondIds[] = {0x6003};
    second->SetButtons(secondIds, 1);
    second->SetSizes(SIZE{40, 30}, SIZE{32, 24});

    EXPECT_EQ(frame->SendMessage(WM_USER, OMBREL_REQUEST_ADD_TOOLBAR, reinterpret_cast<LPARAM>(first)), 0);
    EXPECT_EQ(frame->SendMessage(WM_USER, OMBREL_REQUEST_ADD_TOOLBAR, reinterpret_cast<LPARAM>(second)), 0);
    ASSERT_EQ(band.GetBandCount(), 2u);
    REBARBANDINFO info{};
    info.cbSize = sizeof info;
    info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE;
    ASSERT_TRUE(band.GetBandInfo(0, &info));
    EXPECT_EQ(info.hwndChild, second->m_hWnd) << "the second tool bar went before the first";
    RECT button;
    second->GetItemRect(0, &button);
    EXPECT_EQ(info.cxMinChild, static_cast<UINT>(button.right - button.left));
    EXPECT_EQ(info.cyMinChild, static_cast<UINT>(button.bottom - button.top));
    EXPECT_EQ(info.fStyle, static_cast<UINT>(RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP));
    ASSERT_TRUE(band.GetBandInfo(1, &info));
    EXPECT_EQ(info.hwndChild, first->m_hWnd);

    // The frame takes the bars down with it.
    const HWND firstWindow = first->m_hWnd;
    frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
    EXPECT_FALSE(::IsWindow(firstWindow));
}

TEST_F(OmbrelMainFrame, HooksSeeEveryMessageFirstAndBelongToTheFrame) {
    CMainFrame* frame = makeFrame();
    frame->SendMessage(WM_USER, OMBREL_REQUEST_ADD_HOOK, reinterpret_cast<LPARAM>(new Hook(WM_USER + 5, &trace, "a")));
    frame->SendMessage(WM_USER, OMBREL_REQUEST_ADD_HOOK, reinterpret_cast<LPARAM>(new Hook(WM_CLOSE, &trace, "b")));
    frame->SendMessage(WM_USER, OMBREL_REQUEST_ADD_HOOK, reinterpret_cast<LPARAM>(new Hook(WM_CLOSE, &trace, "c")));
    EXPECT_EQ(frame->SendMessage(WM_USER, OMBREL_REQUEST_ADD_HOOK, 0), 0) << "no hook: nothing kept";

    EXPECT_EQ(frame->SendMessage(WM_CLOSE), 1);
    EXPECT_TRUE(::IsWindow(frame->m_hWnd)) << "the hook kept the close from the frame";
    EXPECT_EQ(frame->SendMessage(WM_USER + 5), 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"b took 16", "a took 1029"}));
    trace.clear();
    frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(trace, (std::vector<std::string>{"a deleted", "b deleted", "c deleted"}));
}

TEST_F(OmbrelMainFrame, WithoutCommandTargetRequestsAndCommandsDoNothing) {
    CMainFrame* frame = makeFrame();
    CWnd statusBar;
    ASSERT_TRUE(statusBar.Create(nullptr, "ready", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, frame, AFX_IDW_STATUS_BAR));
    char text[PROMPT_REQUEST::PROMPT_TEXT_SIZE] = "untouched";
    PROMPT_REQUEST request{text, 0x6001};
    EXPECT_EQ(frame->SendMessage(WM_USER, OMBREL_REQUEST_PROMPT, reinterpret_cast<LPARAM>(&request)), 0);
    EXPECT_STREQ(text, "untouched");
    EXPECT_EQ(frame->SendMessage(WM_USER, 0x1234, 0), 0);
    frame->SendMessage(WM_SETMESSAGESTRING, 0x6001);
    CString shown;
    statusBar.GetWindowText(shown);
    EXPECT_EQ(shown, CString(""));
    EXPECT_EQ(frame->SendMessage(WM_COMMAND, 0x6001, 0), 1) << "the frame has a handler; it does nothing";
}

TEST_F(OmbrelMainFrame, CommandsAndUpdatesInTheRangeReachTheControllers) {
    CMainFrame* frame = makeFrame();
    const unsigned int product = 8501;
    auto target = std::make_unique<TestControllerManager>(product);
    target->initialize();
    ASSERT_EQ(CoreMain::getCommandTarget(product), target->m_hWnd);
    target->appendDefaultController(new RecordingController(&trace));
    frame->SetCommandTarget(CWnd::FromHandlePermanent(CoreMain::getCommandTarget(product)));

    // Menu commands: the update pass first; a disabled command is not carried out.
    for (UINT id : {0x5FFFu, 0x6000u, 0x6002u, 0xB000u, 0xB001u}) frame->SendMessage(WM_COMMAND, id, 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"update 24576", "command 24576", "update 24578", "update 45056",
                                               "command 45056"}));

    // Requests carry their data; a command nobody takes answers 0.
    trace.clear();
    char file[] = "/media/INDEX_D.XML";
    EXPECT_EQ(frame->SendMessage(WM_USER, OMBREL_REQUEST_START, reinterpret_cast<LPARAM>(file)), 1);
    EXPECT_EQ(frame->SendMessage(WM_USER, 0x9999, 0), 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"command 33025 /media/INDEX_D.XML", "command 39321"}));

    // The status-bar prompt is fetched from the controllers.
    CWnd statusBar;
    ASSERT_TRUE(statusBar.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, frame, AFX_IDW_STATUS_BAR));
    EXPECT_EQ(frame->SendMessage(WM_SETMESSAGESTRING, 0x6001), 0);
    CString shown;
    statusBar.GetWindowText(shown);
    EXPECT_EQ(shown, CString("prompt 24577"));
    EXPECT_EQ(frame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("explicit")),
              static_cast<LRESULT>(0x6001));
    statusBar.GetWindowText(shown);
    EXPECT_EQ(shown, CString("explicit"));
    // in a print preview the system menu's Close is the preview's
    frame->m_lpfnCloseProc = [](CFrameWnd*) {};
    frame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_SCCLOSE);
    statusBar.GetWindowText(shown);
    EXPECT_EQ(shown, CString("prompt " + std::to_string(AFX_IDS_PREVIEW_CLOSE)).GetString());
    frame->m_lpfnCloseProc = nullptr;
    frame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_SCCLOSE);
    statusBar.GetWindowText(shown);
    EXPECT_EQ(shown, CString("prompt " + std::to_string(AFX_IDS_SCCLOSE)).GetString());

    statusBar.DestroyWindow();
    frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
    target.reset();
    CoreMain::getInstance()->appendCommandTarget(product, nullptr);
}

TEST(OmbrelCommandLine, FileNameAndSplashSwitch) {
    struct Case {
        const char* name;
        const char* commandLine;
        const char* file;
        bool splash;
    } cases[] = {
        {"nothing", "", "", true},
        {"absolute file name in quotes", "\"/media/disk 1/INDEX_D.XML\"", "/media/disk 1/INDEX_D.XML", true},
        {"splash off with a slash", "/S0 a.xml b.xml", "a.xml", false},
        {"dash and lower case, then on again", "-s0 -S1 x", "x", true},
        {"other switches", "-O1 /C /Sx y", "y", true},
        {"double-byte file name", "/媒体/表.xml", "/媒体/表.xml", true},
    };
    for (const Case& c : cases) {
        CCommandLineInfoEx info;
        COmbrelApp::ParseShellCommandLine(c.commandLine, info);
        EXPECT_EQ(std::string(static_cast<LPCTSTR>(info.m_strFileName)), c.file) << c.name;
        EXPECT_EQ(info.m_bSplash, c.splash) << c.name;
        if (!c.splash) {
            EXPECT_FALSE(info.m_bShowSplash) << c.name;
        }
    }
}

}  // namespace

namespace {

TEST(OmbrelWizardSettings, TheProfileGivesTheWizardSettingsAndMissingOnesKeepTheirDefaults) {
    COmbrelApp app(4003);
    app.SetAppName("OmbrelWizardSettings");
    app.SetRegistryKey("RorozTests");
    app.setFirstPassDone(true);
    app.loadWizardSettings();
    EXPECT_TRUE(app.holdSpecSelect());
    EXPECT_TRUE(app.holdCheckSelect());
    EXPECT_TRUE(app.stayOpen());
    EXPECT_FALSE(app.keepWizardOpen());
    EXPECT_TRUE(app.industryList().empty());
    EXPECT_TRUE(app.indexPresetDone());
    EXPECT_FALSE(app.firstPassDone());  // not kept from one start to the next

    app.WriteProfileInt("Wizard", "HoldCheckSelect", 0);
    app.WriteProfileInt("Wizard", "StayOpen", 0);
    app.WriteProfileString("Wizard", "IndustryList", "土木工事,その２,,その３");
    app.WriteProfileString("Wizard", "IndexPreset", "a,b,c,d,e,f");
    app.loadWizardSettings();
    EXPECT_FALSE(app.holdCheckSelect());
    EXPECT_FALSE(app.stayOpen());
    EXPECT_TRUE(app.holdSpecSelect());
    EXPECT_EQ(app.industryList(), (std::vector<std::string>{"土木工事", "その２", "その３"}));
    EXPECT_FALSE(app.indexPresetDone());
    EXPECT_EQ(app.indexPreset(), "a,b,c,d,e,f");
}

}  // namespace
