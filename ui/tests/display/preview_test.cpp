// The preview window on screen, opened by command Command::FilePreview as the program opens it: a PNG page at
// fit against the reference picture; real input through the X server: a click on "検査 済" marks
// the file through the model, "ab" typed into the note saves the label twice, and a drag in
// red-pen mode, then 朱書き保存, writes a polyline within 2 pixels of the drag.
#include "../support/RecordingCommands.h"
#include "../support/PreviewPanesModel.h"

#include <tarrow/Command.h>
#include <tarrow/PreviewPanes.h>
#include <tarrow/PreviewViewController.h>
#include <tarrow/PreviewWndFactory.h>
#include <tarrow/TarrowExtension.h>
#include <tarrow/WndType.h>
#include <SplitterWndEx.h>

#include <fennix/ControllerManager.h>
#include <fennix/ICommand.h>
#include <ikit/images.h>

#include <mfc/frame.h>
#include <mfc/winapp.h>
#include <testkit/uidriver.h>
#include <win32/fileapi.h>

#include <mfc/toolbar.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace ui = rz::test::ui;

extern "C" IExtension* getExtension();
extern "C" CWnd* createToolBar(unsigned int type, unsigned int kind, CWnd* parent, Subject* subject);

namespace {

using CountingCommands = tarrow_test::RecordingCommands;

using tarrow_test::bag;

class PreviewOnScreen : public tarrow_test::PanesModel {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        PanesModel::SetUp();
        drop(MANAGER_COMMAND_FACTORY);
        counting = new CountingCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        tarrowFactory = counting;
        add(MANAGER_COMMAND_FACTORY, tarrowFactory);
        controllers = new Controllers(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        mainFrame = new CMDIFrameWnd;
        ASSERT_TRUE(mainFrame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
        mainFrame->MoveWindow(10, 10, 1100, 800);
        mainFrame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = mainFrame;
        windows->initialize();
        // a 240 x 160 page of two halves, red and blue
        file = realFile("PAGE.PNG", 1);
        const std::string page = rz::join(folder, "PAGE.PNG.EMF(P1)");
        ASSERT_TRUE(rz::image::writePng(page, rzimage_samples::halves(240, 160)));
        rz::test::writeFile(rz::join(folder, "PAGE.PNG"), tarrow_test::pngBytes());
        beforeOpening();
        if (HasFatalFailure()) return;
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(Command::FilePreview));
        command->setParameter(bag(Command::FilePreview, file->getID()).release());
        ASSERT_TRUE(tarrowFactory->inProcessCommand(command.get()));
        auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(windows->getWndType(WndType::Preview, file->getID()).mvc.controller);
        ASSERT_NE(frame, nullptr);
        child = frame->getVisitorWnd();
        auto& table = frame->getWindowTypes();
        pane = dynamic_cast<Preview*>(table[1].wnd);
        attribPane = dynamic_cast<Attrib*>(table[2].wnd);
        previewController = dynamic_cast<PreviewViewController*>(table[1].mvc.controller);
        ASSERT_TRUE(pane && attribPane && previewController);
        child->MoveWindow(0, 0, 1000, 700);
        ui::pumpUntilIdle();
    }
    // What a test adds before the preview of `file` opens.
    virtual void beforeOpening() {}

    void TearDown() override {
        windows->destroyAllWnd();
        app.m_pMainWnd = nullptr;
        if (mainFrame != nullptr) mainFrame->DestroyWindow();
        PanesModel::TearDown();
    }

    class Controllers : public ControllerManager {
    public:
        using ControllerManager::ControllerManager;
    };
    CWinApp app{"PreviewOnScreen"};
    CMDIFrameWnd* mainFrame = nullptr;
    Controllers* controllers = nullptr;
    CountingCommands* counting = nullptr;
    IRoroz* file = nullptr;
    CFrameWnd* child = nullptr;
    Preview* pane = nullptr;
    Attrib* attribPane = nullptr;
    PreviewViewController* previewController = nullptr;
};

TEST_F(PreviewOnScreen, APngPageAtFitLooksAsItShould) {
    ASSERT_EQ(pane->getPreviewResult(), Preview::SHOWN);
    // the preview pane 900 x 600, the picture fitted into its display control
    auto* splitter = dynamic_cast<SplitterWndEx*>(child->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(splitter, nullptr);
    splitter->SetColumnInfo(0, 900, 0);
    splitter->RecalcLayout();
    ui::pumpUntilIdle();
    CRect client;
    pane->GetClientRect(&client);
    EXPECT_GT(pane->getDispCtrl()->GetScale(), 1.0);
    EXPECT_TRUE(ui::matchesReference(ui::capture(mainFrame->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/preview.png"));
    EXPECT_TRUE(ui::matchesFullRepaint(mainFrame->GetSafeHwnd(), "preview"));
}

// The attribute pane's margins show its ground only: nothing of where its controls were first
// made, nor of a list moved or hidden later, stays on the screen.
TEST_F(PreviewOnScreen, TheAttributePaneKeepsNothingOfItsMovedControls) {
    CListCtrl& list = attribPane->getAttribList();
    auto groundOnly = [&](const char* step) {
        ui::pumpUntilIdle();
        HWND top = mainFrame->GetSafeHwnd();
        HBITMAP shot = ui::capture(top);
        ASSERT_NE(shot, nullptr);
        HDC memory = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(memory, shot);
        // the pane's client area in the picture's coordinates, less the list where it is now
        CRect pane, listNow;
        attribPane->GetClientRect(&pane);
        attribPane->ClientToScreen(&pane);
        list.GetWindowRect(&listNow);
        RECT frame{};
        GetWindowRect(top, &frame);
        const int dx = -frame.left, dy = -frame.top;
        const bool listShown = list.IsWindowVisible() != FALSE;
        const COLORREF ground = GetSysColor(COLOR_BTNFACE);
        int stray = 0;
        // the rows of the list's height, left of and above the inspected box
        CRect box;
        attribPane->getInspectedCheck().GetWindowRect(&box);
        for (int y = pane.top; y < box.top - 2; ++y) {
            for (int x = pane.left; x < pane.right; ++x) {
                if (listShown && listNow.PtInRect(CPoint(x, y))) continue;
                const COLORREF seen = GetPixel(memory, x + dx, y + dy);
                if (seen != CLR_INVALID && seen != ground) ++stray;
            }
        }
        SelectObject(memory, old);
        DeleteDC(memory);
        DeleteObject(shot);
        EXPECT_EQ(stray, 0) << step;
    };
    groundOnly("as opened");
    list.MoveWindow(20, 30, 40, 100);
    groundOnly("the list moved");
    list.ShowWindow(SW_HIDE);
    groundOnly("the list hidden");
}

TEST_F(PreviewOnScreen, RealInputMarksTheFileSavesTheNoteAndDrawsThePen) {
    // "検査 済" clicked: the check item command marks the file, the box follows the model
    CButton& box = attribPane->getInspectedCheck();
    CRect r;
    box.GetClientRect(&r);
    ui::click(box.GetSafeHwnd(), POINT{6, r.Height() / 2});
    ui::pumpUntilIdle();
    EXPECT_TRUE(dynamic_cast<RorozInspectionInfo&>(file->getRole(ROLE_INSPECTIONINFO)).isInspectionFlag());
    EXPECT_EQ(box.SendMessage(BM_GETCHECK), BST_CHECKED);

    // "ab" typed: each key saves the whole note
    CEdit& note = attribPane->getLabelEdit();
    ui::click(note.GetSafeHwnd(), POINT{10, 10});
    ui::pumpUntilIdle();
    counting->made.clear();
    ui::type("ab");
    ui::pumpUntilIdle();
    EXPECT_EQ(counting->count(Command::FilePreviewLabelSave), 2u) << "one label save a key";
    EXPECT_EQ(dynamic_cast<RorozInspectionInfo&>(file->getRole(ROLE_INSPECTIONINFO)).getLabelInfo(), "ab");

    // the red pen: a drag on the picture, then 朱書き保存
    ASSERT_EQ(previewController->OnCommand(PreviewViewController::ID_PV_REDPEN, nullptr), 1);
    ui::pumpUntilIdle();
    CIkDisp* display = pane->getDispCtrl();
    const double scale = display->GetScale();
    ASSERT_GT(scale, 0.0);
    CRect area;
    display->GetClientRect(&area);
    const POINT from{area.Width() / 2 - 60, area.Height() / 2 - 30}, to{area.Width() / 2 + 40, area.Height() / 2 + 20};
    ui::drag(display->GetSafeHwnd(), from, to);
    ui::pumpUntilIdle();
    EXPECT_TRUE(pane->getModify());
    // the bar's rectangle, picked with the mouse, then a second drag
    HWND bar = ui::findWindow(nullptr, "朱書き");
    ASSERT_NE(bar, nullptr) << "the red-pen bar is on screen";
    HWND rectangle = ::GetDlgItem(bar, 3);
    ASSERT_NE(rectangle, nullptr);
    RECT button{};
    ::GetClientRect(rectangle, &button);
    ui::click(rectangle, POINT{button.right / 2, button.bottom / 2});
    ui::pumpUntilIdle();
    ui::drag(display->GetSafeHwnd(), POINT{area.Width() / 2 - 20, area.Height() / 2 + 40},
             POINT{area.Width() / 2 + 20, area.Height() / 2 + 60});
    ui::pumpUntilIdle();
    ASSERT_EQ(previewController->OnCommand(PreviewViewController::ID_PV_REDSAVE, nullptr), 1);
    ui::pumpUntilIdle();
    std::string svg;
    ASSERT_TRUE(rz::readWholeFile(rz::join(folder, "PAGE.PNG.RED(P1)"), svg));
    EXPECT_NE(svg.find("<rect "), std::string::npos) << svg;
    const size_t points = svg.find("points=\"");
    ASSERT_NE(points, std::string::npos) << svg;
    std::istringstream list(svg.substr(points + 8, svg.find('"', points + 8) - points - 8));
    std::vector<POINT> read;
    for (std::string pair; list >> pair;) {
        const size_t comma = pair.find(',');
        read.push_back(POINT{std::atoi(pair.substr(0, comma).c_str()), std::atoi(pair.substr(comma + 1).c_str())});
    }
    ASSERT_GE(read.size(), 2u);
    // the drag's ends in the picture's pixels: the picture is centred in the control
    const double ox = (area.Width() - 240 * scale) / 2, oy = (area.Height() - 160 * scale) / 2;
    auto near = [&](POINT p, POINT window) {
        return std::abs(p.x - (window.x - ox) / scale) <= 2 && std::abs(p.y - (window.y - oy) / scale) <= 2;
    };
    EXPECT_TRUE(near(read.front(), from)) << svg;
    EXPECT_TRUE(near(read.back(), to)) << svg;
}

// The preview with its tool bars, of a file whose lower file is a second file (a cascade): the
// bars' 下位ファイル and 上位ファイル, clicked through the X server, move the preview down to the
// lower file and up again; each button is on only while the shown file has a file that way.
class PreviewBarsOnScreen : public PreviewOnScreen {
protected:
    void beforeOpening() override {
        // the frame's main tool bar first, as the program makes it: its font is every later bar's
        std::unique_ptr<CWnd> main(createToolBar(0, 128, mainFrame, nullptr));
        ASSERT_NE(main, nullptr);
        main->DestroyWindow();
        const HMODULE module = getExtension()->getModuleHandle();
        ASSERT_TRUE(resources->setToolBar(4, 4, module));
        ASSERT_TRUE(resources->setToolBar(4, 5, module));
        lower = realFile("LOWER.PNG", 1);
        ASSERT_TRUE(rz::image::writePng(rz::join(folder, "LOWER.PNG.EMF(P1)"), rzimage_samples::halves(160, 240)));
        rz::test::writeFile(rz::join(folder, "LOWER.PNG"), tarrow_test::pngBytes());
        dynamic_cast<RorozCascadeFile&>(file->getRole(ROLE_CASCADEFILE)).appendLowerFile(lower);
        dynamic_cast<RorozCascadeFile&>(lower->getRole(ROLE_CASCADEFILE)).appendHigherFile(file);
    }

    // The preview's tool bar that holds `command`, found among the frame's windows.
    CToolBar* barOf(unsigned int command) {
        std::vector<HWND> open = {child->GetSafeHwnd()};
        while (!open.empty()) {
            HWND at = open.back();
            open.pop_back();
            if (auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(at));
                bar != nullptr && bar->CommandToIndex(command) >= 0)
                return bar;
            for (HWND inner = ::GetWindow(at, GW_CHILD); inner != nullptr; inner = ::GetWindow(inner, GW_HWNDNEXT))
                open.push_back(inner);
        }
        return nullptr;
    }
    // the bars' states as the idle pass of the message loop sets them
    bool enabled(unsigned int command) {
        ui::pumpUntilIdle();
        app.OnIdle(0);
        ui::pumpUntilIdle();
        CToolBar* bar = barOf(command);
        return bar != nullptr && bar->GetToolBarCtrl().IsButtonEnabled(static_cast<int>(command));
    }
    void clickOn(unsigned int command) {
        CToolBar* bar = barOf(command);
        ASSERT_NE(bar, nullptr) << command;
        RECT item{};
        bar->GetItemRect(bar->CommandToIndex(command), &item);
        ui::click(bar->GetSafeHwnd(), POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        ui::pumpUntilIdle();
    }
    unsigned int shown() { return previewController->getShownObjectID(); }
    // the pointer off the bars, so that no button shows as hovered in a picture
    void pointerAway() {
        ui::move(attribPane->GetSafeHwnd(), POINT{40, 300});
        ui::pumpUntilIdle();
    }

    IRoroz* lower = nullptr;
    static constexpr unsigned int kUpper = 41227, kLower = 41228;
};

TEST_F(PreviewBarsOnScreen, TheLowerAndUpperFileButtonsMoveAlongTheCascade) {
    // the attribute pane narrow, so that the pictures show no path or time of the run
    auto* splitter = dynamic_cast<SplitterWndEx*>(child->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(splitter, nullptr);
    splitter->SetColumnInfo(0, 900, 0);
    splitter->RecalcLayout();
    ui::pumpUntilIdle();
    ASSERT_EQ(shown(), file->getID());
    pointerAway();
    EXPECT_TRUE(enabled(kLower)) << "the file has a lower file";
    EXPECT_FALSE(enabled(kUpper)) << "the file has no upper file";
    EXPECT_TRUE(ui::matchesReference(ui::capture(mainFrame->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/preview_cascade_top.png"));

    clickOn(kLower);
    EXPECT_EQ(shown(), lower->getID()) << "下位ファイル shows the lower file";
    EXPECT_TRUE(enabled(kUpper));
    pointerAway();
    EXPECT_FALSE(enabled(kLower)) << "the lower file has none below it";
    EXPECT_TRUE(ui::matchesReference(ui::capture(mainFrame->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/preview_cascade_lower.png"));
    EXPECT_TRUE(ui::matchesFullRepaint(mainFrame->GetSafeHwnd(), "preview_cascade_lower"));

    // a click on the greyed 下位ファイル changes nothing
    clickOn(kLower);
    EXPECT_EQ(shown(), lower->getID());

    clickOn(kUpper);
    EXPECT_EQ(shown(), file->getID()) << "上位ファイル shows the upper file again";
    EXPECT_TRUE(enabled(kLower));
    EXPECT_FALSE(enabled(kUpper));
}

}  // namespace
