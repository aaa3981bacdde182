// The extension's exports and load: the managers it makes, the steps that need the core's
// managers, and the main window's procedure once load has taken it over (close, dropped files,
// requests as commands for the controllers, the start request showing the frame). Closing all
// windows and stopping the conversion, the two receivers built so far.
#include "TarrowFixture.h"

#include <tarrow/Command.h>
#include <tarrow/ConvertStopReciver.h>
#include <tarrow/Edition.h>
#include <tarrow/TarrowExtension.h>
#include <tarrow/UiThreadQueue.h>
#include <tarrow/VirtualCommand.h>
#include <tarrow/WindowAllCloseReceiver.h>

#include <fennix/Controller.h>
#include <fennix/ControllerManager.h>
#include <moldo/FileConvertManager.h>

#include <brume/StringUtil.h>
#include <win32/module.h>

#include <testkit/processes.h>

#include <mfc/frame.h>
#include <mfc/winapp.h>

#include <garnox/LogPriority.h>

#include <string>

using namespace tarrow_test;

extern "C" RorozManager* createManager(MANAGER_TYPE type);
extern "C" IExtension* getExtension();

namespace {

// Records the commands offered to it and takes them; AppCommand::AppEnd only when closing is allowed.
class RecordingController : public Controller {
public:
    RecordingController(unsigned int product, std::vector<std::string>* trace) : Controller(product), trace(trace) {}
    int OnCommand(unsigned int commandID, void* data) override {
        trace->push_back(std::to_string(commandID) + (data ? std::string(" ") + static_cast<const char*>(data) : ""));
        if (commandID == AppCommand::AppEnd) return allowClose ? 1 : 0;
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
    std::vector<std::string>* trace;
    bool allowClose = false;
};

class TestControllerManager : public ControllerManager {
public:
    using ControllerManager::ControllerManager;
};

class TarrowLoad : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        addMissing();
    }
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        if (frame != nullptr && IsWindow(frame->GetSafeHwnd())) frame->DestroyWindow();
        UiThreadQueue::instance().close();
        TarrowFixture::TearDown();
    }
    void addMissing() {
        for (unsigned int number : {MANAGER_CONTROLLER, MANAGER_FILE_CONVERT}) {
            if (CoreMain::getInstance()->getManager(MANAGER_TYPE{product, number}) != nullptr) continue;
            if (number == MANAGER_CONTROLLER) {
                controllers = new TestControllerManager(MANAGER_TYPE{product, number});
                add(number, controllers);
            } else {
                add(number, new FileConvertManager(MANAGER_TYPE{product, number}));
            }
        }
        if (CoreMain::getInstance()->getManager(MANAGER_TYPE{product, MANAGER_LOGGING}) == nullptr) {
            logging = new LoggingManager(MANAGER_TYPE{product, MANAGER_LOGGING});
            add(MANAGER_LOGGING, logging);
        }
        if (CoreMain::getInstance()->getManager(MANAGER_TYPE{product, MANAGER_RESOURCE}) == nullptr) {
            resources = new ResourceManager(MANAGER_TYPE{product, MANAGER_RESOURCE});
            add(MANAGER_RESOURCE, resources);
        }
    }
    CFrameWnd* makeFrame(CFrameWnd* made) {
        frame = made;
        EXPECT_TRUE(frame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
        app.m_pMainWnd = frame;
        return frame;
    }
    RecordingController* recorder() {
        auto* controller = new RecordingController(product, &trace);
        controllers->appendDefaultController(controller);
        return controller;
    }

    CWinApp app{"TarrowLoad"};
    CFrameWnd* frame = nullptr;
    TestControllerManager* controllers = nullptr;
    std::vector<std::string> trace;
};

// The load under a product of the library's own edition: the client edition's library loads
// under a client product only, which the numbered test products are not.
class TarrowLoadOwnEdition : public TarrowLoad {
protected:
    TarrowLoadOwnEdition() {
        if (tarrow::kClientEdition) ownProduct = 4004;
    }
};

// Keeps the order in which children go.
class NamedChild : public CMDIChildWnd {
public:
    NamedChild(std::string name, std::vector<std::string>* gone) : name(std::move(name)), gone(gone) {}
    void PostNcDestroy() override {
        gone->push_back(name);
        CMDIChildWnd::PostNcDestroy();
    }
    std::string name;
    std::vector<std::string>* gone;
};

}  // namespace

TEST(TarrowExports, CreateManagerMakesTheFourManagers) {
    struct Case {
        unsigned int number;
        std::function<bool(RorozManager*)> isExpected;
    } cases[] = {
        {101, [](RorozManager* m) { return dynamic_cast<TarrowCommandUtils*>(m) != nullptr; }},
        {103, [](RorozManager* m) { return dynamic_cast<TarrowChangeManager*>(m) != nullptr; }},
        {105, [](RorozManager* m) { return dynamic_cast<WndManager*>(m) != nullptr; }},
        {106, [](RorozManager* m) { return dynamic_cast<ResourceManager*>(m) != nullptr; }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<RorozManager> manager(createManager(MANAGER_TYPE{4003, c.number}));
        ASSERT_NE(manager, nullptr) << c.number;
        EXPECT_TRUE(c.isExpected(manager.get())) << c.number;
        EXPECT_EQ(manager->getType().productID, 4003u);
        EXPECT_EQ(manager->getType().managerID, c.number);
    }
    for (unsigned int number : {102u, 104u, 999u, 0u}) {
        EXPECT_EQ(createManager(MANAGER_TYPE{4003, number}), nullptr) << number;
    }
    IExtension* extension = getExtension();
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension, getExtension()) << "one object for the library";
    EXPECT_EQ(extension->getName(), "Tarrow Module");
    EXPECT_EQ(extension->getComment(), "Tarrow Module");
    EXPECT_EQ(extension->getVersion(), 1000000u);
    EXPECT_NE(extension->getModuleHandle(), nullptr);
}

// Each edition's library loads under its own edition's products only: under another it answers
// false before it touches anything, and the core stops the start-up.
TEST_F(TarrowLoad, UnderTheOtherEditionsProductTheLoadAnswersFalse) {
    makeFrame(new CFrameWnd);
    const LONG_PTR frameProc = GetWindowLongPtr(frame->GetSafeHwnd(), GWLP_WNDPROC);
    CoreMain* core = CoreMain::getInstance();
    // the test product counts as a general one; 4003 is the client edition's
    if (!tarrow::kClientEdition) core->setActiveProductID(4003);
    const unsigned int refused = core->getActiveProductID();
    EXPECT_FALSE(getExtension()->load(refused));
    core->setActiveProductID(product);
    EXPECT_EQ(getExtension()->getProductID(), 0u) << "nothing of the load ran";
    EXPECT_EQ(GetWindowLongPtr(frame->GetSafeHwnd(), GWLP_WNDPROC), frameProc) << "the frame is not joined";
    if (tarrow::kClientEdition) {
        const std::string line = formatString("VeskTarrow.dllは製品%uの版のライブラリではありません。", refused);
        bool logged = false;
        for (const auto& record : records) logged |= record.message == line && record.priority == PRIORITY_ERROR;
        EXPECT_TRUE(logged) << line;
    }
}

TEST_F(TarrowLoadOwnEdition, AMissingManagerStopsTheLoad) {
    makeFrame(new CFrameWnd);
    for (unsigned int number : {MANAGER_CONTROLLER, MANAGER_RESOURCE, MANAGER_LOGGING, MANAGER_FILE_CONVERT}) {
        addMissing();
        drop(number);
        EXPECT_THROW(getExtension()->load(product), BrumeException) << number;
    }
    addMissing();
    EXPECT_TRUE(getExtension()->load(product));
    EXPECT_EQ(getExtension()->getProductID(), product);
    recorder();
    frame->SendMessage(WM_USER, 5, 0);
    EXPECT_EQ(trace, std::vector<std::string>{"5"}) << "loaded again: one hook, no loop";
}

TEST_F(TarrowLoadOwnEdition, TheMainWindowsRequestsGoToTheControllers) {
    makeFrame(new CFrameWnd);
    ASSERT_TRUE(getExtension()->load(product));
    // in front of the extension's own controllers
    RecordingController* controller = recorder();

    EXPECT_EQ(frame->SendMessage(WM_DROPFILES, 0, 0), 1);
    char data[] = "data";
    EXPECT_EQ(frame->SendMessage(WM_USER, 2, reinterpret_cast<LPARAM>(data)), 1);
    EXPECT_EQ(trace, std::vector<std::string>{"2 data"}) << "dropped files reach nobody; 2 is a command now";

    trace.clear();
    EXPECT_FALSE(frame->IsWindowVisible());
    frame->SendMessage(WM_USER, AppCommand::AppStart, 0);
    EXPECT_TRUE(frame->IsWindowVisible()) << "the start request shows the frame";
    EXPECT_EQ(trace, std::vector<std::string>{"33025"});

    trace.clear();
    EXPECT_EQ(frame->SendMessage(WM_CLOSE), 1);
    EXPECT_TRUE(IsWindow(frame->GetSafeHwnd())) << "the end command answered 0";
    EXPECT_EQ(trace, std::vector<std::string>{"33026"});
    controller->allowClose = true;
    HWND handle = frame->GetSafeHwnd();
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(handle));
    frame = nullptr;  // the frame deleted itself
}

// The application's controller cannot end the run without the managers it needs.
TEST_F(TarrowLoadOwnEdition, WhenTheEndCannotRunTheWindowStays) {
    makeFrame(new CFrameWnd);
    ASSERT_TRUE(getExtension()->load(product));
    EXPECT_EQ(frame->SendMessage(WM_CLOSE), 1);
    EXPECT_TRUE(IsWindow(frame->GetSafeHwnd()));
}

TEST_F(TarrowLoad, ClosingAllWindowsDestroysEveryChild) {
    auto* mdi = new CMDIFrameWnd;
    makeFrame(mdi);
    mdi->ShowWindow(SW_SHOW);  // only visible children take over when the active one goes
    std::unique_ptr<ICommand> command(tarrowFactory->createCommand(MenuCommand::WindowAllClose));
    command->setParameter(new CommandParameter());
    EXPECT_TRUE(command->execute()) << "no child: done at once";

    std::vector<std::string> gone;
    std::vector<NamedChild*> children;
    for (const char* name : {"one", "two", "three"}) {
        auto* child = new NamedChild(name, &gone);
        ASSERT_TRUE(child->LoadFrame(100, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, mdi));
        children.push_back(child);
    }
    mdi->MDIActivate(children[1]);
    ASSERT_EQ(mdi->MDIGetActive(), children[1]);
    EXPECT_TRUE(command->execute());
    ASSERT_EQ(gone.size(), 3u);
    EXPECT_EQ(gone[0], "two") << "the active child first";
    EXPECT_EQ(mdi->MDIGetActive(), nullptr);

    app.m_pMainWnd = nullptr;
    EXPECT_FALSE(command->execute()) << "no main frame";
}

TEST_F(TarrowLoad, StoppingWithoutAConversionTellsTheWindows) {
    RecordingSubject listener(product, "listener", &seen);
    tarrowChanges->appendSubject(&listener);
    std::unique_ptr<ICommand> command(tarrowFactory->createCommand(Command::ConvertStop));
    command->setParameter(new CommandParameter());
    EXPECT_TRUE(command->execute());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, 0xA14Eu);
    tarrowChanges->removeSubject(&listener);
    drop(MANAGER_FILE_CONVERT);
    EXPECT_THROW(command->execute(), BrumeException);
}

namespace {

// A program that links one edition's user interface cannot load the other's: the same class
// names with other layouts would bind to this one. The library is refused before it is mapped.
TEST(TarrowEdition, TheOtherEditionsLibraryIsRefusedBesideThisOne) {
    const std::string name = tarrow::kClientEdition ? "Tarrow.so" : "VeskTarrow.so";
    const std::string other = std::string(ROROZ_BUILT_APP_DIR) + "/EXTENSION/" + name;
    SetLastError(0);
    EXPECT_EQ(LoadLibrary(other.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
    for (const std::string& file : rz::test::mappedFiles()) EXPECT_EQ(file.find("/" + name), std::string::npos) << file;
}

}  // namespace
