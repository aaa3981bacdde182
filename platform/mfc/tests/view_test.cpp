// Views: made by class as a frame's pane, drawn through OnDraw, the frame's commands routed to
// the active view first, a click making a view active, and a destroyed view leaving the frame.
#include <mfc/afx.h>
#include <mfc/printpreview.h>
#include <win32/printer.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// Runs views inside frames, first as targets of commands and then as the source of the pages a
// print preview shows. NoteView and ViewFrame both write to g_heard, so its entries tell which of
// them took a command. PageView instead keeps a list of its own, with the measures of the last DC
// it printed on. Frames make their view by class from a CCreateContext, and PreviewHost does this
// for the preview tests. Commands go through SendMessage, so their effect can be checked on the
// next line.
std::vector<std::string> g_heard;

class NoteView : public CView {
    DECLARE_DYNCREATE(NoteView)
protected:
    void OnDraw(CDC* pDC) override { pDC->TextOut(2, 2, "view", 4); }
    void OnInitialUpdate() override {
        g_heard.push_back("initial");
        CView::OnInitialUpdate();
    }
    void OnActivateView(BOOL bActivate, CView* a, CView* d) override {
        g_heard.push_back(bActivate ? "activate" : "deactivate");
        CView::OnActivateView(bActivate, a, d);
    }
    // Hides CView's OnPrint(CDC*, CPrintInfo*) rather than overriding it: this one is a command
    // handler and takes no part in drawing pages.
    afx_msg void OnPrint() { g_heard.push_back("print"); }
    DECLARE_MESSAGE_MAP()
};
// Goes with DECLARE_DYNCREATE and lets a frame create the view from its RUNTIME_CLASS. The map
// below takes the print command itself and leaves the preview to CView.
IMPLEMENT_DYNCREATE(NoteView, CView)
BEGIN_MESSAGE_MAP(NoteView, CView)
    ON_COMMAND(ID_FILE_PRINT, &NoteView::OnPrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

class ViewFrame : public CFrameWnd {
public:
    afx_msg void OnPrint() { g_heard.push_back("frame print"); }
    DECLARE_MESSAGE_MAP()
};
// Handles the same id as NoteView's map, so it is reached only when no active view takes the
// command first.
BEGIN_MESSAGE_MAP(ViewFrame, CFrameWnd)
    ON_COMMAND(ID_FILE_PRINT, &ViewFrame::OnPrint)
END_MESSAGE_MAP()

TEST(RzMfcView, PaneByClassGetsCommandsWhileActive) {
    // The list is global, and the exact comparison below needs it to start empty.
    g_heard.clear();
    // On the heap because a frame deletes itself once its window is destroyed: DestroyWindow ends
    // it, with no delete.
    auto* frame = new ViewFrame;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(NoteView);
    ASSERT_TRUE(frame->Create(nullptr, "view", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr,
                              nullptr, 0, &context));
    auto* view = dynamic_cast<NoteView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(view, nullptr);
    CRect client, pane;
    frame->GetClientRect(&client);
    view->GetWindowRect(&pane);
    EXPECT_EQ(pane.Width(), client.Width());  // the pane fills what the bars leave
    // Sent by hand, as the frame is created directly here and not through a document template; it
    // gives the "initial" entry.
    view->SendMessage(WM_INITIALUPDATE);
    ui::repaint(view->m_hWnd);
    EXPECT_TRUE(ui::paintedText(view->m_hWnd, "view"));

    // no active view: the frame's own handler
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    // The click alone makes the view active. The queue is pumped before the check so that the
    // mouse messages have been handled.
    ui::click(view->m_hWnd, POINT{10, 10});
    ui::pumpUntilIdle();
    EXPECT_EQ(frame->GetActiveView(), view);
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    // The same print command appears twice under different names: the frame took it before the
    // click and the view after it. The preview command adds no entry.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"initial", "frame print", "activate", "print"}));

    view->DestroyWindow();  // deletes the view
    // The frame must drop its pointer with the view, or the next command would be routed to a
    // deleted object.
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(g_heard.back(), "frame print");
    // A context with no view class creates nothing and gives null.
    CCreateContext empty;
    EXPECT_EQ(frame->CreateView(&empty), nullptr);
    frame->DestroyWindow();
}

}  // namespace

namespace {

// A three-page job that notes each page it draws and the DC it draws on.
class PageView : public CView {
    DECLARE_DYNCREATE(PageView)
public:
    // Kept in the view and not in a global, so each test starts with an empty list.
    std::vector<std::string> heard;
    // Width in pixels and dots per inch of the DC last printed on; their quotient is the page
    // width in inches.
    int lastWidth = 0, lastDpi = 0;

protected:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        // Set before DoPreparePrinting; this is where the preview's page count and the three
        // printed pages come from.
        pInfo->SetMaxPage(3);
        // A direct job skips the print dialog, which would otherwise hold up the test waiting for
        // an answer.
        if (!pInfo->m_bPreview) pInfo->m_bDirect = TRUE;
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo* pInfo) override {
        heard.push_back(pInfo->m_bPreview ? "begin preview" : "begin print");
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        // Asked of the DC that was passed in, so in a preview these are the measures the preview
        // gives the view, not something the view works out.
        lastWidth = pDC->GetDeviceCaps(HORZRES);
        lastDpi = pDC->GetDeviceCaps(LOGPIXELSX);
        const std::string text = "page " + std::to_string(pInfo->m_nCurPage);
        pDC->TextOut(pInfo->m_rectDraw.Width() / 2, 10, text.c_str(), int(text.size()));
    }
    void OnEndPrinting(CDC*, CPrintInfo* pInfo) override {
        heard.push_back(pInfo->m_bPreview ? "end preview" : "end print");
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(PageView, CView)
BEGIN_MESSAGE_MAP(PageView, CView)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

struct PreviewHost {
    CFrameWnd* frame = new CFrameWnd;
    PageView* view = nullptr;
    // Fatal assertions can't be used in a constructor, so a failed creation shows as a null view
    // for the test to check.
    PreviewHost() {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(PageView);
        frame->Create(nullptr, "preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 600), nullptr, nullptr,
                      0, &context);
        view = dynamic_cast<PageView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        // The preview command is sent to the frame and handled in the view's map, so the view has
        // to be active first.
        frame->SetActiveView(view);
    }
    ~PreviewHost() {
        if (::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
    }
    // The command is handled before SendMessage returns, so the preview can be looked up at once.
    // With one already open, the same one comes back.
    CPrintPreviewWnd* open() {
        frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
        return CPrintPreviewWnd::FromFrame(frame);
    }
    bool shows(CPrintPreviewWnd* preview, const std::string& text) { return ui::paintedText(preview->m_hWnd, text); }
};

TEST(RzMfcPrintPreview, ShowsThePagesTheViewPrintsAtTheScreensScale) {
    PreviewHost host;
    ASSERT_NE(host.view, nullptr);
    CPrintPreviewWnd* preview = host.open();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(host.view->heard, std::vector<std::string>{"begin preview"});
    EXPECT_FALSE(host.view->IsWindowVisible()) << "the preview covers the view";
    // The frame's close procedure is what turns its Close into closing the preview; it must be
    // null again afterwards.
    EXPECT_NE(host.frame->m_lpfnCloseProc, nullptr);
    EXPECT_EQ(preview->pageCount(), 3u);
    ui::repaint(preview->m_hWnd);
    EXPECT_TRUE(host.shows(preview, "page 1"));
    // the page measures as the printer, at the size it is shown
    const CRect shown = preview->pageRect();
    // Two per cent either way: a page 500 pixels wide may differ by 10.
    EXPECT_NEAR(host.view->lastWidth, shown.Width(), shown.Width() / 50) << "whole pixels per inch";
    const int printerWidth = ::GetDeviceCaps(preview->info()->m_hPrinterDC, HORZRES);
    const int printerDpi = ::GetDeviceCaps(preview->info()->m_hPrinterDC, LOGPIXELSX);
    // Compares widths in inches, as the pixel counts of screen and printer differ; a tenth of an
    // inch is allowed.
    EXPECT_NEAR(double(host.view->lastWidth) / host.view->lastDpi, double(printerWidth) / printerDpi, 0.1);
    for (UINT id : {AFX_ID_PREVIEW_PRINT, AFX_ID_PREVIEW_NEXT, AFX_ID_PREVIEW_PREV, AFX_ID_PREVIEW_ZOOMIN,
                    AFX_ID_PREVIEW_ZOOMOUT, AFX_ID_PREVIEW_CLOSE})
        EXPECT_NE(preview->GetDlgItem(int(id)), nullptr) << std::hex << id;
    EXPECT_FALSE(preview->GetDlgItem(int(AFX_ID_PREVIEW_PREV))->IsWindowEnabled()) << "no page before the first";

    // the bar's pages and zoom, with their ends
    struct Step {
        // A command with the page and zoom expected after it. The steps build on each other: the
        // third Next stays on page 3 and the third zoom in stays at 2. They end on page 2 at zoom
        // 1, which the width check below relies on.
        UINT command;
        UINT page;
        int zoom;
    } steps[] = {{AFX_ID_PREVIEW_NEXT, 2, 0},   {AFX_ID_PREVIEW_NEXT, 3, 0},   {AFX_ID_PREVIEW_NEXT, 3, 0},
                 {AFX_ID_PREVIEW_PREV, 2, 0},   {AFX_ID_PREVIEW_ZOOMIN, 2, 1}, {AFX_ID_PREVIEW_ZOOMIN, 2, 2},
                 {AFX_ID_PREVIEW_ZOOMIN, 2, 2}, {AFX_ID_PREVIEW_ZOOMOUT, 2, 1}};
    int width = shown.Width();
    for (const Step& step : steps) {
        preview->SendMessage(WM_COMMAND, step.command);
        EXPECT_EQ(preview->page(), step.page) << std::hex << step.command;
        EXPECT_EQ(preview->zoom(), step.zoom) << std::hex << step.command;
    }
    ui::repaint(preview->m_hWnd);
    EXPECT_TRUE(host.shows(preview, "page 2"));
    EXPECT_GT(preview->pageRect().Width(), width) << "zoomed in";

    // the frame's Close closes the preview, not the frame
    host.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(CPrintPreviewWnd::FromFrame(host.frame), nullptr);
    EXPECT_TRUE(::IsWindow(host.frame->m_hWnd));
    EXPECT_EQ(host.frame->m_lpfnCloseProc, nullptr);
    EXPECT_TRUE(host.view->IsWindowVisible());
    EXPECT_EQ(host.view->heard, (std::vector<std::string>{"begin preview", "end preview"}));
}

TEST(RzMfcPrintPreview, TakesTheFramesRoomFollowsItsSizeAndScrollsAZoomedPage) {
    PreviewHost host;
    CStatusBar status;
    ASSERT_TRUE(status.Create(host.frame));
    const UINT panes[] = {ID_SEPARATOR};
    status.SetIndicators(panes, 1);
    // Gives the new status bar its room before the view is measured.
    host.frame->RecalcLayout();
    // Goes through screen coordinates to the frame's client area, so that the view, the bar and
    // the preview can be compared with the client rectangle.
    auto placement = [&host](CWnd* wnd) {
        CRect r;
        wnd->GetWindowRect(&r);
        host.frame->ScreenToClient(&r);
        return r;
    };
    CRect client;
    host.frame->GetClientRect(&client);
    ASSERT_LT(placement(host.view).bottom, client.bottom) << "the status bar has the bottom";

    CPrintPreviewWnd* preview = host.open();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(status.IsWindowVisible()) << "the frame's bars make way";
    EXPECT_EQ(placement(preview), client);
    auto pageNumber = [preview] {
        CString text;
        preview->GetDlgItem(int(AFX_ID_PREVIEW_PAGENUMBER))->GetWindowText(text);
        return std::string(text.GetString());
    };
    EXPECT_EQ(pageNumber(), "ページ 1 / 3");
    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(pageNumber(), "ページ 2 / 3");

    // the frame's new size is the preview's, and the whole page still fits without scroll bars
    host.frame->SetWindowPos(nullptr, 0, 0, 800, 700, SWP_NOMOVE | SWP_NOZORDER);
    host.frame->GetClientRect(&client);
    EXPECT_EQ(placement(preview), client);
    CRect inside;
    preview->GetClientRect(&inside);
    EXPECT_EQ(preview->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    const CRect whole = preview->pageRect();
    // PtInRect leaves out the right and bottom edges, so the page has to end before them.
    EXPECT_TRUE(inside.PtInRect(whole.TopLeft()) && inside.PtInRect(whole.BottomRight()));

    // zoomed in, the page is taller than the room and scrolls: page by page, to its end, by the wheel
    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_ZOOMIN);
    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_NE(preview->GetStyle() & WS_VSCROLL, 0u);
    preview->GetClientRect(&inside);
    const CRect top = preview->pageRect();
    EXPECT_GT(top.Height(), inside.Height());
    preview->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    const int down = preview->scrollPosition().y;
    EXPECT_GT(down, 0);
    // The page moves up by just the scroll position: a top at 10 scrolled by 200 stands at -190.
    EXPECT_EQ(preview->pageRect().top, top.top - down);
    EXPECT_EQ(::GetScrollPos(preview->m_hWnd, SB_VERT), down);
    preview->SendMessage(WM_VSCROLL, SB_BOTTOM);
    const CRect bottom = preview->pageRect();
    EXPECT_LT(bottom.bottom, inside.bottom) << "the end of the page shows, not beyond it";
    // With the line above, the page's end stands 1 to 19 pixels over the lower edge.
    EXPECT_GT(bottom.bottom, inside.bottom - 20);
    const int end = preview->scrollPosition().y;
    preview->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(preview->scrollPosition().y, end) << "nothing past the end";
    // The high word holds the wheel's turn; a positive one scrolls up, away from the end.
    preview->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA));
    EXPECT_LT(preview->scrollPosition().y, end);
    preview->SendMessage(WM_HSCROLL, SB_PAGEDOWN);
    EXPECT_GT(preview->scrollPosition().x, 0) << "wider than the room too";

    // back to the whole page: no scroll bars, nothing scrolled
    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_ZOOMOUT);
    // Two steps undo the two zooms in; the offsets must return to 0 as well, or the whole page
    // would be drawn shifted.
    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_EQ(preview->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    EXPECT_EQ(preview->scrollPosition(), CPoint(0, 0));

    // closed, the bars and the view have their room again
    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    EXPECT_TRUE(status.IsWindowVisible());
    const CRect view = placement(host.view);
    EXPECT_EQ(view.top, client.top);
    EXPECT_EQ(view.right, client.right);
    EXPECT_EQ(view.bottom, placement(&status).top);
    // The bar is a local object whose window is the frame's child, so the window goes while both
    // still exist.
    status.DestroyWindow();
}

TEST(RzMfcPrintPreview, PrintHandsTheJobToTheViewAndAGoneViewClosesIt) {
    PreviewHost host;
    CPrintPreviewWnd* preview = host.open();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(host.open(), preview) << "one preview at a time";
    // Empties the list of printed documents, so the count below covers only this job.
    rz::print::clearPrintedDocuments();
    preview->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT);
    EXPECT_EQ(CPrintPreviewWnd::FromFrame(host.frame), nullptr);
    EXPECT_EQ(host.view->heard, (std::vector<std::string>{"begin preview", "begin print", "end print"}))
        << "the print ends the job the preview began";
    const auto documents = rz::print::printedDocuments();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents.back().pages.size(), 3u);

    // a view destroyed under its preview takes the preview with it
    preview = host.open();
    ASSERT_NE(preview, nullptr);
    // This deletes the view, so host.view isn't used again; the checks go through the frame, which
    // must have lost both the preview and its close procedure.
    host.view->DestroyWindow();
    EXPECT_EQ(CPrintPreviewWnd::FromFrame(host.frame), nullptr);
    EXPECT_EQ(host.frame->m_lpfnCloseProc, nullptr);
}

}  // namespace
