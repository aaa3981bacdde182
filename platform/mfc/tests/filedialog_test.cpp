// The MFC file dialog over the platform's: MFC's filter form, the filter chosen first, the
// default extension, and the chosen path read back in parts; Cancel answers IDCANCEL.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/combobox.h>
#include <win32/listbox.h>

#include <functional>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

TEST(RzMfcFileDialog, SavesWithTheFilterAndTheDefaultExtension) {
    const std::string folder = rz::test::makeTempDir("filedlg");
    CFileDialog dialog(FALSE, "xml", "list", OFN_OVERWRITEPROMPT, "目録 (*.html)|*.html|一覧 (*.xml)|*.xml||");
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    dialog.m_ofn.nFilterIndex = 2;
    int entries = 0, chosen = -1;
    std::string name;
    ui::driveModal({[&](HWND d) {
        HWND box = GetDlgItem(d, RZ_OFN_FILTER);
        entries = static_cast<int>(SendMessage(box, CB_GETCOUNT, 0, 0));
        chosen = static_cast<int>(SendMessage(box, CB_GETCURSEL, 0, 0));
        char text[64] = {};
        GetDlgItemText(d, RZ_OFN_NAME, text, sizeof text);
        name = text;
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    rz::setModalHook(nullptr);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(name, "list");
    EXPECT_EQ(std::string(dialog.GetPathName()), folder + "/list.xml");
    EXPECT_EQ(std::string(dialog.GetFileName()), "list.xml");
    EXPECT_EQ(std::string(dialog.GetFileExt()), "xml");
    EXPECT_EQ(std::string(dialog.GetFileTitle()), "list");
    EXPECT_EQ(dialog.m_ofn.nFilterIndex, 2u);
}

TEST(RzMfcFileDialog, CancelAnswersCancel) {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, "全て (*.*)|*.*||");
    ui::driveModal({[&](HWND d) { SendMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    rz::setModalHook(nullptr);
    EXPECT_EQ(std::string(dialog.GetPathName()), "");
}

std::vector<std::string> chosenPaths(const CFileDialog& dialog) {
    std::vector<std::string> out;
    for (POSITION pos = dialog.GetStartPosition(); pos != nullptr;)
        out.push_back(std::string(dialog.GetNextPathName(pos)));
    return out;
}

TEST(RzMfcFileDialog, SeveralFilesComeBackInTheOrderChosen) {
    const std::string folder = rz::test::makeTempDir("multidlg");
    for (const char* name : {"SPEC01.pdf", "SPEC02.doc", "SPEC03.pdf", "読込.txt"})
        rz::test::writeFile(folder + "/" + name, name);
    struct Case {
        const char* name;
        std::function<void(HWND)> choose;
        std::vector<std::string> expected;
    } cases[] = {
        {"typed, in the order typed",
         [](HWND d) { SetDlgItemText(d, RZ_OFN_NAME, "\"SPEC03.pdf\" \"読込.txt\" \"SPEC01.pdf\""); },
         {folder + "/SPEC03.pdf", folder + "/読込.txt", folder + "/SPEC01.pdf"}},
        {"selected in the list, in list order",
         [](HWND d) {
             HWND list = GetDlgItem(d, RZ_OFN_LIST);
             for (const char* name : {"SPEC02.doc", "SPEC01.pdf"}) {
                 const LRESULT at =
                     SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
                 SendMessage(list, LB_SETSEL, TRUE, at);
             }
             SendMessage(d, WM_COMMAND, MAKEWPARAM(RZ_OFN_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
         },
         {folder + "/SPEC01.pdf", folder + "/SPEC02.doc"}},
        {"one file: its path", [](HWND d) { SetDlgItemText(d, RZ_OFN_NAME, "SPEC02.doc"); }, {folder + "/SPEC02.doc"}},
    };
    for (const Case& c : cases) {
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, "全て (*.*)|*.*||");
        dialog.m_ofn.lpstrInitialDir = folder.c_str();
        ui::driveModal({[&](HWND d) {
            c.choose(d);
            SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }});
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        rz::setModalHook(nullptr);
        EXPECT_EQ(chosenPaths(dialog), c.expected) << c.name;
    }

    // a name that is not there keeps the dialog open; without the flag one path as before
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    CFileDialog refused(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, "全て (*.*)|*.*||");
    refused.m_ofn.lpstrInitialDir = folder.c_str();
    ui::driveModal({[&](HWND d) {
        SetDlgItemText(d, RZ_OFN_NAME, "\"SPEC01.pdf\" \"無い.pdf\"");
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }});
    EXPECT_EQ(refused.DoModal(), IDCANCEL);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], folder + "/無い.pdf\nファイルが見つかりません。");
    EXPECT_TRUE(chosenPaths(refused).empty());
}

}  // namespace
