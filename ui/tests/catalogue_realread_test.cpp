// The catalogue of a real reading (support/RealRead.h): the output menu's item offered once the
// sample is read, the dialog listing the sample's management files, a catalogue written without
// an unticked file and opened, and the same written as XML with its style sheet where a Save As
// dialog chose; the HTML and the XML are judged by xmllint.
#include "support/OutputDialogs.h"
#include "support/RealRead.h"

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/TableOutputWndController.h>

#include <tarrow/FileCheckListBoxSubject.h>

#include "CFileCheckListBox.h"

#include <brume/CoreMain.h>
#include <testkit/uidriver.h>
#include <win32/combobox.h>
#include <win32/commdlg.h>
#include <win32/input.h>
#include <win32/listbox.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/shellapi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

std::vector<std::string> listed(HWND dialog) {
    HWND list = GetDlgItem(dialog, 1037);
    std::vector<std::string> names;
    const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        names.push_back(text);
    }
    return names;
}

TEST(RealRead, TheCatalogueOfTheSampleIsWrittenAndOpened) {
    runRealReadChild("RealReadChild.TheCatalogueOfTheSampleIsWrittenAndOpened");
}

TEST(RealReadChild, TheCatalogueOfTheSampleIsWrittenAndOpened) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    EXPECT_FALSE(isCommandAvailable(MenuCommand::Catalogue)) << "nothing read yet";
    ASSERT_TRUE(real.read());
    ASSERT_TRUE(isCommandAvailable(MenuCommand::Catalogue));
    const HWND main = real.frame->GetSafeHwnd();

    // the default output, one file unticked
    rz::shell::clearRecordedOpens();
    std::vector<std::string> names;
    ui::driveModal({[&](HWND d) {
        names = listed(d);
        HWND list = GetDlgItem(d, 1037);
        auto* box = dynamic_cast<CCheckListBox*>(CWnd::FromHandle(list));
        ASSERT_NE(box, nullptr);
        for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(box->GetCheck(static_cast<int>(i)), 1) << i;
        EXPECT_EQ(IsDlgButtonChecked(d, 1010), BST_UNCHECKED);
        auto* controller = dynamic_cast<TableOutputWndController*>(
            static_cast<MidWndController*>(real.windows->getWndType(55, 0).mvc.controller));
        ASSERT_NE(controller, nullptr);
        std::string guidance = "kept";
        EXPECT_TRUE(controller->showGuidance(1019, guidance));
        EXPECT_EQ(guidance, "チェックした管理ファイルの目録を作成し、作成した目録を開きます。");
        guidance = "kept";
        EXPECT_FALSE(controller->showGuidance(1003, guidance));
        EXPECT_EQ(guidance, "kept");
        // the list is the factory's file check list, its model ticking what the screen does: a
        // click on a line ticks or clears it through the list's own controller, すべて選択 ticks
        // every line in both, the space bar clears the selected one; the photograph left out so
        ASSERT_NE(dynamic_cast<CFileCheckListBox*>(box), nullptr);
        auto* files = dynamic_cast<FileCheckListBoxSubject*>(controller->getWindowType(1).mvc.subject);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->getCheckList().size(), names.size());
        const auto photo = std::find(names.begin(), names.end(), "PHOTO.XML");
        ASSERT_NE(photo, names.end());
        const int line = static_cast<int>(photo - names.begin());
        CRect row;
        box->GetItemRect(line, &row);
        ui::click(list, POINT{row.left + 40, row.top + 3});
        ui::pumpUntilIdle();
        EXPECT_EQ(box->GetCheck(line), 0);
        EXPECT_EQ(files->getCheckList().size(), names.size() - 1);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(1011, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, 1011)));
        ui::pumpUntilIdle();
        EXPECT_EQ(box->GetCheck(line), 1);
        EXPECT_EQ(files->getCheckList().size(), names.size());
        // as the dialog's message loop hands the key over: translation first
        MSG space{list, WM_KEYDOWN, VK_SPACE, 0, 0, {}};
        if (!CWnd::WalkPreTranslateTree(d, &space)) SendMessage(list, WM_KEYDOWN, VK_SPACE, 0);
        ui::pumpUntilIdle();
        EXPECT_EQ(box->GetCheck(line), 0);
        EXPECT_EQ(files->getCheckList().size(), names.size() - 1);
        postClick(d, 1019);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::Catalogue, 0), 1);
    rz::setModalHook(nullptr);
    ASSERT_FALSE(names.empty());
    EXPECT_NE(std::find(names.begin(), names.end(), "REPORT.XML"), names.end()) << names.size();
    EXPECT_NE(std::find(names.begin(), names.end(), "PHOTO.XML"), names.end());
    const std::string html = rz::join(CoreMain::getMasterPath(kProduct), "TEMP/MOKUROKU.HTML");
    const std::vector<rz::shell::OpenRequest> opens = rz::shell::recordedOpens();
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].target, html);
    ASSERT_TRUE(std::filesystem::exists(rz::osPath(html)));
    const std::string written = rz::test::readFile(rz::osPath(html));
    std::string err;
    EXPECT_EQ(xmllint({"--html", rz::osPath(html)}, err), 0) << err;
    EXPECT_NE(written.find("<h3>報告書管理ファイル</h3>"), std::string::npos);
    EXPECT_EQ(written.find("<h3>写真管理ファイル"), std::string::npos) << "unticked";

    // 1010 ticked and the XML filter chosen in the Save As dialog: the XML and its sheet there
    const std::string folder = rz::test::makeTempDir("catalogue");
    rz::shell::clearRecordedOpens();
    ui::driveModal({[&](HWND d) {
                        CheckDlgButton(d, 1010, BST_CHECKED);
                        postClick(d, 1010);
                        postClick(d, 1019);
                    },
                    [&](HWND d) {
                        answerSaveAs(d, 2, folder + "/list.xml");
                    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::Catalogue, 0), 1);
    rz::setModalHook(nullptr);
    const std::vector<rz::shell::OpenRequest> xmlOpens = rz::shell::recordedOpens();
    ASSERT_EQ(xmlOpens.size(), 1u);
    EXPECT_EQ(xmlOpens[0].target, folder + "/LIST.XML");
    ASSERT_TRUE(std::filesystem::exists(folder + "/LIST.XML"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/MOKUROKU.XSL"));
    EXPECT_EQ(xmllint({folder + "/LIST.XML"}, err), 0) << err;

    // the master's style sheet gone: one warning, 出力 stays disabled, nothing opened
    const std::string sheet = rz::join(CoreMain::getMasterPath(kProduct), "CONF/MOKUROKU.XSL");
    ASSERT_TRUE(std::filesystem::remove(rz::osPath(sheet)));
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    rz::shell::clearRecordedOpens();
    bool executeOff = false;
    ui::driveModal({[&](HWND d) {
                        CheckDlgButton(d, 1010, BST_UNCHECKED);
                        postClick(d, 1010);
                        postClick(d, 1019);
                    },
                    [&](HWND d) {
                        for (int i = 0; i < 1000 && boxes.empty(); ++i) {
                            pump();
                            Sleep(10);
                        }
                        executeOff = IsWindowEnabled(GetDlgItem(d, 1019)) == FALSE;
                        postClick(d, IDCANCEL);
                    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::Catalogue, 0), 1);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_EQ(boxes, std::vector<std::string>{"目録ファイルの作成に失敗しました。"});
    EXPECT_TRUE(executeOff);
    EXPECT_TRUE(rz::shell::recordedOpens().empty());
}

}  // namespace
