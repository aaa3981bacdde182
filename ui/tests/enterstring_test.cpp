// The length-limited entry field: typing and input-method text stop at whole characters within
// the limit, a paste that would not fit is refused, the input method opens and closes with the
// focus, and the dialog hears that the field was left.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "support/ClipboardText.h"
#include <win32/imm.h>
#include <win32/input.h>

#include "CEnterString.h"
#include "CStatusHelp.h"
#include "EditGuidance.h"

#include <cstring>

namespace ui = rz::test::ui;

namespace {

std::vector<std::pair<WPARAM, LPARAM>> g_left;

LRESULT dialogProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENTER_STRING_LEFT) g_left.emplace_back(wParam, lParam);
    return DefWindowProc(h, message, wParam, lParam);
}

class EnterString : public ::testing::Test {
protected:
    void SetUp() override {
        g_left.clear();
        dialog = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtr(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&dialogProc));
        ASSERT_TRUE(field.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 24), CWnd::FromHandle(dialog), 7));
        other = CreateWindowEx(0, "Button", "OK", WS_CHILD | WS_VISIBLE, 0, 30, 60, 24, dialog,
                               reinterpret_cast<HMENU>(8), nullptr, nullptr);
        field.setMaxLength(3);
    }
    void TearDown() override {
        field.DestroyWindow();
        DestroyWindow(dialog);
    }
    std::string text() {
        CString t;
        field.GetWindowText(t);
        return static_cast<LPCTSTR>(t);
    }
    static void clip(const char* text) { tarrow_test::putClipboardText(text); }
    HWND dialog = nullptr;
    HWND other = nullptr;
    CEnterString field;
};

TEST_F(EnterString, InputMethodTextStopsAtWholeCharacters) {
    field.SetFocus();
    rz::input::imeCommit(dialog, u8"検査");
    ui::pumpUntilIdle();
    EXPECT_EQ(text(), "\x8C\x9F");  // the second character would need bytes 3 and 4
}

TEST_F(EnterString, TypingAndPastingKeepTheLimit) {
    for (char c : std::string("abcd")) field.SendMessage(WM_CHAR, static_cast<unsigned char>(c), 0);
    EXPECT_EQ(text(), "abc");
    field.SetWindowText("");
    clip("長い文");
    field.SendMessage(WM_PASTE, 0, 0);
    EXPECT_EQ(text(), "");  // six bytes: refused whole
    clip("長");
    field.SendMessage(WM_PASTE, 0, 0);
    EXPECT_EQ(text(), "長");
    field.setSingleByte(true);
    field.SetWindowText("");
    field.SendMessage(WM_CHAR, 0x8C, 0);
    field.SendMessage(WM_CHAR, 0x9F, 0);
    EXPECT_EQ(text(), "");
}

TEST_F(EnterString, InputMethodFollowsTheFocusAndTheDialogHearsTheLeaving) {
    field.SetFocus();
    HIMC context = ImmGetContext(field.GetSafeHwnd());
    EXPECT_TRUE(ImmGetOpenStatus(context));
    SetFocus(other);
    EXPECT_FALSE(ImmGetOpenStatus(context));
    ImmReleaseContext(field.GetSafeHwnd(), context);
    ui::pumpUntilIdle();
    ASSERT_EQ(g_left.size(), 1u);
    EXPECT_EQ(g_left[0], std::make_pair(WPARAM{7}, LPARAM{8}));
    field.setMaxLength(1);  // one byte: no input method
    field.SetFocus();
    context = ImmGetContext(field.GetSafeHwnd());
    EXPECT_FALSE(ImmGetOpenStatus(context));
    ImmReleaseContext(field.GetSafeHwnd(), context);
}

TEST(StatusHelp, SetAndCleared) {
    CStatusHelp help;
    EXPECT_EQ(help.getHelpText(), nullptr);
    help.setHelpText("半角で入力");
    EXPECT_STREQ(help.getHelpText(), "半角で入力");
    help.setHelpText(nullptr);
    EXPECT_EQ(help.getHelpText(), nullptr);
}

TEST(Guidance, WhiteAndDeafToKeys) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    EditGuidance box;
    ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL, CRect(0, 0, 150, 80), &parent, 3));
    box.SetWindowText("案内");
    box.SendMessage(WM_KEYDOWN, VK_END, 0);
    int start = -1, end = -1;
    box.GetSel(start, end);
    EXPECT_EQ(start, 0);  // the key went nowhere
    ui::repaint(box.GetSafeHwnd());
    std::vector<rz::rec::Entry> fills = ui::paintedOfKind(box.GetSafeHwnd(), "FillRect");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].color, RGB(255, 255, 255));
    box.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
