// The inspection-result list of a real reading (support/RealRead.h): a menu run without a choice
// writes and opens KENSA.HTML; an own XML file comes with its style sheet and is mailed with it;
// a mail program that fails is reported; the automatic run after an unattended reading is never
// shown and happens once; a run that fails says so once. xmllint judges what was written. With the
// data check on, the list's check results are those the work area saves.
#include "support/OutputDialogs.h"
#include "support/RealRead.h"
#include <tarrow/Command.h>
#include <tarrow/Edition.h>

#include <tarrow/CommandFunctions.h>
#include <tarrow/InspectionOutputWndController.h>

#include <brume/CoreMain.h>
#include <mapi/mapi.h>
#include <testkit/uidriver.h>
#include <win32/combobox.h>
#include <win32/commdlg.h>
#include <win32/dialog.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/shellapi.h>

#include <garnox/CheckResultFile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

void toggle(HWND dialog, int id) {
    CheckDlgButton(dialog, id, IsDlgButtonChecked(dialog, id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    postClick(dialog, id);
}

TEST(RealRead, TheInspectionResultListIsWrittenOpenedAndMailed) {
    runRealReadChild("RealReadChild.TheInspectionResultListIsWrittenOpenedAndMailed");
}

TEST(RealReadChild, TheInspectionResultListIsWrittenOpenedAndMailed) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    EXPECT_FALSE(isCommandAvailable(MenuCommand::InspectionOutput));
    ASSERT_TRUE(real.read());
    ASSERT_TRUE(isCommandAvailable(MenuCommand::InspectionOutput));
    const HWND main = real.frame->GetSafeHwnd();
    const std::string html = rz::join(CoreMain::getMasterPath(kProduct), "TEMP/KENSA.HTML");
    std::string err;

    // the menu's run without a choice: the list added, inspected items with tags and red marks
    rz::shell::clearRecordedOpens();
    int listAdd = -1, option1 = -1, tags = -1, reds = -1, save = -1;
    ui::driveModal({[&](HWND d) {
        listAdd = IsDlgButtonChecked(d, 1013);
        option1 = IsDlgButtonChecked(d, 1014);
        tags = IsDlgButtonChecked(d, 1016);
        reds = IsDlgButtonChecked(d, 1017);
        save = IsDlgButtonChecked(d, 1010);
        if (tarrow::kClientEdition) {
            // the client's dialog shows the save and mail options only
            for (int id : {1013, 1014, 1015, 1016, 1017}) EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, id))) << id;
            for (int id : {1014, 1015, 1016, 1017}) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, id))) << id;
            for (int id : {1010, 1040, 1003, 1018}) EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, id))) << id;
        }
        auto* controller = dynamic_cast<InspectionOutputWndController*>(
            static_cast<MidWndController*>(real.windows->getWndType(56, 0).mvc.controller));
        ASSERT_NE(controller, nullptr);
        std::string guidance;
        EXPECT_TRUE(controller->showGuidance(1015, guidance));
        EXPECT_EQ(guidance, "まだ検査していない項目だけをリストに含めます。");
        postClick(d, 1018);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionOutput, 0), 1);
    rz::setModalHook(nullptr);
    // the client never attaches the check-result list
    const int added = tarrow::kClientEdition ? BST_UNCHECKED : BST_CHECKED;
    EXPECT_EQ(std::vector<int>({listAdd, option1, tags, reds, save}),
              std::vector<int>({added, BST_CHECKED, BST_CHECKED, BST_CHECKED, BST_UNCHECKED}));
    std::vector<rz::shell::OpenRequest> opens = rz::shell::recordedOpens();
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].target, html);
    ASSERT_TRUE(std::filesystem::exists(rz::osPath(html)));
    EXPECT_EQ(xmllint({"--html", rz::osPath(html)}, err), 0) << err;

    // an own XML file, mailed: the XML with the checked reading's sheet beside it, both attached
    const std::string folder = rz::test::makeTempDir("kensa");
    rz::shell::clearRecordedOpens();
    rz::mapi::clearRecordedMails();
    ui::driveModal({[&](HWND d) {
                        toggle(d, 1010);
                        toggle(d, 1040);
                        postClick(d, 1018);
                    },
                    [&](HWND d) { answerSaveAs(d, 2, folder + "/list.xml"); }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionOutput, 0), 1);
    rz::setModalHook(nullptr);
    opens = rz::shell::recordedOpens();
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].target, folder + "/LIST.XML");
    EXPECT_EQ(xmllint({folder + "/LIST.XML"}, err), 0) << err;
    EXPECT_TRUE(std::filesystem::exists(folder + "/KENSA.XSL"));
    const std::vector<rz::mapi::Mail> mails = rz::mapi::recordedMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].subject, "");
    EXPECT_EQ(mails[0].note, " ");
    EXPECT_EQ(mails[0].files, std::vector<std::string>({folder + "/LIST.XML", folder + "/KENSA.XSL"}));

    // the mail program failing: logged, and one box says so; the file is still opened
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    rz::mapi::setHeadlessAnswer(MAPI_E_FAILURE);
    rz::shell::clearRecordedOpens();
    ui::driveModal({[&](HWND d) {
        EXPECT_EQ(IsDlgButtonChecked(d, 1010), BST_CHECKED) << "kept from the last dialog";
        EXPECT_EQ(IsDlgButtonChecked(d, 1040), BST_UNCHECKED) << "not kept";
        toggle(d, 1010);
        toggle(d, 1040);
        postClick(d, 1018);
    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionOutput, 0), 1);
    rz::setModalHook(nullptr);
    rz::mapi::setHeadlessAnswer(SUCCESS_SUCCESS);
    rz::setMessageBoxScript({});
    EXPECT_EQ(boxes, std::vector<std::string>{"メール送信に失敗しました。"});
    EXPECT_EQ(rz::shell::recordedOpens().size(), 1u);

    // after an unattended reading: hidden, at once, and once
    std::filesystem::remove(rz::osPath(html));
    rz::shell::clearRecordedOpens();
    real.reading().setProperty("AutoInspectOutput", MasterItem(std::string("1")));
    if (tarrow::kClientEdition) {
        // no automatic output: the dialog waits for the person, the property is kept
        bool visible = false;
        ui::driveModal({[&](HWND d) {
            visible = IsWindowVisible(d) != FALSE;
            postClick(d, IDCANCEL);
        }});
        EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionOutput, 0), 1);
        rz::setModalHook(nullptr);
        EXPECT_TRUE(visible);
        EXPECT_EQ(real.reading().getProperty("AutoInspectOutput").toString(), "1");
        EXPECT_TRUE(rz::shell::recordedOpens().empty());
    } else {
        bool shown = true;
        ui::driveModal({[&](HWND d) {
            shown = IsWindowVisible(d) != FALSE;
            for (int i = 0; i < 1000 && rz::shell::recordedOpens().empty(); ++i) {
                pump();
                Sleep(10);
            }
        }});
        EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionOutput, 0), 1);
        rz::setModalHook(nullptr);
        EXPECT_FALSE(shown);
        EXPECT_EQ(real.reading().getProperty("AutoInspectOutput").toString(), "0");
        opens = rz::shell::recordedOpens();
        ASSERT_EQ(opens.size(), 1u);
        EXPECT_EQ(opens[0].target, html);
        EXPECT_TRUE(std::filesystem::exists(rz::osPath(html)));
    }

    // the master's style sheet gone: one warning, 出力 stays disabled, nothing opened
    ASSERT_TRUE(std::filesystem::remove(rz::osPath(rz::join(CoreMain::getMasterPath(kProduct), "CONF/KENSA.XSL"))));
    boxes.clear();
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    rz::shell::clearRecordedOpens();
    bool executeOff = false;
    ui::driveModal({[&](HWND d) { postClick(d, 1018); },
                    [&](HWND d) {
                        for (int i = 0; i < 1000 && boxes.empty(); ++i) {
                            pump();
                            Sleep(10);
                        }
                        executeOff = IsWindowEnabled(GetDlgItem(d, 1018)) == FALSE;
                        postClick(d, IDCANCEL);
                    }});
    EXPECT_EQ(SendMessage(main, WM_USER, MenuCommand::InspectionOutput, 0), 1);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_EQ(boxes, std::vector<std::string>{"検査結果リストファイルの作成に失敗しました。"});
    EXPECT_TRUE(executeOff);
    EXPECT_TRUE(rz::shell::recordedOpens().empty());
}

// The text between <name> and </name> from `from` on; `from` moves past it. False when none is left
// before `end`.
bool nextText(const std::string& text, const std::string& name, size_t& from, size_t end, std::string& value) {
    const std::string open = "<" + name + ">", close = "</" + name + ">";
    const size_t at = text.find(open, from);
    if (at == std::string::npos || at >= end) return false;
    const size_t start = at + open.size(), stop = text.find(close, start);
    if (stop == std::string::npos) return false;
    value = text.substr(start, stop - start);
    from = stop + close.size();
    return true;
}

// (評価, メッセージ) of each record between `begin` and `end` that the `record` element opens.
std::vector<std::pair<std::string, std::string>> findings(const std::string& text, const std::string& record,
                                                          size_t begin, size_t end,
                                                          bool listed(const std::string& part)) {
    std::vector<std::pair<std::string, std::string>> out;
    // the record's own element: its name, then its attributes or its end
    const std::string open = "<" + record + (record == "ResultItem" ? ">" : " ");
    for (size_t at = text.find(open, begin); at != std::string::npos && at < end; at = text.find(open, at + 1)) {
        const size_t close = text.find("</" + record + ">", at);
        const std::string part = text.substr(at, close - at);
        size_t from = 0;
        std::string evaluation, message;
        if (!nextText(part, "評価", from, part.size(), evaluation)) continue;
        from = 0;
        nextText(part, "メッセージ", from, part.size(), message);
        if (listed(part)) out.emplace_back(evaluation, message);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(RealRead, TheInspectionResultListCarriesTheSavedCheckResults) {
    runRealReadChild("RealReadChild.TheInspectionResultListCarriesTheSavedCheckResults", "design_h20_05_findings");
}

TEST(RealReadChild, TheInspectionResultListCarriesTheSavedCheckResults) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    const std::string folder = rz::test::makeTempDir("kensa");
    rz::shell::clearRecordedOpens();
    ui::driveModal({[&](HWND d) {
                        toggle(d, 1010);
                        postClick(d, 1018);
                    },
                    [&](HWND d) { answerSaveAs(d, 2, folder + "/kensa.xml"); }});
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::InspectionOutput, 0), 1);
    rz::setModalHook(nullptr);
    ASSERT_EQ(rz::shell::recordedOpens().size(), 1u);
    const std::string list = rz::test::readFile(folder + "/KENSA.XML");
    // the check results as the work area's save writes them
    ASSERT_TRUE(CheckResultFile(real.reading()).saveCheckResult());
    const std::string saved = rz::test::readFile(rz::join(real.lastRead.workFolder, "WORK/CHECKRESULT.DXML"));
    ASSERT_FALSE(saved.empty());
    const size_t begin = list.find("<チェック結果"), end = list.find("</チェック結果>");
    ASSERT_NE(begin, std::string::npos);
    // every saved finding but the readings' own notes of the XML structure (type 1, 情報)
    const auto all = findings(saved, "ResultItem", 0, saved.size(), [](const std::string& part) {
        return !(part.find("<CheckType>1</CheckType>") != std::string::npos &&
                 part.find("<評価>情報</評価>") != std::string::npos);
    });
    std::vector<std::pair<std::string, std::string>> listed;
    for (const char* type : {"ファイル構成", "XML構成", "XML要素内容", "ファイル内容"}) {
        const auto some = findings(list, type, begin + 1, end, [](const std::string&) { return true; });
        listed.insert(listed.end(), some.begin(), some.end());
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_FALSE(all.empty()) << "the sample has findings";
    EXPECT_EQ(listed, all);
}

}  // namespace
