// The environment settings: MenuCommand::SysSet opens the sheet "環境設定" with its page "詳細設定", whose
// check list shows the common master's settings; clicks and Space toggle, arrows only move,
// Apply writes the master, Cancel with changes asks first.
#include "TarrowFixture.h"
#include <tarrow/Command.h>
#include <tarrow/ResourceHandleGuard.h>
#include "support/ScriptedBoxes.h"

#include "CPropertyPageBase.h"
#include "CSysSetBasisPage.h"
#include "CSysSetDetailPage.h"
#include "CSysSetSheet.h"

#include <tarrow/SettingEnvmstController.h>
#include <tarrow/SysSetDetailSubject.h>
#include <tarrow/SysSetObservers.h>
#include <tarrow/SysSetSheetWndFactory.h>
#include <tarrow/SysSetWndControllers.h>
#include <tarrow/WndType.h>

#include <brume/IMaster.h>
#include <fennix/ControllerManager.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/CommonMasterOperator.h>

#include <mfc/cmdui.h>
#include <mfc/winapp.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/edit.h>
#include <win32/listbox.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/prsht.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// Drives the settings sheet against a real common master file in a temporary folder and compares
// what the list shows with what the file holds. Most tests go through the fixture: writeCommon()
// makes the file and registers it, run() opens the sheet by command and plays steps inside its
// modal loop, and storedValues() reads the result back from disk. Message boxes are answered from
// the queue "answers" and their texts land in "boxes", so an answer has to be queued before the
// button that raises the question is pressed. The remaining tests use the subject, the factory,
// the controller and the basis page directly.
const char kCommonHead[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\n<items>\n";
// The tail carries one record with a different 対象. It is present even when no settings are
// written, and it lets the Apply test notice a save that touches foreign records.
const char kCommonTail[] =
    "<masteritem><対象>表示設定</対象><条件/><データ>120</データ><表示>中</表示></masteritem>\n</items>\n</"
    "CommonData>\n";

// The condition stands directly before the data, as in <条件>3</条件><データ>0. The Apply test searches
// for exactly that sequence, so a change of layout here has to be made there too.
std::string setting(const char* condition, const char* data, const char* text) {
    return std::string("<masteritem><対象>詳細設定</対象><条件>") + condition + "</条件><データ>" + data +
           "</データ><表示>" + text + "</表示></masteritem>\n";
}

// The four shipped settings, with the shipped values.
std::string shippedSettings() {
    // The order counts: list item i shows record i, so the data values 0, 0, 0, 1 are the check
    // states the tests expect at the start.
    return setting("3", "0", "終了時に作業領域を削除する") + setting("4", "0", "読込時にデータチェックを行う") +
           setting("5", "0", "読込時に検査資料を作る") + setting("9", "1", "プレビュー用イメージを作らない");
}

class Controllers : public ControllerManager {
public:
    using ControllerManager::ControllerManager;
};

class SysSet : public TarrowFixture {
protected:
    // The common master manager is registered before writeCommon(), which uses it, and the windows
    // are initialized once both managers are in place.
    void SetUp() override {
        TarrowFixture::SetUp();
        controllers = new Controllers(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        writeCommon(shippedSettings());
        windows->initialize();
        rz::setMessageBoxScript(answeringInTurn(boxes, answers));
    }
    // The hook and the box script are removed first, so that destroying the windows cannot call
    // back into steps or queues of a finished test.
    void TearDown() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        windows->destroyAllWnd();
        TarrowFixture::TearDown();
    }

    // Can be called again within a test: a new folder is made, the loaded master is dropped, and
    // the new path is set. commonPath then names the latest file, which is the one storedValues()
    // reads.
    void writeCommon(const std::string& records) {
        commonPath = rz::join(rz::test::makeTempDir("common"), "COMMON.XML");
        rz::test::writeFile(commonPath, kCommonHead + records + kCommonTail);
        masters->unloadMaster(MASTER_TYPE{product, MASTER_COMMON});
        ASSERT_TRUE(masters->setMasterType(MASTER_COMMON, commonPath));
    }

    // The "データ" of every 詳細設定 record as the file on disk holds them.
    std::vector<std::string> storedValues() {
        // Loads the file into a master of its own instead of asking the manager, so a value
        // changed just in memory does not count as stored.
        IMaster master(MASTER_TYPE{product, MASTER_COMMON});
        EXPECT_TRUE(master.load(commonPath, true));
        CommonMasterOperator common(&master, false);
        EXPECT_TRUE(common.initData());
        std::vector<MasterData> records;
        common.getData(records, "詳細設定", "");
        std::vector<std::string> values;
        for (const MasterData& record : records)
            values.push_back(record.getParam(CommonMasterOperator::DRT_DATA).toString());
        return values;
    }

    // Runs MenuCommand::SysSet; each step gets the sheet while its loop runs; a last step cancels whatever
    // is still open (answering No to the question).
    void run(std::vector<std::function<void(HWND)>> steps) {
        // Wraps each step so that it posts an empty message afterwards. That wakes the modal loop,
        // which would otherwise wait for input before the next step could run.
        for (auto& step : steps) {
            // The lambda captures a copy of the old step before the assignment replaces it, so the
            // wrapper calls the original and not itself.
            step = [step](HWND d) {
                step(d);
                PostMessage(d, WM_NULL, 0, 0);
            };
        }
        steps.push_back([this](HWND d) {
            // An earlier step may have closed the sheet. Returning here also keeps a stray IDNO
            // out of the queue, where the next run would take it as its first answer.
            if (!IsWindow(d)) return;
            answers.push_back(IDNO);
            pressButton(d, IDCANCEL);
            PostMessage(d, WM_NULL, 0, 0);
        });
        // Installed before execute(), because that call does not return until the sheet has
        // closed.
        ui::driveModal(std::move(steps));
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(MenuCommand::SysSet));
        ASSERT_NE(command, nullptr);
        command->setParameter(new CommandParameter(COMMAND_TYPE{product, MenuCommand::SysSet, 0}));
        ranAnswer = command->execute();
        pump();
    }

    // The click is sent, not posted: when this returns, the handler has finished, including any
    // message box it raised.
    static void pressButton(HWND sheet, int id) {
        SendMessage(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(sheet, id)));
    }
    // Null while the sheet is not open. The page is fetched afresh at each use, so no pointer is
    // kept beyond the sheet's life.
    CSysSetDetailPage* page() {
        return dynamic_cast<CSysSetDetailPage*>(windows->getWnd(WndType::SysSet, 0) != nullptr ? pageRecord().wnd
                                                                                               : nullptr);
    }
    // The page is not asked for from the window manager but from the sheet's factory, which keeps
    // its record. An unexpected factory type gives an empty record with a null window.
    WindowManager::WindowType pageRecord() {
        auto* factory = dynamic_cast<SysSetSheetWndFactory*>(windows->getWndFactory(WndType::SysSet));
        return factory != nullptr ? factory->getPageRecord() : WindowManager::WindowType{0, nullptr, 0, MVC_Type()};
    }
    // Without a page the result is empty, so a comparison with four expected states fails instead
    // of crashing.
    std::vector<int> checks() {
        std::vector<int> result;
        CSysSetDetailPage* p = page();
        if (p == nullptr) return result;
        for (int i = 0; i < p->m_checkList.GetCount(); ++i) result.push_back(p->m_checkList.GetCheck(i));
        return result;
    }
    // A real click on item i of the list, as the desktop gives it.
    void clickItem(int i) {
        // Works just while the sheet is open, since the page is not checked for null. The click
        // goes to the middle of the item's rectangle, in the list's client coordinates.
        CSysSetDetailPage* p = page();
        RECT r{};
        p->m_checkList.GetItemRect(i, &r);
        ui::click(p->m_checkList.GetSafeHwnd(), POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        pump();
    }
    static bool applyEnabled(HWND sheet) { return IsWindowEnabled(GetDlgItem(sheet, ID_APPLY_NOW)) != FALSE; }

    Controllers* controllers = nullptr;
    CommonMasterManager* masters = nullptr;
    std::string commonPath;
    std::vector<std::string> boxes;
    // Taken from the front, one for each box; run() appends its closing IDNO at the end.
    std::deque<int> answers;
    bool ranAnswer = false;
};

}  // namespace

TEST(SysSetDetailSubjectTable, IndexesOutsideTheSettingsGiveNothing) {
    SysSetDetailSubject subject(1);
    // The 7 shows that a value is not reduced to 0 or 1 on the way in.
    for (int value : {1, 0, 7}) subject.appendData(new SysSetDetailSubject::scCheckItemValue{"item", value});
    // A null item is ignored: three were appended before it, and the count stays 3.
    subject.appendData(nullptr);
    EXPECT_EQ(subject.getItemCount(), 3);
    EXPECT_EQ(subject.getValue(2), 7) << "a value is kept as it is";
    struct Case {
        int index;
    } outside[] = {{3}, {-1}, {100}};
    for (const Case& c : outside) {
        EXPECT_EQ(subject.getValue(c.index), -1) << c.index;
        EXPECT_EQ(subject.getString(c.index), "") << c.index;
        // Writing outside the range must neither add an item nor change the count.
        subject.setValue(c.index, 1);
        EXPECT_EQ(subject.getItemCount(), 3) << c.index;
    }
}

TEST_F(SysSet, TheFactoryBuildsSheetAndPageThatKnowEachOtherAndTearsThemDown) {
    CWnd* made = windows->showWnd(WndType::SysSet, 0);
    auto* sheet = dynamic_cast<CSysSetSheet*>(made);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(windows->showWnd(WndType::SysSet, 0), made) << "asked again: the open sheet, not a second one";
    const WindowManager::WindowType page = pageRecord();
    EXPECT_EQ(page.type, static_cast<unsigned int>(WndType::SysSet));
    EXPECT_EQ(page.key, 2u);
    ASSERT_NE(dynamic_cast<CSysSetDetailPage*>(page.wnd), nullptr);
    EXPECT_EQ(sheet->GetPageCount(), 1);
    // The sheet holds the very page object that the factory recorded, not a second one.
    EXPECT_EQ(sheet->GetPage(0), page.wnd);
    auto* sheetController = dynamic_cast<SysSetSheetWndController*>(windows->getWndType(made).mvc.controller);
    auto* pageController = dynamic_cast<SysSetDetailWndController*>(page.mvc.controller);
    ASSERT_NE(sheetController, nullptr);
    ASSERT_NE(pageController, nullptr);
    EXPECT_EQ(sheetController->getDetailController(), pageController);
    EXPECT_EQ(pageController->getParentController(), sheetController);
    EXPECT_NE(dynamic_cast<SysSetDetailSubject*>(page.mvc.subject), nullptr);
    // both are the controller manager's already
    EXPECT_FALSE(controllers->appendWndController(sheetController));
    // A refused append shows that the controller is registered already.
    EXPECT_FALSE(controllers->appendWndController(pageController));
    // Destroying the sheet alone has to clear the page's record as well, because the factory made
    // both.
    EXPECT_TRUE(windows->destroyWnd(made));
    EXPECT_EQ(pageRecord().wnd, nullptr);
    EXPECT_EQ(windows->getWnd(WndType::SysSet, 0), nullptr);
}

TEST_F(SysSet, TheSettingsCommandIsAlwaysOfferedAndRunsTheSheet) {
    SettingEnvmstController controller(product);
    CCmdUI ui;
    ui.m_nID = MenuCommand::SysSet;
    EXPECT_EQ(controller.OnUpdateCmdUI(&ui), 1);
    // Another command's ID gives 0 from both handlers, which leaves it for other controllers.
    ui.m_nID = MenuCommand::ExtSetting;
    EXPECT_EQ(controller.OnUpdateCmdUI(&ui), 0);
    EXPECT_EQ(controller.OnCommand(MenuCommand::ExtSetting, nullptr), 0);
    bool shown = false;
    // The driver closes the sheet from inside; without it the OnCommand call below would wait in
    // the modal loop.
    ui::driveModal({[&](HWND d) {
        char title[64] = {};
        GetWindowText(d, title, sizeof title);
        shown = std::string(title) == "環境設定";
        pressButton(d, IDCANCEL);
    }});
    EXPECT_EQ(controller.OnCommand(MenuCommand::SysSet, nullptr), 1);
    pump();
    EXPECT_TRUE(shown);
    EXPECT_EQ(windows->getWnd(WndType::SysSet, 0), nullptr) << "handed back once it closed";
}

TEST_F(SysSet, TheListShowsTheSettingsAndAClickTogglesWhileArrowsOnlyMove) {
    std::vector<std::string> texts;
    std::vector<int> atStart, afterClick, afterArrows, afterSpace;
    // Both flags start as the opposite of what is expected, so a step that never ran makes the
    // test fail.
    bool applyAtStart = true, applyAfterClick = false;
    std::string pageCaption;
    run({[&](HWND d) {
             CSysSetDetailPage* p = page();
             ASSERT_NE(p, nullptr);
             for (int i = 0; i < p->m_checkList.GetCount(); ++i) {
                 CString text;
                 p->m_checkList.GetText(i, text);
                 texts.push_back(text.GetString());
             }
             CString caption;
             p->GetWindowText(caption);
             pageCaption = caption.GetString();
             atStart = checks();
             applyAtStart = applyEnabled(d);
             // Turns item 1 from 0 to 1 and also makes it the current item, from which the arrow
             // keys start.
             clickItem(1);
             afterClick = checks();
             applyAfterClick = applyEnabled(d);
         },
         // keys go through the sheet's own loop, which lets the page's controller see them first
         [&](HWND) {
             // Keys need the focus on the list. Each key has its own step because it is handled by
             // the loop after the step has returned.
             SetFocus(page()->m_checkList.GetSafeHwnd());
             ui::key(VK_DOWN);
         },
         [&](HWND) { ui::key(VK_UP); },
         [&](HWND) {
             // Down and Up moved the selection from 1 to 2 and back, so item 1 is current again
             // and the checks should be unchanged.
             afterArrows = checks();
             EXPECT_EQ(page()->m_checkList.GetCurSel(), 1);
             // Space turns item 1 back from 1 to 0, which brings the list to its starting state 0,
             // 0, 0, 1.
             ui::key(VK_SPACE, U' ');
         },
         [&](HWND) { afterSpace = checks(); }});
    EXPECT_EQ(pageCaption, "詳細設定");
    EXPECT_EQ(texts, (std::vector<std::string>{"終了時に作業領域を削除する", "読込時にデータチェックを行う",
                                               "読込時に検査資料を作る", "プレビュー用イメージを作らない"}));
    EXPECT_EQ(atStart, (std::vector<int>{0, 0, 0, 1}));
    EXPECT_FALSE(applyAtStart);
    EXPECT_EQ(afterClick, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_TRUE(applyAfterClick);
    EXPECT_EQ(afterArrows, afterClick) << "a selection moved by the arrows toggles nothing";
    EXPECT_EQ(afterSpace, (std::vector<int>{0, 0, 0, 1})) << "Space on the list toggles the current item";
    // closing with No wrote nothing
    EXPECT_EQ(storedValues(), (std::vector<std::string>{"0", "0", "0", "1"}));
}

TEST_F(SysSet, ApplyWritesTheValuesInRecordOrderAndLeavesOtherRecords) {
    const std::string before = rz::test::readFile(commonPath);
    run({[&](HWND d) {
        // One toggle in each direction: item 0 goes from 0 to 1 and item 3 from 1 to 0, so 0, 0,
        // 0, 1 is stored as 1, 0, 0, 0.
        clickItem(0);
        clickItem(3);
        pressButton(d, ID_APPLY_NOW);
        EXPECT_FALSE(applyEnabled(d));
        pressButton(d, IDCANCEL);
    }});
    EXPECT_EQ(storedValues(), (std::vector<std::string>{"1", "0", "0", "0"}));
    EXPECT_TRUE(boxes.empty()) << "Cancel after Apply asks nothing";
    EXPECT_TRUE(logged("詳細設定の保存に成功しました。"));
    // the file differs from before only in the two values
    std::string expected = before;
    // Each search text ends in the data digit, and the condition in front of it ties the digit to
    // one record. Flipping the last character, 0 to 1 for condition 3 and 1 to 0 for condition 9,
    // gives the expected file byte for byte.
    for (const std::string& swap : {std::string("<条件>3</条件><データ>0"), std::string("<条件>9</条件><データ>1")}) {
        std::string to = swap;
        to.back() = to.back() == '0' ? '1' : '0';
        expected.replace(expected.find(swap), swap.size(), to);
    }
    EXPECT_EQ(rz::test::readFile(commonPath), expected);
}

TEST_F(SysSet, CancelAfterAToggleAsksAndDoesAsAnswered) {
    // The toggled item is number 2, so Yes stores 0, 0, 1, 1 while the other two answers leave the
    // file as it was.
    struct Case {
        int answer;
        bool staysOpen;
        std::vector<std::string> stored;
    } cases[] = {
        {IDNO, false, {"0", "0", "0", "1"}},
        {IDCANCEL, true, {"0", "0", "0", "1"}},
        {IDYES, false, {"0", "0", "1", "1"}},
    };
    for (const Case& c : cases) {
        // A fresh file for each case, so that one case's saved values cannot carry over into the
        // next.
        writeCommon(shippedSettings());
        boxes.clear();
        std::vector<std::string> captions;
        // Replaces the script from SetUp because the caption is checked here too. With an empty
        // queue the box gets the default answer for its type.
        rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            captions.push_back(call.caption);
            return answers.empty() ? rz::defaultMessageBoxAnswer(call.type) : [&] {
                int a = answers.front();
                answers.pop_front();
                return a;
            }();
        });
        bool open = false;
        run({[&](HWND d) {
                 clickItem(2);
                 // Queued before the press, since the question is asked and answered while
                 // pressButton() is still running.
                 answers.push_back(c.answer);
                 pressButton(d, IDCANCEL);
             },
             [&](HWND d) { open = IsWindow(d) != FALSE; }});
        ASSERT_FALSE(boxes.empty()) << c.answer;
        // Looks at the first box alone: after IDCANCEL the sheet is still open, and the last step
        // of run() raises the question a second time.
        EXPECT_EQ(boxes.front(), "設定情報が変更されています。保存しますか？");
        EXPECT_EQ(captions.front(), "終了確認");
        EXPECT_EQ(open, c.staysOpen) << c.answer;
        EXPECT_EQ(storedValues(), c.stored) << c.answer;
    }
}

TEST_F(SysSet, WithoutSettingRecordsApplyIsRefusedShownAndTheSheetStays) {
    // The file still holds the record from kCommonTail, so the master loads but has no 詳細設定 record
    // to show or save.
    writeCommon("");
    const std::string before = rz::test::readFile(commonPath);
    bool emptyList = false, open = false;
    run({[&](HWND d) {
             emptyList = page()->m_checkList.GetCount() == 0;
             // OK tries to save before it closes. The second step then finds the sheet still
             // there, and the last step of run() cancels it.
             pressButton(d, IDOK);
         },
         [&](HWND d) { open = IsWindow(d) != FALSE; }});
    EXPECT_TRUE(emptyList);
    EXPECT_TRUE(open) << "OK whose save failed keeps the sheet open";
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), "詳細設定の保存処理に失敗しました。2");
    EXPECT_TRUE(logged("詳細設定の保存処理に失敗しました。2"));
    EXPECT_EQ(rz::test::readFile(commonPath), before);
}

TEST_F(SysSet, TheBasisPageEnablesTheFolderWithTheCopyChoiceAndLimitsTheErrorCount) {
    CWinApp app("SysSetBasis");
    CWnd host;
    // The page is created alone inside a plain window of the dialog class, without sheet, factory
    // or managers behind it.
    ASSERT_TRUE(host.CreateEx(0, "#32770", "host", WS_POPUP, 0, 0, 400, 300, nullptr, 0));
    tarrow::ResourceHandleGuard resources;
    CSysSetBasisPage basis;
    ASSERT_TRUE(basis.Create(CSysSetBasisPage::IDD, &host));
    // UpdateData(FALSE) copies members to controls, so the member has to be set before it.
    basis.m_alwaysCopy = 1;
    basis.UpdateData(FALSE);
    struct Case {
        int check;
        BOOL enabled;
    } cases[] = {{BST_UNCHECKED, FALSE}, {BST_CHECKED, TRUE}};
    for (const Case& c : cases) {
        // CheckDlgButton changes the state without notifying the parent, so BN_CLICKED is sent by
        // hand to run the page's handler.
        basis.CheckDlgButton(1000, c.check);
        basis.SendMessage(WM_COMMAND, MAKEWPARAM(1000, BN_CLICKED),
                          reinterpret_cast<LPARAM>(basis.GetDlgItem(1000)->GetSafeHwnd()));
        EXPECT_EQ(basis.GetDlgItem(1001)->IsWindowEnabled(), c.enabled) << c.check;
        EXPECT_EQ(basis.GetDlgItem(3)->IsWindowEnabled(), c.enabled) << c.check;
    }
    // The edit control takes five characters, so 99999 is the largest plain number that can be
    // typed.
    EXPECT_EQ(basis.SendDlgItemMessage(1003, EM_GETLIMITTEXT, 0, 0), 5);
    // The child page is destroyed before its host, as destroying the host would take the page's
    // window with it.
    basis.DestroyWindow();
    host.DestroyWindow();
}
