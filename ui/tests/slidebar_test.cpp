// Window type 1: the main slide bar with its folder bar and guidance pane, and the clicks on the
// folder bar.
#include "support/FrameBars.h"

#include <tarrow/Edition.h>
#include <tarrow/Command.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/MainSlideBarWndController.h>
#include <tarrow/MainSlideBarWndFactory.h>
#include <tarrow/OutBarObserver.h>
#include <tarrow/OutBarSubject.h>
#include <tarrow/OutBarWndController.h>
#include <tarrow/WndType.h>

#include "MainSlideBar.h"

#include <brume/BrumeException.h>
#include <fennix/ICommand.h>
#include <outbar/GfxOutBarCtrl.h>

#include <testkit/uidriver.h>
#include <win32/recording.h>

#include <gtest/gtest.h>

using namespace tarrow_test;

namespace {

// A window that records what is sent or posted to it.
class Listener : public CWnd {
public:
    // Notes messages from WM_USER up to, but not including, WM_USER + 0x100 as
    // "<offset>:<wParam>,<lParam>": WM_USER + 1 with 1 and 1 becomes "1:1,1". Every message still
    // goes on to CWnd, so the window is created and destroyed as usual.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message >= WM_USER && message < WM_USER + 0x100)
            got.push_back(std::to_string(message - WM_USER) + ":" + std::to_string(wParam) + "," +
                          std::to_string(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // In order of arrival. Nothing empties it by itself, so a test clears it between two gestures.
    std::vector<std::string> got;
};

// Fixture with the main slide bar open as window type 1. The controller is reached through the
// window manager's record and the folder bar through that controller's child record with key 1, so
// a changed key shows up in SetUp, before the test body runs.
class SlideBars : public FrameBars {
protected:
    void SetUp() override {
        FrameBars::SetUp();
        bar = open<MainSlideBar>(1);
        ASSERT_NE(bar, nullptr);
        // The cast gives null when the record holds another kind of controller; the assertion
        // after it has to come before the controller is used to fetch the folder bar.
        controller = dynamic_cast<MainSlideBarWndController*>(windows->getWndType(WndType::MainSlideBar, 0).mvc.controller);
        ASSERT_NE(controller, nullptr);
        outBar = dynamic_cast<CGfxOutBarCtrl*>(controller->getChildWndType(1).wnd);
        ASSERT_NE(outBar, nullptr);
    }
    // Gives the edit's window text, which says nothing about how much of it is drawn; the
    // long-guidance test checks the drawing separately.
    std::string guidance() {
        CString text;
        bar->getGuidanceEdit()->GetWindowText(text);
        return std::string(text);
    }
    // Commands the folder bar posted to the main window, as "0:<command>,0".
    std::vector<std::string> posted() {
        // Takes WM_USER alone off the main window's queue and leaves other messages there. The
        // queue is emptied by the call, so a second call returns just what was posted in between.
        std::vector<std::string> seen;
        MSG msg;
        while (::PeekMessage(&msg, mainFrame->GetSafeHwnd(), WM_USER, WM_USER, PM_REMOVE))
            seen.push_back("0:" + std::to_string(msg.wParam) + "," + std::to_string(msg.lParam));
        return seen;
    }
    CPoint centre(const CRect& rect) { return rect.CenterPoint(); }
    // The gesture queued, then the press: the bar's loop takes the rest.
    void gesture(CPoint down, std::initializer_list<std::pair<UINT, CPoint>> then) {
        // The steps have to be in the queue before the press goes out: SendMessage returns once
        // the press is fully handled, and a loop running inside that handler reads the steps in
        // list order. Points are in the folder bar's client coordinates.
        for (const auto& step : then)
            outBar->PostMessage(step.first, 0, MAKELPARAM(step.second.x, step.second.y));
        outBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    }

    // These three are borrowed and not deleted here. Once the window manager has destroyed its
    // windows they must not be used, so a test that ends the windows copies the records and
    // handles first.
    MainSlideBar* bar = nullptr;
    MainSlideBarWndController* controller = nullptr;
    CGfxOutBarCtrl* outBar = nullptr;
};

TEST_F(SlideBars, TheBarDocksLeftWithItsFoldersAndGuidance) {
    // The bar's direct parent is the frame's left dock bar, not the frame itself.
    EXPECT_EQ(bar->GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_EQ(outBar->GetParent(), bar);
    EXPECT_EQ(outBar->GetDlgCtrlID(), 200);
    // Parent and owner differ: the folder bar lies inside the slide bar but has the main frame as
    // its owner.
    EXPECT_EQ(outBar->GetOwner(), mainFrame);
    ASSERT_NE(outBar->GetImageList(), nullptr);
    EXPECT_EQ(outBar->GetImageList()->GetImageCount(), tarrow::kClientEdition ? 3 : 7);
    std::vector<std::string> folders;
    // The suffix packs the enabled state into the text, so one comparison covers count, order,
    // captions and state. At the start the first folder alone is enabled.
    for (int i = 0; i < outBar->GetFolderCount(); ++i)
        folders.push_back(std::string(outBar->GetFolderText(i)) + (outBar->IsFolderEnabled(i) ? "+" : "-"));
    const std::vector<std::string> generalFolders = {"媒体読込+", "検査資料作成-", "検査-", "出力-"};
    const std::vector<std::string> clientFolders = {"媒体読込+", "検査-", "出力-"};
    EXPECT_EQ(folders, tarrow::kClientEdition ? clientFolders : generalFolders);
    EXPECT_EQ(outBar->GetSelFolder(), 0);
    EXPECT_EQ(guidance(), "ここにガイダンスが表示されます。");

    // GetWindowRect answers in screen coordinates, so both rectangles are turned into the bar's
    // client coordinates before they are compared.
    CRect client, folderBar, box;
    bar->GetClientRect(&client);
    outBar->GetWindowRect(&folderBar);
    bar->ScreenToClient(&folderBar);
    bar->getGuidanceEdit()->GetWindowRect(&box);
    bar->ScreenToClient(&box);
    // The folder bar gets all but the lowest kGuidanceHeight pixels. The box begins 15 below that
    // border and ends 5 above the bottom, which leaves it kGuidanceHeight - 20 high.
    EXPECT_EQ(folderBar, CRect(0, 0, client.right, client.bottom - MainSlideBar::kGuidanceHeight));
    EXPECT_EQ(box, CRect(0, client.bottom - MainSlideBar::kGuidanceHeight + 15, client.right, client.bottom - 5));
    CRect window;
    bar->GetWindowRect(&window);
    // The edge is measured from the window's own corner, not from the client area: a window 200
    // wide has its edge from 194 to 200 over the full height.
    EXPECT_EQ(bar->getEdgeRect(), CRect(window.Width() - 6, 0, window.Width(), window.Height()))
        << "the edge faces the frame's client area";
    EXPECT_EQ(controller->getChildWndType(3).wnd, nullptr) << "a key never set";
}

TEST_F(SlideBars, HoverGuidanceLandsInThePane) {
    // The test owns the command and runs it twice, first with a text and then without one.
    std::unique_ptr<ICommand> command(tarrow::createGuidanceCommand(product));
    ASSERT_NE(command, nullptr);
    command->getParameter()->setParameter("GeneralStr", new TParameter<std::string>("媒体を読み込みます。"));
    EXPECT_TRUE(tarrowFactory->inProcessCommand(command.get()));
    EXPECT_EQ(guidance(), "媒体を読み込みます。");
    // With the text taken out the command fails, and the pane has to keep the earlier guidance
    // instead of going blank.
    command->getParameter()->deleteParameter("GeneralStr");
    EXPECT_FALSE(tarrowFactory->inProcessCommand(command.get())) << "no text: the framework's catch ends it";
    EXPECT_EQ(guidance(), "媒体を読み込みます。");
}

TEST_F(SlideBars, ALongGuidanceIsDrawnInLinesThatFitTheBox) {
    const std::string text = "今回の媒体に適用する要領・基準を一つ選びます。選ばれた要領・基準で媒体を読み込みます。";
    std::unique_ptr<ICommand> command(tarrow::createGuidanceCommand(product));
    ASSERT_NE(command, nullptr);
    command->getParameter()->setParameter("GeneralStr", new TParameter<std::string>(text));
    ASSERT_TRUE(tarrowFactory->inProcessCommand(command.get()));
    EXPECT_EQ(guidance(), text) << "the text itself is kept whole";
    HWND box = bar->getGuidanceEdit()->GetSafeHwnd();
    CRect client;
    ::GetClientRect(box, &client);
    HDC dc = ::GetDC(box);
    // The box's own font has to be selected, because otherwise the widths are measured in the
    // device context's default font and don't match what the box draws. The old font goes back
    // before the context is released.
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessage(box, WM_GETFONT, 0, 0)));
    SIZE whole{0, 0};
    ::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &whole);
    // Guards the test itself: a text that fits on one line would pass the checks below without any
    // wrapping.
    ASSERT_GT(whole.cx, client.Width()) << "the text is longer than one line of the box";
    std::string drawn;
    // Goes through what one repaint of the box recorded. Entries without text are skipped, and the
    // rest are joined in drawing order, so a character lost or doubled at a line break makes the
    // final comparison fail.
    for (const rz::rec::Entry& entry : rz::test::ui::repaint(box)) {
        if (entry.text.empty()) continue;
        drawn += entry.text;
        SIZE size{0, 0};
        ::GetTextExtentPoint32(dc, entry.text.c_str(), static_cast<int>(entry.text.size()), &size);
        // An entry fits in one of two ways: drawn with DT_WORDBREAK in a rectangle that ends
        // inside the box, where its full width may be larger, or as a line whose own end is
        // inside. With a box 160 wide, a line at 2 that measures 150 ends at 152 and fits; one
        // that measures 170 does not.
        const bool wrapped = (entry.flags & DT_WORDBREAK) != 0 && entry.rect.right <= client.right;
        EXPECT_TRUE(wrapped || entry.rect.left + size.cx <= client.right)
            << entry.kind << " runs past the box: " << entry.text;
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(box, dc);
    EXPECT_EQ(drawn, text) << "all of it drawn";
}

TEST_F(SlideBars, AnItemRunsItsCommandAndTellsTheOwnerWhenReleasedOnIt) {
    Listener owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    // With a separate owner the notification and the command can be told apart: the listener gets
    // the first, while the command still goes to the main window.
    outBar->SetOwner(&owner);
    CRect item;
    outBar->GetItemRect(1, item);
    // Press, move and release all on item 1: one command is posted, the owner is told once and the
    // mouse capture is given back.
    gesture(centre(item), {{WM_MOUSEMOVE, centre(item)}, {WM_LBUTTONUP, centre(item)}});
    EXPECT_EQ(posted(), std::vector<std::string>{"0:" + std::to_string(MenuCommand::DataCheckResult) + ",0"});
    EXPECT_EQ(owner.got, std::vector<std::string>{"1:1,1"});
    EXPECT_EQ(outBar->GetLastSelectedItem(), 1);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    // Without this the notification of the first gesture would still be in the list when it is
    // checked for emptiness.
    owner.got.clear();
    CRect first;
    outBar->GetItemRect(0, first);
    // The release is 200 pixels below the bottom of item 1, so outside both items: the command of
    // the pressed item is posted, but the owner hears nothing.
    gesture(centre(first), {{WM_LBUTTONUP, CPoint(first.left + 2, item.bottom + 200)}});
    EXPECT_EQ(posted(), std::vector<std::string>{"0:" + std::to_string(MenuCommand::MediaRead) + ",0"})
        << "released off it: the command all the same";
    EXPECT_TRUE(owner.got.empty());
    // The folder bar outlives the listener, which is local to this test, so the frame becomes the
    // owner again before the listener's window is destroyed.
    outBar->SetOwner(mainFrame);
    owner.DestroyWindow();
}

// Folder 3 exists in the general edition alone; the client edition has three folders, 0 to 2.
TEST_F(SlideBars, FoldersOpenWhereTheButtonIsReleased) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general edition's folder places";
    CRect output, media;
    outBar->GetFolderRect(3, output);
    outBar->GetFolderRect(0, media);
    // Pressing a disabled folder returns without reading the queued release. That release is still
    // in the queue and is pumped out below, so it can't leak into the next gesture.
    gesture(centre(output), {{WM_LBUTTONUP, centre(output)}});
    EXPECT_EQ(outBar->GetSelFolder(), 0) << "a disabled folder does nothing";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    pump();  // the release the bar did not wait for
    EXPECT_EQ(outBar->GetSelFolder(), 0);

    // The completed read enables the folders that were disabled so far and moves the selection
    // from folder 0 to folder 2.
    CommandParameter read(COMMAND_TYPE{product, Command::MediaReadComplete, 0});
    tarrowChanges->change(&read);
    ASSERT_TRUE(outBar->IsFolderEnabled(3));
    EXPECT_EQ(outBar->GetSelFolder(), 2) << "the read opens 検査";
    // Rectangles are read again once another folder is open, since a folder's button can then sit
    // elsewhere and the old point might miss it.
    outBar->GetFolderRect(3, output);
    gesture(centre(output), {{WM_LBUTTONUP, centre(output)}});
    EXPECT_EQ(outBar->GetSelFolder(), 3);
    EXPECT_TRUE(posted().empty()) << "folders run no command";

    CRect second;
    outBar->GetFolderRect(1, second);
    outBar->GetFolderRect(0, media);
    gesture(centre(media), {{WM_MOUSEMOVE, centre(second)}, {WM_LBUTTONUP, centre(second)}});
    EXPECT_EQ(outBar->GetSelFolder(), 1) << "pressed on one, released on another: the other opens";

    // Closing goes back to the starting state: folder 0 open and the later ones disabled.
    CommandParameter close(COMMAND_TYPE{product, MenuCommand::FileClose, 0});
    tarrowChanges->change(&close);
    EXPECT_EQ(outBar->GetSelFolder(), 0);
    EXPECT_FALSE(outBar->IsFolderEnabled(1));
}

TEST_F(SlideBars, TheWindowManagerEndReleasesTheBarAndItsFolderBar) {
    // Both records are copied before the end, as the folder bar's record is reached through a
    // controller that does not survive it.
    const WindowManager::WindowType barRecord = windows->getWndType(WndType::MainSlideBar, 0);
    const WindowManager::WindowType folderRecord = controller->getChildWndType(1);
    HWND barHandle = bar->GetSafeHwnd();
    HWND folderHandle = outBar->GetSafeHwnd();
    // the controllers' addresses are taken while they live: after the end they are only numbers
    MidWndController* made[] = {static_cast<MidWndController*>(barRecord.mvc.controller),
                                static_cast<MidWndController*>(folderRecord.mvc.controller)};
    EXPECT_TRUE(windows->destroyAllWnd());
    EXPECT_FALSE(::IsWindow(barHandle));
    EXPECT_FALSE(::IsWindow(folderHandle));
    // The pointers are used for a lookup and not followed. Null means that the controller was no
    // longer registered, and the false for the subject below means the same.
    for (MidWndController* gone : made) EXPECT_EQ(controllers->removeWndController(gone), nullptr);
    EXPECT_FALSE(tarrowChanges->removeSubject(folderRecord.mvc.subject));
}

TEST_F(SlideBars, ARecordWithoutASlideBarIsRefusedAfterItsObjectsGo) {
    MainSlideBarWndFactory factory;
    // A valid set of folder bar objects, put into a record of type 1 where the factory looks for a
    // slide bar.
    auto* subject = new OutBarSubject(product);
    auto* observer = new OutBarObserver();
    subject->attachObserver(observer);
    auto* stray = new OutBarWndController(product, observer);
    // Fetched before the call, because the controller can't be asked for its window afterwards.
    // The window is the one object this test deletes itself; subject, observer and controller are
    // left to destroyWindow.
    CWnd* wnd = stray->getVisitorWnd();
    EXPECT_FALSE(factory.destroyWindow(WindowManager::WindowType{1, wnd, 0, MVC_Type(observer, subject, stray)}));
    delete wnd;
}

// Without a main frame the bar, its folder bar and its tree are released as they were made and
// nothing is registered; the resource handle is put back, and the bar is made once there is a frame.
TEST_F(FrameBars, ASlideBarWithoutAMainFrameIsNotMade) {
    // Uses the plain frame fixture, since SlideBars would already have opened a bar. The frame
    // itself lives on and is merely not known as the main window until it is put back below.
    app.m_pMainWnd = nullptr;
    // The resource handle is shared state: if a failed creation left it switched, later resource
    // loads would look in the wrong module.
    const HINSTANCE before = AfxGetResourceHandle();
    MainSlideBarWndFactory factory;
    EXPECT_THROW(factory.createWindow(0), BrumeException);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    EXPECT_THROW(windows->showWnd(WndType::MainSlideBar, 0), BrumeException) << "through the window manager the same";
    EXPECT_TRUE(windows->getWndList().empty());
    CommandParameter close(COMMAND_TYPE{product, MenuCommand::FileClose, 0});
    EXPECT_FALSE(tarrowChanges->change(&close)) << "no subject of the failed bars takes it";
    app.m_pMainWnd = mainFrame;
    EXPECT_NE(open<MainSlideBar>(1), nullptr);
}

// The scroll arrows, on a short bar of many items: each tick of the held arrow scrolls one item.
TEST_F(SlideBars, AHeldArrowScrollsOneItemPerTick) {
    outBar->SetSelFolder(0);
    // Indexes 2 to 29 add 28 items behind the first two, more than the bar can show, so the down
    // arrow appears.
    for (int i = 2; i < 30; ++i) outBar->InsertItem(0, i, "item", 0, MenuCommand::MediaRead);
    ASSERT_TRUE(outBar->IsDownArrowShown());
    CRect arrow;
    outBar->GetDownArrowRect(arrow);
    const CPoint on = centre(arrow);
    // 200 pixels above the arrow, so that the release there does not scroll by itself.
    const CPoint off(on.x, on.y - 200);
    // The ticks are queued ahead of the move and the release, so the loop started by the press
    // meets them while the arrow is still held.
    for (int tick = 0; tick < 3; ++tick)
        outBar->PostMessage(WM_TIMER, OutBarWndController::kScrollTimer, 0);
    gesture(on, {{WM_MOUSEMOVE, off}, {WM_LBUTTONUP, off}});
    // Three ticks take the first item from 0 to 3; neither the press nor the release off the arrow
    // adds a step.
    EXPECT_EQ(outBar->GetFirstItem(), 3);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    outBar->GetUpArrowRect(arrow);
    ASSERT_TRUE(outBar->IsUpArrowShown());
    outBar->PostMessage(WM_TIMER, OutBarWndController::kScrollTimer, 0);
    // From 3 the tick goes back to 2 and the release on the arrow to 1, unlike the release off the
    // arrow above.
    gesture(centre(arrow), {{WM_LBUTTONUP, centre(arrow)}});
    EXPECT_EQ(outBar->GetFirstItem(), 1) << "a tick and the release on the arrow";
    // Called for its side effect: it clears WM_USER messages left for the main window before the
    // fixture ends.
    posted();
}

}  // namespace
