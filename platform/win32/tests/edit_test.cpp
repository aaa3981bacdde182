// Edit controls: a table of messages with the text, selection and notifications that follow,
// whole double-byte characters throughout, the limit, the clipboard and the input method's
// composition drawn in place.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/clipboard.h>
#include <win32/commctrl.h>
#include <win32/input.h>

#include <cstring>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// Sends messages to edit controls and checks text, selection and notifications after them.
// parentProc collects the codes of any child in g_codes, which make clears once the control
// exists, so a test starts with an empty record. Positions and lengths are bytes, with Japanese
// characters taking two, and the tests check that typing, cutting to a limit, selecting and moving
// never split such a character. The composition test feeds the input method's text through the
// parent window while the edit control has the focus.
std::vector<WORD> g_codes;

LRESULT parentProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && lParam) g_codes.push_back(HIWORD(wParam));
    return DefWindowProc(h, message, wParam, lParam);
}

class Edit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = parentProc;
        wc.lpszClassName = "RzEditParent";
        RegisterClass(&wc);
    }
    void SetUp() override {
        parent = CreateWindowEx(0, "RzEditParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
        g_codes.clear();
    }
    void TearDown() override { DestroyWindow(parent); }
    HWND make(DWORD style, const char* text = "") {
        HWND e = CreateWindowEx(0, "Edit", text, WS_CHILD | WS_VISIBLE | style, 0, 0, 200, 60, parent,
                                reinterpret_cast<HMENU>(7), nullptr, nullptr);
        // Drops whatever creation and the initial text sent. It also discards codes of controls
        // made earlier, so check those before calling make again.
        g_codes.clear();
        return e;
    }
    static std::string text(HWND e) {
        char buffer[256];
        GetWindowText(e, buffer, sizeof buffer);
        return buffer;
    }
    // Reads both ends through the pointers, because the packed return value has just 16 bits for
    // each.
    static std::pair<DWORD, DWORD> sel(HWND e) {
        DWORD a = 0, b = 0;
        SendMessage(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
        return {a, b};
    }
    HWND parent = nullptr;
};

// One message with the complete state expected after it: text, selection in bytes, and codes in
// order. An empty code list means that the parent must hear nothing.
struct Step {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* text;
    DWORD selStart, selEnd;
    std::vector<WORD> codes;
};

// Steps build on each other. The lead byte alone changes nothing, and its trail byte then adds one
// character of two bytes, moving the caret from 1 to 3. Undo takes back the inserted "ab", as the
// selecting and the ignored Enter in between changed no text. The last step asks for 1 to 3 in
// "新しい"; both ends lie inside a character and move back to its start, giving 0 to 2.
TEST_F(Edit, MessagesChangeTextSelectionAndNotify) {
    HWND e = make(ES_AUTOHSCROLL, "検査");
    static const char kInsert[] = "ab";
    const Step steps[] = {
        {"select all", EM_SETSEL, 0, -1, "検査", 0, 4, {}},
        {"type replaces the selection", WM_CHAR, 'x', 0, "x", 1, 1, {EN_UPDATE, EN_CHANGE}},
        {"lead byte waits", WM_CHAR, 0x8C, 0, "x", 1, 1, {}},
        {"trail byte completes", WM_CHAR, 0x9F, 0, "x\x8C\x9F", 3, 3, {EN_UPDATE, EN_CHANGE}},
        {"backspace takes the whole character", WM_CHAR, '\b', 0, "x", 1, 1, {EN_UPDATE, EN_CHANGE}},
        {"replace selection", EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(kInsert), "xab", 3, 3,
         {EN_UPDATE, EN_CHANGE}},
        {"select a part", EM_SETSEL, 0, 2, "xab", 0, 2, {}},
        {"enter in one line does nothing", WM_CHAR, '\r', 0, "xab", 0, 2, {}},
        {"undo", EM_UNDO, 0, 0, "x", 1, 1, {EN_UPDATE, EN_CHANGE}},
        {"set text", WM_SETTEXT, 0, reinterpret_cast<LPARAM>("新しい"), "新しい", 0, 0, {EN_UPDATE, EN_CHANGE}},
        {"selection inside a character snaps", EM_SETSEL, 1, 3, "新しい", 0, 2, {}},
    };
    for (const Step& s : steps) {
        g_codes.clear();
        SendMessage(e, s.message, s.wParam, s.lParam);
        EXPECT_EQ(text(e), s.text) << s.name;
        EXPECT_EQ(sel(e), std::make_pair(s.selStart, s.selEnd)) << s.name;
        EXPECT_EQ(g_codes, s.codes) << s.name;
    }
}

TEST_F(Edit, LimitCutsWholeCharactersAndTellsMaxText) {
    HWND e = make(0);
    SendMessage(e, EM_LIMITTEXT, 5, 0);
    SendMessage(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("検査結果"));
    EXPECT_EQ(text(e), "検査");  // the third character would need bytes 5 and 6
    // The refusal is told before any change notification. front() needs a recorded code, which
    // holds as long as the limit is hit.
    EXPECT_EQ(g_codes.front(), EN_MAXTEXT);
    char small[4];
    EXPECT_EQ(GetWindowText(e, small, sizeof small), 2);  // a caller's small buffer is cut there
    EXPECT_EQ(std::string(small), "検");
}

TEST_F(Edit, ReadOnlyAndNumberOnly) {
    HWND ro = make(ES_READONLY, "固定");
    SendMessage(ro, WM_CHAR, 'a', 0);
    SendMessage(ro, WM_CHAR, '\b', 0);
    EXPECT_EQ(text(ro), "固定");
    // Must come before the next make, which empties g_codes and would hide a notification from the
    // read-only control.
    EXPECT_TRUE(g_codes.empty());
    HWND num = make(ES_NUMBER);
    // The cast keeps a byte of 0x80 or more from being sign-extended when it is widened to WPARAM.
    for (char c : std::string("1a2")) SendMessage(num, WM_CHAR, static_cast<unsigned char>(c), 0);
    EXPECT_EQ(text(num), "12");
}

TEST_F(Edit, ClipboardCopyCutAndPaste) {
    HWND e = make(0, "検査結果");
    SendMessage(e, EM_SETSEL, 0, 4);
    SendMessage(e, WM_CUT, 0, 0);
    EXPECT_EQ(text(e), "結果");
    SendMessage(e, EM_SETSEL, 4, 4);
    SendMessage(e, WM_PASTE, 0, 0);
    EXPECT_EQ(text(e), "結果検査");
    HWND num = make(ES_NUMBER);
    // Relies on the clipboard still holding "検査" from the cut above.
    SendMessage(num, WM_PASTE, 0, 0);  // nothing but non-digits: dropped
    EXPECT_EQ(text(num), "");
}

TEST_F(Edit, MultiLineLinesAndKeys) {
    HWND e = make(ES_MULTILINE | ES_WANTRETURN, "一行目\r\n二");
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 2);
    // The first line is three characters, 6 bytes, and its CR LF takes 2 more, so the second line
    // begins at 8. EM_LINELENGTH takes such a position, not a line number.
    EXPECT_EQ(SendMessage(e, EM_LINEINDEX, 1, 0), 8);
    EXPECT_EQ(SendMessage(e, EM_LINELENGTH, 8, 0), 2);
    char line[16] = {};
    WORD size = 3;
    // EM_GETLINE reads the buffer's capacity from its first word. With 3 bytes offered, one
    // character of two bytes fits and half of the next is left out.
    std::memcpy(line, &size, sizeof size);
    EXPECT_EQ(SendMessage(e, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line)), 2);  // one whole character fits
    SendMessage(e, EM_SETSEL, 10, 10);
    SendMessage(e, WM_CHAR, '\r', 0);
    EXPECT_EQ(SendMessage(e, EM_GETLINECOUNT, 0, 0), 3);
    SendMessage(e, WM_CHAR, '\b', 0);  // CR LF goes as one
    EXPECT_EQ(text(e), "一行目\r\n二");
    SendMessage(e, WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(sel(e), std::make_pair(DWORD{8}, DWORD{8}));
    // From 8, the start of the second line, one step left crosses CR and LF together and lands on
    // 6.
    SendMessage(e, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(sel(e), std::make_pair(DWORD{6}, DWORD{6}));
}

TEST_F(Edit, CompositionIsDrawnInPlaceUntilItsResult) {
    HWND e = make(0, "前");
    SetFocus(e);
    SendMessage(e, EM_SETSEL, 2, 2);
    // The text is given to the top-level window and has to reach the focused child, so the focus
    // and the caret at 2, after "前", are set first.
    rz::input::imePreedit(parent, u8"けんさ");
    ui::pumpUntilIdle();
    UpdateWindow(e);
    EXPECT_TRUE(ui::paintedText(e, "けんさ"));
    rz::input::imeCommit(parent, u8"検査");
    ui::pumpUntilIdle();
    EXPECT_EQ(text(e), "前検査");
    // Painted afresh so that the check sees a drawing made after the commit, not the one that
    // still showed the composition.
    ui::repaint(e);
    EXPECT_FALSE(ui::paintedText(e, "けんさ"));
}

}  // namespace
