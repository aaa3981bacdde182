// Window type 3: the status bar with its conversion progress, built by its factory in a test MDI
// main frame.
#include "support/FrameBars.h"

#include <tarrow/AppDefaultController.h>
#include <tarrow/Command.h>
#include <tarrow/TarrowExtension.h>
#include <tarrow/ConvertCompleteFileEventHandler.h>
#include <tarrow/UiThreadQueue.h>
#include <tarrow/StatusBarSubject.h>
#include <tarrow/StatusBarWndController.h>
#include <tarrow/StatusBarWndFactory.h>
#include <tarrow/WndType.h>

#include "StatusBarWithProgress.h"

#include <fennix/ICommand.h>
#include <garnox/GarnoxException.h>
#include <moldo/FC_Event.h>
#include <moldo/FileConvertManager.h>

#include <mfc/statusbar.h>
#include <win32/progress.h>

#include <testkit/uidriver.h>
#include <win32/modal.h>

#include <gtest/gtest.h>

#include <thread>

// Declared here for its module handle, from which the conversion menu's resource is taken.
extern "C" IExtension* getExtension();

namespace ui = rz::test::ui;

using namespace tarrow_test;

namespace {

// A converter that converts nothing: the tests switch its activity by hand, and a stop ends it at
// once, so no test has to wait for a real conversion.
class Converter : public FileConvertManager {
public:
    using FileConvertManager::FileConvertManager;
    bool isActive() override { return active; }
    // Counts the call and reports success straight away. Activity is cleared first, so whoever
    // asks after the stop sees a converter at rest.
    bool wait_for_end() override {
        ++stops;
        active = false;
        return true;
    }
    bool active = false;
    int stops = 0;
};

// Records what command 0x7005 carried; any other number goes to the table.
class RecordingCommand : public ICommand {
public:
    // The trace is borrowed from the fixture and must outlive the command.
    RecordingCommand(COMMAND_TYPE type, std::vector<std::string>* trace) : ICommand(type), trace(trace) {}
    // Expects the parameters CPoint, GeneralUint and CWnd in the bag. The line it writes holds the
    // command number in decimal, the number parameter, whether a window was given, and the point,
    // such as "28677 9999 wnd 40,12".
    bool execute() override {
        CommandParameter* bag = getParameter();
        const CPoint point = getTParameter<CPoint>(bag, "CPoint")->getValue();
        trace->push_back(std::to_string(getType().commandID) + " " +
                         std::to_string(getTParameter<unsigned int>(bag, "GeneralUint")->getValue()) + " " +
                         (getTParameter<CWnd*>(bag, "CWnd")->getValue() != nullptr ? "wnd" : "none") + " " +
                         std::to_string(point.x) + "," + std::to_string(point.y));
        return true;
    }
    std::vector<std::string>* trace;
};

// Replaces a single command of the table with a recording one, so a test can see what the menu
// would be opened with and no menu loop starts.
class MenuCommands : public TarrowCommandUtils {
public:
    MenuCommands(MANAGER_TYPE type, std::vector<std::string>* trace) : TarrowCommandUtils(type), trace(trace) {}
    ICommand* createCommand(unsigned int id) override {
        // The switch is read at each creation, so a test can set it after the bar has been made.
        if (id == 0x7005 && recordMenu) return new RecordingCommand(COMMAND_TYPE{getType().productID, id, 0}, trace);
        return TarrowCommandUtils::createCommand(id);
    }
    std::vector<std::string>* trace;
    bool recordMenu = true;  // false: the menu is shown
};

class StatusBars : public FrameBars {
protected:
    // The base has to run first, as it sets up the managers that are exchanged here. This must be
    // finished before a test opens the bar.
    void SetUp() override {
        FrameBars::SetUp();
        // The present factory is taken out before the recording one is registered under the same
        // type.
        drop(MANAGER_COMMAND_FACTORY);
        menuCommands = new MenuCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY}, &trace);
        // The fixture's pointer has to follow the exchange, or it would still name the factory
        // just dropped.
        tarrowFactory = menuCommands;
        add(MANAGER_COMMAND_FACTORY, tarrowFactory);
        converter = new Converter(MANAGER_TYPE{product, MANAGER_FILE_CONVERT});
        add(MANAGER_FILE_CONVERT, converter);
    }
    // Hides the base's template of the same name, which is why that one is called with its class
    // name.
    StatusBarWithProgress* open() { return FrameBars::open<StatusBarWithProgress>(3); }
    // What the progress bar shows: "<position> <text>".
    std::string shown(StatusBarWithProgress* bar) {
        // Asks the control itself and not the bar's own records. The space is there even without a
        // text, so the expected strings read "50 " with a trailing blank.
        HWND progress = bar->getProgressCtrl()->GetSafeHwnd();
        char text[64] = {};
        ::GetWindowText(progress, text, sizeof text);
        return std::to_string(::SendMessage(progress, PBM_GETPOS, 0, 0)) + " " + text;
    }
    // A negative argument leaves its parameter out of the bag, while 0 is sent as a value. That
    // lets the tests tell a maximum of 0 from a missing one.
    void send(unsigned int code, int index = -1, int max = -1) {
        CommandParameter bag(COMMAND_TYPE{product, code, 0});
        if (index >= 0) bag.setParameter("FileConvertIndex", new TParameter<unsigned int>(index));
        if (max >= 0) bag.setParameter("FileConvertMax", new TParameter<unsigned int>(max));
        tarrowChanges->change(&bag);
    }

    // Registered with add in SetUp and not deleted by this class; kept here so that tests can
    // change their switches.
    Converter* converter = nullptr;
    MenuCommands* menuCommands = nullptr;
    std::vector<std::string> trace;
};

TEST_F(StatusBars, TheBarSitsAtTheBottomWithSixIndicatorsAndTheProgressInPaneOne) {
    const HINSTANCE before = AfxGetResourceHandle();
    StatusBarWithProgress* bar = open();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    EXPECT_EQ(bar->GetParent(), mainFrame);
    EXPECT_EQ(bar->GetDlgCtrlID(), static_cast<int>(AFX_IDW_STATUS_BAR));
    // Stops the test on a wrong count, because the loop below asks for panes 0 to 5 by index.
    ASSERT_EQ(bar->GetCount(), 6);
    const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_EXT, ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                        ID_INDICATOR_SCRL};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bar->GetItemID(i), ids[i]) << i;
    CWnd* progress = bar->getProgressCtrl();
    EXPECT_TRUE(progress->IsWindowVisible());
    CRect pane, placed;
    bar->GetItemRect(1, &pane);
    // The control's place comes in screen coordinates and the pane's in the bar's own, so the
    // first is converted before the left edges are compared.
    progress->GetWindowRect(&placed);
    bar->ScreenToClient(&placed);
    EXPECT_EQ(placed.left, pane.left) << "the progress bar covers pane 1";
    CRect frame, barRect;
    mainFrame->GetClientRect(&frame);
    bar->GetWindowRect(&barRect);
    mainFrame->ScreenToClient(&barRect);
    EXPECT_EQ(barRect.bottom, frame.bottom);
}

TEST_F(StatusBars, ConversionNotificationsMoveTheProgress) {
    StatusBarWithProgress* bar = open();
    ASSERT_NE(bar, nullptr);
    struct Case {
        unsigned int code;
        int index, max;
        const char* expected;
    };
    // The position is index * 100 / max, rounded down: 10 of 20 gives 50, 1 of 3 gives 33. The
    // ends are special: 0 of 20 shows 1 and not 0, 30 of 20 stays at 100, and a maximum of 0 or
    // none reads 100. A converted file also clears the text, while start, finish and stop set
    // their own.
    const Case cases[] = {
        {Command::ConvertStarted, -1, -1, "0 準備中"}, {Command::FileConverted, 0, 20, "1 "},   {Command::FileConverted, 10, 20, "50 "}, {Command::FileConverted, 1, 3, "33 "},
        {Command::FileConverted, 20, 20, "100 "},      {Command::FileConverted, 5, 0, "100 "},  {Command::FileConverted, 5, -1, "100 "}, {Command::ConvertFinished, -1, -1, "100 完了"},
        {Command::ConvertStop, -1, -1, "0 中止"},    {Command::FileConverted, 30, 20, "100 "}, {Command::MediaInfoOpened, -1, -1, "100 完了"},
    };
    // One bar goes through the whole list, so each case starts from what the one before it left.
    // The order is part of the test: a converted file after the stop has to clear 中止 again.
    for (const Case& c : cases) {
        send(c.code, c.index, c.max);
        EXPECT_EQ(shown(bar), c.expected) << std::hex << c.code << std::dec << " " << c.index << "/" << c.max;
    }
    // A notification the bar does not handle leaves position and text as the last case set them.
    send(MenuCommand::FileClose);
    EXPECT_EQ(shown(bar), "100 完了") << "not the status bar's";
}

// The worker's messages, handled on a notifier thread, reach the bar on this thread.
TEST_F(StatusBars, TheWorkersMessagesMoveTheProgressOnThisThread) {
    StatusBarWithProgress* bar = open();
    ASSERT_NE(bar, nullptr);
    // The queue is opened on this thread, before the first notifier runs, since this is the thread
    // that later works it off.
    ASSERT_TRUE(UiThreadQueue::instance().open());
    struct Case {
        const char* code;
        int index, count;
        const char* expected;
    };
    const Case cases[] = {
        {"#CS#", 0, 0, "0 準備中"}, {"#FE#", 0, 20, "1 "},   {"#FE#", 10, 20, "50 "}, {"#FE#", 1, 3, "33 "},
        {"#FE#", 20, 20, "100 "},    {"#FE#", 5, 0, "100 "}, {"#CE#", 0, 0, "100 完了"}, {"#CT#", 0, 0, "0 中止"},
    };
    ConvertCompleteFileEventHandler handler;
    for (const Case& c : cases) {
        // The file-end message alone carries a payload, here ten fields separated by tabs; the
        // others are made with an empty one.
        const bool fileEnd = std::string(c.code) == "#FE#";
        FC_Event event(c.code, fileEnd ? "1\ta\tb\tc\td\te\tf\tg\th\ti" : "", c.index, c.count);
        event.parse();
        // The event is captured by reference and already parsed, so it has to stay alive and
        // untouched until the join.
        std::thread notifier([&] { handler.action(event); });
        // The join comes before the pump: by then the handler has queued its work, and the pump
        // carries it out on this thread. It also means that the handler must not wait for this
        // thread, which pumps nothing until the join is over.
        notifier.join();
        pump();
        EXPECT_EQ(shown(bar), c.expected) << c.code << " " << c.index << "/" << c.count;
    }
    // The queue is a single shared instance, so it is closed again before the next test.
    UiThreadQueue::instance().close();
}

TEST_F(StatusBars, ARightClickOnTheProgressOpensTheMenuOnlyWhileConverting) {
    StatusBarWithProgress* bar = open();
    ASSERT_NE(bar, nullptr);
    CRect progress;
    bar->getProgressCtrl()->GetWindowRect(&progress);
    const CPoint on = progress.CenterPoint();
    // 20 pixels to the right of the progress bar, at a height inside it, so just the horizontal
    // place makes the difference.
    const CPoint off(progress.right + 20, progress.top + 2);
    // A context menu message carries screen coordinates, so the points from GetWindowRect go in
    // without conversion. The result tells whether the bar consumed the click.
    auto click = [&](CPoint point) {
        return bar->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(bar->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    };
    converter->active = true;
    auto* controller = dynamic_cast<StatusBarWndController*>(windows->getWndType(WndType::StatusBar, 0).mvc.controller);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->isPointOnProgress(on));
    EXPECT_FALSE(controller->isPointOnProgress(off));
    EXPECT_TRUE(controller->isConvertRunning());
    EXPECT_EQ(click(on), 1);
    // 28677 is 0x7005 in decimal. The point reaches the command in screen coordinates, just as it
    // was clicked.
    EXPECT_EQ(trace, std::vector<std::string>{"28677 9999 wnd " + std::to_string(on.x) + "," + std::to_string(on.y)});
    trace.clear();
    EXPECT_EQ(click(off), 1) << "consumed all the same";
    EXPECT_TRUE(trace.empty());

    // Brings the bar to 50 without a text first, so that the 0 and 中止 found after the click can't
    // be left over from an earlier state.
    send(Command::FileConverted, 10, 20);
    converter->setStopped(true);
    EXPECT_EQ(click(on), 1);
    EXPECT_TRUE(trace.empty()) << "stopped before completing: no menu";
    EXPECT_EQ(shown(bar), "0 中止");
    // Now the converter is at rest and completed; the click is still consumed but neither opens
    // the menu nor touches the finished display.
    converter->active = false;
    converter->setCompleted(true);
    send(Command::ConvertFinished);
    EXPECT_EQ(click(on), 1);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(shown(bar), "100 完了") << "completed: nothing changes";
}

// A right click on the progress while files are converted shows the conversion menu for the main
// window; its one item, chosen by keys, reaches the application's controller, which asks and
// stops the conversion.
TEST_F(StatusBars, TheConversionMenuChosenByKeysStopsTheConversion) {
    StatusBarWithProgress* bar = open();
    ASSERT_NE(bar, nullptr);
    // From here the real command 0x7005 comes from the table and opens the menu, whose resource is
    // registered next.
    menuCommands->recordMenu = false;
    resources->setMenu(0x7005, 0x7005, getExtension()->getModuleHandle());
    controllers->appendDefaultController(new AppDefaultController(product));
    std::vector<std::string> boxes;
    // Says yes to the question and OK to anything else. The mask strips the icon and button flags,
    // so a yes/no box with an icon is still recognized. The script writes to a local list and is
    // therefore removed before the test ends.
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
    converter->active = true;
    send(Command::ConvertStarted);
    // The keys are arranged before the click, because the menu runs its own loop and the click
    // does not return until the menu is closed. Down marks the item and Return chooses it.
    ui::driveModal({[](HWND) { ui::key(VK_DOWN); }, [](HWND) { ui::key(VK_RETURN); }});
    CWnd* progress = bar->getProgressCtrl();
    CRect inside;
    progress->GetClientRect(&inside);
    ui::click(progress->GetSafeHwnd(), inside.CenterPoint(), ui::Button::Right);
    // Lets the chosen command and its message boxes run; the script has to stay in place until
    // this is done.
    ui::pumpUntilIdle();
    rz::setMessageBoxScript(nullptr);
    EXPECT_EQ(converter->stops, 1) << "41294 stopped the conversion";
    ASSERT_EQ(boxes.size(), 2u) << "the question, then the answer";
    EXPECT_FALSE(converter->isActive());
}

TEST_F(StatusBars, TheWindowManagerEndReleasesEverything) {
    StatusBarWithProgress* bar = open();
    ASSERT_NE(bar, nullptr);
    // A copy of the record, because the window manager's list is empty after the end.
    const WindowManager::WindowType record = windows->getWndType(WndType::StatusBar, 0);
    HWND handle = bar->GetSafeHwnd();
    // the controller's address is taken while it lives: after the end it is only a number
    auto* made = static_cast<MidWndController*>(record.mvc.controller);
    EXPECT_TRUE(windows->destroyAllWnd());
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_TRUE(windows->getWndList().empty());
    // Null shows that the controller was already out of the list when the windows were destroyed;
    // the pointer serves for the lookup alone.
    EXPECT_EQ(controllers->removeWndController(made), nullptr);
}

TEST_F(StatusBars, WithoutAMainFrameTheBarIsNotMade) {
    app.m_pMainWnd = nullptr;
    // Creation fails halfway, and the resource handle must still be the one from before, or later
    // loads would search another module.
    const HINSTANCE before = AfxGetResourceHandle();
    StatusBarWndFactory factory;
    EXPECT_THROW(factory.createWindow(0), GarnoxException);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    // The second failure has another cause: with the window manager gone as well, the factory
    // throws a BrumeException.
    drop(MANAGER_WINDOW);
    EXPECT_THROW(factory.createWindow(0), BrumeException);
    // The manager has been dropped, so the fixture's pointer is cleared; the main window is put
    // back for the end of the fixture.
    windows = nullptr;
    app.m_pMainWnd = mainFrame;
}

TEST_F(StatusBars, TheFilterTakesTheProgressCommandsOnly) {
    // The filter is given the subject's address, so the subject is declared first and is destroyed
    // last.
    StatusBarSubject subject(product);
    StatusBarSubjectFilter filter(&subject);
    // A missing bag is refused and not followed.
    EXPECT_FALSE(filter.get(nullptr));
    // Eight codes: six belong to the progress and are taken, 0xA107 and 0x6002 are not. They are
    // written as numbers, so a changed constant in the program shows up here.
    for (unsigned int code : {0xA148u, 0xA149u, 0xA14Bu, 0xA14Eu, 0xA04Au, 0xA222u, 0xA107u, 0x6002u}) {
        CommandParameter bag(COMMAND_TYPE{product, code, 0});
        const bool taken = code != 0xA107u && code != 0x6002u;
        EXPECT_EQ(filter.get(&bag), taken) << std::hex << code;
    }
}

}  // namespace
