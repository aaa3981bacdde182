// The register's CAD drafting-standard check outside its window: the check key of a guideline in
// common master 113 and the output of the check report (refused before a check, opened where it
// is, copied under the user's name, a failing copy reported).
#include "support/DrawingsWizard.h"
#include "support/OutputDialogs.h"
#include "support/ScriptedBoxes.h"

#include <tarrow/RegisterCadCheck.h>

#include <brume/IMaster.h>

#include <testkit/uidriver.h>
#include <win32/fileapi.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/shellapi.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ui = rz::test::ui;
using namespace tarrow_test;

namespace {

const char kMaster113[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonMaster>\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\n"
    "<masteritem><対象>対象工種</対象><条件>1</条件><データ>1</データ><表示>道路詳細設計</表示></masteritem>\n"
    "<masteritem><対象>CADチェック対象</対象><条件>H20_05</条件><データ>CADSTD</データ>"
    "<表示>国土交通省/土木/工事</表示></masteritem>\n"
    "<masteritem><対象>CADチェック対象</対象><条件>h20_05</条件><データ>SECOND</データ>"
    "<表示>国土交通省/土木/工事</表示></masteritem>\n"
    "<masteritem><対象>CADチェック対象</対象><条件>H16_06</条件><データ>CAD2004</データ>"
    "<表示>国土交通省/土木/設計</表示></masteritem>\n"
    "</CommonMaster>\n";

class CadCheck : public DrawingsWizard {
protected:
    void TearDown() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        DrawingsWizard::TearDown();
    }
};

TEST_F(CadCheck, TheCheckKeyIsTheFirstRecordOfTheGuidelineIgnoringCase) {
    const std::string file = rz::join(masterFolder, "CADDEF.XML");
    rz::test::writeFile(file, kMaster113);
    IMaster master(MASTER_TYPE{product, MASTER_CAD_DEF});
    ASSERT_TRUE(master.load(file, true));
    const struct {
        const char* name;
        const char* specClass;
        const char* specKey;
        std::string key;
    } cases[] = {
        {"the construction guideline", "国土交通省/土木/工事", "H20_05", "CADSTD"},
        {"class and key in another case", "国土交通省/土木/工事", "h20_05", "CADSTD"},
        {"the design guideline", "国土交通省/土木/設計", "H16_06", "CAD2004"},
        {"a key without a record", "国土交通省/土木/工事", "H16_06", ""},
        {"a longer key", "国土交通省/土木/工事", "H20_055", ""},
    };
    for (const auto& c : cases) {
        bool readable = false;
        EXPECT_EQ(tarrow::cadCheckKey(&master, c.specClass, c.specKey, &readable), c.key) << c.name;
        EXPECT_TRUE(readable) << c.name;
    }
    bool readable = true;
    EXPECT_EQ(tarrow::cadCheckKey(nullptr, "国土交通省/土木/工事", "H20_05", &readable), "");
    EXPECT_FALSE(readable);
}

TEST_F(CadCheck, TheReportIsRefusedBeforeACheckThenOpenedOrCopied) {
    const std::string report = tarrow::cadCheckReportPath();
    EXPECT_EQ(report, rz::join(rz::join(masterFolder, "TEMP"), "HTML_CADCHKRESHINAGATA.html"));
    const std::string chosen = rz::test::makeTempDir("cadreport");
    std::vector<std::string> boxes;
    std::deque<int> answers;
    rz::setMessageBoxScript(answeringInTurn(boxes, answers));

    // none yet: refused, nothing opened
    rz::shell::clearRecordedOpens();
    EXPECT_TRUE(tarrow::outputCadCheckReport(nullptr));
    EXPECT_EQ(boxes, std::vector<std::string>{"チェックを行ってから実行してください。"});
    EXPECT_TRUE(rz::shell::recordedOpens().empty());

    ASSERT_TRUE(rz::createFolderTree(rz::parentPath(report)));
    rz::test::writeFile(report, "<html>検査</html>");
    const struct {
        const char* name;
        const char* typed;  // null: the box unticked
        std::string opened;
    } cases[] = {
        {"unticked", nullptr, report},
        {"a name of the user's", "report.html", rz::join(chosen, "REPORT.HTML")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rz::shell::clearRecordedOpens();
        std::vector<std::function<void(HWND)>> steps = {[&](HWND d) {
            if (c.typed != nullptr) CheckDlgButton(d, 1010, BST_CHECKED);
            postClick(d, IDOK);
        }};
        if (c.typed != nullptr) steps.push_back([&](HWND save) { answerSaveAs(save, 1, rz::join(chosen, c.typed)); });
        ui::driveModal(std::move(steps));
        EXPECT_TRUE(tarrow::outputCadCheckReport(nullptr));
        const std::vector<rz::shell::OpenRequest> opens = rz::shell::recordedOpens();
        ASSERT_EQ(opens.size(), 1u);
        EXPECT_EQ(opens[0].verb, "open");
        EXPECT_EQ(opens[0].target, c.opened);
        EXPECT_EQ(rz::test::readFile(c.opened), "<html>検査</html>");
    }
}

TEST_F(CadCheck, AFailingCopyIsReportedAndOpensNothing) {
    // a report that cannot be read as a file: a folder in its place
    const std::string report = tarrow::cadCheckReportPath();
    ASSERT_TRUE(rz::createFolderTree(report));
    const std::string chosen = rz::test::makeTempDir("cadreportfail");
    std::vector<std::string> boxes;
    std::deque<int> answers;
    rz::setMessageBoxScript(answeringInTurn(boxes, answers));
    rz::shell::clearRecordedOpens();
    ui::driveModal({[&](HWND d) {
                        CheckDlgButton(d, 1010, BST_CHECKED);
                        postClick(d, IDOK);
                    },
                    [&](HWND save) { answerSaveAs(save, 1, rz::join(chosen, "report.html")); }});
    EXPECT_FALSE(tarrow::outputCadCheckReport(nullptr));
    EXPECT_EQ(boxes, std::vector<std::string>{"チェック結果の出力に失敗しました。\n" + rz::join(chosen, "REPORT.HTML")});
    EXPECT_TRUE(rz::shell::recordedOpens().empty());
}

}  // namespace
