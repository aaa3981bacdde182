// The application's printer: its blocks start as the default printer's, a selected printer is
// where a view's print goes (paper and orientation included), the PDF printer asks for its
// folder before its first job, and a job that cannot be delivered tells the user.
#include <mfc/afx.h>
#include <testkit/testkit.h>

#include <win32/printer.h>
#include <win32/text.h>

#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class SheetView : public CView {
    DECLARE_DYNCREATE(SheetView)
public:
    int width = 0, height = 0;  // the last job's page
    std::function<void()> whilePrinting;  // run on each page
    bool direct = true;  // no print dialog
    std::vector<UINT> printed;  // the pages of the last job

protected:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        pInfo->SetMaxPage(2);
        pInfo->m_bDirect = direct ? TRUE : FALSE;  // as the views' controllers ask
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        if (pInfo->m_nCurPage == pInfo->GetFromPage()) printed.clear();
        printed.push_back(pInfo->m_nCurPage);
        width = pInfo->m_rectDraw.Width();
        height = pInfo->m_rectDraw.Height();
        const std::string text = "sheet " + std::to_string(pInfo->m_nCurPage);
        pDC->TextOut(600, 600, text.c_str(), static_cast<int>(text.size()));
        if (whilePrinting) whilePrinting();
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(SheetView, CView)
BEGIN_MESSAGE_MAP(SheetView, CView)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
END_MESSAGE_MAP()

class AppPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        rz::print::clearPrintedDocuments();
        frame_ = new CFrameWnd;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(SheetView);
        ASSERT_TRUE(
            frame_->Create(nullptr, "台帳", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr, 0, &context));
        view_ = dynamic_cast<SheetView*>(frame_->GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_NE(view_, nullptr);
    }
    void TearDown() override {
        frame_->DestroyWindow();
        rz::setMessageBoxScript(nullptr);
        rz::setModalHook(nullptr);
    }
    CWinApp app_{"printing"};
    CFrameWnd* frame_ = nullptr;
    SheetView* view_ = nullptr;
};

TEST_F(AppPrinter, StartsAsTheDefaultPrinterAndPrintsWhereItIsSelected) {
    PRINTDLG pd;
    ASSERT_TRUE(app_.GetPrinterDeviceDefaults(&pd));
    EXPECT_EQ(rz::print::deviceOf(pd.hDevNames), rz::print::defaultPrinterName());
    EXPECT_EQ(pd.hDevNames, app_.m_hDevNames) << "the application keeps its blocks";
    const auto* mode = static_cast<const DEVMODE*>(GlobalLock(pd.hDevMode));
    EXPECT_EQ(mode->dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(mode->dmOrientation, DMORIENT_PORTRAIT);
    GlobalUnlock(pd.hDevMode);

    const std::string folder = rz::test::makeTempDir("pdf");
    ASSERT_TRUE(rz::print::setPdfFolder(folder));
    app_.SelectPrinter(rz::print::makeDevNames(rz::print::kPdfPrinter),
                       rz::print::makeDevMode(rz::print::kPdfPrinter, DMPAPER_A4, DMORIENT_LANDSCAPE));
    view_->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(view_->width, 7015) << "A4 landscape at 600 dpi";
    EXPECT_EQ(view_->height, 4960);
    ASSERT_EQ(rz::print::printedDocuments().size(), 1u);
    const rz::print::Document document = rz::print::printedDocuments()[0];
    EXPECT_EQ(document.printer, rz::print::kPdfPrinter);
    EXPECT_EQ(document.output, folder + "/台帳.pdf");
    std::string out, err;
    ASSERT_EQ(rz::test::runProcess({"/bin/sh", "-c", "pdftotext \"$0\" -", rz::toUtf8(document.output)}, out, err), 0)
        << err;
    EXPECT_NE(out.find("sheet 1"), std::string::npos);
    EXPECT_NE(out.find("sheet 2"), std::string::npos);
}

TEST_F(AppPrinter, ThePdfPrinterAsksForItsFolderAndAFailedJobIsShown) {
    app_.SelectPrinter(rz::print::makeDevNames(rz::print::kPdfPrinter), rz::print::makeDevMode(rz::print::kPdfPrinter));
    // the folder chosen before is gone: the user has none, is asked, and cancels
    const std::string gone = rz::test::makeTempDir("gone");
    ASSERT_TRUE(rz::print::setPdfFolder(gone));
    ASSERT_EQ(rmdir(gone.c_str()), 0);
    EXPECT_EQ(rz::print::pdfFolder(), "");
    int dialogs = 0;
    rz::setModalHook([&](const rz::ModalEvent& e) {
        if (e.kind != rz::ModalKind::Dialog || e.phase != rz::ModalPhase::Started) return;
        ++dialogs;
        EndDialog(e.window, IDCANCEL);
    });
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    view_->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(dialogs, 1) << "the folder browser";
    EXPECT_TRUE(rz::print::printedDocuments().empty()) << "no job without a folder";
    EXPECT_TRUE(boxes.empty());
    rz::setModalHook(nullptr);

    // the folder goes away while the job runs: the user is told, nothing is written
    const std::string folder = rz::test::makeTempDir("pdf");
    ASSERT_TRUE(rz::print::setPdfFolder(folder));
    view_->whilePrinting = [&] { rmdir(folder.c_str()); };
    view_->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    view_->whilePrinting = nullptr;
    EXPECT_EQ(boxes, std::vector<std::string>{rz::print::failureText()});
    ASSERT_EQ(rz::print::printedDocuments().size(), 1u);
    EXPECT_TRUE(rz::print::printedDocuments()[0].failed);
}

TEST_F(AppPrinter, WithoutDirectPrintingThePrintDialogChoosesTheLandscapePagesAndPrinter) {
    const std::string folder = rz::test::makeTempDir("pdf");
    ASSERT_TRUE(rz::print::setPdfFolder(folder));
    app_.SelectPrinter(rz::print::makeDevNames(rz::print::kPdfPrinter), rz::print::makeDevMode(rz::print::kPdfPrinter));
    view_->direct = false;
    struct Case {
        bool ok;
        const char* from;
        const char* to;
        std::vector<UINT> pages;
    };
    const Case cases[] = {{true, "2", "2", {2}}, {true, "1", "2", {1, 2}}, {false, "1", "1", {}}};
    for (const Case& c : cases) {
        rz::print::clearPrintedDocuments();
        view_->printed.clear();
        HGLOBAL before = app_.m_hDevNames;
        int dialogs = 0;
        rz::setModalHook([&](const rz::ModalEvent& e) {
            if (e.kind != rz::ModalKind::Dialog || e.phase != rz::ModalPhase::Started) return;
            ++dialogs;
            HWND d = e.window;
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, RZ_PD_PAGES))) << "the job knows its pages";
            CheckDlgButton(d, RZ_PD_ALL, BST_UNCHECKED);
            CheckDlgButton(d, RZ_PD_PAGES, BST_CHECKED);
            SetDlgItemText(d, RZ_PD_FROM, c.from);
            SetDlgItemText(d, RZ_PD_TO, c.to);
            SendMessage(d, WM_COMMAND, c.ok ? IDOK : IDCANCEL, 0);
        });
        view_->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        rz::setModalHook(nullptr);
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(view_->printed, c.pages) << c.from << "-" << c.to;
        EXPECT_EQ(rz::print::printedDocuments().size(), c.ok ? 1u : 0u);
        if (c.ok) {
            EXPECT_NE(app_.m_hDevNames, before) << "the dialog's choice is the application's printer now";
            EXPECT_EQ(rz::print::deviceOf(app_.m_hDevNames), rz::print::kPdfPrinter);
        } else {
            EXPECT_EQ(app_.m_hDevNames, before) << "a cancelled dialog changes nothing";
        }
    }
}

}  // namespace
