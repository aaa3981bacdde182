// The MFC file dialog over the platform's: MFC's filter form, the filter chosen first, the
// default extension, and the chosen path read back in parts; Cancel answers IDCANCEL.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/combobox.h>

#include <string>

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

}  // namespace
