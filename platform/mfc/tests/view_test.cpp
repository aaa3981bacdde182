// Views: made by class as a frame's pane, drawn through OnDraw, the frame's commands routed to
// the active view first, a click making a view active, and a destroyed view leaving the frame.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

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
    afx_msg void OnPrint() { g_heard.push_back("print"); }
    DECLARE_MESSAGE_MAP()
};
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
BEGIN_MESSAGE_MAP(ViewFrame, CFrameWnd)
    ON_COMMAND(ID_FILE_PRINT, &ViewFrame::OnPrint)
END_MESSAGE_MAP()

TEST(RzMfcView, PaneByClassGetsCommandsWhileActive) {
    g_heard.clear();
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
    view->SendMessage(WM_INITIALUPDATE);
    ui::repaint(view->m_hWnd);
    EXPECT_TRUE(ui::paintedText(view->m_hWnd, "view"));

    // no active view: the frame's own handler
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    ui::click(view->m_hWnd, POINT{10, 10});
    ui::pumpUntilIdle();
    EXPECT_EQ(frame->GetActiveView(), view);
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"initial", "frame print", "activate", "print"}));

    view->DestroyWindow();  // deletes the view
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(g_heard.back(), "frame print");
    CCreateContext empty;
    EXPECT_EQ(frame->CreateView(&empty), nullptr);
    frame->DestroyWindow();
}

}  // namespace
