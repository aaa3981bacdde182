// The folder pickers over the shell's browser: the initial folder chosen with OK, Cancel leaving
// no path, the group of roots disabling OK; the save-location chooser with OK alone in Cancel's
// place, no Close command, and Escape or no script still answering 2.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/fileapi.h>
#include <win32/menu.h>
#include <win32/path.h>
#include <win32/treeview.h>

#include <tarrow/Edition.h>

#include "CFolderDialog.h"
#include "CStartFolderSelect.h"

#include <functional>
#include <memory>

namespace ui = rz::test::ui;

namespace {

class FolderPicker : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rz::specialFolder(CSIDL_PROFILE, home));
        initial = rz::join(home, "媒体情報");
        ASSERT_TRUE(rz::createFolderTree(initial));
    }
    void TearDown() override { rz::setModalHook(nullptr); }
    void driveWith(std::vector<std::function<void(HWND)>> steps) { ui::driveModal(std::move(steps)); }
    static std::string caption(HWND h) {
        char text[64] = {};
        GetWindowText(h, text, sizeof text);
        return text;
    }
    std::string home, initial;
};

TEST_F(FolderPicker, ChoosesTheInitialFolderOrCancels) {
    CFolderDialog dialog(nullptr, initial.c_str(), "フォルダを選択", "出力先");
    std::string shownCaption;
    bool newFolderShown = false;
    driveWith({[&](HWND d) {
        shownCaption = caption(d);
        newFolderShown = IsWindowVisible(GetDlgItem(d, RZ_BFF_NEWFOLDER));
        PostMessage(d, WM_COMMAND, IDOK, 0);
    }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.GetPathName()), initial);
    EXPECT_EQ(shownCaption, "出力先");
    EXPECT_TRUE(newFolderShown);

    CFolderDialog cancelled(nullptr, initial.c_str(), "", "");
    cancelled.setNewCreateFolder(false);
    driveWith({[&](HWND d) {
        newFolderShown = IsWindowVisible(GetDlgItem(d, RZ_BFF_NEWFOLDER));
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelled.GetPathName().IsEmpty());
    EXPECT_FALSE(newFolderShown);
}

// The browser's style for the new-folder option: the general edition keeps the new style and takes
// the button away; the client's falls back to the old style, which has none.
class FlagsOf : public CFolderDialog {
public:
    using CFolderDialog::CFolderDialog;
    using CFolderDialog::browserFlags;
};

TEST_F(FolderPicker, TheNewFolderOptionPicksTheBrowsersStyle) {
    struct Case {
        bool newFolder;
        UINT flags;
        tarrow::Editions editions;
    } cases[] = {
        {true, BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE, tarrow::BothEditions},
        {false, BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON, tarrow::General},
        {false, BIF_RETURNONLYFSDIRS, tarrow::Client},
    };
    for (const Case& c : cases) {
        if (!tarrow::inThisEdition(c.editions)) continue;
        FlagsOf dialog(nullptr, initial.c_str(), "", "");
        dialog.setNewCreateFolder(c.newFolder);
        EXPECT_EQ(dialog.browserFlags(), c.flags) << c.newFolder;
    }
    EXPECT_EQ(BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE, 0x41u);
}

// A cancelled second showing keeps the folder chosen the first time.
TEST_F(FolderPicker, CancelKeepsTheFolderChosenBefore) {
    CFolderDialog dialog(nullptr, initial.c_str(), "", "");
    driveWith({[&](HWND d) { PostMessage(d, WM_COMMAND, IDOK, 0); }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    driveWith({[&](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(std::string(dialog.GetPathName()), initial);
}

#if TARROW_CLIENT_EDITION
// The client's picker is set up after it is made: the default constructor's option is on, and a
// copy keeps every setting.
TEST_F(FolderPicker, ClientPickerConfiguredPieceByPiece) {
    CFolderDialog dialog;
    dialog.setDefPath(initial.c_str());
    dialog.setComment("保存先を選んでください");
    dialog.setParent(nullptr);
    const CFolderDialog copy = dialog;
    CFolderDialog assigned(nullptr, "", "", "");
    assigned = copy;
    for (CFolderDialog* picker : {&dialog, &assigned}) {
        bool newFolderShown = false;
        std::string selected;
        driveWith({[&](HWND d) {
            newFolderShown = IsWindowVisible(GetDlgItem(d, RZ_BFF_NEWFOLDER));
            PostMessage(d, WM_COMMAND, IDOK, 0);
        }});
        EXPECT_EQ(picker->DoModal(), IDOK);
        EXPECT_TRUE(newFolderShown) << "the option is on after the default constructor";
        EXPECT_EQ(std::string(picker->GetPathName()), initial) << "the default path is selected";
    }
}
#endif

TEST_F(FolderPicker, GroupOfRootsDisablesOk) {
    CFolderDialog dialog(nullptr, initial.c_str(), "", "");
    bool okEnabled = true;
    driveWith({[&](HWND d) {
        HWND tree = GetDlgItem(d, RZ_BFF_TREE);
        SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK));
        PostMessage(d, WM_COMMAND, IDOK, 0);  // refused
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(okEnabled);
}

TEST_F(FolderPicker, SaveLocationChooserHasOkAlone) {
    CStartFolderSelect chooser(nullptr, initial.c_str(), "保存場所を選んでください", "使われない");
    std::string shownCaption;
    bool cancelShown = true, closeKept = true;
    RECT okPlace{}, cancelPlace{};
    driveWith({[&](HWND d) {
        shownCaption = caption(d);
        cancelShown = IsWindowVisible(GetDlgItem(d, IDCANCEL));
        GetWindowRect(GetDlgItem(d, IDOK), &okPlace);
        GetWindowRect(GetDlgItem(d, IDCANCEL), &cancelPlace);
        closeKept = GetMenuState(GetSystemMenu(d, FALSE), SC_CLOSE, MF_BYCOMMAND) != static_cast<UINT>(-1);
        SendMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0);  // the frame cannot close it
        PostMessage(d, WM_COMMAND, IDOK, 0);
    }});
    EXPECT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(std::string(chooser.GetPathName()), initial);
    EXPECT_EQ(shownCaption, "保存場所選択");
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ(okPlace.left, cancelPlace.left);
    EXPECT_EQ(okPlace.top, cancelPlace.top);
    EXPECT_FALSE(closeKept);

    // Escape still answers 2, and so does the desktop's close on the title bar (the chooser's
    // "no choice", never a dialog that cannot be left), and a run nobody drives
    CStartFolderSelect escaped(nullptr, initial.c_str(), "", "");
    driveWith({[](HWND) { ui::key(VK_ESCAPE); }});
    EXPECT_EQ(escaped.DoModal(), IDCANCEL);
    CStartFolderSelect closed(nullptr, initial.c_str(), "", "");
    driveWith({[](HWND d) { rz::input::closeRequest(d); }});
    EXPECT_EQ(closed.DoModal(), IDCANCEL);
    rz::setModalHook(nullptr);
    CStartFolderSelect unattended(nullptr, "", "", "");
    EXPECT_EQ(unattended.DoModal(), IDCANCEL);
    EXPECT_TRUE(unattended.GetPathName().IsEmpty());
}

}  // namespace
