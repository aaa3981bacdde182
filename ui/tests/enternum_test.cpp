// The number entry field: what typing and pasting let in, the range check and its message when
// the field is left, the format on leaving, the range guidance and the keys that leave the field.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include "support/ClipboardText.h"
#include <win32/imm.h>
#include <win32/modal.h>

#include "CEnterNum.h"

#include <cstring>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

std::vector<UINT> g_dialogHeard;
WNDPROC g_dialogProc = nullptr;

LRESULT dialogProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NEXTDLGCTL || (message == WM_COMMAND && lParam == 0)) g_dialogHeard.push_back(message == WM_COMMAND ? LOWORD(wParam) : message);
    if (message == DM_GETDEFID) return MAKELONG(IDOK, DC_HASDEFID);
    return CallWindowProc(g_dialogProc, h, message, wParam, lParam);
}

struct Typing {
    const char* what;
    int kind;
    int places;
    int maxLength;
    const char* typed;
    const char* expected;
};

class EnterNum : public ::testing::Test {
protected:
    void SetUp() override {
        g_dialogHeard.clear();
        dialog = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, nullptr, nullptr, nullptr);
        g_dialogProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&dialogProc)));
        ASSERT_TRUE(field.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 24), CWnd::FromHandle(dialog), 500));
        other = button("OK", 8, 30);
        cancel = button("キャンセル", IDCANCEL, 60);
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.caption + "|" + call.text);
            return IDOK;
        });
    }
    void TearDown() override {
        rz::setMessageBoxScript(nullptr);
        field.DestroyWindow();
        DestroyWindow(dialog);
    }
    HWND button(const char* text, int id, int y) {
        return CreateWindowEx(0, "Button", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 210, y, 60, 24, dialog,
                              reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
    }
    std::string text() {
        CString t;
        field.GetWindowText(t);
        return static_cast<LPCTSTR>(t);
    }
    void type(const char* bytes) {
        for (const char* p = bytes; *p; ++p) field.SendMessage(WM_CHAR, static_cast<unsigned char>(*p), 0);
    }
    static void clip(const char* text) { tarrow_test::putClipboardText(text); }
    BOOL key(UINT vk, MSG* out = nullptr) {
        MSG msg{field.GetSafeHwnd(), WM_KEYDOWN, vk, 0, 0, {0, 0}};
        BOOL taken = field.PreTranslateMessage(&msg);
        if (out) *out = msg;
        return taken;
    }
    HWND dialog = nullptr;
    HWND other = nullptr;
    HWND cancel = nullptr;
    CEnterNum field;
    std::vector<std::string> boxes;
};

TEST_F(EnterNum, TypingLetsNumbersOfTheKindThrough) {
    const Typing cases[] = {
        {"integer without negatives", 1, 0, 3, "12a3-4", "123"},
        {"minus only first, and not counted", 1, 0, 2, "-12-3", "-12"},
        {"one point where decimals are allowed", 2, 2, 4, "1.5.2", "1.52"},
        {"no point without decimal places", 2, 0, 0, "1.5", "15"},
        {"a double-byte character goes whole", 1, 0, 0, "1\x82\x4F" "2", "12"},
        {"kind 0 checks nothing", 0, 0, 0, "a-.b", "a-.b"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.what);
        field.setValueKind(c.kind);
        field.setIntRange(c.kind == 1 && c.typed[0] == '-' ? -50 : 0, 100);
        field.setDoubleRange(0, 10);
        field.setDecimalPlaces(c.places);
        field.setMaxLength(c.maxLength);
        field.SetWindowText("");
        type(c.typed);
        EXPECT_EQ(text(), c.expected);
    }
}

TEST_F(EnterNum, PasteGoesInOnlyAsANumberInRange) {
    field.setValueKind(CEnterNum::KIND_INTEGER);
    field.setIntRange(0, 100);
    field.SetWindowText("1");
    field.SetSel(1, 1);
    const std::pair<const char*, const char*> cases[] = {{"4a", "1"}, {"000", "1"}, {"5", "15"}, {"", "15"}};
    for (const auto& [pasted, expected] : cases) {
        SCOPED_TRACE(pasted);
        clip(pasted);
        field.SendMessage(WM_PASTE, 0, 0);
        EXPECT_EQ(text(), expected);
    }
}

TEST_F(EnterNum, LeavingFormatsAndAValueOutOfRangeKeepsTheFocus) {
    field.setValueKind(CEnterNum::KIND_DECIMAL);
    field.setDoubleRange(0, 1);
    field.setDecimalPlaces(2);
    field.setFormat(" %.2f");
    field.setCaption("範囲");
    field.SetWindowText("1.00000000001");  // within the slack
    field.SetFocus();
    HIMC context = ImmGetContext(field.GetSafeHwnd());
    EXPECT_FALSE(ImmGetOpenStatus(context));
    ImmReleaseContext(field.GetSafeHwnd(), context);
    int start = -1, end = -1;
    field.GetSel(start, end);
    EXPECT_EQ(end - start, 13);
    SetFocus(other);
    ui::pumpUntilIdle();
    EXPECT_EQ(text(), "1.00");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(GetFocus(), other);

    field.SetFocus();
    field.SetWindowText("1.5");
    SetFocus(other);
    ui::pumpUntilIdle();
    // the error text is the string of the field's id
    EXPECT_EQ(boxes, std::vector<std::string>{"範囲|改行のない文字列"});
    EXPECT_EQ(g_dialogHeard, std::vector<UINT>{WM_NEXTDLGCTL});
    EXPECT_EQ(GetFocus(), field.GetSafeHwnd());

    boxes.clear();
    SetFocus(cancel);  // Cancel is always let through
    ui::pumpUntilIdle();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(GetFocus(), cancel);
}

TEST(EnterNumColours, OutOfRangeTextIsRedAndADisabledFieldGrey) {
    CWnd parent;  // colours are reflected through the parent's object
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    CEnterNum field;
    ASSERT_TRUE(field.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 24), &parent, 3));
    field.setValueKind(CEnterNum::KIND_INTEGER);
    field.setIntRange(1, 9);
    for (const auto& [value, colour] : {std::pair<const char*, COLORREF>{"5", GetSysColor(COLOR_WINDOWTEXT)}, {"12", RGB(255, 0, 0)}}) {
        field.SetWindowText(value);
        ui::repaint(field.GetSafeHwnd());
        std::vector<rz::rec::Entry> texts = ui::paintedOfKind(field.GetSafeHwnd(), "TextOut");
        ASSERT_FALSE(texts.empty()) << value;
        EXPECT_EQ(texts[0].textColor, colour) << value;
    }
    field.EnableWindow(FALSE);
    ui::repaint(field.GetSafeHwnd());
    std::vector<rz::rec::Entry> fills = ui::paintedOfKind(field.GetSafeHwnd(), "FillRect");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].color, GetSysColor(COLOR_BTNFACE));
    field.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(EnterNum, RangeGuidanceBecomesTheHelpText) {
    field.setValueKind(CEnterNum::KIND_INTEGER);
    field.setIntRange(1, 10);
    field.setGuidance("幅(100%)は");
    EXPECT_STREQ(field.getHelpText(), "幅(100%)は1～10の範囲で入力してください。");
    field.setValueKind(CEnterNum::KIND_DECIMAL);
    field.setDoubleRange(-0.5, 2);
    field.setFormat("%s");  // not a number's format: the kind's own
    field.setDecimalPlaces(1);
    EXPECT_STREQ(field.getHelpText(), "幅(100%)は-0.5～2.0の範囲で入力してください。");
    field.setFormat("%.2lf");
    EXPECT_STREQ(field.makeRangeGuidance(), "幅(100%)は-0.50～2.00の範囲で入力してください。");
}

TEST_F(EnterNum, KeysThatLeaveTheField) {
    field.setValueKind(CEnterNum::KIND_INTEGER);
    field.setIntRange(0, 10);
    field.SetWindowText("5");
    MSG msg{};
    EXPECT_FALSE(key(VK_RETURN, &msg));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_TAB));  // Enter moves on as Tab does
    field.setCaption("範囲");
    field.SetWindowText("50");
    EXPECT_TRUE(key(VK_TAB));  // checked first: the field keeps the focus
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(key(VK_ESCAPE));
    EXPECT_EQ(g_dialogHeard, std::vector<UINT>{IDCANCEL});
    field.setDeleteClearsAll(true);
    field.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(text(), "");
}

TEST_F(EnterNum, ADisabledFieldLeavesTheTabOrderAndIgnoresClicks) {
    field.EnableWindow(FALSE);
    EXPECT_EQ(field.GetStyle() & WS_TABSTOP, 0u);
    EXPECT_EQ(field.SendMessage(WM_LBUTTONDOWN, 0, 0), 0);
    EXPECT_NE(GetFocus(), field.GetSafeHwnd());
    field.EnableWindow(TRUE);
    EXPECT_NE(field.GetStyle() & WS_TABSTOP, 0u);
}

}  // namespace
