// Modal loops headless: dialogs and menus of the test program's own resources, ended at once
// without a hook and driven by keys with one; a dialog destroyed under its loop; accelerators;
// timers on a test's clock; and the resource compiler's errors.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/menu.h>
#include <win32/module.h>
#include <win32/resource.h>
#include <win32/window.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <map>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// These numbers are looked up in the program's own module, GetModuleHandle(nullptr), so they have
// to agree with its resource script; a change here alone makes the loads find nothing.
const int IDD_CONFIRM = 100;
const int IDM_CHOICES = 200;
const int IDA_KEYS = 300;
const int IDS_GREETING = 400;
// Both the popup menu and the accelerator table give these two commands, so the menu test and the
// key test expect the same pair.
const int ID_FIRST = 40001;
const int ID_SECOND = 40002;

// Kept in order of arrival, so a test can ask what came first as well as how many came. SetUp
// empties it, and a test that measures one step empties it again just before that step.
std::vector<UINT> g_messages;  // of the owner

// Notes three kinds of message and still passes them on, so the owner otherwise behaves as a plain
// window. A test that wants to count another message has to add it to the condition here.
LRESULT ownerProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITMENUPOPUP || message == WM_COMMAND || message == WM_TIMER) g_messages.push_back(message);
    return DefWindowProc(h, message, wParam, lParam);
}

// The button's id goes to EndDialog and so becomes the result of DialogBoxParam, which is how the
// tests tell IDOK from IDCANCEL. FALSE leaves other messages to the default dialog handling.
INT_PTR dialogProc(HWND h, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(h, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// Down and up together, so that no key stays held for the next step. No character is passed: what
// a tap does in a dialog or menu has to follow from the key code alone.
void tap(UINT vk) {
    rz::input::key(vk, true);
    rz::input::key(vk, false);
}

// Gives each test a visible foreground owner and an empty message log. A modal call does not
// return before its loop ends, so a test hands over its steps first, then opens the dialog or
// menu, and checks the result and the owner afterwards.
class Modal : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc{};
        wc.lpfnWndProc = ownerProc;
        wc.lpszClassName = "RzModalOwner";
        // Runs for each test and the result is not looked at; the assertion on the owner below is
        // what catches a class that cannot be used.
        RegisterClass(&wc);
        owner = CreateWindowEx(0, "RzModalOwner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                               nullptr, nullptr, nullptr);
        ASSERT_TRUE(owner);
        SetForegroundWindow(owner);
        ui::pumpUntilIdle();
        // Emptied after the pump, so that nothing from creating and activating the owner counts in
        // a test.
        g_messages.clear();
    }
    void TearDown() override {
        // Steps left over from this test must not reach the next one; the test without a hook
        // depends on there being none.
        rz::setModalHook(nullptr);
        DestroyWindow(owner);
    }
    // Call it before the modal call. The steps may capture the test's locals by reference, since
    // these outlive the loop that runs them.
    void driveWith(std::vector<std::function<void(HWND)>> steps) { ui::driveModal(std::move(steps)); }
    HWND owner = nullptr;
};

// No steps are given, so nobody could press a button. The loop has to end by itself with IDCANCEL,
// and the owner, disabled while a modal dialog is up, has to be enabled again.
TEST_F(Modal, WithoutAHookADialogEndsAtOnceCancelled) {
    INT_PTR r = DialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDD_CONFIRM), owner, dialogProc, 0);
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// Enter becomes a WM_COMMAND of the default button, dialogProc ends the dialog with its id, and
// IDOK comes back as the result.
TEST_F(Modal, EnterPressesTheDefaultButton) {
    HWND seen = nullptr;
    driveWith({[&](HWND dialog) {
        seen = dialog;
        tap(VK_RETURN);
    }});
    INT_PTR r = DialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDD_CONFIRM), owner, dialogProc, 0);
    EXPECT_EQ(r, IDOK);
    // Without this the next check would pass even if the step had not run, because a null handle
    // is no window either.
    ASSERT_TRUE(seen);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(Modal, AControlsOptionalStyleIsTakenOverItsDefault) {
    struct Seen {
        bool visible;
        bool enabled;
        bool tabStop;
    };
    // Filled from inside the loop, because the controls are gone once DialogBoxParam returns.
    std::map<int, Seen> seen;
    driveWith({[&](HWND dialog) {
        for (int id : {11, 12, 13, 14}) {
            HWND control = GetDlgItem(dialog, id);
            // The style bit is read instead of IsWindowVisible, which also depends on the parents
            // being visible and would not show the control's own style.
            const LONG style = GetWindowLong(control, GWL_STYLE);
            seen[id] = {(style & WS_VISIBLE) != 0, IsWindowEnabled(control) != FALSE, (style & WS_TABSTOP) != 0};
        }
        // The step ends the dialog itself, so this test does not depend on keys or on a default
        // button.
        EndDialog(dialog, IDOK);
    }});
    DialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(101), owner, dialogProc, 0);
    // Reading an absent id through operator[] would add an entry of all false and let the
    // EXPECT_FALSE lines pass, so the count is settled first.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[11].visible);
    EXPECT_FALSE(seen[11].enabled);
    EXPECT_TRUE(seen[11].tabStop);  // the rest of the default stays
    EXPECT_TRUE(seen[12].visible);
    EXPECT_FALSE(seen[12].enabled);
    EXPECT_FALSE(seen[13].visible);
    EXPECT_TRUE(seen[14].visible && seen[14].enabled && seen[14].tabStop);
}

// EndDialog is not called here, so the loop has to notice that its window is gone and still enable
// the owner. The result is left unchecked.
TEST_F(Modal, ADialogDestroyedUnderItsLoopEndsIt) {
    driveWith({[](HWND dialog) { DestroyWindow(dialog); }});
    DialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDD_CONFIRM), owner, dialogProc, 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
    ui::pumpUntilIdle();  // nothing of it is left to paint or dispatch
}

TEST_F(Modal, APopupMenuChoosesByKeys) {
    HMENU bar = LoadMenu(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDM_CHOICES));
    ASSERT_TRUE(bar);
    // The popup belongs to the bar, and destroying the bar at the end destroys it too; it must not
    // be destroyed on its own.
    HMENU popup = GetSubMenu(bar, 0);
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 10, 10, 0, owner, nullptr), 0);  // nobody to choose

    // One key a step: Down to the first item, Down over the separator to the second, Enter to
    // choose it. TPM_RETURNCMD makes the choice the return value, with 0 for none.
    driveWith({[](HWND) { tap(VK_DOWN); }, [](HWND) { tap(VK_DOWN); }, [](HWND) { tap(VK_RETURN); }});
    // The call above already opened the popup once; emptied here, the log's first entry belongs to
    // the driven run.
    g_messages.clear();
    // the separator is passed over: the second press reaches the second item
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 10, 10, 0, owner, nullptr), ID_SECOND);
    ASSERT_FALSE(g_messages.empty());
    EXPECT_EQ(g_messages.front(), static_cast<UINT>(WM_INITMENUPOPUP));

    // A mnemonic chooses at once, so no Enter follows.
    driveWith({[](HWND) { tap('A'); }});
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 10, 10, 0, owner, nullptr), ID_FIRST);  // its mnemonic
    DestroyMenu(bar);
}

TEST_F(Modal, AcceleratorsOfTheScriptTurnKeysIntoCommands) {
    HACCEL keys = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDA_KEYS));
    ASSERT_TRUE(keys);
    struct Case {
        // Modifiers pressed before the key and let go after it. Shift+F5 gives nothing because the
        // F5 entry names no Shift, and a bare B gives 'b', which is not the character of "^B".
        std::vector<UINT> held;
        UINT key;
        char32_t character;
        int command;  // 0: none
    } cases[] = {
        {{VK_CONTROL}, 'B', 'b', ID_SECOND},  // "^B": the character Ctrl+B gives
        {{}, VK_F5, 0, ID_FIRST},  // VK_F5, VIRTKEY
        {{}, 'B', 'b', 0},
        {{VK_SHIFT}, VK_F5, 0, 0},
    };
    for (const Case& c : cases) {
        // The whole sequence is fed in before the loop below reads a message. Ctrl is up again by
        // then, so a match has to go by the key state that belongs to each message, not by the
        // state at the end.
        for (UINT k : c.held) rz::input::key(k, true);
        rz::input::key(c.key, true, c.character);
        rz::input::key(c.key, false);
        for (UINT k : c.held) rz::input::key(k, false);
        g_messages.clear();
        MSG m;
        // the loop of a frame: accelerators before translation
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            // A message taken as an accelerator goes no further, or the key would also reach the
            // window. In Win32 an entry such as "^B" matches the WM_CHAR that TranslateMessage
            // posts, so it is found on a later turn of the loop.
            if (TranslateAccelerator(owner, keys, &m)) continue;
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        auto commands = std::count(g_messages.begin(), g_messages.end(), static_cast<UINT>(WM_COMMAND));
        // One press is a key down and a key up, yet it must give a single command.
        EXPECT_EQ(commands, c.command ? 1 : 0) << c.key;
    }
    char text[64] = {0};
    // The length is in bytes without the terminator: four characters of two bytes each make 8.
    EXPECT_EQ(LoadString(GetModuleHandle(nullptr), IDS_GREETING, text, sizeof text), 8);
    EXPECT_STREQ(text, "検査結果");
}

TEST_F(Modal, TimersDueSeveralTimesComeOnce) {
    ULONGLONG now = 1000;
    // The clock reads the local by reference, so the test moves time by changing `now` and then
    // calling timerClockAdvanced.
    rz::setTimerClock([&] { return now; });
    SetTimer(owner, 1, 100, nullptr);
    // Started at 1000 with a period of 100, the timer fell due at 1100, 1200 and 1300; at 1350
    // these three must arrive as one WM_TIMER.
    now += 350;
    rz::timerClockAdvanced();
    ui::pumpUntilIdle();
    EXPECT_EQ(std::count(g_messages.begin(), g_messages.end(), static_cast<UINT>(WM_TIMER)), 1);
    // At 1450 the next one is due whether the period is counted on from 1300 or from 1350, so the
    // total becomes 2.
    now += 100;
    rz::timerClockAdvanced();
    ui::pumpUntilIdle();
    EXPECT_EQ(std::count(g_messages.begin(), g_messages.end(), static_cast<UINT>(WM_TIMER)), 2);
    KillTimer(owner, 1);
    // The clock refers to `now` and has to be taken away before that goes out of scope.
    rz::setTimerClock(nullptr);
}

// Does not end the dialog on any message; the step that measures the window does that.
INT_PTR placedProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

// Where a centred dialog opens: over its owner while the owner is on the screen, else over the
// work area (an owner moved away or minimised would take it out of reach); and always on the work
// area, its title bar first when it is larger than the screen.
TEST(DialogPlacement, OverAnOwnerOnTheScreenAndAlwaysOnTheWorkArea) {
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    // In pixels, while the cases give the dialog's size in dialog units; the checks therefore use
    // the measured window and not cx and cy.
    const int workW = work.right - work.left, workH = work.bottom - work.top;
    struct Case {
        const char* name;
        RECT owner;  // empty: no owner
        bool minimised;
        int cx, cy;  // dialog units
        enum { OverOwner, OverWorkArea, AtTheCorner, InsideWorkArea } where;
    } cases[] = {
        {"over its owner", {200, 150, 800, 650}, false, 100, 60, Case::OverOwner},
        {"owner off the screen", {-4000, -4000, -3400, -3500}, false, 100, 60, Case::OverWorkArea},
        {"owner minimised", {200, 150, 800, 650}, true, 100, 60, Case::OverWorkArea},
        {"no owner", {0, 0, 0, 0}, false, 100, 60, Case::OverWorkArea},
        {"larger than the screen", {200, 150, 800, 650}, false, 2000, 2000, Case::AtTheCorner},
        {"owner half past the corner",
         {work.right - 100, work.bottom - 80, work.right + 500, work.bottom + 400},
         false,
         150,
         100,
         Case::InsideWorkArea},
    };
    for (const Case& c : cases) {
        HWND owner = nullptr;
        // The all-zero rectangle of the "no owner" case fails this test, and the owner handle
        // stays null.
        if (c.owner.right > c.owner.left) {
            owner = CreateWindowEx(0, "Static", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, c.owner.left, c.owner.top,
                                   c.owner.right - c.owner.left, c.owner.bottom - c.owner.top, nullptr, nullptr,
                                   nullptr, nullptr);
            if (c.minimised) ShowWindow(owner, SW_MINIMIZE);
        }
        std::vector<WORD> t = rz::emptyDialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                                                      "配置", 9, "ＭＳ Ｐゴシック");
        // In a DLGTEMPLATE the two style DWORDs take words 0 to 3, the item count word 4 and x and
        // y words 5 and 6, so the width is word 7 and the height word 8.
        t[7] = static_cast<WORD>(c.cx);
        t[8] = static_cast<WORD>(c.cy);
        RECT placed{};
        ui::driveModal({[&](HWND d) {
            // Measured while the dialog is up, since the window is gone after the modal call.
            GetWindowRect(d, &placed);
            EndDialog(d, IDOK);
        }});
        DialogBoxIndirectParam(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(t.data()), owner, placedProc, 0);
        // No fixture clears the hook for this test, so each round does it itself.
        rz::setModalHook(nullptr);
        const int w = placed.right - placed.left, h = placed.bottom - placed.top;
        // If the step did not run, the rectangle is still all zeros and the centre checks would
        // mean nothing.
        ASSERT_GT(w, 0) << c.name;
        const int cx = (placed.left + placed.right) / 2, cy = (placed.top + placed.bottom) / 2;
        switch (c.where) {
        case Case::OverOwner:
            // The owner at 200,150 to 800,650 has its centre at 500,400. One pixel is allowed
            // because halving odd sizes rounds.
            EXPECT_LE(std::abs(cx - (c.owner.left + c.owner.right) / 2), 1) << c.name;
            EXPECT_LE(std::abs(cy - (c.owner.top + c.owner.bottom) / 2), 1) << c.name;
            break;
        case Case::OverWorkArea:
            EXPECT_LE(std::abs(cx - (work.left + work.right) / 2), 1) << c.name;
            EXPECT_LE(std::abs(cy - (work.top + work.bottom) / 2), 1) << c.name;
            break;
        case Case::AtTheCorner:
            // First makes sure that the dialog really came out larger than the work area;
            // otherwise the corner would not be the place to expect.
            EXPECT_GT(w, workW) << c.name;
            EXPECT_GT(h, workH) << c.name;
            EXPECT_EQ(placed.left, work.left) << c.name;
            EXPECT_EQ(placed.top, work.top) << c.name;
            break;
        case Case::InsideWorkArea:
            EXPECT_GE(placed.left, work.left) << c.name;
            EXPECT_GE(placed.top, work.top) << c.name;
            EXPECT_LE(placed.right, work.right) << c.name;
            EXPECT_LE(placed.bottom, work.bottom) << c.name;
            break;
        }
        if (owner) DestroyWindow(owner);
    }
}

TEST(ResourceCompiler, AnErrorNamesTheFileAndLine) {
    const std::string folder = rz::test::makeTempDir("rzrc");
    struct Case {
        std::string script;
        // Looked for right after the folder's path, so the file and line are exact. The text may
        // stop early where the rest of the message does not matter, as after "cannot read".
        std::string error;
    } cases[] = {
        {"STRINGTABLE\nBEGIN\n    1 \"a\"\n    1 \"b\"\nEND\n", "bad.rzrc:4: error: string 1 defined twice"},
        {"1 MENU\nBEGIN\n    MENUITEM \"x\", UNKNOWN_ID\nEND\n", "bad.rzrc:3: error: unknown name UNKNOWN_ID"},
        {"\n1 BITMAP \"missing.bmp\"\n", "bad.rzrc:2: error: cannot read"},
        {"STRINGTABLE\nBEGIN\n    1 \"\xE2\x82\xAC\"\nEND\n", "bad.rzrc:3: error: the text has no CP932 form"},
        {"1 ACCELERATORS\nBEGIN\n    \"^B\", 5, VIRTKEY\nEND\n", "bad.rzrc:3: error: "},
    };
    for (const Case& c : cases) {
        const std::string script = folder + "/bad.rzrc";
        rz::test::writeFile(script, c.script);
        std::string output, error;
        // The compiler runs as a process of its own with the script, the C++ file to write and the
        // dependency file. A bad script must give exit code 1 and leave no C++ file behind.
        int code = rz::test::runProcess({ROROZ_RZRC, script, folder + "/out.cpp", folder + "/out.d"}, output, error);
        EXPECT_EQ(code, 1) << c.script;
        EXPECT_NE(error.find(folder + "/" + c.error), std::string::npos) << error;
        EXPECT_FALSE(rz::test::fileExists(folder + "/out.cpp"));
    }
}

// A library's script may be made of fragments of statements that several libraries include; an id
// that two fragments (or a fragment and the script) both define names both places.
TEST(ResourceCompiler, FragmentsAreReadInPlaceAndAnIdDefinedTwiceNamesBothLines) {
    const std::string folder = rz::test::makeTempDir("rzrc");
    rz::test::writeFile(folder + "/strings.rzrc", "// shared\nSTRINGTABLE\nBEGIN\n    7 \"a\"\nEND\n");
    rz::test::writeFile(folder + "/menus.rzrc", "1 MENU\nBEGIN\n    MENUITEM \"x\", 7\nEND\n");
    rz::test::writeFile(folder + "/self.rzrc", "#include \"self.rzrc\"\n");
    struct Case {
        const char* name;
        std::string script;
        std::string error;  // empty: compiles
    } cases[] = {
        {"two fragments",
         "#include \"strings.rzrc\"\n#include \"menus.rzrc\"\n2 MENU\nBEGIN\n    MENUITEM \"y\", 8\nEND\n", ""},
        {"a string twice", "#include \"strings.rzrc\"\nSTRINGTABLE\nBEGIN\n    7 \"b\"\nEND\n",
         "lib.rzrc:4: error: string 7 defined twice (first at " + folder + "/strings.rzrc:4)"},
        {"a menu twice", "#include \"menus.rzrc\"\n\n1 MENU\nBEGIN\nEND\n",
         "lib.rzrc:3: error: MENU 1 defined twice (first at " + folder + "/menus.rzrc:1)"},
        {"a missing fragment", "\n#include \"gone.rzrc\"\n", "lib.rzrc:2: error: cannot read " + folder + "/gone.rzrc"},
        {"an error inside a fragment", "#include \"bad-part.rzrc\"\n", "bad-part.rzrc:2: error: unknown name NOPE"},
        {"a fragment including itself", "#include \"self.rzrc\"\n",
         "self.rzrc:1: error: fragments included too deeply"},
    };
    rz::test::writeFile(folder + "/bad-part.rzrc", "1 MENU\nBEGIN MENUITEM \"x\", NOPE\nEND\n");
    for (const Case& c : cases) {
        const std::string script = folder + "/lib.rzrc";
        rz::test::writeFile(script, c.script);
        // The cases share one folder and the first one compiles; its output would otherwise look
        // like the output of a later, failing case.
        std::remove((folder + "/out.cpp").c_str());
        std::string output, error;
        int code = rz::test::runProcess({ROROZ_RZRC, script, folder + "/out.cpp", folder + "/out.d"}, output, error);
        if (c.error.empty()) {
            EXPECT_EQ(code, 0) << c.name << "\n" << error;
            // A fragment left out of the dependency file would let a build keep old output after
            // the fragment changed.
            const std::string deps = rz::test::readFile(folder + "/out.d");
            EXPECT_NE(deps.find("strings.rzrc"), std::string::npos) << c.name << ": a fragment is a dependency";
            continue;
        }
        EXPECT_EQ(code, 1) << c.name;
        EXPECT_NE(error.find(folder + "/" + c.error), std::string::npos) << c.name << "\n" << error;
        EXPECT_FALSE(rz::test::fileExists(folder + "/out.cpp")) << c.name;
    }
}

}  // namespace
