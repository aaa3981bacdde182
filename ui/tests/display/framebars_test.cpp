// The frame bars on screen, in a 1024×768 MDI main frame built as at start: their picture after
// the sample medium was really read (support/RealRead.h) and a conversion is half done is the
// reference one, and input from the X server reaches them: the folder bar's folders and items, a
// double click in the inspection tree, and the pointer over a dialog's control.
#include "../support/TestEdition.h"
#include "../support/FrameBars.h"
#include "../support/RealRead.h"

#include <tarrow/Command.h>
#include <tarrow/DlgController.h>
#include <tarrow/HoverGuidance.h>
#include <tarrow/InspectTreeSubject.h>
#include <tarrow/MainSlideBarWndController.h>
#include <tarrow/TarrowExtension.h>
#include <tarrow/WndType.h>

#include "InspectTree.h"
#include "MainSlideBar.h"
#include "StatusBarWithProgress.h"

#include <fennix/ICommand.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>
#include <outbar/GfxOutBarCtrl.h>

#include <testkit/uidriver.h>
#include <win32/progress.h>

#include <gtest/gtest.h>

#include <cstdlib>

extern "C" bool createResouce(unsigned int productID);

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// Records the commands the tree runs.
class TraceCommand : public ICommand {
public:
    TraceCommand(COMMAND_TYPE type, std::vector<unsigned int>* trace) : ICommand(type), trace(trace) {}
    bool execute() override {
        trace->push_back(getType().commandID);
        return true;
    }
    std::vector<unsigned int>* trace;
};

class TraceCommands : public TarrowCommandUtils {
public:
    TraceCommands(MANAGER_TYPE type, std::vector<unsigned int>* trace) : TarrowCommandUtils(type), trace(trace) {}
    ICommand* createCommand(unsigned int id) override {
        if (id == Command::FilePreview || id == Command::ShowFileList) return new TraceCommand(COMMAND_TYPE{getType().productID, id, 0}, trace);
        return TarrowCommandUtils::createCommand(id);
    }
    std::vector<unsigned int>* trace;
};

// The main window of the thread: it keeps the commands posted to it.
class MainWindow : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER) posted.push_back(static_cast<unsigned int>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<unsigned int> posted;
};

// A dialog class with one control that has guidance.
class Panel : public CWnd {
    DECLARE_DYNCREATE(Panel)
public:
    virtual BOOL OnInitDialog() { return TRUE; }
};
IMPLEMENT_DYNCREATE(Panel, CWnd)

class PanelController : public DlgController<Panel> {
public:
    PanelController(unsigned int product, Observer* observer) : DlgController<Panel>(product, observer) {
        m_pGuidanceCommand = tarrow::createGuidanceCommand(product);
    }
    bool showGuidance(UINT id, std::string& text) override {
        if (id != 1001) return false;
        text = "ファイルを開きます。";
        return true;
    }
};

class PanelObserver : public Observer {
public:
    bool update(CommandParameter*) override { return true; }
};

class ResourceSteps : public TarrowExtension {
public:
    using TarrowExtension::registerMenuTemplate;
    using TarrowExtension::registerToolBarInfo;
};

class FrameOnScreen : public FrameBars {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        FrameBars::SetUp();
        drop(MANAGER_COMMAND_FACTORY);
        tarrowFactory = new TraceCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY}, &trace);
        add(MANAGER_COMMAND_FACTORY, tarrowFactory);
        objects = new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT});
        add(MANAGER_OBJECT, objects);
        // the files are being converted as the medium is read
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        workArea->getProperties().setProperty("NoConvert", MasterItem("0"));
        ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));

        ResourceSteps extension;
        ASSERT_TRUE(extension.registerMenuTemplate());
        ASSERT_TRUE(extension.registerToolBarInfo());
        ASSERT_TRUE(createResouce(product));
        auto* barController = dynamic_cast<MainSlideBarWndController*>(windows->getWndType(WndType::MainSlideBar, 0).mvc.controller);
        ASSERT_NE(barController, nullptr);
        slideBar = dynamic_cast<MainSlideBar*>(windows->getWndType(WndType::MainSlideBar, 0).wnd);
        outBar = dynamic_cast<CGfxOutBarCtrl*>(barController->getChildWndType(1).wnd);
        tree = dynamic_cast<InspectTree*>(barController->getChildWndType(2).wnd);
        treeSubject = dynamic_cast<InspectTreeSubject*>(barController->getChildWndType(2).mvc.subject);
        ASSERT_NE(outBar, nullptr);
        ASSERT_NE(tree, nullptr);
    }
    void TearDown() override {
        windows->destroyAllWnd();
        deleteToolBars(mainFrame);
        main.DestroyWindow();
        FrameBars::TearDown();
    }

    // The delivery read: its view active, the work name given with 0xA04A.
    void readMedium() {
        ViewHierarchy* view = views->getView(ViewHierarchy::INSPECTION_VIEW);
        ViewNode* index = view->appendChild(view, view->createViewNode(1, ViewNode::KIND_FOLDER, "業務管理ファイル", nullptr));
        view->appendChild(index, view->createViewNode(2, ViewNode::KIND_FILE, "INDEX_D.XML", nullptr));
        ViewNode* report = view->appendChild(view, view->createViewNode(3, ViewNode::KIND_OTHERS, "報告書", nullptr));
        view->appendChild(report, view->createViewNode(4, ViewNode::KIND_FILE, "REPORT.XML", nullptr));
        view->appendChild(report, view->createViewNode(5, ViewNode::KIND_FILE, "REPORT01.PDF", nullptr));
        ASSERT_TRUE(views->setActiveView(ViewHierarchy::INSPECTION_VIEW));
        CommandParameter read(COMMAND_TYPE{product, Command::MediaReadComplete, 0});
        Properties properties;
        properties.setProperty("WorkName", MasterItem("石狩川護岸詳細設計業務"));
        read.setParameter("PropParameter", new TParameter<Properties*>(&properties));
        tarrowChanges->change(&read);
        // the frame lays its bars out once the read has filled them
        mainFrame->RecalcLayout();
        ui::pumpUntilIdle();
        CommandParameter converted(COMMAND_TYPE{product, Command::FileConverted, 0});
        converted.setParameter("FileConvertIndex", new TParameter<unsigned int>(10));
        converted.setParameter("FileConvertMax", new TParameter<unsigned int>(20));
        tarrowChanges->change(&converted);
        ui::pumpUntilIdle();
    }
    HTREEITEM item(const char* text) {
        for (const auto& pair : treeSubject->getItemList()) {
            if (pair.first != nullptr && std::string(tree->GetItemText(pair.first)) == text) return pair.first;
        }
        return nullptr;
    }
    POINT centre(const CRect& rect) { return POINT{rect.CenterPoint().x, rect.CenterPoint().y}; }

    std::vector<unsigned int> trace;
    ObjectManager* objects = nullptr;
    MainWindow main;
    MainSlideBar* slideBar = nullptr;
    CGfxOutBarCtrl* outBar = nullptr;
    InspectTree* tree = nullptr;
    InspectTreeSubject* treeSubject = nullptr;
};

TEST(FrameOnScreenAfterARealRead, TheBarsLookAsTheyShould) {
    runRealReadChild("FrameOnScreenAfterARealReadChild.*");
}

TEST(FrameOnScreenAfterARealReadChild, TheBarsLookAsTheyShould) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by FrameOnScreenAfterARealRead";
    ASSERT_TRUE(ui::startScreen());
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    ui::pumpUntilIdle();
    // a conversion half done
    CommandParameter converted(COMMAND_TYPE{readcheck::productID(), Command::FileConverted, 0});
    converted.setParameter("FileConvertIndex", new TParameter<unsigned int>(10));
    converted.setParameter("FileConvertMax", new TParameter<unsigned int>(20));
    brume::activeManager<ChangeManager>(MANAGER_CHANGE).change(&converted);
    ui::pumpUntilIdle();
    EXPECT_EQ(real.bars->status->getProgressCtrl()->SendMessage(PBM_GETPOS), 50);
    EXPECT_EQ(real.bars->outBar->GetSelFolder(), tarrow::kClientEdition ? 1 : 2) << "検査";
    EXPECT_TRUE(ui::matchesReference(ui::capture(real.frame->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" +
                                         tarrow_test::editionPicture("framebars")));
}

TEST_F(FrameOnScreen, InputFromTheServerReachesTheBars) {
    readMedium();
    app.m_pMainWnd = &main;  // the folder bar's items post their commands to the thread's main window

    // 出力, then its first item: 目録出力, or the client's 検査結果リスト出力 (its 出力 is the third
    // folder, the tree's the second)
    const int output = tarrow::kClientEdition ? 2 : 3;
    const int treeFolder = tarrow::kClientEdition ? 1 : 2;
    CRect folder;
    outBar->GetFolderRect(output, folder);
    ui::click(outBar->GetSafeHwnd(), centre(folder));
    ui::pumpUntilIdle();
    EXPECT_EQ(outBar->GetSelFolder(), output);
    CRect first;
    outBar->GetItemRect(0, first);
    ui::click(outBar->GetSafeHwnd(), centre(first));
    ASSERT_TRUE(ui::pumpUntil([&] { return !main.posted.empty(); }));
    EXPECT_EQ(main.posted, std::vector<unsigned int>{tarrow::kClientEdition ? 0x60CAu : 0x60C9u});

    // the tree's folder, and a double click on a group with files
    outBar->GetFolderRect(treeFolder, folder);
    ui::click(outBar->GetSafeHwnd(), centre(folder));
    ui::pumpUntilIdle();
    ASSERT_EQ(outBar->GetSelFolder(), treeFolder);
    HTREEITEM group = item("業務管理ファイル (1)");
    ASSERT_NE(group, nullptr);
    CRect label;
    tree->GetItemRect(group, &label, TRUE);
    ui::doubleClick(tree->GetSafeHwnd(), centre(label));
    ASSERT_TRUE(ui::pumpUntil([&] { return !trace.empty(); }));
    EXPECT_EQ(trace, std::vector<unsigned int>{Command::ShowFileList});

    // the pointer over a dialog's control shows its guidance
    PanelObserver observer;
    PanelController controller(product, &observer);
    Panel* panel = controller.getVisitorWnd();
    ASSERT_TRUE(panel->CreateEx(0, nullptr, "panel", WS_POPUP | WS_VISIBLE, 600, 300, 200, 100, nullptr, nullptr));
    HWND control = CreateWindowEx(0, "Button", "開く", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 80, 24,
                                  panel->GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<intptr_t>(1001)), nullptr,
                                  nullptr);
    auto guidance = [&] {
        CString text;
        slideBar->getGuidanceEdit()->GetWindowText(text);
        return std::string(text);
    };
    // the pointer moves over the control until the new window is on screen and takes it
    bool shown = false;
    for (int step = 0; step < 100 && !shown; ++step) {
        ui::move(control, POINT{10 + step % 2, 10});
        ui::pumpUntilIdle(20);
        shown = guidance() == "ファイルを開きます。";
    }
    EXPECT_TRUE(shown) << guidance();
    panel->DestroyWindow();
    delete panel;
    app.m_pMainWnd = mainFrame;
}

}  // namespace
