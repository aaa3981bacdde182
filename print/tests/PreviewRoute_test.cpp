// A preview's Close and Print on their way through the application: the shell's frame is the main
// window, its command target the command framework's controller manager with the print controller
// among its default controllers, so a request, the preview's pages and its buttons reach the
// controller as they do in the product, and the preview acts on the buttons after it.
#include "support/PrintJobs.h"

#include "MainFrm.h"

#include <tarrow/TarrowExtension.h>

#include <brume/CoreMain.h>
#include <fennix/Controller.h>
#include <fennix/ControllerManager.h>

#include <mfc/printpreview.h>

#include <testkit/uidriver.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

namespace ui = rz::test::ui;
using inkra_test::press;

class RoutedControllerManager : public ControllerManager {
public:
    explicit RoutedControllerManager(unsigned int product) : ControllerManager(MANAGER_TYPE{product, MANAGER_CONTROLLER}) {}
    using ControllerManager::initialize;
};

// The view controllers' part: the page count announced for the job goes to the view; and the
// prompts of the status bar, which name the command they are for.
class PageCountKeeper : public Controller {
public:
    PageCountKeeper(unsigned int product, inkra_test::JobFrame* keeper) : Controller(product), keeper(keeper) {}
    int OnCommand(unsigned int commandID, void* data) override {
        if (commandID == OMBREL_REQUEST_PROMPT) {
            auto* request = static_cast<PROMPT_REQUEST*>(data);
            std::snprintf(request->text, PROMPT_REQUEST::PROMPT_TEXT_SIZE, "prompt %u", request->id);
            return 1;
        }
        if (commandID != Command::PrintPageCount) return 0;
        keeper->pages = getTParameter<unsigned int>(static_cast<CommandParameter*>(data), "GeneralUint")->getValue();
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
    inkra_test::JobFrame* keeper;
};

class PreviewRoute : public inkra_test::PrintJobs {
protected:
    void SetUp() override {
        PrintJobs::SetUp();
        shell = new CMainFrame;
        ASSERT_TRUE(shell->LoadFrame(128, WS_OVERLAPPEDWINDOW));
        app.m_pMainWnd = shell;
        manager = new RoutedControllerManager(product);
        add(MANAGER_CONTROLLER, manager);
        manager->initialize();
        shell->SetCommandTarget(CWnd::FromHandlePermanent(CoreMain::getCommandTarget(product)));
        ASSERT_EQ(shell->GetCommandTarget(), manager);
        keeper = new PageCountKeeper(product, mainFrame);
        manager->appendDefaultController(keeper);
        manager->appendDefaultController(controller);
        mainFrame->controller = nullptr;  // nothing reaches the controller but through the shell
        TarrowExtension::m_eFrameMode = TarrowExtension::FRAME_NORMAL;
    }
    void TearDown() override {
        // the fixture deletes the print controller itself
        manager->removeDefaultController(controller);
        app.m_pMainWnd = mainFrame;
        if (shell != nullptr) shell->DestroyWindow();
        CoreMain::getInstance()->appendCommandTarget(product, nullptr);
        TarrowExtension::m_eFrameMode = TarrowExtension::FRAME_NORMAL;
        PrintJobs::TearDown();
    }

    // The preview view's request for one photo, answered in the print dialog with a landscape
    // paper and 印刷プレビュー.
    CPrintPreviewWnd* openPreview(IRoroz* photo) {
        CommandParameter parameter(COMMAND_TYPE{product, Command::PrintPreviewedFile, 0});
        parameter.setParameter("CWnd", new TParameter<CWnd*>(view));
        parameter.setParameter("RorozObjectID", new TParameter<unsigned int>(photo->getID()));
        inkra_test::DialogDriver driver([](HWND d) {
            inkra_test::turnPaper(d, DMORIENT_LANDSCAPE);
            press(d, 1026);
        });
        EXPECT_EQ(shell->SendMessage(WM_USER, Command::PrintPreviewedFile, reinterpret_cast<LPARAM>(&parameter)), 1);
        EXPECT_NE(driver.dialog, nullptr);
        return CPrintPreviewWnd::FromFrame(shell);
    }

    CMainFrame* shell = nullptr;
    RoutedControllerManager* manager = nullptr;
    PageCountKeeper* keeper = nullptr;
};

TEST_F(PreviewRoute, TheButtonsReachTheControllerBeforeThePreviewActs) {
    IRoroz* photo = pictureFile("P0000001.PNG");
    struct Case {
        const char* name;
        UINT button;
        int documents;  // written by the end of the case
    } cases[] = {
        {"閉じる(C)", AFX_ID_PREVIEW_CLOSE, 0},
        {"印刷(P)", AFX_ID_PREVIEW_PRINT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rz::print::clearPrintedDocuments();
        usePaper(DMPAPER_A4, DMORIENT_PORTRAIT);
        CPrintPreviewWnd* preview = openPreview(photo);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(mainFrame->pages, 1u) << "the count came back through the controllers";
        EXPECT_EQ(TarrowExtension::m_eFrameMode, TarrowExtension::FRAME_PRINT_PREVIEW);
        EXPECT_EQ(appOrientation(), DMORIENT_LANDSCAPE) << "the preview's printer";
        // the preview's page comes from the print controller through the shell
        ui::repaint(preview->m_hWnd);
        EXPECT_TRUE(rz::print::printedDocuments().empty());

        press(preview->m_hWnd, int(c.button));
        EXPECT_EQ(CPrintPreviewWnd::FromFrame(shell), nullptr) << "the preview acted after the controller";
        EXPECT_EQ(TarrowExtension::m_eFrameMode, TarrowExtension::FRAME_NORMAL);
        EXPECT_FALSE(controller->isPreviewPrint());
        EXPECT_EQ(appOrientation(), DMORIENT_PORTRAIT) << "the printer the application had";
        const auto documents = rz::print::printedDocuments();
        ASSERT_EQ(int(documents.size()), c.documents);
        if (c.documents == 0) continue;
        // printed on the preview's paper
        const std::string pdf = documents.back().output;
        ASSERT_EQ(pdfPages(pdf), 1);
        std::string info, err;
        ASSERT_EQ(rz::test::runProcess({onPath("pdfinfo"), utf8(pdf)}, info, err), 0) << err;
        const size_t size = info.find("Page size:");
        ASSERT_NE(size, std::string::npos) << info;
        double width = 0, height = 0;
        ASSERT_EQ(std::sscanf(info.c_str() + size, "Page size: %lf x %lf", &width, &height), 2) << info;
        EXPECT_GT(width, height) << "landscape, as chosen for the preview";
        // the photo, one blue, at the middle of the page
        EXPECT_EQ(pdfPixel(pdf, 1, int(width / 2), int(height / 2)), 0x285AA0u);
        const std::string text = pdfText(pdf, 1);
        EXPECT_NE(text.find(utf8("[ファイル名]P0000001.PNG")), std::string::npos) << text;
        EXPECT_NE(text.find("1/1"), std::string::npos) << text;
    }
}

// The system menu's Close, highlighted while a preview is open, is described as the preview's.
TEST_F(PreviewRoute, TheCloseCommandsPromptIsThePreviewsWhileOneIsOpen) {
    CWnd statusBar;
    ASSERT_TRUE(statusBar.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, shell, AFX_IDW_STATUS_BAR));
    auto prompt = [&] {
        shell->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_SCCLOSE);
        CString text;
        statusBar.GetWindowText(text);
        return std::string(text.GetString());
    };
    usePaper(DMPAPER_A4, DMORIENT_PORTRAIT);
    CPrintPreviewWnd* preview = openPreview(pictureFile("P0000001.PNG"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(prompt(), "prompt " + std::to_string(AFX_IDS_PREVIEW_CLOSE));
    press(preview->m_hWnd, int(AFX_ID_PREVIEW_CLOSE));
    EXPECT_EQ(prompt(), "prompt " + std::to_string(AFX_IDS_SCCLOSE));
    statusBar.DestroyWindow();
}

// The previewed view closed under its preview: the preview goes and the controller hears it as
// Close. The shell's window closed under a preview: the preview goes without a word, since the
// application is ending.
TEST_F(PreviewRoute, APreviewWhoseViewOrFrameGoesEndsWithIt) {
    IRoroz* photo = pictureFile("P0000001.PNG");
    usePaper(DMPAPER_A4, DMORIENT_PORTRAIT);
    ASSERT_NE(openPreview(photo), nullptr);
    view->DestroyWindow();
    view = nullptr;
    EXPECT_EQ(CPrintPreviewWnd::FromFrame(shell), nullptr);
    EXPECT_EQ(TarrowExtension::m_eFrameMode, TarrowExtension::FRAME_NORMAL);
    EXPECT_EQ(appOrientation(), DMORIENT_PORTRAIT) << "the printer the application had";

    using inkra_test::JobView;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(JobView);
    view = dynamic_cast<JobView*>(mainFrame->CreateView(&context));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(openPreview(photo), nullptr);
    shell->DestroyWindow();
    shell = nullptr;
    EXPECT_EQ(TarrowExtension::m_eFrameMode, TarrowExtension::FRAME_PRINT_PREVIEW) << "nothing was told";
    EXPECT_TRUE(::IsWindow(view->m_hWnd));
    EXPECT_TRUE(rz::print::printedDocuments().empty());
}

}  // namespace
