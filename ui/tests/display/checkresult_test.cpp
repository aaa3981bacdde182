// The check-result window and the XML preview on screen. The window on a fixed six-finding log
// against the reference picture; through the X server a click on the "NO" header reverses the
// rows, a click on a row's box marks its finding, a double click opens the file's folder list,
// and the pointer resting on a cut message shows it whole in a tip. The XML preview under WebKit: the XML copy shows as the page the stylesheet beside it makes, the view
// asks only for files of the work area and of the window's own folder, and an external entity
// naming a file elsewhere is refused and never shown.
#include "../support/TestEdition.h"
#include "../support/RecordingCommands.h"
#include "../support/XmlPreviewModel.h"

#include <tarrow/Command.h>
#include <tarrow/DataCheckResultController.h>
#include <tarrow/DataCheckResultSubjects.h>
#include <tarrow/WndType.h>

#include <DataCheckResultPage.h>
#include <DataCheckResultTabCtrl.h>

#include <garnox/CheckLogAppender.h>
#include <garnox/Evaluation.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/winapp.h>
#include <win32/header.h>
#include <win32/listview.h>
#include <win32/tooltip.h>

#include <testkit/uidriver.h>

#include <algorithm>

namespace ui = rz::test::ui;

namespace {

using Commands = tarrow_test::RecordingCommands;

class CompletedWorkArea : public WorkAreaManager {
public:
    using WorkAreaManager::WorkAreaManager;
    bool isCompleted() override { return true; }
};

class CheckResultOnScreen : public tarrow_test::FileListModel {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        FileListModel::SetUp();
        drop(MANAGER_COMMAND_FACTORY);
        commands = new Commands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        tarrowFactory = commands;
        add(MANAGER_COMMAND_FACTORY, commands);
        controllers = new Controllers(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        auto* workArea = new CompletedWorkArea(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        workArea->getProperties().setProperty("DataCheck", MasterItem("1"));
        add(MANAGER_WORKAREA, workArea);
        {
            tarrow::ResourceHandleGuard library;
            ASSERT_TRUE(resources->setImageList(201, 104, 18));
            ASSERT_TRUE(resources->setToolBar(2, 2, AfxGetResourceHandle()));
        }
        logging->removeCategory(LoggingManager::CHECK_LOG);
        checkLog = new CheckLogAppender(LoggingManager::CHECK_LOG);
        logging->setAppender(LoggingManager::CHECK_LOG, checkLog);

        // six file-composition findings about files of folder 40
        ViewNode* top = node(nullptr, 1, "検査");
        ViewNode* drawings = node(top, 40, "DRAWING");
        const char* evaluations[] = {Evaluation::Error, Evaluation::Warning, Evaluation::Info, Evaluation::Error, Evaluation::Info, Evaluation::Warning};
        CheckLogAppender::ErrList list;
        for (int i = 0; i < 6; ++i) {
            const std::string name = "D" + std::to_string(i + 1) + ".P21";
            IRoroz* file = make(tarrow_test::kFile, ROLE_REALFILE, name);
            fileNode(drawings, file);
            auto* report = new Properties();
            report->setProperty("CheckType", MasterItem("0"));
            report->setProperty("NO", MasterItem(std::to_string(i + 1)));
            report->setProperty("済", MasterItem(i == 3 ? "1" : "0"));
            report->setProperty("評価", MasterItem(evaluations[i]));
            report->setProperty("ファイル名", MasterItem(name));
            report->setProperty("メッセージ", MasterItem("図面ファイルの記載に誤りがあります。" + std::to_string(i + 1)));
            report->setProperty("ObjectID", MasterItem(std::to_string(file->getID())));
            list.push_back(report);
        }
        checkLog->replaceErrList(std::move(list));
        ASSERT_TRUE(views->setActiveView(ViewHierarchy::INSPECTION_VIEW));

        mainFrame = new CMDIFrameWnd;
        ASSERT_TRUE(mainFrame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
        app.m_pMainWnd = mainFrame;
        mainFrame->MoveWindow(20, 20, 900, 500);
        mainFrame->ShowWindow(SW_SHOW);
        windows->initialize();
        ui::pumpUntilIdle();
        DataCheckResultController controller(product);
        ASSERT_EQ(controller.OnCommand(MenuCommand::DataCheckResult, nullptr), 1);
        auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(windows->getWndType(WndType::CheckResult, 0).mvc.controller);
        ASSERT_NE(frame, nullptr);
        page = dynamic_cast<DataCheckResultPage*>(frame->getWindowTypes()[2].wnd);
        ASSERT_NE(page, nullptr);
        page->getListCtrl().SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
        ui::pumpUntilIdle();
        commands->made.clear();
    }
    void TearDown() override {
        windows->destroyAllWnd();
        ui::pumpUntilIdle();
        app.m_pMainWnd = nullptr;
        if (mainFrame != nullptr && mainFrame->GetSafeHwnd() != nullptr) mainFrame->DestroyWindow();
        FileListModel::TearDown();
    }

    CListCtrl& list() { return page->getListCtrl(); }
    POINT headerPoint(int column) {
        CRect r;
        list().GetHeaderCtrl()->GetItemRect(column, &r);
        return POINT{r.left + r.Width() / 2, r.top + r.Height() / 2};
    }
    POINT boxPoint(int row) {
        CRect bounds;
        list().GetItemRect(row, &bounds, LVIR_BOUNDS);
        return POINT{bounds.left + 8, (bounds.top + bounds.bottom) / 2};
    }
    POINT textPoint(int row) {
        CRect bounds;
        list().GetItemRect(row, &bounds, LVIR_BOUNDS);
        return POINT{bounds.left + 150, (bounds.top + bounds.bottom) / 2};
    }
    std::vector<std::string> numbers() {
        std::vector<std::string> shown;
        for (int row = 0; row < list().GetItemCount(); ++row) shown.push_back(std::string(list().GetItemText(row, 1)));
        return shown;
    }

    class Controllers : public ControllerManager {
    public:
        using ControllerManager::ControllerManager;
    };
    CWinApp app{"CheckResultOnScreen"};
    CMDIFrameWnd* mainFrame = nullptr;
    Controllers* controllers = nullptr;
    Commands* commands = nullptr;
    CheckLogAppender* checkLog = nullptr;
    DataCheckResultPage* page = nullptr;
};

TEST_F(CheckResultOnScreen, SixFindingsLookAsTheyShould) {
    // the client's page leaves the two notes out
    EXPECT_EQ(list().GetItemCount(), tarrow::kClientEdition ? 4 : 6);
    mainFrame->MDIActivate(windows->getWndType(WndType::CheckResult, 0).wnd);
    ui::pumpUntilIdle(200);
    EXPECT_TRUE(ui::matchesReference(ui::capture(mainFrame->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/" +
                                         tarrow_test::editionPicture("checkresult")));
}

TEST_F(CheckResultOnScreen, HeaderBoxAndDoubleClickThroughTheScreen) {
    ui::click(list().GetHeaderCtrl()->GetSafeHwnd(), headerPoint(1));
    ui::pumpUntilIdle(700);  // longer than a double click
    if (tarrow::kClientEdition) {
        // no notes and no boxes: a double click on a row opens the file list of folder 40
        EXPECT_EQ(numbers(), (std::vector<std::string>{"4", "3", "2", "1"}));
        ui::doubleClick(list().GetSafeHwnd(), textPoint(2));
        ui::pumpUntilIdle(700);
        ASSERT_FALSE(commands->made.empty());
        EXPECT_EQ(commands->made.front(), 0xA071u) << "the file list of folder 40";
        return;
    }
    EXPECT_EQ(numbers(), (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
    EXPECT_TRUE(commands->made.empty()) << "restoring the boxes sends nothing";

    // row 2 is NO 4 now, marked already; row 1 (NO 5) gets its mark
    ui::click(list().GetSafeHwnd(), boxPoint(1));
    ui::pumpUntilIdle(700);
    EXPECT_TRUE(list().GetCheck(1));
    EXPECT_EQ(commands->made, (std::vector<unsigned int>{Command::DataCheckResultSave}));
    const auto& reports = checkLog->getErrList();
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i]->getProperty("済").toString(), i == 3 || i == 4 ? "1" : "0") << i;
    }

    commands->made.clear();
    ui::doubleClick(list().GetSafeHwnd(), textPoint(2));
    ui::pumpUntilIdle(700);
    ASSERT_FALSE(commands->made.empty());
    EXPECT_EQ(commands->made.front(), 0xA071u) << "the file list of folder 40";
    for (unsigned int made : commands->made) EXPECT_TRUE(made == 0xA071u || made == 0x8000u) << made;
}

// A message cut by its column: the pointer resting on it (moved by the X server) brings up a tip
// on the screen with the whole message, inside the screen; moved to a cell that fits, it goes.
TEST_F(CheckResultOnScreen, ACutMessageShowsWholeInATipOnTheScreen) {
    const int message = list().GetHeaderCtrl()->GetItemCount() - 1;
    list().SetColumnWidth(message, 60);
    ui::pumpUntilIdle();
    auto pointTo = [&](int column, int x) {
        CRect cell;
        list().GetSubItemRect(0, column, LVIR_BOUNDS, cell);
        POINT at{cell.left + x, cell.CenterPoint().y};
        ::ClientToScreen(list().GetSafeHwnd(), &at);
        rz::test::runProcess({"/usr/bin/xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y)});
    };
    pointTo(message, 20);
    HWND tips = nullptr;
    const bool shown = ui::pumpUntil(
        [&] {
            tips = reinterpret_cast<HWND>(list().SendMessage(LVM_GETTOOLTIPS));
            return tips != nullptr && IsWindowVisible(tips);
        },
        3000);
    ASSERT_TRUE(shown) << "no tip came up";
    char text[128] = {};
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = list().GetSafeHwnd();
    tool.uId = 1;
    tool.lpszText = text;
    ::SendMessage(tips, TTM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::string(text), "図面ファイルの記載に誤りがあります。1");
    RECT placed{};
    GetWindowRect(tips, &placed);
    EXPECT_GE(placed.left, 0);
    EXPECT_LE(placed.right, GetSystemMetrics(SM_CXSCREEN));
    // "NO" fits its text: the tip goes
    pointTo(1, 10);
    EXPECT_TRUE(ui::pumpUntil([&] { return !IsWindowVisible(tips); }, 3000));
}

class XmlPreviewOnScreen : public tarrow_test::XmlPreviewModel {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::startScreen());
        XmlPreviewModel::SetUp();
        mainFrame->ShowWindow(SW_SHOW);
        ui::pumpUntilIdle();
        rz::display::clearWebRequests();
    }
    // Until the view has loaded its page (its location is set) or five seconds passed.
    bool loaded(XmlPreview* view, const std::string& path) {
        return ui::pumpUntil([&] { return std::string(view->GetLocationURL()).find(path) != std::string::npos; }, 5000);
    }
};

TEST_F(XmlPreviewOnScreen, TheViewAsksOnlyForFilesOfTheWorkAreaAndItsOwnFolder) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general edition shows the work area's HTML preview";
    const std::string secret = rz::join(folder, "SECRET.TXT");
    rz::test::writeFile(secret, "TOPSECRET");
    // a preview whose document names a file elsewhere through an external entity
    const std::string html = rz::join(workFolder, "INDEX_D.XML.xhtml");
    rz::test::writeFile(html,
                        "<?xml version=\"1.0\"?>\n<!DOCTYPE html [<!ENTITY leak SYSTEM \"file://" + secret +
                            "\"><!ENTITY near SYSTEM \"../SECRET.TXT\">]>\n"
                            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T&leak;&near;</title></head>"
                            "<body><p>&leak;&near;</p></body></html>");
    getRole<RorozControlFile>(index, ROLE_CONTROLFILE)->setHtmlPreviewPath(html);
    // the management file names its stylesheet and schema, which lie beside its copy
    rz::test::writeFile(rz::join(workFolder, "INDEX_D.XML"),
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                        "<?xml-stylesheet type=\"text/xsl\" href=\"INDEX_D.XSL\"?>\n"
                        "<!DOCTYPE a SYSTEM \"INDEX_D.DTD\">\n<a>KANRI</a>");
    // the sheet's page shows a text only it makes
    rz::test::writeFile(rz::join(masterFolder, "INDEX_D.XSL"),
                        "<?xml version=\"1.0\"?>\n<xsl:stylesheet version=\"1.0\" "
                        "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template match=\"/\">"
                        "<html><head><title>styled <xsl:value-of select=\"a\"/></title></head>"
                        "<body><xsl:value-of select=\"a\"/></body></html>"
                        "</xsl:template></xsl:stylesheet>");
    ASSERT_TRUE(preview(index));
    Window w = windowOf(index);
    ASSERT_NE(w.view, nullptr);
    ASSERT_TRUE(loaded(w.view, "INDEX_D.XML.xhtml"));
    ui::pumpUntilIdle(300);
    EXPECT_EQ(std::string(w.view->GetLocationName()).find("TOPSECRET"), std::string::npos);

    // the XML form: the copy and the style files beside it
    EXPECT_EQ(w.controller->OnCommand(32862, nullptr), 1);
    ASSERT_TRUE(loaded(w.view, "INDEX_D.XML"));
    // the copy shows through its stylesheet, not as the raw XML
    EXPECT_TRUE(ui::pumpUntil([&] { return std::string(w.view->GetLocationName()) == "styled KANRI"; }, 5000))
        << w.view->GetLocationName().GetString();
    ui::pumpUntilIdle(300);

    const std::string own = w.subject->getFolderIfMade();
    char realWork[4096] = {}, realOwn[4096] = {};
    ASSERT_NE(realpath(workFolder.c_str(), realWork), nullptr);
    ASSERT_NE(realpath(own.c_str(), realOwn), nullptr);
    const std::vector<rz::display::WebRequest> requests = rz::display::webRequests();
    ASSERT_FALSE(requests.empty());
    for (const rz::display::WebRequest& request : requests) {
        if (request.path.empty()) continue;  // refused
        const bool inWork = request.path.rfind(std::string(realWork) + "/", 0) == 0;
        const bool inOwn = request.path.rfind(std::string(realOwn) + "/", 0) == 0;
        EXPECT_TRUE(inWork || inOwn) << request.uri << " -> " << request.path;
        EXPECT_EQ(request.path.find("SECRET"), std::string::npos) << request.uri;
    }
    // the page the sheet beside the copy made, in the window's own folder
    const bool styledServed = std::any_of(requests.begin(), requests.end(), [&](const rz::display::WebRequest& r) {
        return r.path == std::string(realOwn) + "/INDEX_D.XML.html";
    });
    EXPECT_TRUE(styledServed);
}

}  // namespace
