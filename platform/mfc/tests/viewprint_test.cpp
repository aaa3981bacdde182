// A view's print command: the job is prepared, then each page from the first to the last is
// printed onto the recording printer between the begin and end hooks.
#include <mfc/afx.h>
#include <testkit/testkit.h>

#include <win32/printer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The overrides below append to this log as a job runs, so a comparison checks both which hooks
// ran and in what order.
std::vector<std::string> g_steps;

class PageView : public CView {
    DECLARE_DYNCREATE(PageView)
public:
    UINT lastPage = 3;       // 0xFFFF: not known
    bool prepared = true;    // the preparation's answer
    UINT stopAfter = 0;      // the page after which the view stops the job

protected:
    void OnDraw(CDC* pDC) override { pDC->TextOut(0, 0, "drawn", 5); }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        g_steps.push_back("prepare");
        pInfo->SetMaxPage(lastPage);
        // With prepared false the && stops before DoPreparePrinting, and the refusal leaves
        // "prepare" as the only step and no document.
        return prepared && DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo*) override {
        // Asking for the device technology shows that the DC passed in is already the printer's
        // and not the window's.
        g_steps.push_back(pDC->GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER ? "begin on printer" : "begin");
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        const std::string text = "page " + std::to_string(pInfo->m_nCurPage);
        g_steps.push_back(text);
        EXPECT_EQ(pInfo->m_rectDraw.Width(), rz::print::defaultPageSize().cx);
        pDC->TextOut(10, 10, text.c_str(), static_cast<int>(text.size()));
        // Page 2 of the stopAfter 2 case is still recorded before the flag is cleared, so pages 3
        // to 5 are dropped but "end" still follows. Pages count from 1, so 0 stops nothing.
        if (pInfo->m_nCurPage == stopAfter) pInfo->m_bContinuePrinting = FALSE;
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { g_steps.push_back("end"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(PageView, CView)
BEGIN_MESSAGE_MAP(PageView, CView)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
END_MESSAGE_MAP()

// The last document's pages as their texts, "|" between pages.
std::string printedPages() {
    const std::vector<rz::print::Document> documents = rz::print::printedDocuments();
    // Keeps a job that never started apart from a document without pages, which would give its
    // name and a colon.
    if (documents.empty()) return "none";
    std::string text = documents.back().name + ":";
    for (const auto& page : documents.back().pages) {
        for (const rz::rec::Entry& entry : page) text += entry.text;
        text += "|";
    }
    return text;
}

TEST(RzMfcViewPrint, PagesFromTheFirstToTheLastOntoThePrinter) {
    auto* frame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(PageView);
    // The context makes the frame create the view during its own creation, so the view can be
    // looked up as the first pane right after.
    ASSERT_TRUE(frame->Create(nullptr, "一覧", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, nullptr, 0,
                              &context));
    auto* view = dynamic_cast<PageView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(view, nullptr);

    struct Case {
        UINT lastPage;
        bool prepared;
        UINT stopAfter;
        std::vector<std::string> steps;
        std::string pages;
    } cases[] = {
        {3, true, 0, {"prepare", "begin on printer", "page 1", "page 2", "page 3", "end"}, "一覧:page 1|page 2|page 3|"},
        {0xFFFF, true, 0, {"prepare", "begin on printer", "page 1", "end"}, "一覧:page 1|"},
        {5, true, 2, {"prepare", "begin on printer", "page 1", "page 2", "end"}, "一覧:page 1|page 2|"},
        {3, false, 0, {"prepare"}, "none"},
    };
    for (const Case& c : cases) {
        g_steps.clear();
        // Without this the refused case would find the document of the case before it instead of
        // "none".
        rz::print::clearPrintedDocuments();
        view->lastPage = c.lastPage;
        view->prepared = c.prepared;
        view->stopAfter = c.stopAfter;
        // Sent, not posted: the whole job has run by the time the call returns.
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
        EXPECT_EQ(g_steps, c.steps) << c.lastPage;
        EXPECT_EQ(printedPages(), c.pages) << c.lastPage;
    }
    frame->DestroyWindow();
}

}  // namespace
