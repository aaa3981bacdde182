// A view whose creation handler refuses: the creation fails and the view, which deletes itself
// with its window, is deleted once.
#include <mfc/afx.h>
#include <testkit/testkit.h>

#include <gtest/gtest.h>

namespace {

int g_deleted = 0;

class RefusingView : public CView {
    DECLARE_DYNCREATE(RefusingView)
public:
    ~RefusingView() override { ++g_deleted; }

protected:
    void OnDraw(CDC*) override {}
    afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RefusingView, CView)
BEGIN_MESSAGE_MAP(RefusingView, CView)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(RzMfcView, AViewRefusingItsCreationIsDeletedOnce) {
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "view", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(RefusingView);
    g_deleted = 0;
    EXPECT_EQ(frame->CreateView(&context), nullptr);
    EXPECT_EQ(g_deleted, 1);
    frame->DestroyWindow();
}

}  // namespace
