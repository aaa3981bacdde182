// The folder browser: Cancel without a script, a folder chosen by path, the group of roots that
// has no path (OK disabled, no path from its item list), New Folder, and item lists that do not
// fit the caller's buffer.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/dialog.h>
#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/shlobj.h>
#include <win32/treeview.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// One entry for each message the browser sends its callback, kept in order of arrival. For
// messages other than BFFM_SELCHANGED the path stays empty, so an empty path and "-" mean
// different things.
struct Heard {
    UINT message;
    std::string path;  // of BFFM_SELCHANGED; "-" when its list has none
};

// The vector to fill arrives through the last parameter, which is the info.lParam given in SetUp;
// a plain function pointer has no other way to reach the fixture.
int recordingCallback(HWND, UINT message, LPARAM lParam, LPARAM data) {
    auto* heard = reinterpret_cast<std::vector<Heard>*>(data);
    std::string path;
    if (message == BFFM_SELCHANGED) {
        char buffer[MAX_PATH];
        path = SHGetPathFromIDList(reinterpret_cast<LPCITEMIDLIST>(lParam), buffer) ? buffer : "-";
    }
    heard->push_back(Heard{message, path});
    return 0;
}

// Holds a filled-in BROWSEINFO whose pointers lead to other members, so title buffer, callback
// data and paths stay alive while the modal dialog runs. A test first lines up its steps with
// driveWith, then calls SHBrowseForFolder, which returns only when a step has closed the dialog.
class FolderBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test browses with an
        // empty home or a missing target.
        ASSERT_TRUE(rz::specialFolder(CSIDL_PROFILE, home));
        target = rz::join(rz::join(home, "検査"), "2026");
        ASSERT_TRUE(rz::createFolderTree(target));
        info.lpszTitle = "保存先を選んでください";
        info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
        info.lpfn = &recordingCallback;
        info.lParam = reinterpret_cast<LPARAM>(&heard);
        info.pszDisplayName = name;
    }
    // Runs after a failed assertion too. The steps hold references to locals of the test, so a
    // hook left behind could reach into the next test's dialog with dead references.
    void TearDown() override { rz::setModalHook(nullptr); }
    void driveWith(std::vector<std::function<void(HWND)>> steps) { ui::driveModal(std::move(steps)); }
    // Takes over the item list: it is freed here once its path is read, so the caller must not
    // touch it afterwards. A list without a path gives "-", as in the callback.
    std::string chosen(LPITEMIDLIST list) {
        char path[MAX_PATH];
        BOOL ok = SHGetPathFromIDList(list, path);
        CoTaskMemFree(list);
        return ok ? path : "-";
    }
    static HTREEITEM caret(HWND dialog) {
        return reinterpret_cast<HTREEITEM>(
            SendMessage(GetDlgItem(dialog, RZ_BFF_TREE), TVM_GETNEXTITEM, TVGN_CARET, 0));
    }
    std::string home, target;
    std::vector<Heard> heard;
    char name[MAX_PATH] = {};
    BROWSEINFOA info{};
};

TEST_F(FolderBrowser, CancelledWithoutAScript) {
    EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
}

TEST_F(FolderBrowser, ChoosesAFolderByPath) {
    std::string title;
    driveWith({[&](HWND d) {
                   char text[64] = {};
                   GetDlgItemText(d, RZ_BFF_TITLE, text, sizeof text);
                   title = text;
                   // The added slash is deliberate: the answer must equal target without it. The
                   // temporary string lives until SendMessage returns, which suffices because the
                   // message is handled before that; a posted message would carry a dead pointer.
                   SendMessage(d, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>((target + "/").c_str()));
               },
               [](HWND d) { PostMessage(d, WM_COMMAND, IDOK, 0); }});
    EXPECT_EQ(chosen(SHBrowseForFolder(&info)), target);
    EXPECT_EQ(std::string(name), "2026");
    EXPECT_EQ(title, "保存先を選んでください");
    // Fatal, because the entries are indexed next. More than three messages are allowed, which is
    // why the final selection is read with back() and not by a fixed index.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[0].message, static_cast<UINT>(BFFM_INITIALIZED));
    EXPECT_EQ(heard[1].path, "-");  // it starts on the group of roots
    EXPECT_EQ(heard.back().path, target);
}

TEST_F(FolderBrowser, TheGroupOfRootsHasNoPath) {
    // Starts true so that the test fails if the step never runs.
    bool okEnabled = true;
    driveWith({[&](HWND d) {
                   // A real folder is selected first, so the disabled OK button seen below comes
                   // from moving to the group and not from the state the dialog opened in.
                   SendMessage(d, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(home.c_str()));
                   HWND tree = GetDlgItem(d, RZ_BFF_TREE);
                   LPARAM group = SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
                   SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, group);
                   okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK));
                   SendMessage(d, WM_COMMAND, IDOK, 0);  // refused: nothing to return
                   // A relative path must not move the selection either: the last path heard is
                   // still "-" when the test checks it.
                   SendMessage(d, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>("relative/path"));
               },
               [](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(heard.back().path, "-");
}

TEST_F(FolderBrowser, NewFolderInTheSelection) {
    driveWith({[&](HWND d) {
                   SendMessage(d, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(target.c_str()));
                   SendMessage(d, WM_COMMAND, MAKEWPARAM(RZ_BFF_NEWFOLDER, BN_CLICKED), 0);
                   // Making a folder moves the selection to it, so target is selected again;
                   // otherwise the second folder would be made inside the first. With 新しいフォルダー
                   // already taken in target, the second press gives 新しいフォルダー (2).
                   SendMessage(d, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(target.c_str()));
                   SendMessage(d, WM_COMMAND, MAKEWPARAM(RZ_BFF_NEWFOLDER, BN_CLICKED), 0);
               },
               [](HWND d) { PostMessage(d, WM_COMMAND, IDOK, 0); }});
    EXPECT_EQ(chosen(SHBrowseForFolder(&info)), rz::join(target, "新しいフォルダー (2)"));
    EXPECT_NE(GetFileAttributes(rz::join(target, "新しいフォルダー").c_str()), INVALID_FILE_ATTRIBUTES);

    bool shown = true;
    info.ulFlags |= BIF_NONEWFOLDERBUTTON;
    driveWith({[&](HWND d) {
        shown = IsWindowVisible(GetDlgItem(d, RZ_BFF_NEWFOLDER));
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
    EXPECT_FALSE(shown);

    // the old style has no new-folder button at all
    shown = true;
    // Assigned, not or-ed: this drops BIF_NONEWFOLDERBUTTON as well as the new style, so the old
    // style alone must account for the missing button.
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    driveWith({[&](HWND d) {
        shown = IsWindowVisible(GetDlgItem(d, RZ_BFF_NEWFOLDER));
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
    EXPECT_FALSE(shown);
}

// A new folder is named at once: the name typed is taken on Return or by OK; a name that is no
// plain folder name or is taken leaves the folder as it was made; Escape keeps the made name. The
// roots are not renamed.
TEST_F(FolderBrowser, ANewFolderIsNamedInPlace) {
    const std::string at = rz::join(home, "命名");  // a folder of this test alone
    ASSERT_TRUE(rz::createFolderTree(rz::join(at, "既存")));
    struct Case {
        const char* typed;
        UINT endKey;  // 0: OK pressed while typing
        const char* chosen;
    } cases[] = {
        {"図面", VK_RETURN, "図面"},
        {"写真", 0, "写真"},
        {"a/b", VK_RETURN, "新しいフォルダー"},
        {"..", VK_RETURN, "新しいフォルダー"},
        {"既存", VK_RETURN, "新しいフォルダー"},
        {"捨てる", VK_ESCAPE, "新しいフォルダー"},
    };
    // Each round makes a new folder under the same parent, types a name and ends the edit. For
    // example, "図面" with Return leaves a folder 図面, while "a/b" leaves 新しいフォルダー.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        HWND edit = nullptr;
        driveWith({[&](HWND d) {
                       SendMessage(d, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(at.c_str()));
                       SendMessage(d, WM_COMMAND, MAKEWPARAM(RZ_BFF_NEWFOLDER, BN_CLICKED), 0);
                       edit = reinterpret_cast<HWND>(SendMessage(GetDlgItem(d, RZ_BFF_TREE), TVM_GETEDITCONTROL, 0, 0));
                       // Leaving early only skips the typing: the next step still presses OK, so
                       // the dialog closes and the check on edit below reports the failure.
                       if (!edit) return;
                       SetWindowText(edit, c.typed);
                       // With endKey 0 the edit control stays open, and the OK of the next step
                       // has to take the typed name.
                       if (c.endKey) SendMessage(edit, WM_KEYDOWN, c.endKey, 0);
                   },
                   [](HWND d) { PostMessage(d, WM_COMMAND, IDOK, 0); }});
        EXPECT_EQ(chosen(SHBrowseForFolder(&info)), rz::join(at, c.chosen));
        EXPECT_TRUE(edit);
        EXPECT_NE(GetFileAttributes(rz::join(at, c.chosen).c_str()), INVALID_FILE_ATTRIBUTES);
        // Four of the rounds end with the made name. If it stayed on the disk, the next folder
        // would be made as 新しいフォルダー (2) and the expected name would no longer match.
        if (std::string(c.chosen) == "新しいフォルダー") RemoveDirectory(rz::join(at, c.chosen).c_str());
    }
    EXPECT_NE(GetFileAttributes(rz::join(at, "既存").c_str()), INVALID_FILE_ATTRIBUTES);

    // A non-null start value that is only compared and never used as a window: the null expected
    // below can then come only from the answer to TVM_EDITLABEL.
    HWND rootEdit = reinterpret_cast<HWND>(1);
    driveWith({[&](HWND d) {
        HWND tree = GetDlgItem(d, RZ_BFF_TREE);
        HTREEITEM group = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        HTREEITEM first = reinterpret_cast<HTREEITEM>(
            SendMessage(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(group)));
        rootEdit = reinterpret_cast<HWND>(SendMessage(tree, TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(first)));
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
    EXPECT_EQ(rootEdit, nullptr);
}

// The new-folder button is wide enough for its text, and the buttons of the row do not overlap.
TEST_F(FolderBrowser, TheButtonsFitTheirTexts) {
    RECT create{}, ok{}, fits{};
    driveWith({[&](HWND d) {
        GetWindowRect(GetDlgItem(d, RZ_BFF_NEWFOLDER), &create);
        GetWindowRect(GetDlgItem(d, IDOK), &ok);
        HDC dc = GetDC(d);
        // The text is measured in the dialog's own font, since a width taken in the default font
        // would say nothing about the button. The old font goes back before the DC is released.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(d, WM_GETFONT, 0, 0)));
        DrawText(dc, "新しいフォルダーの作成(M)", -1, &fits, DT_CALCRECT | DT_SINGLELINE);
        SelectObject(dc, old);
        ReleaseDC(d, dc);
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
    EXPECT_GE(create.right - create.left, fits.right - fits.left + 8);
    // Both rectangles are in screen coordinates, so they compare directly. Equal edges are fine
    // because the right edge of a RECT lies just outside it.
    EXPECT_LE(create.right, ok.left);
}

TEST_F(FolderBrowser, MediumRootsAndLongPaths) {
    std::string medium = rz::join(home, "medium");
    ASSERT_TRUE(rz::createFolderTree(rz::join(medium, "DISK1")));
    // The variable holds a list separated by colons. The second entry is not absolute and must be
    // dropped, so mediumRoots answers the one folder medium.
    setenv("ROROZ_MEDIA_ROOTS", (rz::osPath(medium) + "/:relative").c_str(), 1);
    EXPECT_EQ(rz::shell::mediumRoots(), std::vector<std::string>{medium});
    driveWith({[&](HWND d) {
                   SendMessage(d, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>((medium + "/disk1").c_str()));
               },
               [](HWND d) { PostMessage(d, WM_COMMAND, IDOK, 0); }});
    EXPECT_EQ(chosen(SHBrowseForFolder(&info)), rz::join(medium, "DISK1"));  // case found as on the medium
    unsetenv("ROROZ_MEDIA_ROOTS");

    // a path that does not fit MAX_PATH is refused, never cut
    LPMALLOC malloc = nullptr;
    ASSERT_EQ(SHGetMalloc(&malloc), S_OK);
    // 301 characters, more than the MAX_PATH of 260 that has to hold the terminator as well.
    std::string longPath = "/" + std::string(300, 'a');
    auto* list = static_cast<char*>(malloc->Alloc(longPath.size() + 1));
    std::copy(longPath.c_str(), longPath.c_str() + longPath.size() + 1, list);
    // Filled with "x" so that the empty string checked below shows that the failing call cleared
    // the buffer.
    char path[MAX_PATH] = "x";
    EXPECT_FALSE(SHGetPathFromIDList(reinterpret_cast<LPCITEMIDLIST>(list), path));
    EXPECT_EQ(path[0], '\0');
    malloc->Free(list);
    malloc->Release();
}

}  // namespace

// A dialog over an owner moved off the screen (the main window while the reading wizard runs)
// stays on the screen, and one over a visible owner is centred over it.
TEST_F(FolderBrowser, ItsPlaceIsOverAnOwnerOnTheScreenElseOnTheScreen) {
    RECT screen{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0);
    HWND owner = CreateWindowEx(0, "Static", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 600, 400, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    info.hwndOwner = owner;
    struct Case {
        // The second place moves the owner a whole work area to the left and up. On one 1920
        // pixels wide, the owner covers x from -1920 to -1320, so no part of it is on the screen.
        int x, y;
        bool overOwner;
    } cases[] = {{100, 100, true}, {-(screen.right - screen.left), -(screen.bottom - screen.top), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SetWindowPos(owner, nullptr, c.x, c.y, 600, 400, SWP_NOZORDER | SWP_NOACTIVATE);
        RECT placed{}, shown{};
        driveWith({[&](HWND d) {
            GetWindowRect(d, &placed);
            PostMessage(d, WM_COMMAND, IDCANCEL, 0);
        }});
        EXPECT_EQ(SHBrowseForFolder(&info), nullptr);
        EXPECT_TRUE(IntersectRect(&shown, &placed, &screen));
        // The part on the screen is as large as the dialog itself, so the dialog lies wholly
        // inside the work area and does not merely touch it.
        EXPECT_EQ(shown.right - shown.left, placed.right - placed.left);
        EXPECT_EQ(shown.bottom - shown.top, placed.bottom - placed.top);
        if (c.overOwner) {
            // The owner is 600 wide, so its middle is at x + 300, which is 400 for the first case.
            // Only the horizontal centre is compared.
            EXPECT_EQ((placed.left + placed.right) / 2, c.x + 300);
        }
    }
    DestroyWindow(owner);
}
