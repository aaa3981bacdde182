// The save dialog headless, driven as a person would: the filter box chooses the entries shown and
// comes back in nFilterIndex, the default extension is added to a bare name, an existing file is
// taken only after a Yes, a name in a missing folder is refused, and Cancel leaves the buffer.
#include <win32/combobox.h>
#include <win32/commdlg.h>
#include <win32/dialog.h>
#include <win32/listbox.h>
#include <win32/modal.h>
#include <win32/wingdi.h>

#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

const char kFilter[] = "目録 (*.html)\0*.html\0一覧 (*.xml)\0*.xml\0\0";

class SaveDialog : public ::testing::Test {
protected:
    void SetUp() override {
        folder = rz::test::makeTempDir("save");
        rz::test::writeFile(folder + "/old.xml", "<a/>");
        rz::test::writeFile(folder + "/page.html", "<p/>");
        buffer.assign(1024, '\0');
        info = OPENFILENAMEA{};
        info.lStructSize = sizeof info;
        info.lpstrFilter = kFilter;
        info.nFilterIndex = 1;
        info.lpstrFile = &buffer[0];
        info.nMaxFile = static_cast<DWORD>(buffer.size());
        info.lpstrInitialDir = folder.c_str();
        info.lpstrDefExt = "html";
        info.Flags = OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST;
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript(nullptr);
    }
    static void chooseFilter(HWND d, int index) {
        HWND box = GetDlgItem(d, RZ_OFN_FILTER);
        SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(RZ_OFN_FILTER, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    }
    static std::vector<std::string> listed(HWND d) {
        std::vector<std::string> out;
        HWND list = GetDlgItem(d, RZ_OFN_LIST);
        for (LRESULT i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
            char text[260] = {};
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            out.push_back(text);
        }
        return out;
    }
    static void ok(HWND d) { SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

    std::string folder;
    std::string buffer;
    OPENFILENAMEA info{};
};

TEST_F(SaveDialog, TheFilterBoxChoosesTheEntriesAndComesBack) {
    std::vector<std::string> first, second;
    ui::driveModal({[&](HWND d) {
        first = listed(d);
        chooseFilter(d, 1);
        second = listed(d);
        SetDlgItemText(d, RZ_OFN_NAME, "list.xml");
        ok(d);
    }});
    ASSERT_TRUE(GetSaveFileNameA(&info));
    EXPECT_EQ(first, (std::vector<std::string>{"../", "page.html"}));
    EXPECT_EQ(second, (std::vector<std::string>{"../", "old.xml"}));
    EXPECT_EQ(std::string(info.lpstrFile), folder + "/list.xml") << "a file that must exist does not apply";
    EXPECT_EQ(info.nFilterIndex, 2u);
    EXPECT_EQ(std::string(info.lpstrFile + info.nFileOffset), "list.xml");
}

// The default extension is given with or without its period (the class library passes ".XML"):
// one period either way.
TEST_F(SaveDialog, ABareNameGetsTheDefaultExtension) {
    for (const char* extension : {"html", ".html"}) {
        SCOPED_TRACE(extension);
        info.lpstrDefExt = extension;
        buffer.assign(1024, '\0');
        ui::driveModal({[&](HWND d) {
            SetDlgItemText(d, RZ_OFN_NAME, "mokuroku");
            ok(d);
        }});
        ASSERT_TRUE(GetSaveFileNameA(&info));
        EXPECT_EQ(std::string(info.lpstrFile), folder + "/mokuroku.html");
        EXPECT_EQ(info.nFilterIndex, 1u);
    }
}

TEST_F(SaveDialog, AnExistingFileIsTakenOnlyAfterYes) {
    std::vector<std::string> asked;
    int answer = IDNO;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        asked.push_back(call.text);
        return answer;
    });
    bool stayed = false;
    ui::driveModal({[&](HWND d) {
                        SetDlgItemText(d, RZ_OFN_NAME, "old.xml");
                        ok(d);
                        stayed = IsWindowVisible(d) != FALSE;
                        answer = IDYES;
                        ok(d);
                    }});
    ASSERT_TRUE(GetSaveFileNameA(&info));
    EXPECT_TRUE(stayed) << "No keeps the dialog open";
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "old.xml は既に存在します。\n上書きしますか?");
    EXPECT_EQ(std::string(info.lpstrFile), folder + "/old.xml");
}

TEST_F(SaveDialog, AMissingFolderIsRefusedAndCancelLeavesTheBuffer) {
    std::vector<std::string> asked;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        asked.push_back(call.text);
        return IDOK;
    });
    ui::driveModal({[&](HWND d) {
        SetDlgItemText(d, RZ_OFN_NAME, "none/list.xml");
        ok(d);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }});
    EXPECT_FALSE(GetSaveFileNameA(&info));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::string(info.lpstrFile), "");
}

// The labels before the name field and the filter box show their whole text in the dialog's font,
// and the fields start after them.
TEST_F(SaveDialog, TheLabelsAreNotClipped) {
    struct Label {
        const char* text;
        int field;
    } labels[] = {{"ファイル名(&N):", RZ_OFN_NAME}, {"ファイルの種類(&T):", RZ_OFN_FILTER}};
    std::vector<std::string> clipped;
    ui::driveModal({[&](HWND d) {
        HFONT font = reinterpret_cast<HFONT>(SendMessage(d, WM_GETFONT, 0, 0));
        for (const Label& l : labels) {
            HWND label = ui::findDescendant(d, "Static", l.text);
            ASSERT_NE(label, nullptr) << l.text;
            std::string shown(l.text);
            shown.erase(shown.find('&'), 1);
            HDC dc = GetDC(label);
            HGDIOBJ old = SelectObject(dc, font);
            SIZE size{};
            GetTextExtentPoint32(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
            SelectObject(dc, old);
            ReleaseDC(label, dc);
            RECT box{}, field{};
            GetWindowRect(label, &box);
            GetWindowRect(GetDlgItem(d, l.field), &field);
            if (size.cx > box.right - box.left || field.left < box.right) clipped.push_back(l.text);
        }
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }});
    EXPECT_FALSE(GetSaveFileNameA(&info));
    EXPECT_TRUE(clipped.empty()) << clipped.size() << " label(s) clipped, first: " << (clipped.empty() ? "" : clipped[0]);
}

}  // namespace
