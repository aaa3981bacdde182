// CWnd's modal loop on a hidden modeless dialog: it stays hidden, the loop ends with the result
// given to EndModalLoop; a destroyed window ends it with -1; headless without a hook it answers
// IDCANCEL at once; an exception out of a handler ends it with -1.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "res/RzMfcTestsRes.h"

#include <stdexcept>

namespace ui = rz::test::ui;

namespace {

class Throwing : public CDialog {
public:
    Throwing() : CDialog(IDD_FORM) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_APP) throw std::runtime_error("handler failed");
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

class RzMfcModalLoop : public ::testing::Test {
protected:
    void TearDown() override { rz::setModalHook(nullptr); }
};

TEST_F(RzMfcModalLoop, AHiddenModelessDialogEndsWithTheResultGiven) {
    CDialog dialog(IDD_FORM);
    ASSERT_TRUE(dialog.Create(IDD_FORM));
    ASSERT_FALSE(dialog.IsWindowVisible());
    bool hidden = false;
    ui::driveModal({[&](HWND) {
        hidden = !dialog.IsWindowVisible();
        dialog.EndModalLoop(IDOK);
    }});
    EXPECT_EQ(dialog.RunModalLoop(), IDOK);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(::IsWindow(dialog.GetSafeHwnd())) << "the loop leaves the window";
    rz::setModalHook(nullptr);
    EXPECT_EQ(dialog.RunModalLoop(), IDCANCEL) << "nobody to answer";

    ui::driveModal({[&](HWND) { dialog.DestroyWindow(); }});
    EXPECT_EQ(dialog.RunModalLoop(), -1);
}

TEST_F(RzMfcModalLoop, AnExceptionOutOfTheLoopEndsIt) {
    Throwing dialog;
    ASSERT_TRUE(dialog.Create(IDD_FORM));
    ui::driveModal({[&](HWND) { dialog.PostMessage(WM_APP); }});
    EXPECT_EQ(dialog.RunModalLoop(), -1);
    rz::setModalHook(nullptr);
    dialog.DestroyWindow();
}

}  // namespace
