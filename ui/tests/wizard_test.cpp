// The reading wizard headless: MenuCommand::MediaRead opens the sheet on its start page (or the page the
// request names), the start page's buttons jump, Next follows the page's observer, the automatic
// passes post Next, Cancel asks by the page, the step row and the header band, and what the entry
// does before and after the sheet. Boxes and the sheet's modal loop are scripted.
#include "support/TestEdition.h"
#include "TarrowFixture.h"
#include "support/WizardFactory.h"

#include <tarrow/Command.h>
#include <tarrow/MediaReadController.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/MediaReadReceiver.h>
#include <tarrow/MediaReadPlainPageObserver.h>

#include <brume/BrumeException.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <quenta/XmlDOMDocument.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/GarnoxException.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/modal.h>
#include <win32/registry.h>

#include <testkit/uidriver.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui = rz::test::ui;
using namespace tarrow_test;

namespace tarrow_test {
// The macro defines members of WizardTestPage, so it has to stand in the namespace that declares
// the class and not in the unnamed one below.
IMPLEMENT_DYNAMIC(WizardTestPage, CPropertyPageEx)
}

namespace {

// %SEARCH% and %LIST% are filled in by setCommonMaster before the file is written. The %n in the
// INDEX path is left as it stands; it is the place of the medium number.
const char* const kCommonMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/></masteritem></example>
  <masteritem><対象>詳細設定</対象><条件>1</条件><データ>%SEARCH%</データ></masteritem>
  <masteritem><対象>詳細設定</対象><条件>8</条件><データ>%LIST%</データ></masteritem>
  <masteritem><対象>INDEX管理ファイル</対象><データ>INDEX_D.XML</データ></masteritem>
  <masteritem><対象>INDEX管理ファイル</対象><データ>DISK%n/INDEX_D.XML</データ></masteritem>
</CommonMaster>
)";

// Replaces the first occurrence only and returns the text unchanged when there is none. The text
// is taken by value, so the template passed in is not altered.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Joins the MFC application with the host's switches (first pass done, stay open, hold check
// select). SetUp makes a new one for each test, so a switch changed in one does not reach the
// next.
class WizardApp : public CWinApp, public CHostApp {
public:
    WizardApp() : CWinApp("Wizard") {}
};

// The main window: the requests it is sent or posted, marked "sent" while the entry still runs.
class MainWindow : public CWnd {
public:
    std::vector<std::string> requests;
    // Raised by open() around execute(). A request that is handled only by the pump afterwards
    // finds it lowered and so gets no " sent".
    bool entryRunning = false;

protected:
    // Each WM_USER request is noted as its wParam in upper-case hex: 0x6067 during the entry
    // becomes "6067 sent", while 0x6003 posted and delivered later becomes "6003". The request is
    // swallowed here; other messages go to the base.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER) {
            char text[32];
            std::snprintf(text, sizeof text, "%X%s", static_cast<unsigned int>(wParam), entryRunning ? " sent" : "");
            requests.push_back(text);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Runs the reading command without a user: the managers are built here, the pages come from a test
// factory, message boxes are answered from a list, and steps queued before the command drive the
// sheet's modal loop. What happened is read from pageLog, boxes and main.requests.
class Wizard : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        app = std::make_unique<WizardApp>();
        ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "主画面", WS_OVERLAPPEDWINDOW, 10, 10, 400, 300, nullptr, nullptr));
        // The host's main window must exist before the command runs: it is the receiver of the
        // requests that MainWindow records.
        app->m_pMainWnd = &main;
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        root = rz::test::makeTempDir("mediaroot");
        media = new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        media->setMediaInfoRootPath(root);
        // The default for both settings is "0", which opens the wizard on its start page. A test
        // that needs another value calls this again and gets a new manager.
        setCommonMaster("0", "0");
        wizard = std::make_unique<WizardFactory>(product, &pageLog);
        windows->setExtendWndFactory(20, wizard.get());
        // Every box is logged by its text. It takes the first waiting answer, or the default for
        // its type if none waits, so a test must push its answer before it triggers the box.
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            return answers.empty() ? rz::defaultMessageBoxAnswer(call.type) : next(answers);
        });
    }
    // The box script captures this fixture and must be removed before the fixture goes. The
    // wizard's choices and the active guideline index are static, so they are reset here or the
    // next test would start with them.
    void TearDown() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        wizard->release();
        main.DestroyWindow();
        app.reset();
        MediaReadPageBaseSubject::resetWizardChoices();
        MediaReadPageBaseSubject::setActiveSpecIndex(-1);
        TarrowFixture::TearDown();
    }
    // Takes answers in the order they were pushed. The list must not be empty; the box script
    // checks that before calling.
    static int next(std::vector<int>& list) {
        const int answer = list.front();
        list.erase(list.begin());
        return answer;
    }
    void setCommonMaster(const char* search, const char* list) {
        // a master once loaded stays with its manager: a new manager reads the new file
        if (masters != nullptr) drop(MANAGER_COMMON_MASTER);
        // In SetUp `masters` is still null, so nothing is dropped. On later calls the pointer is
        // replaced, and masters loaded into the former manager, such as the load map, have to be
        // set again.
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string dir = rz::test::makeTempDir("common");
        // The inner call fills %SEARCH% and the outer one %LIST%. With ("0", "1") the record for
        // condition 8 holds 1, which makes the wizard open on the media list.
        rz::test::writeFile(dir + "/COMMONMST.XML", replaced(replaced(kCommonMaster, "%SEARCH%", search), "%LIST%", list));
        ASSERT_TRUE(masters->setMasterType(1, dir + "/COMMONMST.XML"));
    }
    // Runs MenuCommand::MediaRead with the bag; the steps drive the sheet's modal loop. The entry's answer.
    bool open(CommandParameter* bag, std::vector<std::function<void(HWND)>> steps) {
        // a step that only looks leaves the queue empty: the loop is woken for the next one
        for (auto& step : steps) {
            // The lambda captures a copy of the old step before the variable is overwritten, so
            // the wrapper calls the original and not itself.
            step = [step](HWND d) {
                step(d);
                PostMessage(d, WM_NULL, 0, 0);
            };
        }
        ui::driveModal(std::move(steps));
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(MenuCommand::MediaRead));
        EXPECT_NE(command, nullptr);
        if (!command) return false;
        // A null bag stands for a plain request without a start page. A new parameter object is
        // made for it on each run.
        command->setParameter(bag != nullptr ? bag
                                             : new CommandParameter(COMMAND_TYPE{product, MenuCommand::MediaRead, 0}));
        // The flag covers execute() alone. The pump below runs after it is lowered, and that is
        // what separates a sent request from a posted one in main.requests.
        main.entryRunning = true;
        const bool answer = command->execute();
        main.entryRunning = false;
        pump();
        return answer;
    }
    // The value is a sheet index counted from 0, whereas the factory's observers and the log
    // entries use page numbers from 1. So startingAt(1) shows page 2, whose observer is
    // observers[2] and whose entries begin with "2:".
    CommandParameter* startingAt(int page) {
        auto* bag = new CommandParameter(COMMAND_TYPE{product, MenuCommand::MediaRead, 0});
        bag->setParameter("GeneralInt", new TParameter<int>(page));
        return bag;
    }
    // Meant for the steps, which run while the sheet is open.
    CMediaReadSheet* sheet() { return wizard->sheet; }
    int active() { return sheet()->GetActiveIndex(); }
    // Posted, not sent: the step returns before the click is handled. Its effect can therefore be
    // checked only in a later step.
    static void click(HWND parent, int id) {
        PostMessage(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(parent, id)));
    }
    // The tests use button 0 for Back, 1 for Next, 2 for Finish and 5 for Cancel; 3 leaves the
    // sheet where it is. Posted for the same reason as click().
    static void press(HWND sheet, WPARAM button) { PostMessage(sheet, PSM_PRESSBUTTON, button, 0); }
    // Ends the wizard from the loop: Cancel answered Yes.
    std::function<void(HWND)> cancelled() {
        // The answer is pushed in the step itself, not when the step list is built, so that boxes
        // shown by earlier steps cannot use it up.
        return [this](HWND d) {
            answers.push_back(IDYES);
            click(d, IDCANCEL);
        };
    }
    // Counts whole entries only: "2:A008" does not count an entry that has a page mode appended.
    size_t told(const std::string& entry) const { return std::count(pageLog.begin(), pageLog.end(), entry); }
    // Matches a part of the entry, so activations with a mode, such as "5:A00C+7", are found along
    // with plain ones. The order of arrival is kept.
    std::vector<std::string> activations() const {
        std::vector<std::string> found;
        for (const std::string& entry : pageLog)
            if (entry.find(":A00C") != std::string::npos) found.push_back(entry);
        return found;
    }
    CHostApp& host() { return *app; }

    std::unique_ptr<WizardApp> app;
    MainWindow main;
    WorkAreaManager* workArea = nullptr;
    MediaInfoManager* media = nullptr;
    CommonMasterManager* masters = nullptr;
    std::unique_ptr<WizardFactory> wizard;
    // SetUp gives its address to the factory. It grows over all runs within a test, so a test that
    // opens the sheet repeatedly clears it before each run.
    PageLog pageLog;
    std::string root;
    std::vector<std::string> boxes;
    std::vector<int> answers;
};

TEST_F(Wizard, OpensOnTheStartPageWithItsChoicesOrOnTheRequestedPage) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    // The starting values are the opposite of what is expected. If the step never ran, the checks
    // after open() would fail and not pass by accident.
    int shownOn = -1;
    std::string header, title, description;
    bool backShown = true, nextShown = true;
    EXPECT_TRUE(open(nullptr, {[&](HWND d) {
                                   shownOn = active();
                                   header = sheet()->getHeaderTitle();
                                   backShown = IsWindowVisible(GetDlgItem(d, ID_WIZBACK));
                                   nextShown = IsWindowVisible(GetDlgItem(d, ID_WIZNEXT));
                                   // Title and description are copied out while the page's window
                                   // exists; after open() returns there is no sheet to read them
                                   // from.
                                   char text[512] = {};
                                   GetDlgItemText(wizard->startPage->GetSafeHwnd(), 1073, text, sizeof text);
                                   title = text;
                                   GetDlgItemText(wizard->startPage->GetSafeHwnd(), 1074, text, sizeof text);
                                   description = text;
                               },
                               cancelled()}));
    EXPECT_EQ(shownOn, 0);
    EXPECT_EQ(header, "これから行う作業を選択してください。");
    EXPECT_FALSE(backShown);
    EXPECT_FALSE(nextShown);
    EXPECT_EQ(title, "基準検査");
    EXPECT_EQ(description, "電子納品成果の検査を行います。\n○管理ファイル(XML)、オリジナルファイルの検査\n○検査結果の出力");
    // One sheet was opened, and its end must be reported exactly once.
    EXPECT_EQ(wizard->destroyed, 1);

    // The same variable is used again: it held 0 from the first run, so 1 can only come from the
    // requested start page.
    EXPECT_TRUE(open(startingAt(1), {[&](HWND) { shownOn = active(); }, cancelled()}));
    EXPECT_EQ(shownOn, 1);
}

TEST_F(Wizard, StartButtonsJumpToTheirPagesAndOnlyThatPageIsTold) {
    struct Case {
        int button;
        bool byEnter;
        int index;
        std::string told;
    } cases[] = {{1047, false, 1, "2:A00C+1"}, {1044, false, 16, "17:A00C"}, {1045, true, 8, "9:A00C"}, {1046, false, 9, "10:A00C"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        pageLog.clear();
        int reached = -1;
        EXPECT_TRUE(open(nullptr, {[&](HWND) {
                                       HWND start = wizard->startPage->GetSafeHwnd();
                                       if (c.byEnter) {
                                           // Enter is delivered to the focused button as a key
                                           // message, so this case covers the keyboard route as
                                           // well as the jump.
                                           SetFocus(GetDlgItem(start, c.button));
                                           PostMessage(GetDlgItem(start, c.button), WM_KEYDOWN, VK_RETURN, 0);
                                       } else {
                                           click(start, c.button);
                                       }
                                   },
                                   [&](HWND) { reached = active(); }, cancelled()}));
        EXPECT_EQ(reached, c.index);
        // Comparing the full list also proves that none of the pages passed over was activated.
        EXPECT_EQ(activations(), std::vector<std::string>{c.told});
    }
}

TEST_F(Wizard, TheListSettingOpensTheMediaList) {
    // SetUp has already loaded a master with "0"; this replaces it before the command reads the
    // setting.
    setCommonMaster("0", "1");
    int reached = -1;
    EXPECT_TRUE(open(nullptr, {[&](HWND) { reached = active(); }, cancelled()}));
    EXPECT_EQ(reached, 8);
    // The start page has no entry of its own: the list page is the only one told.
    EXPECT_EQ(activations(), std::vector<std::string>{"9:A00C"});
}

TEST_F(Wizard, NextGoesWhereThePageObserverSaysAndStaysOnZero) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    int stayed = -1, went = -1;
    bool visible = false, reached = false;
    // The first Next is pressed before the test sets a target, so the page's observer answers as
    // it was made and the sheet stays. Only then is page 5 named.
    EXPECT_TRUE(open(startingAt(1), {[&](HWND d) { click(d, ID_WIZNEXT); },
                                     [&](HWND d) {
                                         stayed = active();
                                         visible = IsWindowVisible(d);
                                         // Page number 5 is index 4, the value `went` must have.
                                         // The mode 7 travels with the jump and comes back as the
                                         // "+7" of the activation entry.
                                         wizard->observers[2]->next = 5;
                                         wizard->observers[2]->nextMode = 7;
                                         click(d, ID_WIZNEXT);
                                     },
                                     [&](HWND) {
                                         went = active();
                                         reached = sheet()->isReached(4);
                                     },
                                     cancelled()}));
    EXPECT_EQ(stayed, 1);
    EXPECT_TRUE(visible);
    EXPECT_EQ(went, 4);
    EXPECT_TRUE(reached);
    // Both presses reached page 2, the one that stayed and the one that moved.
    EXPECT_EQ(told("2:A008"), 2u);
    // the new page is told where it came from, with the page mode of the Next
    EXPECT_EQ(activations(), std::vector<std::string>{"5:A00C+7"});
    EXPECT_EQ(MediaReadPageBaseSubject::m_nActiveSpecIndex, -1);
}

TEST_F(Wizard, AutomaticPassesPostNext) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    // into 6: one posted Next on the first pass, none later
    auto intoSix = [&] {
        // Cleared before each run, so the returned count belongs to this run alone.
        pageLog.clear();
        // The test clicks Next on page 2 only, so a "6:A008" entry must come from a Next the sheet
        // posted itself. The empty step gives the loop time to handle it before Cancel.
        EXPECT_TRUE(open(startingAt(1), {[&](HWND d) {
                                             wizard->observers[2]->next = 6;
                                             click(d, ID_WIZNEXT);
                                         },
                                         [&](HWND) {}, cancelled()}));
        return told("6:A008");
    };
    EXPECT_FALSE(host().firstPassDone());
    // The first visit marks the pass as done in the host, and this mark alone makes the second
    // visit report 0.
    EXPECT_EQ(intoSix(), 1u);
    EXPECT_TRUE(host().firstPassDone());
    EXPECT_EQ(intoSix(), 0u);

    // registration mode without the test storage: no pass even the first time
    host().setFirstPassDone(false);
    CoreMain::setHokan(product, 1, "user", "password");
    CoreMain::getInstance()->setTestKeepAddinActiveFlg(false);
    EXPECT_EQ(intoSix(), 0u);

    // into 3 with the check selection not held: a posted Next on every pass
    host().setHoldCheckSelect(false);
    for (int pass = 0; pass < 2; ++pass) {
        pageLog.clear();
        EXPECT_TRUE(open(startingAt(1), {[&](HWND d) {
                                             wizard->observers[2]->next = 3;
                                             click(d, ID_WIZNEXT);
                                         },
                                         [&](HWND) {}, cancelled()}));
        EXPECT_EQ(told("3:A008"), 1u);
    }
}

TEST_F(Wizard, AnNgIndexDuringNextCancelsTheWizard) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    // There is no cancelling step: the wizard has to close by itself, or open() would not come to
    // its end.
    EXPECT_TRUE(open(startingAt(1), {[&](HWND d) {
                         wizard->observers[2]->next = 3;
                         // The callback runs while page 2 handles Next, so the flag is raised
                         // between the press and the jump.
                         wizard->observers[2]->onNextPressed = [&] { workArea->setNgIndexFlag(true); };
                         click(d, ID_WIZNEXT);
                     }}));
    EXPECT_TRUE(told("2:A008") == 1u);
    // Page 3 was named as the target but was never activated: the flag is looked at before the
    // sheet moves.
    EXPECT_TRUE(activations().empty());
    // Searched for, not compared as a full list, so other requests may stand beside it. The
    // missing " sent" shows that it was delivered after the entry had ended.
    EXPECT_NE(std::find(main.requests.begin(), main.requests.end(), "6003"), main.requests.end());
}

TEST_F(Wizard, StepRowOnTheOrderingPagesOnly) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    bool shownOnEleven = false, shownOnFour = true;
    int stepOne = -1;
    // 99 cannot be a real count here, so a step that does not run is noticed.
    size_t boxesAfterButtons = 99;
    // The sheet starts on page 10 (index 9), and its observer sends Next to page 11 (index 10),
    // where the step row is checked.
    EXPECT_TRUE(open(startingAt(9), {[&](HWND d) {
                                         wizard->observers[10]->next = 11;
                                         click(d, ID_WIZNEXT);
                                     },
                                     [&](HWND d) {
                                         shownOnEleven = IsWindowVisible(GetDlgItem(d, 1210)) && IsWindowVisible(GetDlgItem(d, 1221));
                                         stepOne = sheet()->getStepState(0);
                                         // Emptied before the clicks, so the count taken in the
                                         // next step covers these three buttons only.
                                         boxes.clear();
                                         click(d, 1210);  // step 1 on 9 to 11: nothing
                                         click(d, 1211);  // step 2 before 12 is reached: nothing
                                         click(d, 1212);  // step 3 without the register's marker: nothing
                                     },
                                     [&](HWND d) {
                                         // The three clicks were posted and have been handled by
                                         // now. Neither a box nor a change of page may have come
                                         // from them.
                                         boxesAfterButtons = boxes.size();
                                         EXPECT_EQ(active(), 10);
                                         // Page 4 is index 3, outside the ordering pages, so the
                                         // whole row must be hidden on arrival.
                                         wizard->observers[11]->next = 4;
                                         click(d, ID_WIZNEXT);
                                     },
                                     [&](HWND d) { shownOnFour = IsWindowVisible(GetDlgItem(d, 1210)); }, cancelled()}));
    EXPECT_TRUE(shownOnEleven);
    EXPECT_EQ(stepOne, 2);
    EXPECT_EQ(boxesAfterButtons, 0u);
    EXPECT_FALSE(shownOnFour);
}

TEST_F(Wizard, CancelAsksByThePageAndNoKeepsTheSheet) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    int afterNo = -1;
    EXPECT_TRUE(open(nullptr, {[&](HWND d) {
                                   // The refusal is pushed before the click is posted; the next
                                   // step then sees the sheet still open on index 0.
                                   answers.push_back(IDNO);
                                   click(d, IDCANCEL);
                               },
                               [&](HWND d) {
                                   afterNo = active();
                                   answers.push_back(IDYES);
                                   // The close command of the system menu takes the same way as
                                   // the Cancel button: it shows the same question and, on Yes,
                                   // ends the sheet.
                                   SendMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0);
                               }}));
    EXPECT_EQ(afterNo, 0);
    EXPECT_EQ(boxes, (std::vector<std::string>{"媒体読込を中止します。よろしいですか？", "媒体読込を中止します。よろしいですか？"}));

    boxes.clear();
    // The question depends on the page shown: from index 9 the text speaks of ending the ordering
    // documents and not the reading.
    EXPECT_TRUE(open(startingAt(9), {cancelled()}));
    EXPECT_EQ(boxes, std::vector<std::string>{"発注図書作成を終了しますか？"});
}

TEST_F(Wizard, PressButtonMessagesStepTheSheet) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    std::vector<int> seenIndex;
    // The trace: 1 goes from index 1 to 4, 0 returns to 1, 3 changes nothing, 5 answered with No
    // stays on 1, and 2 ends the sheet. Each step notes the result of the press before it, which
    // gives 4, 1, 1, 1.
    EXPECT_TRUE(open(startingAt(1), {[&](HWND d) {
                                         wizard->observers[2]->next = 5;
                                         press(d, 1);
                                     },
                                     [&](HWND d) {
                                         seenIndex.push_back(active());
                                         press(d, 0);
                                     },
                                     [&](HWND d) {
                                         seenIndex.push_back(active());
                                         press(d, 3);
                                     },
                                     [&](HWND d) {
                                         seenIndex.push_back(active());
                                         answers.push_back(IDNO);
                                         press(d, 5);
                                     },
                                     [&](HWND d) {
                                         seenIndex.push_back(active());
                                         press(d, 2);
                                     }}));
    EXPECT_EQ(seenIndex, (std::vector<int>{4, 1, 1, 1}));
    // Only the press of 5 asks; Finish closes the sheet without a question.
    EXPECT_EQ(boxes, std::vector<std::string>{"媒体読込を中止します。よろしいですか？"});
}

TEST_F(Wizard, FinishEndsWithOkAndTheFollowUpsGoByApplicationType) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    // type 0 with the stay-open switch: check result, then storage registration, no exit
    workArea->getProperties().setProperty("DataCheck", MasterItem(std::string("1")));
    // Both settings are "1", so both follow-ups are due. They are read after the sheet has closed,
    // and the expected list fixes their order.
    workArea->getProperties().setProperty("AutoRegist", MasterItem(std::string("1")));
    EXPECT_TRUE(open(startingAt(1), {[&](HWND d) { press(d, 2); }}));
    EXPECT_EQ(main.requests, (std::vector<std::string>{"6067 sent", "61B1 sent"}));

    // without it the exit is posted
    main.requests.clear();
    host().setStayOpen(false);
    // The two settings still hold "1", yet a cancelled wizard sends neither follow-up; only the
    // posted exit remains.
    EXPECT_TRUE(open(startingAt(1), {cancelled()}));
    EXPECT_EQ(main.requests, std::vector<std::string>{"6003"});
}

TEST_F(Wizard, InspectionOutputGoesBeforeThePostedExitForTypeTwo) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    CoreMain::setHokan(product, 2, "user", "password");
    EXPECT_TRUE(open(startingAt(1), {[&](HWND d) { press(d, 2); }}));
    // The output request is sent while the entry runs and the exit is only posted, so the output
    // is finished before the exit is handled.
    EXPECT_EQ(main.requests, (std::vector<std::string>{"60CA sent", "6003"}));
    EXPECT_EQ(workArea->getProperties().getProperty("AutoInspectOutput").toString(), "1");
}

TEST_F(Wizard, AMaximisedMainWindowComesBackMaximised) {
    main.ShowWindow(SW_SHOWMAXIMIZED);
    WINDOWPLACEMENT during{};
    // GetWindowPlacement requires the length to be filled in by the caller.
    during.length = sizeof during;
    // The placement is taken while the sheet is open. `during` starts zeroed and SW_SHOWNORMAL is
    // not 0, so a step that did not run would be noticed.
    EXPECT_TRUE(open(nullptr, {[&](HWND) { GetWindowPlacement(main.GetSafeHwnd(), &during); }, cancelled()}));
    EXPECT_EQ(during.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    WINDOWPLACEMENT after{};
    after.length = sizeof after;
    GetWindowPlacement(main.GetSafeHwnd(), &after);
    EXPECT_EQ(after.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
}

TEST_F(Wizard, HeaderTextsBreakAtBackslashN) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    // Never opened: splitting the text needs no window.
    CMediaReadSheet plain;
    std::string first, second;
    struct Case {
        std::string text;
        int lines;
        std::string first, second;
    } cases[] = {{"", 0, "", ""}, {"一行", 1, "一行", ""}, {"一行目\\n二行目", 2, "一行目", "二行目"},
                 {"一行目\n二行目", 1, "一行目\n二行目", ""}, {"a\\nb\\nc", 2, "a", "b\\nc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Filled with "x" so that the empty and one-line cases prove that both results are
        // overwritten and not just left alone.
        first = second = "x";
        EXPECT_EQ(plain.splitHeaderText(c.text, first, second), c.lines);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }

    // painted: two lines from the table's y, none on the reading page or the ordering pages
    std::vector<rz::rec::Entry> split, oneLine, onOrdering, onReading;
    int h = 0;
    EXPECT_TRUE(open(startingAt(1), {[&](HWND d) {
                                         RECT divider;
                                         // The divider closes the header band below. Its top,
                                         // converted from screen to client coordinates, is the
                                         // band's height h, from which the line positions are
                                         // computed.
                                         GetWindowRect(GetDlgItem(d, ID_WIZTOPDIVIDER), &divider);
                                         POINT at{divider.left, divider.top};
                                         ScreenToClient(d, &at);
                                         h = at.y;
                                         sheet()->setHeaderTitle("一行目\\n二行目");
                                         // A repaint is forced after each change, so the texts
                                         // read next belong to the new title or page.
                                         ui::repaint(d);
                                         split = ui::paintedOfKind(d, "TextOut");
                                         sheet()->setHeaderTitle("一行目\n二行目");
                                         ui::repaint(d);
                                         oneLine = ui::paintedOfKind(d, "TextOut");
                                         // The title is still set here. That nothing is painted on
                                         // index 9 and later on index 3 is decided by the page.
                                         sheet()->SetActivePage(9);
                                         ui::repaint(d);
                                         onOrdering = ui::paintedOfKind(d, "TextOut");
                                         sheet()->SetActivePage(3);
                                         ui::repaint(d);
                                         onReading = ui::paintedOfKind(d, "TextOut");
                                     },
                                     cancelled()}));
    // Must stop the test when it fails, because the lines below index both entries.
    ASSERT_EQ(split.size(), 2u);
    // A font height is negative when it is given as character height, so its absolute value is
    // used as the line step.
    const int f = std::abs(split[0].fontHeight);
    EXPECT_EQ(split[0].text, "一行目");
    // The first line starts one font height above the middle of the band, and the second at the
    // middle. With h = 60 and f = 12 that is 18 and 30.
    EXPECT_EQ(split[0].rect.top, h / 2 - f);
    EXPECT_EQ(split[1].text, "二行目");
    EXPECT_EQ(split[1].rect.top, h / 2 - f + f);
    EXPECT_EQ(split[0].fontWeight, 700);
    ASSERT_EQ(oneLine.size(), 1u);
    EXPECT_EQ(oneLine[0].text, "一行目\n二行目");
    EXPECT_TRUE(onOrdering.empty());
    EXPECT_TRUE(onReading.empty());
}

TEST_F(Wizard, TheTargetFileExpandsTheMediumNumber) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    MediaReadSheetSubject subject(product);
    Properties start;
    subject.setDefaultProperty(&start);
    subject.setTargetFile("M/DISK%n/INDEX_D.XML");
    struct Case {
        const char* mediaNum;
        std::string expected;
    } cases[] = {{"3", "M/DISK3/INDEX_D.XML"}, {"0", "M/DISK1/INDEX_D.XML"}, {nullptr, "M/DISK1/INDEX_D.XML"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Removed before every case, so the last one really runs without the property and not with
        // the value of the case before.
        start.removeProperty("MediaNum");
        if (c.mediaNum != nullptr) start.setProperty("MediaNum", MasterItem(std::string(c.mediaNum)));
        EXPECT_EQ(subject.getTargetFile(), c.expected);
        // The pattern itself is kept: expanding it does not change the stored name, and each call
        // can use another number.
        EXPECT_EQ(subject.getTargetBaseFile(), "M/DISK%n/INDEX_D.XML");
    }
    // The number passed in is used directly; no MediaNum is set at this point.
    EXPECT_EQ(subject.getTargetFile(7), "M/DISK7/INDEX_D.XML");

    // a page reaches it through its sheet model; without one it has none
    WizardTestSubject page(product, 2);
    // Without a sheet model the plain name comes back empty, but asking for the file's information
    // throws. Callers have to treat the two differently.
    EXPECT_EQ(page.getTargetFile(), "");
    EXPECT_THROW(page.getTargetFileInfo(), GarnoxException);
    page.setParentSubject(&subject);
    start.removeProperty("MediaNum");
    // The page's check file is the sheet model's target, expanded by the same rule: no MediaNum
    // gives DISK1.
    EXPECT_EQ(page.getCheckFile(), "M/DISK1/INDEX_D.XML");
}

}  // namespace

namespace {

TEST_F(Wizard, MissingManagersStopTheCommandBeforeAnythingIsShown) {
    for (unsigned int number : {MANAGER_WORKAREA, MANAGER_MEDIA_INFO, MANAGER_CHANGE}) {
        SCOPED_TRACE(number);
        // The fixture is rebuilt in each round so that exactly one manager is missing. The calls
        // stay paired with the SetUp and TearDown that the framework makes around the test.
        TearDown();
        SetUp();
        drop(number);
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(MenuCommand::MediaRead));
        command->setParameter(new CommandParameter(COMMAND_TYPE{product, MenuCommand::MediaRead, 0}));
        // The error leaves execute() itself. No page had been made by then, so there is no
        // half-built sheet to clean up.
        EXPECT_THROW(command->execute(), BrumeException);
        EXPECT_EQ(wizard->made, 0);
    }
}

TEST_F(Wizard, APageCommandWithoutItsParameterFailsAsACommand) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    // Starts as true, so that the false checked below must come from the command.
    bool ran = true;
    int stayedOn = -1;
    EXPECT_TRUE(open(startingAt(1), {[&](HWND) {
                                         // Back and Cancel name the page by "GeneralUint"
                                         ran = runDefaultCommand(product, Command::WizardCancel,
                                                                 new CommandParameter(COMMAND_TYPE{product, Command::WizardCancel, 0}));
                                         stayedOn = active();
                                     },
                                     cancelled()}));
    EXPECT_FALSE(ran);
    EXPECT_EQ(stayedOn, 1);
    // The missing parameter shows up as an answer of false and a log line; no exception reaches
    // the step.
    EXPECT_TRUE(logged("コマンドの実行に失敗しました。"));
}

TEST_F(Wizard, AManagementFileNotWellFormedIsShownWithItsPlace) {
    const std::string dir = rz::test::makeTempDir("bad");
    rz::test::writeFile(dir + "/INDEX_D.XML", "<?xml version=\"1.0\"?>\n<INDEX><A></INDEX>\n");
    WizardTestSubject page(product, 2);
    XmlDOMDocument* document = nullptr;
    // 1 reports a file that exists but cannot be parsed, and 0, below, a file that is not there.
    // The document pointer stays null in the first case, so callers must not use it.
    EXPECT_EQ(page.OpenDocument(document, CString((dir + "/INDEX_D.XML").c_str()), false), 1);
    EXPECT_EQ(document, nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the text; the parser's details follow it.
    EXPECT_EQ(boxes[0].rfind("ファイルのオープンに失敗しました｡\n", 0), 0u);
    EXPECT_NE(boxes[0].find("行番号: 2"), std::string::npos);
    EXPECT_EQ(page.OpenDocument(document, CString((dir + "/MISSING.XML").c_str()), false), 0);

    // without a load map the guideline lists are empty
    MediaReadSheetSubject sheetModel(product);
    // The model points to the broken file on purpose of the setting alone: no load map is loaded
    // in this test, and that leaves the lists empty.
    sheetModel.setTargetFile(dir + "/INDEX_D.XML");
    page.setParentSubject(&sheetModel);
    EXPECT_TRUE(page.getSpecList(0).empty());
    EXPECT_TRUE(page.getCreateSpecList().empty());
    EXPECT_EQ(page.getActiveSpecInfo().specClass, "");
}

}  // namespace

namespace {

// The guideline catalogue of the product: one class installed ("業務/土木/設計", guideline
// definition with spec id 1) and a load map whose entries for the medium's INDEX_D.XML name it
// once or twice, and a class that is not installed.
const char* const kWorkdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<workdef>
  <example><work><class_a/><class_b/><class_c/><spec id=""/></work></example>
  <work><class_a>業務</class_a><class_b>土木</class_b><class_c>設計</class_c><spec id="1">SPECDEF_DESIGN.XML</spec></work>
</workdef>)";

// Both keys belong to the same control file, so this definition alone would allow two guidelines.
// Which of them are listed is decided by the load map.
const char* const kSpecdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省">
  <example><spec><key/><control_name/></spec></example>
  <specs>
    <spec><key>KEY-A</key><control_name>INDEX_D.XML</control_name></spec>
    <spec><key>KEY-B</key><control_name>INDEX_D.XML</control_name></spec>
  </specs>
  <spec_info key="KEY-A"><name>要領A</name><date>2016/03</date><main_control_name>INDEX_D.XML</main_control_name></spec_info>
  <spec_info key="KEY-B"><name>要領B</name><date>2019/03</date><main_control_name>INDEX_D.XML</main_control_name></spec_info>
</specdef>)";

// The first entry names a class the work definition does not contain, so it must be filtered out.
// The second gives KEY-A, and `second` adds KEY-B with the same file and DTD. The root element is
// closed only at the end, after the optional entry.
std::string loadMapOf(bool second) {
    std::string map = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<loadmap>
  <example><loadmapitem><管理ファイル名/><DTDファイル名/><DTDバージョン/><フォルダ名/><SPEC_CLASS/><SPEC_KEY/><CONTROL_NAME/><RULE_ID/><適用要領基準/></loadmapitem></example>
  <loadmapitem><管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDEX_D05.DTD</DTDファイル名><DTDバージョン>05</DTDバージョン>
    <フォルダ名></フォルダ名><SPEC_CLASS>業務/土木/未知</SPEC_CLASS><SPEC_KEY>KEY-Z</SPEC_KEY><CONTROL_NAME>INDEX_D.XML</CONTROL_NAME><RULE_ID>1</RULE_ID></loadmapitem>
  <loadmapitem><管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDEX_D05.DTD</DTDファイル名><DTDバージョン>05</DTDバージョン>
    <フォルダ名></フォルダ名><SPEC_CLASS>業務/土木/設計</SPEC_CLASS><SPEC_KEY>KEY-A</SPEC_KEY><CONTROL_NAME>INDEX_D.XML</CONTROL_NAME><RULE_ID>1</RULE_ID></loadmapitem>
)";
    if (second)
        map += R"(  <loadmapitem><管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDEX_D05.DTD</DTDファイル名><DTDバージョン>05</DTDバージョン>
    <フォルダ名></フォルダ名><SPEC_CLASS>業務/土木/設計</SPEC_CLASS><SPEC_KEY>KEY-B</SPEC_KEY><CONTROL_NAME>INDEX_D.XML</CONTROL_NAME><RULE_ID>1</RULE_ID></loadmapitem>
)";
    return map + "</loadmap>\n";
}

TEST_F(Wizard, TheGuidelineListKeepsInstalledClassesAndOneLeftBecomesActive) {
    const std::string masterFolder = CoreMain::getMasterPath(product);
    ASSERT_TRUE(rz::createFolderTree(masterFolder + "/SPEC"));
    rz::test::writeFile(masterFolder + "/WORKDEF.XML", kWorkdef);
    rz::test::writeFile(masterFolder + "/SPEC/SPECDEF_DESIGN.XML", kSpecdef);
    const std::string medium = rz::test::makeTempDir("medium");
    // The DTD name and version match the load map's entries (INDEX_D05.DTD and 05). With other
    // values the entries would not apply to this medium.
    rz::test::writeFile(medium + "/INDEX_D.XML",
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE INDEX SYSTEM \"INDEX_D05.DTD\">\n"
                        "<INDEX DTD_version=\"05\"><業務件名>試験</業務件名></INDEX>\n");
    MediaReadSheetSubject sheetModel(product);
    sheetModel.setTargetFile(medium + "/INDEX_D.XML");
    WizardTestSubject page(product, 18);
    page.setParentSubject(&sheetModel);

    // With one guideline left it becomes active (index 0); with two the choice stays open (index
    // -1).
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        // A new manager is needed in each round, since the load map of the first would otherwise
        // stay loaded.
        setCommonMaster("0", "0");
        const std::string maps = rz::test::makeTempDir("loadmap");
        rz::test::writeFile(maps + "/LOADMAP.XML", loadMapOf(second));
        ASSERT_TRUE(masters->setMasterType(MASTER_LOADMAP, maps + "/LOADMAP.XML"));
        ASSERT_TRUE(masters->setMasterType(MASTER_WORKDEF, masterFolder + "/WORKDEF.XML"));
        // The index is static. It is reset so that the 0 expected for a single guideline can come
        // only from getSpecList.
        MediaReadPageBaseSubject::setActiveSpecIndex(-1);
        const std::vector<SPEC_INFO> list = page.getSpecList(1);
        std::vector<std::string> keys;
        for (const SPEC_INFO& spec : list) keys.push_back(spec.specKey);
        const std::vector<std::string> expected = second ? std::vector<std::string>{"KEY-A", "KEY-B"}
                                                         : std::vector<std::string>{"KEY-A"};
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(MediaReadPageBaseSubject::getActiveSpecIndex(), second ? -1 : 0);
        // kind 0 takes any guideline definition of the class; one no definition has, none
        EXPECT_EQ(page.getSpecList(0).size(), expected.size());
        // The installed class has a definition with id 1 only, so 7 finds none although the load
        // map's entries still fit.
        EXPECT_TRUE(page.getSpecList(7).empty());
    }
    // the medium's management file names no guideline base name: said in the system log, as a
    // normal line, with the file's name; the load map was still filtered by the other fields above
    std::lock_guard<std::mutex> guard(recordLock);
    const auto line = std::find_if(records.begin(), records.end(), [](const fennix_test::LogRecord& record) {
        return record.message == "適用要領基準情報を保持しないバージョンか、または取得に失敗しました。:INDEX_D.XML";
    });
    // Has to end the test on failure, because the next line reads through the iterator.
    ASSERT_NE(line, records.end());
    EXPECT_EQ(line->priority, 600);
}

}  // namespace

namespace {

TEST_F(Wizard, PageControlsTakeTheirGuidanceFromTheGuidanceMaster) {
    const std::string dir = rz::test::makeTempDir("guidance");
    // Both controls have a record, but only that of 1047 carries the start page's condition, 215.
    // The record of 1044 has 999, so a lookup by control alone would wrongly find it.
    rz::test::writeFile(dir + "/GUIDANCE.XML", R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><表示/></masteritem></example>
  <masteritem><対象>1047</対象><条件>215</条件><表示>電子納品成果の検査を行います。</表示></masteritem>
  <masteritem><対象>1044</対象><条件>999</条件><表示>別の頁です。</表示></masteritem>
</CommonMaster>
)");
    ASSERT_TRUE(masters->setMasterType(8, dir + "/GUIDANCE.XML"));
    // Makes the start page's controller directly through the factory; neither the command nor the
    // sheet is run.
    wizard->createWindow(0);
    auto* start = dynamic_cast<MediaReadStartPageController*>(wizard->controllers.front().get());
    ASSERT_NE(start, nullptr);
    std::string text;
    EXPECT_TRUE(start->showGuidance(1047, text));
    EXPECT_EQ(text, "電子納品成果の検査を行います。");
    EXPECT_FALSE(start->showGuidance(1044, text));  // another page's record
}

}  // namespace

namespace {

// Adds the ordering class beside the design class, each with its own definition file. Both must be
// installed, because the conversion leads from one to the other.
const char* const kOrderWorkdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<workdef>
  <example><work><class_a/><class_b/><class_c/><spec id=""/></work></example>
  <work><class_a>業務</class_a><class_b>土木</class_b><class_c>設計</class_c><spec id="1">SPECDEF_DESIGN.XML</spec></work>
  <work><class_a>発注</class_a><class_b>土木</class_b><class_c>設計</class_c><spec id="2">SPECDEF_ORDER.XML</spec></work>
</workdef>)";

// Defines O01 only. O02 has no definition here and is still expected in the list, since that list
// is taken from the load map's records.
const char* const kOrderSpecdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省">
  <example><spec><key/><control_name/></spec></example>
  <specs><spec><key>O01</key><control_name>ORDER.XML</control_name></spec></specs>
  <spec_info key="O01"><name>発注要領</name><date>2023/03</date><main_control_name>ORDER.XML</main_control_name></spec_info>
</specdef>)";

// Builds one load map record by joining strings. Nothing is escaped, so the values must not
// contain markup characters. DTD name and version may be empty, as they are for the ordering
// records.
std::string loadMapRecord(const std::string& file, const std::string& dtd, const std::string& version,
                          const std::string& specClass, const std::string& key, const std::string& control) {
    return "<loadmapitem><管理ファイル名>" + file + "</管理ファイル名><DTDファイル名>" + dtd + "</DTDファイル名><DTDバージョン>" +
           version + "</DTDバージョン><フォルダ名></フォルダ名><SPEC_CLASS>" + specClass + "</SPEC_CLASS><SPEC_KEY>" + key +
           "</SPEC_KEY><CONTROL_NAME>" + control + "</CONTROL_NAME><RULE_ID>1</RULE_ID></loadmapitem>\n";
}

TEST_F(Wizard, TheOrderingGuidelinesFollowTheConversionFromTheLowestKeyOn) {
    const std::string masterFolder = CoreMain::getMasterPath(product);
    ASSERT_TRUE(rz::createFolderTree(masterFolder + "/SPEC"));
    rz::test::writeFile(masterFolder + "/WORKDEF.XML", kOrderWorkdef);
    rz::test::writeFile(masterFolder + "/SPEC/SPECDEF_DESIGN.XML", kSpecdef);
    rz::test::writeFile(masterFolder + "/SPEC/SPECDEF_ORDER.XML", kOrderSpecdef);
    const std::string medium = rz::test::makeTempDir("medium");
    rz::test::writeFile(medium + "/INDEX_D.XML",
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE INDEX SYSTEM \"INDEX_D05.DTD\">\n"
                        "<INDEX DTD_version=\"05\"><業務件名>試験</業務件名></INDEX>\n");
    const std::string dir = rz::test::makeTempDir("masters");
    std::string loadMap =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<loadmap>\n<example><loadmapitem><管理ファイル名/><DTDファイル名/>"
        "<DTDバージョン/><フォルダ名/><SPEC_CLASS/><SPEC_KEY/><CONTROL_NAME/><RULE_ID/><適用要領基準/></loadmapitem></example>\n";
    loadMap += loadMapRecord("INDEX_D.XML", "INDEX_D05.DTD", "05", "業務/土木/設計", "KEY-A", "INDEX_D.XML");
    // Three ordering keys around the one the conversion names: O00 lies below O01 and must go, O01
    // and O02 stay.
    for (const char* key : {"O00", "O01", "O02"})
        loadMap += loadMapRecord("ORDER.XML", "", "", "発注/土木/設計", key, "発注図面管理");
    rz::test::writeFile(dir + "/LOADMAP.XML", loadMap + "</loadmap>\n");

    MediaReadSheetSubject sheetModel(product);
    sheetModel.setTargetFile(medium + "/INDEX_D.XML");
    WizardTestSubject page(product, 10);
    page.setParentSubject(&sheetModel);
    // the conversion names the drawings' control or the completed drawings' one: both are the
    // ordering side's "発注図面管理"
    for (const char* control : {"図面管理", "完成図面管理"}) {
        SCOPED_TRACE(control);
        // The same fields are needed twice, once in the example that describes the record layout
        // and once in the real record, so they are built once.
        const std::string side =
            "<管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDEX_D05.DTD</DTDファイル名><DTDバージョン>05</DTDバージョン>"
            "<SPEC_CLASS>業務/土木/設計</SPEC_CLASS><SPEC_KEY>KEY-A</SPEC_KEY><CONTROL_NAME>INDEX_D.XML</CONTROL_NAME><適用要領基準/>"
            "<発注図書管理ファイル名>ORDER.XML</発注図書管理ファイル名><発注図書DTDファイル名>ORDER01.DTD</発注図書DTDファイル名>"
            "<発注図書DTDバージョン>01</発注図書DTDバージョン><発注図書SPEC_CLASS>発注/土木/設計</発注図書SPEC_CLASS>"
            "<発注図書SPEC_KEY>O01</発注図書SPEC_KEY><発注図書CONTROL_NAME>" +
            std::string(control) + "</発注図書CONTROL_NAME><発注図書適用要領基準/>";
        // Drops the former round's manager and with it its conversion table; otherwise the second
        // control name would never be read.
        setCommonMaster("0", "0");
        ASSERT_TRUE(masters->setMasterType(MASTER_LOADMAP, dir + "/LOADMAP.XML"));
        ASSERT_TRUE(masters->setMasterType(MASTER_WORKDEF, masterFolder + "/WORKDEF.XML"));
        const std::string conversion = rz::test::makeTempDir("conversion");
        rz::test::writeFile(conversion + "/DRAWCONVERT.XML",
                            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<drawconvert><example>"
                            "<drawconvertitem>" + side + "<INDEX_SPEC_KEY/></drawconvertitem></example>"
                            "<drawconvertitem>" + side + "<INDEX_SPEC_KEY>O01</INDEX_SPEC_KEY></drawconvertitem>"
                            "</drawconvert>\n");
        ASSERT_TRUE(masters->setMasterType(MASTER_DRAWING_CONVERT, conversion + "/DRAWCONVERT.XML"));
        // The medium fits a single load map record, so KEY-A is the active guideline. The
        // conversion starts from that key and leads to O01.
        EXPECT_EQ(page.getActiveSpecInfo().specKey, "KEY-A");
        std::vector<std::string> keys;
        // Key and control name are joined so that one comparison checks both: the control must be
        // the ordering side's name, not the one in the conversion.
        for (const SPEC_INFO& spec : page.getCreateSpecList()) keys.push_back(spec.specKey + " " + spec.controlName);
        // the lower key is dropped
        EXPECT_EQ(keys, (std::vector<std::string>{"O01 発注図面管理", "O02 発注図面管理"}));
        // Two guidelines remain, so none is chosen in advance.
        EXPECT_EQ(MediaReadPageBaseSubject::getCreateSpecIndex(), -1);
    }
}

}  // namespace

namespace {

TEST_F(Wizard, AFailingNextIsToldAndACancelNobodyAnswersClosesTheSheet) {
    SKIP_IN_CLIENT_EDITION("the start page, automatic passes and step row of its sheet");
    int stayedOn = -1;
    // The exception is thrown while page 2 handles Next. The wizard must catch it, show a box and
    // stay on index 1, so that the second step can still run.
    EXPECT_TRUE(open(startingAt(1), {[&](HWND d) {
                                         wizard->observers[2]->next = 3;
                                         wizard->observers[2]->onNextPressed = [] { throw std::runtime_error("page failed"); };
                                         click(d, ID_WIZNEXT);
                                     },
                                     [&](HWND d) {
                                         stayedOn = active();
                                         // no page model hears the Cancel any more
                                         for (auto& subject : wizard->subjects) tarrowChanges->removeSubject(subject.get());
                                         click(d, IDCANCEL);
                                     }}));
    EXPECT_EQ(stayedOn, 1);
    // The only box is that of the failed Next: the unanswered Cancel is written to the log and
    // asks nothing.
    EXPECT_EQ(boxes, std::vector<std::string>{"予期せぬエラーが発生しました。"});
    EXPECT_TRUE(logged("キャンセルに応答するページがありませんでした。"));
    EXPECT_EQ(wizard->destroyed, 1);
}

// A page that tells which of its handlers the shared dispatch chose; it has no activation of
// its own.
class DispatchedPage : public MediaReadPageBaseObserver {
public:
    bool getNextPageIndex(CommandParameter*) override { return told("next"); }
    std::vector<std::string> log;

protected:
    bool onBack(CommandParameter*) override { return told("back"); }
    // The log entry is made only when the ID fits, since && skips told() otherwise. An unknown
    // command therefore returns false and leaves no trace.
    bool onPageCommand(unsigned int commandID, CommandParameter*) override {
        return commandID == Command::CheckItemSelected && told("own");
    }

private:
    // Returns true so that each handler can log and report success in one expression.
    bool told(const char* handler) {
        log.push_back(handler);
        return true;
    }
};

// A command counts as handled only if a handler takes it. Activation has no handler in this page,
// and an unrelated command is refused by onPageCommand, so both give false and an empty log.
TEST(WizardPageCommands, TheBaseSendsEachPageCommandToItsHandler) {
    const struct {
        unsigned int command;
        std::vector<std::string> handlers;
        bool handled;
    } cases[] = {
        {Command::WizardNext, {"next"}, true},
        {Command::WizardBack, {"back"}, true},
        {Command::PageActivated, {}, false},  // not filled on activation: not handled
        {Command::CheckItemSelected, {"own"}, true},
        {Command::DesignFileEdited, {}, false},
    };
    for (const auto& c : cases) {
        // A new page for each command keeps the logs apart, so each list shows the handlers of one
        // command only.
        DispatchedPage page;
        CommandParameter bag(COMMAND_TYPE{1, c.command, 0});
        EXPECT_EQ(page.update(&bag), c.handled) << std::hex << c.command;
        EXPECT_EQ(page.log, c.handlers) << std::hex << c.command;
    }
    DispatchedPage page;
    // A null parameter is refused before any handler is chosen.
    EXPECT_FALSE(page.update(nullptr));
    EXPECT_TRUE(page.log.empty());
}

// Next, Cancel, data collection and activation are accepted although the page does nothing of its
// own. Commands it does not know are refused, so another receiver can still be found for them.
TEST(WizardPageCommands, APageWithoutLogicTakesItsCommandsAndStays) {
    const struct {
        unsigned int command;
        bool handled;
    } cases[] = {{Command::WizardNext, true}, {Command::WizardCancel, true}, {Command::CollectReadData, true}, {Command::PageActivated, true}, {Command::WizardBack, false}, {Command::CheckItemSelected, false}};
    MediaReadPlainPageObserver page;  // without a subject Back has no page to return to
    for (const auto& c : cases) {
        CommandParameter bag(COMMAND_TYPE{1, c.command, 0});
        EXPECT_EQ(page.update(&bag), c.handled) << std::hex << c.command;
    }
}

}  // namespace
