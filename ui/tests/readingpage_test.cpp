// The wizard's reading page with a scripted reader on a real worker: the reader's reports move
// the bars and the animation, the log lines reach the list and the status line, the questions
// come to the page and are answered through the named events, the end arms one automatic
// Finish, a failure returns to the design page. The next-medium dialog, the progress dialog and
// the wizard's window factory.
#include "support/TestEdition.h"
#include "TarrowFixture.h"
#include "support/WizardFactory.h"

#include <tarrow/DmDSelectPageController.h>
#include <tarrow/DmIndexPageController.h>
#include <tarrow/DmIndexPageObserver.h>
#include <tarrow/DmIndexPageSubject.h>
#include <tarrow/DmSpecSelectPageController.h>
#include <tarrow/DmCreateSelectPageController.h>
#include <tarrow/DmCreateSelectPageObserver.h>
#include <tarrow/DmCreateSelectPageSubject.h>
#include <tarrow/DmFinishPageController.h>
#include <tarrow/DmFinishPageObserver.h>
#include <tarrow/DmFinishPageSubject.h>
#include <tarrow/DmSpecSelectPageObserver.h>
#include <tarrow/DmSpecSelectPageSubject.h>
#include <tarrow/DmDSelectPageObserver.h>
#include <tarrow/DmGuidelinePageObserver.h>
#include <tarrow/DmGuidelineSubject.h>
#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/ImageReadThread.h>
#if TARROW_CLIENT_EDITION
#include <veskmoldo/VeskImageOperator.h>
#endif
#include <tarrow/MediaReadController.h>
#include <tarrow/MediaReadMidstPageController.h>
#include <tarrow/MediaReadMidstPageObserver.h>
#include <tarrow/MediaReadMidstPageSubject.h>
#include <tarrow/MediaReadWndFactory.h>
#include <tarrow/ResourceHandleGuard.h>

#include <tarrow/CheckBoxTreeViewController.h>
#include <tarrow/CheckBoxTreeViewObserver.h>
#include <tarrow/CheckBoxTreeViewSubject.h>
#include <tarrow/MediaReadDSelectPageController.h>
#include <tarrow/MediaReadDSelectPageObserver.h>
#include <tarrow/MediaReadDSelectPageSubject.h>
#include <tarrow/MediaReadDataCheckPageController.h>
#include <tarrow/MediaReadDataCheckPageObserver.h>
#include <tarrow/MediaReadDataCheckPageSubject.h>
#include <tarrow/MediaReadSetPDFPageController.h>
#include <tarrow/MediaReadSetPDFPageObserver.h>
#include <tarrow/MediaReadSetPDFPageSubject.h>
#include <tarrow/MediaReadSheetObserver.h>
#include <tarrow/MediaSelectCheckPageController.h>
#include <tarrow/MediaSelectCheckPageObserver.h>
#include <tarrow/MediaSelectCheckPageSubject.h>
#include "CCheckBoxTreeView.h"
#include "CMediaReadDSelectPage.h"
#include "CMediaReadMidstPage.h"
#include "CMediaReadDesignPage.h"
#include "CMediaReadWizardPages.h"
#include "CDmWizardPages.h"
#include "ImageReadSelectDlg.h"
#include "ProgressDlg.h"

#include <moldo/ImageOperator.h>
#include <moldo/MediaInfo.h>

#include <brume/CoreMain.h>
#include <fennix/ControllerManager.h>
#include <fennix/ICommand.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/GarnoxException.h>
#include <garnox/LogPriority.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/ThreadManager.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>

#include <win32/animate.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/listbox.h>
#include <win32/modal.h>
#include <win32/sync.h>

#include <testkit/uidriver.h>

#include <atomic>
#include <functional>
#include <mutex>

namespace ui = rz::test::ui;
using namespace tarrow_test;

namespace {

const char* const kLoadMap = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<loadmap>
  <example><loadmapitem><管理ファイル名/><DTDファイル名/><DTDバージョン/><フォルダ名/><SPEC_CLASS/><SPEC_KEY/><CONTROL_NAME/><RULE_ID/><適用要領基準/></loadmapitem></example>
  <loadmapitem><管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDEX_D05.DTD</DTDファイル名><DTDバージョン>05</DTDバージョン>
    <フォルダ名></フォルダ名><SPEC_CLASS>業務/土木/設計</SPEC_CLASS><SPEC_KEY>KEY-A</SPEC_KEY><CONTROL_NAME>INDEX_D.XML</CONTROL_NAME><RULE_ID>1</RULE_ID></loadmapitem>
</loadmap>
)";

// The reader this edition's wizard reads with, whose reading the script replaces.
#if TARROW_CLIENT_EDITION
typedef VeskImageOperator EditionReader;
#else
typedef ImageOperator EditionReader;
#endif

// One step of a reading script, run on the worker with the worker it reports to.
typedef std::function<int(IThread*)> Script;

// The reading job of the tests: it plays its script instead of reading.
class ScriptedReader : public EditionReader {
public:
    ScriptedReader(Properties* request, Script script, std::atomic<bool>* cancelled)
        : EditionReader(request), m_request(request), m_script(std::move(script)), m_cancelled(cancelled) {
        ++alive;
    }
    // the request was never handed to a work area: the job frees it as it goes
    ~ScriptedReader() override { --alive; }
    int readImage(IThread* thread) override { return m_script(thread); }
    void cancel() override {
        *m_cancelled = true;
        EditionReader::cancel();
    }

    // The readers not yet freed.
    static std::atomic<int> alive;

private:
    Properties* m_request;
    Script m_script;
    std::atomic<bool>* m_cancelled;
};

std::atomic<int> ScriptedReader::alive{0};

class ScriptedObserver : public MediaReadMidstPageObserver {
public:
    Script script;
    std::atomic<bool> cancelled{false};
    Properties* made = nullptr;
    bool failToMake = false;

protected:
    EditionReader* createImageOperator(Properties* request) override {
        if (failToMake) throw GarnoxException("初期化に失敗しました。");
        request->setProperty("ImagePath", MasterItem(std::string("/medium")));
        request->setProperty("SpecClass", MasterItem(std::string("業務/土木/設計")));
        request->setProperty("SpecKey", MasterItem(std::string("KEY-A")));
        made = request;
        return new ScriptedReader(request, script, &cancelled);
    }
};

// The request that Command::MediaReadComplete carried, seen by a subject of the change manager.
class EndSubject : public Subject {
public:
    explicit EndSubject(unsigned int product) : Subject(product) {}
    bool update(CommandParameter* parameter) override {
        if (parameter == nullptr || parameter->getType().commandID != Command::MediaReadComplete) return false;
        std::lock_guard<std::mutex> guard(lock);
        ends.push_back(getTParameter<Properties*>(parameter, "PropParameter")->getValue());
        return true;
    }
    std::vector<Properties*> taken() {
        std::lock_guard<std::mutex> guard(lock);
        return ends;
    }

protected:
    SubjectFilter* createFilter() override { return new TakeAll(this); }

private:
    std::mutex lock;
    std::vector<Properties*> ends;
};

class ReadingApp : public CWinApp, public CHostApp {
public:
    ReadingApp() : CWinApp("Reading") {}
};

class MainWindow : public CWnd {
public:
    std::vector<std::string> requests;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER) {
            char text[32];
            std::snprintf(text, sizeof text, "%X", static_cast<unsigned int>(wParam));
            requests.push_back(text);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ReadingPage : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        app = std::make_unique<ReadingApp>();
        ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "主画面", WS_OVERLAPPEDWINDOW, 10, 10, 400, 300, nullptr, nullptr));
        app->m_pMainWnd = &main;
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        auto* properties = new Properties();
        properties->setProperty("DataCheck", MasterItem(std::string("1")));
        workArea->setProperties(properties);
        add(MANAGER_WORKAREA, workArea);
        auto* media = new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        media->setMediaInfoRootPath(rz::test::makeTempDir("mediaroot"));
        add(MANAGER_THREAD, new ThreadManager(MANAGER_TYPE{product, MANAGER_THREAD}));
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string dir = rz::test::makeTempDir("loadmap");
        rz::test::writeFile(dir + "/LOADMAP.XML", kLoadMap);
        ASSERT_TRUE(masters->setMasterType(MASTER_LOADMAP, dir + "/LOADMAP.XML"));
        ends = std::make_unique<EndSubject>(product);
        tarrowChanges->appendSubject(ends.get());
        wizard = std::make_unique<WizardFactory>(product, &pageLog);
        wizard->readingObserver = [this] {
            auto* made = new ScriptedObserver;
            made->script = script;
            made->failToMake = failToMake;
            observer = made;
            return made;
        };
        windows->setExtendWndFactory(20, wizard.get());
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            std::lock_guard<std::mutex> guard(boxLock);
            boxes.push_back(call.text);
            if (answers.empty()) return rz::defaultMessageBoxAnswer(call.type);
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
        rz::setTimerClock([this] { return now.load(); });
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        rz::setTimerClock({});
        tarrowChanges->removeSubject(ends.get());
        wizard->release();
        main.DestroyWindow();
        app.reset();
        MediaReadPageBaseSubject::resetWizardChoices();
        TarrowFixture::TearDown();
    }
    // Opens the wizard on page 3, presses Next into the reading page and runs the steps.
    bool read(std::vector<std::function<void(HWND)>> steps) {
        steps.insert(steps.begin(), [this](HWND d) {
            wizard->observers[3]->next = 4;
            PostMessage(d, PSM_PRESSBUTTON, PSBTN_NEXT, 0);
        });
        for (auto& step : steps) {
            step = [step](HWND d) {
                step(d);
                PostMessage(d, WM_NULL, 0, 0);
            };
        }
        ui::driveModal(std::move(steps));
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(MenuCommand::MediaRead));
        if (!command) return false;
        auto* bag = new CommandParameter(COMMAND_TYPE{product, MenuCommand::MediaRead, 0});
        bag->setParameter("GeneralInt", new TParameter<int>(2));
        command->setParameter(bag);
        const bool answer = command->execute();
        pump();
        return answer;
    }
    // A step that pumps until the reading has ended.
    std::function<void(HWND)> untilEnded() {
        return [this](HWND) { EXPECT_TRUE(ui::pumpUntil([this] { return ended.load(); }, 10000)); };
    }
    std::function<void(HWND)> advance(ULONGLONG ms) {
        return [this, ms](HWND) {
            now += ms;
            rz::timerClockAdvanced();
            ui::pumpUntilIdle(20, 500);
        };
    }
    // The script's last step: the end reported and answered.
    Script finishing(int code) {
        return [this, code](IThread* t) {
            t->sendSignal(code);
            ended = true;
            return code;
        };
    }
    static Script steps(std::vector<Script> list) {
        return [list](IThread* t) {
            int last = 0;
            for (const Script& s : list) last = s(t);
            return last;
        };
    }
    bool finished() const { return std::find(main.requests.begin(), main.requests.end(), "6067") != main.requests.end(); }
    std::vector<std::string> boxTexts() {
        std::lock_guard<std::mutex> guard(boxLock);
        return boxes;
    }
    static std::string text(HWND window) {
        char buffer[512] = {};
        GetWindowText(window, buffer, sizeof buffer);
        return buffer;
    }
    std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        HWND list = GetDlgItem(wizard->readingPage->GetSafeHwnd(), 1004);
        const LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char line[512] = {};
            SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
            lines.push_back(line);
        }
        return lines;
    }
    void logLine(int priority, const std::string& line) {
        auto* bag = new CommandParameter();
        bag->setParameter("GeneralStr", new TParameter<std::string>(line));
        bag->setParameter("PriorityValue", new TParameter<int>(priority));
        runDefaultCommand(product, Command::ImageReadLogLine, bag);
    }

    std::unique_ptr<ReadingApp> app;
    MainWindow main;
    WorkAreaManager* workArea = nullptr;
    CommonMasterManager* masters = nullptr;
    std::unique_ptr<EndSubject> ends;
    std::unique_ptr<WizardFactory> wizard;
    ScriptedObserver* observer = nullptr;
    PageLog pageLog;
    Script script;
    std::atomic<bool> ended{false};
    std::atomic<bool> release{false};
    bool failToMake = false;
    std::atomic<ULONGLONG> now{1000000};
    std::mutex boxLock;
    std::vector<std::string> boxes;
    std::vector<int> answers;
};

TEST_F(ReadingPage, TheReportsMoveTheBarsAndTheEndFinishesTheWizardOnce) {
    SKIP_IN_CLIENT_EDITION("its reading page, opened at its own index");
    std::vector<Script> list;
    int overall = 3;
    int medium = 100;
    list.push_back([&](IThread* t) { return t->stepSignal(1135, &overall); });
    for (int i = 0; i < 3; ++i) list.push_back([](IThread* t) { return t->stepSignal(1136, nullptr); });
    list.push_back([&](IThread* t) { return t->stepSignal(1138, &medium); });
    for (int i = 0; i < 50; ++i) {
        // as the reader reports an item: its number travels as the data value itself
        list.push_back([i](IThread* t) { return t->stepSignal(1126, reinterpret_cast<void*>(static_cast<uintptr_t>(i + 1))); });
        list.push_back([](IThread* t) { return t->stepSignal(1139, nullptr); });
    }
    list.push_back([](IThread* t) { return t->stepSignal(1142, nullptr); });
    list.push_back([](IThread* t) { return t->stepSignal(1141, nullptr); });
    list.push_back(finishing(2));
    script = steps(list);

    int overallPos = -1, overallHigh = -1, mediumPos = -1, mediumHigh = -1;
    LRESULT frames = 0;
    int activeAtEnd = -1;
    // the request the page's observer made, taken while the wizard still holds the observer
    decltype(observer->made) madeRequest = nullptr;
    EXPECT_TRUE(read({untilEnded(), [&](HWND d) {
                          madeRequest = observer == nullptr ? nullptr : observer->made;
                          CMediaReadMidstPage* page = wizard->readingPage;
                          int low = 0;
                          page->m_allProgress.getRange(low, overallHigh);
                          overallPos = static_cast<int>(page->m_allProgress.SendMessage(PBM_GETPOS));
                          page->m_readProgress.getRange(low, mediumHigh);
                          mediumPos = static_cast<int>(page->m_readProgress.SendMessage(PBM_GETPOS));
                          frames = page->m_animate.SendMessage(ACM_GETPLAYRANGE);
                          activeAtEnd = static_cast<int>(SendMessage(d, PSM_GETCURRENTPAGEHWND, 0, 0) != 0);
                          // the reading is over: nothing finishes before the three seconds
                          now += 2999;
                          rz::timerClockAdvanced();
                          ui::pumpUntilIdle(20, 300);
                          EXPECT_FALSE(finished());
                      },
                      advance(1)}));
    EXPECT_EQ(overallPos, 3);
    EXPECT_EQ(overallHigh, 3);
    EXPECT_EQ(mediumPos, 100);
    EXPECT_EQ(mediumHigh, 100);
    EXPECT_EQ(frames, MAKELONG(72, 72));
    EXPECT_EQ(activeAtEnd, 1);
    // one Command::MediaReadComplete with the request the pages collected, the request announced before the reading
    ASSERT_EQ(ends->taken().size(), 1u);
    EXPECT_EQ(ends->taken().front(), madeRequest);
    EXPECT_EQ(std::count(main.requests.begin(), main.requests.end(), "A147"), 1);
    // Finish ended the wizard with IDOK, once
    EXPECT_EQ(std::count(main.requests.begin(), main.requests.end(), "6067"), 1);
}

TEST_F(ReadingPage, LogLinesGoToTheListAndTheStatusLineByPriority) {
    SKIP_IN_CLIENT_EDITION("its reading page, opened at its own index");
    // the lines come while the reading runs; its end waits for the test
    script = [this](IThread* t) {
        while (!release.load()) Sleep(5);
        return finishing(2)(t);
    };
    std::vector<std::string> lines;
    std::string status;
    bool finishEnabled = false;
    int top = -1;
    EXPECT_TRUE(read({[&](HWND d) {
                          logLine(601, "一行目");
                          for (int i = 0; i < 40; ++i) logLine(300, "行" + std::to_string(i));
                          logLine(605, "媒体読込が完了しました。");
                          logLine(608, "状況だけ");
                          logLine(300, "エラー行");
                          ui::pumpUntilIdle(20, 300);
                          lines = logLines();
                          status = text(GetDlgItem(wizard->readingPage->GetSafeHwnd(), 1127));
                          finishEnabled = IsWindowEnabled(GetDlgItem(d, ID_WIZFINISH));
                          top = static_cast<int>(SendDlgItemMessage(wizard->readingPage->GetSafeHwnd(), 1004, LB_GETTOPINDEX, 0, 0));
                          release = true;
                      },
                      untilEnded(), advance(3000)}));
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines.front(), "一行目");
    EXPECT_EQ(lines[41], "媒体読込が完了しました。");
    EXPECT_EQ(lines.back(), "エラー行");  // 608 only in the status line
    EXPECT_EQ(status, "状況だけ");
    EXPECT_TRUE(finishEnabled);
    EXPECT_GT(top, 20);  // scrolled to the end at the 605 line
}

// What the worker got back from one question.
struct Asked {
    int answer = -1;
    std::string path;
};

TEST_F(ReadingPage, TheNextMediumComesFromThePatternOrTheDialog) {
    SKIP_IN_CLIENT_EDITION("its reading page, opened at its own index");
    const std::string root = rz::test::makeTempDir("media");
    ASSERT_TRUE(rz::createFolderTree(root + "/DISK2"));
    ASSERT_TRUE(rz::createFolderTree(root + "/DISK3"));
    rz::test::writeFile(root + "/DISK2/INDEX_D.XML", "<INDEX/>");
    rz::test::writeFile(root + "/DISK3/INDEX_D.XML", "<INDEX/>");
    struct Case {
        const char* name;
        unsigned int medium;
        std::string base;
        std::string typed;  // empty: no dialog expected; "cancel": the dialog is cancelled
        int answer;
        std::string path;
        std::string baseAfter;
    } cases[] = {
        {"pattern", 2, root + "/DISK%n/INDEX_D.XML", "", 1, root + "/DISK2/INDEX_D.XML", root + "/DISK%n/INDEX_D.XML"},
        {"typed pattern", 3, root + "/M%n/INDEX_D.XML", root + "/DISK%n/INDEX_D.XML", 1, root + "/DISK3/INDEX_D.XML",
         root + "/DISK%n/INDEX_D.XML"},
        {"cancelled", 4, root + "/DISK%n/INDEX_D.XML", "cancel", 2, "asked.XML", root + "/DISK%n/INDEX_D.XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ended = false;
        Asked asked;
        script = [&](IThread* t) {
            MediaInfo info;
            info.mediaNum = c.medium;
            info.filePath = "asked.XML";
            info.message = "次の媒体を入れてください。";
            asked.answer = t->stepSignal(1125, &info);
            asked.path = info.filePath;
            return finishing(2)(t);
        };
        int dialogs = 0;
        std::string shownMessage;
        std::vector<std::function<void(HWND)>> steps = {[&](HWND) { wizard->sheetSubject->setTargetBaseFile(c.base); }};
        steps[0] = [&, first = steps[0]](HWND d) {
            first(d);
            wizard->observers[3]->next = 4;
            PostMessage(d, PSM_PRESSBUTTON, PSBTN_NEXT, 0);
        };
        if (!c.typed.empty()) {
            steps.push_back([&](HWND dialog) {
                ++dialogs;
                char text[256] = {};
                GetDlgItemText(dialog, 1060, text, sizeof text);
                shownMessage = text;
                if (c.typed == "cancel") {
                    PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                } else {
                    SetDlgItemText(dialog, 1059, c.typed.c_str());
                    PostMessage(dialog, WM_COMMAND, IDOK, 0);
                }
            });
        }
        std::string baseSeen;
        steps.push_back(untilEnded());
        steps.push_back([&](HWND) { baseSeen = wizard->sheetSubject->getTargetBaseFile(); });
        steps.push_back(advance(3000));
        for (auto& step : steps) {
            step = [step](HWND d) {
                step(d);
                PostMessage(d, WM_NULL, 0, 0);
            };
        }
        ui::driveModal(std::move(steps));
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(MenuCommand::MediaRead));
        auto* bag = new CommandParameter(COMMAND_TYPE{product, MenuCommand::MediaRead, 0});
        bag->setParameter("GeneralInt", new TParameter<int>(2));
        command->setParameter(bag);
        EXPECT_TRUE(command->execute());
        pump();
        EXPECT_EQ(asked.answer, c.answer);
        EXPECT_EQ(asked.path, c.path);
        EXPECT_EQ(dialogs, c.typed.empty() ? 0 : 1);
        EXPECT_EQ(baseSeen, c.baseAfter);
        if (!c.typed.empty()) {
            EXPECT_EQ(shownMessage, "次の媒体を入れてください。");
        }
    }
}

TEST_F(ReadingPage, TheReadersQuestionIsAskedAndAnsweredThroughItsEvent) {
    SKIP_IN_CLIENT_EDITION("its reading page, opened at its own index");
    for (int reply : {IDYES, IDNO}) {
        SCOPED_TRACE(reply);
        ended = false;
        answers = {reply};
        int answer = -1;
        script = [&](IThread* t) {
            MediaInfo info;
            info.message = "媒体読込を中止しました。現時点までの検査結果を出力しますか？";
            answer = t->stepSignal(1132, &info);
            return finishing(2)(t);
        };
        EXPECT_TRUE(read({untilEnded(), advance(3000)}));
        EXPECT_EQ(answer, reply == IDYES ? 6 : 2);
        EXPECT_EQ(boxTexts().back(), "媒体読込を中止しました。現時点までの検査結果を出力しますか？");
    }
}

TEST_F(ReadingPage, CancelStopsTheReaderAndAFailureReturnsToTheDesignPage) {
    SKIP_IN_CLIENT_EDITION("its reading page, opened at its own index");
    // Cancel while reading: the reader is told, Cancel is disabled; its question answered No
    // leaves the reading rolled back (code 3): a warning, then the design page
    answers = {IDNO};
    // the reader goes on only once the button was looked at: its end enables the button again
    std::atomic<bool> buttonSeen{false};
    script = [this, &buttonSeen](IThread* t) {
        while (!observer->cancelled.load() || !buttonSeen.load()) Sleep(5);
        MediaInfo info;
        info.message = "媒体読込を中止しました。現時点までの検査結果を出力しますか？";
        const int kept = t->stepSignal(1132, &info);
        return finishing(kept == IDYES ? 2 : 3)(t);
    };
    bool cancelEnabled = true;
    std::string statusWhileBusy;
    int indexAfter = -1;
    EXPECT_TRUE(read({[&](HWND d) { PostMessage(d, WM_COMMAND, IDCANCEL, 0); },
                      [&](HWND d) {
                          ui::pumpUntil([this] { return observer->cancelled.load(); }, 5000);
                          cancelEnabled = IsWindowEnabled(GetDlgItem(d, IDCANCEL));
                          // the reader is still busy (a large file being copied): the page says
                          // already that the cancel was heard
                          ui::pumpUntilIdle(20, 300);
                          statusWhileBusy = text(GetDlgItem(wizard->readingPage->GetSafeHwnd(), 1127));
                          buttonSeen = true;
                      },
                      untilEnded(),
                      [&](HWND d) {
                          ui::pumpUntilIdle(20, 500);
                          indexAfter = static_cast<int>(SendMessage(d, PSM_GETCURRENTPAGEHWND, 0, 0) ==
                                                                reinterpret_cast<LRESULT>(wizard->pageWindows[1]->GetSafeHwnd()));
                          answers = {IDYES};
                          PostMessage(d, WM_COMMAND, IDCANCEL, 0);
                      }}));
    EXPECT_FALSE(cancelEnabled);
    EXPECT_EQ(statusWhileBusy, "キャンセル処理中です。しばらくお待ちください。");
    EXPECT_EQ(indexAfter, 1);
    const std::vector<std::string> shown = boxTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "媒体読込に失敗しました。処理を中止します。"), shown.end());
    EXPECT_TRUE(ends->taken().empty());
}

TEST_F(ReadingPage, AskingForAnotherReadingWhileTheWorkerRunsIsRefused) {
    SKIP_IN_CLIENT_EDITION("its reading page, opened at its own index");
    // 媒体読込 asked for while the reader still works: a warning, and no second wizard or worker
    std::atomic<bool> asked{false};
    script = [&](IThread* t) {
        while (!asked.load()) Sleep(5);
        return finishing(2)(t);
    };
    bool readingSeen = false, refused = false;
    EXPECT_TRUE(read({[&](HWND) {
                          readingSeen = ImageReadThread::isReading();
                          MediaReadController controller(product);
                          refused = controller.OnCommand(MenuCommand::MediaRead, nullptr) == 1;
                          asked = true;
                      },
                      untilEnded(), advance(3000)}));
    EXPECT_TRUE(readingSeen);
    EXPECT_TRUE(refused);
    const std::vector<std::string> shown = boxTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "媒体読込の処理中です。処理が終了してから再度実行してください。"), shown.end());
    EXPECT_TRUE(rz::test::waitFor([] { return !ImageReadThread::isReading(); }, 10)) << "once it ended, a reading may start again";
}

TEST_F(ReadingPage, AReadingThatCannotStartIsLoggedAndReturnsToTheDesignPage) {
    SKIP_IN_CLIENT_EDITION("its reading page, opened at its own index");
    failToMake = true;
    bool onDesignPage = false;
    EXPECT_TRUE(read({[&](HWND d) {
                          ui::pumpUntilIdle(20, 300);
                          onDesignPage = SendMessage(d, PSM_GETCURRENTPAGEHWND, 0, 0) ==
                                         reinterpret_cast<LRESULT>(wizard->pageWindows[1]->GetSafeHwnd());
                          answers = {IDYES};
                          PostMessage(d, WM_COMMAND, IDCANCEL, 0);
                      }}));
    EXPECT_TRUE(onDesignPage);
    const std::vector<fennix_test::LogRecord> lines = recordsWith("媒体読込に失敗しました。処理を中止します。");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].priority, PRIORITY_ERROR);
    EXPECT_TRUE(ends->taken().empty());
}

TEST_F(ReadingPage, InRegistrationModeAFailureShowsNoBox) {
    SKIP_IN_CLIENT_EDITION("its reading page, opened at its own index");
    CoreMain::setHokan(product, 1, "", "");
    script = finishing(3);
    EXPECT_TRUE(read({untilEnded(), [&](HWND d) {
                          ui::pumpUntilIdle(20, 300);
                          PostMessage(d, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
                          answers = {IDYES};
                      }}));
    const std::vector<std::string> shown = boxTexts();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "媒体読込に失敗しました。処理を中止します。"), shown.end());
}

TEST_F(ReadingPage, AWorkerWaitingForAnAnswerIsReleasedWhenThePageGoes) {
    SKIP_IN_CLIENT_EDITION("its reading page, opened at its own index");
    int answer = -1;
    std::string path;
    script = [&](IThread* t) {
        MediaInfo info;
        info.mediaNum = 2;
        info.filePath = "asked.XML";
        answer = t->stepSignal(1125, &info);
        path = info.filePath;
        ended = true;
        return 3;
    };
    EXPECT_TRUE(read({[&](HWND dialog) {
                          // the next-medium dialog is up: the wizard goes under it
                          HWND sheetWindow = wizard->sheet->GetSafeHwnd();
                          ::DestroyWindow(sheetWindow);
                          EXPECT_TRUE(ui::pumpUntil([this] { return ended.load(); }, 5000));
                          SetDlgItemText(dialog, 1059, "/nowhere/INDEX_D.XML");
                          PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                      }}));
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(path, "asked.XML");
}

// A job of two reports; the answer to the second is kept.
struct TwoReports {
    std::atomic<int>* second;
    int run(IThread* thread) {
        thread->notify(7);
        second->store(thread->notify(8));
        return 0;
    }
};

// A controller whose report sends to a window of the test's thread and is then done.
struct SendingController {
    HWND window = nullptr;
    HANDLE inside = nullptr;
    std::atomic<bool> done{false};
    std::atomic<int> calls{0};
    int report(int, int, unsigned int, void*) {
        ++calls;
        SetEvent(inside);
        ::SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("served"));
        done = true;
        return 1;
    }
};

class ReadingWorker : public TarrowFixture {};

TEST_F(ReadingWorker, AbandonReturnsOnlyOnceTheReportWithTheControllerIsDone) {
    // the report is with the controller and waits for this thread to take its message: abandon
    // serves it and returns only when the controller is done; the next report answers 2 unseen
    HWND window = CreateWindowEx(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    SendingController controller;
    controller.window = window;
    controller.inside = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::atomic<int> second{-1};
    {
        ThreadImpl<TwoReports, SendingController, ProgressCounter> thread(
            new TwoReports{&second}, &TwoReports::run, &controller, &SendingController::report, false);
        thread.start();
        ASSERT_EQ(WaitForSingleObject(controller.inside, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
        thread.abandon();
        EXPECT_TRUE(controller.done.load());
        char shown[32] = {};
        GetWindowText(window, shown, sizeof shown);
        EXPECT_STREQ(shown, "served");
        for (int i = 0; i < 1000 && second.load() == -1; ++i) Sleep(10);
    }
    EXPECT_EQ(second.load(), 2);
    EXPECT_EQ(controller.calls.load(), 1);
    CloseHandle(controller.inside);
    DestroyWindow(window);
}

}  // namespace

namespace {

// The wizard's own window factory: every page at its index, the ordering-documents pages as one
// page of ours, a second build fresh, and a tear-down that leaves nothing registered.
class WizardWindows : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        controllers = new ControllerManager(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        // the drawing-check page reads the checker's version from the application's settings
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
    }
    ControllerManager* controllers = nullptr;
};

TEST_F(WizardWindows, EveryPageSitsAtItsIndexAndATearDownEmptiesTheTable) {
    SKIP_IN_CLIENT_EDITION("its eighteen pages");
    MediaReadWndFactory factory;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const WindowManager::WindowType sheetRecord = factory.createWindow(7);
        ASSERT_NE(sheetRecord.wnd, nullptr);
        EXPECT_EQ(sheetRecord.type, 20u);
        EXPECT_EQ(sheetRecord.key, 0u);
        auto* sheet = dynamic_cast<CMediaReadSheet*>(sheetRecord.wnd);
        ASSERT_NE(sheet, nullptr);
        const MediaReadWndFactory::PageTable& table = factory.getPageTable();
        ASSERT_EQ(table.size(), 21u);
        // the trees are entries of the wizard but no pages of the sheet
        EXPECT_EQ(sheet->GetPageCount(), 18);
        for (const auto& entry : table) {
            EXPECT_EQ(entry.second.type, 20u) << entry.first;
            EXPECT_EQ(entry.second.key, static_cast<unsigned int>(entry.first));
            auto* controller = dynamic_cast<MidWndController*>(entry.second.mvc.controller);
            ASSERT_NE(controller, nullptr) << entry.first;
            EXPECT_FALSE(controllers->appendWndController(controller)) << entry.first;  // listed already
        }
        EXPECT_NE(dynamic_cast<MediaReadSheetObserver*>(table.at(0).mvc.observer), nullptr);
        for (int page = 1; page <= 18; ++page) {
            EXPECT_EQ(sheet->GetPage(page - 1), table.at(page).wnd) << page;
            EXPECT_EQ(table.at(page).key, static_cast<unsigned int>(page));
            auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(table.at(page).mvc.subject);
            ASSERT_NE(subject, nullptr) << page;
            EXPECT_EQ(subject->getParentSubject(), table.at(0).mvc.subject) << page;
        }
        EXPECT_NE(dynamic_cast<CMediaReadDesignPage*>(table.at(2).wnd), nullptr);
        EXPECT_NE(dynamic_cast<CMediaSelectCheckPage*>(table.at(3).wnd), nullptr);
        EXPECT_NE(dynamic_cast<MediaSelectCheckPageObserver*>(table.at(3).mvc.observer), nullptr);
        EXPECT_NE(dynamic_cast<MediaSelectCheckPageController*>(table.at(3).mvc.controller), nullptr);
        EXPECT_NE(dynamic_cast<CMediaReadMidstPage*>(table.at(4).wnd), nullptr);
        auto* dataCheckPage = dynamic_cast<CMediaReadSetDataCheck*>(table.at(5).wnd);
        ASSERT_NE(dataCheckPage, nullptr);
        EXPECT_NE(dynamic_cast<MediaReadDataCheckPageObserver*>(table.at(5).mvc.observer), nullptr);
        EXPECT_NE(dynamic_cast<MediaReadDataCheckPageController*>(table.at(5).mvc.controller), nullptr);
        EXPECT_NE(dynamic_cast<CMediaReadSetPDF*>(table.at(7).wnd), nullptr);
        EXPECT_NE(dynamic_cast<MediaReadSetPDFPageObserver*>(table.at(7).mvc.observer), nullptr);
        EXPECT_NE(dynamic_cast<MediaReadSetPDFPageController*>(table.at(7).mvc.controller), nullptr);
        auto* drawingsPage = dynamic_cast<CMediaReadDSelectPage*>(table.at(8).wnd);
        ASSERT_NE(drawingsPage, nullptr);
        EXPECT_NE(dynamic_cast<MediaReadDSelectPageObserver*>(table.at(8).mvc.observer), nullptr);
        EXPECT_NE(dynamic_cast<MediaReadDSelectPageController*>(table.at(8).mvc.controller), nullptr);

        // the inspection start page knows the data-check, PDF and drawing-check pages, in order
        auto* checkStart = dynamic_cast<MediaSelectCheckPageSubject*>(table.at(3).mvc.subject);
        ASSERT_NE(checkStart, nullptr);
        auto* dataCheck = dynamic_cast<MediaReadDataCheckPageSubject*>(table.at(5).mvc.subject);
        auto* pdf = dynamic_cast<MediaReadSetPDFPageSubject*>(table.at(7).mvc.subject);
        auto* drawings = dynamic_cast<MediaReadDSelectPageSubject*>(table.at(8).mvc.subject);
        ASSERT_TRUE(dataCheck != nullptr && pdf != nullptr && drawings != nullptr);
        const std::list<MediaReadCheckPageBaseSubject*> known{dataCheck, pdf, drawings};
        EXPECT_EQ(checkStart->getCheckPageSubjects(), known);

        // the check tree (19) goes to the data-check page, the kind tree (20) to the drawing page
        ChangeManager& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);
        for (int entry : {19, 20}) {
            EXPECT_NE(dynamic_cast<CCheckBoxTreeView*>(table.at(entry).wnd), nullptr) << entry;
            EXPECT_NE(dynamic_cast<CheckBoxTreeViewObserver*>(table.at(entry).mvc.observer), nullptr) << entry;
            EXPECT_NE(dynamic_cast<CheckBoxTreeViewSubject*>(table.at(entry).mvc.subject), nullptr) << entry;
            EXPECT_FALSE(changes.appendSubject(table.at(entry).mvc.subject)) << entry;  // registered already
        }
        EXPECT_NE(dynamic_cast<CheckBoxTreeViewController*>(table.at(19).mvc.controller), nullptr);
        EXPECT_NE(dynamic_cast<DSelectTreeViewController*>(table.at(20).mvc.controller), nullptr);
        EXPECT_EQ(dataCheckPage->getTreeView(), table.at(19).wnd);
        EXPECT_EQ(drawingsPage->getTreeView(), table.at(20).wnd);

        std::vector<Subject*> subjects;
        std::vector<MidWndController*> made;
        for (const auto& entry : table) {
            subjects.push_back(entry.second.mvc.subject);
            made.push_back(dynamic_cast<MidWndController*>(entry.second.mvc.controller));
        }
        // the ordering documents' first pages are their own; the later ones still wait
        EXPECT_NE(dynamic_cast<CDmDSelectPage*>(table.at(10).wnd), nullptr);
        EXPECT_NE(dynamic_cast<DmDSelectPageObserver*>(table.at(10).mvc.observer), nullptr);
        EXPECT_NE(dynamic_cast<DmDSelectPageController*>(table.at(10).mvc.controller), nullptr);
        EXPECT_NE(dynamic_cast<CDmRSelectPage*>(table.at(11).wnd), nullptr);
        EXPECT_NE(dynamic_cast<DmRSelectPageSubject*>(table.at(11).mvc.subject), nullptr);
        EXPECT_NE(dynamic_cast<CDmYSelectPage*>(table.at(12).wnd), nullptr);
        EXPECT_NE(dynamic_cast<DmYSelectPageObserver*>(table.at(12).mvc.observer), nullptr);
        EXPECT_NE(dynamic_cast<CDmIndexPage*>(table.at(13).wnd), nullptr);
        EXPECT_NE(dynamic_cast<DmIndexPageSubject*>(table.at(13).mvc.subject), nullptr);
        EXPECT_NE(dynamic_cast<DmIndexPageObserver*>(table.at(13).mvc.observer), nullptr);
        EXPECT_NE(dynamic_cast<DmIndexPageController*>(table.at(13).mvc.controller), nullptr);
        EXPECT_NE(dynamic_cast<CDmSpecSelectPage*>(table.at(14).wnd), nullptr);
        EXPECT_NE(dynamic_cast<DmSpecSelectPageSubject*>(table.at(14).mvc.subject), nullptr);
        EXPECT_NE(dynamic_cast<DmSpecSelectPageObserver*>(table.at(14).mvc.observer), nullptr);
        EXPECT_NE(dynamic_cast<DmSpecSelectPageController*>(table.at(14).mvc.controller), nullptr);
        EXPECT_NE(dynamic_cast<CDmCreateSelectPage*>(table.at(15).wnd), nullptr);
        EXPECT_NE(dynamic_cast<DmCreateSelectPageSubject*>(table.at(15).mvc.subject), nullptr);
        EXPECT_NE(dynamic_cast<DmCreateSelectPageObserver*>(table.at(15).mvc.observer), nullptr);
        EXPECT_NE(dynamic_cast<DmCreateSelectPageController*>(table.at(15).mvc.controller), nullptr);
        EXPECT_NE(dynamic_cast<CDmFinishPage*>(table.at(16).wnd), nullptr);
        EXPECT_NE(dynamic_cast<DmFinishPageSubject*>(table.at(16).mvc.subject), nullptr);
        EXPECT_NE(dynamic_cast<DmFinishPageObserver*>(table.at(16).mvc.observer), nullptr);
        EXPECT_NE(dynamic_cast<DmFinishPageController*>(table.at(16).mvc.controller), nullptr);
        EXPECT_TRUE(factory.destroyWindow(WindowManager::WindowType{0, nullptr, 0, MVC_Type()}));
        EXPECT_TRUE(factory.getPageTable().empty());
        // nothing of the wizard stays registered (the objects are gone: looked up by address only)
        for (Subject* subject : subjects) EXPECT_FALSE(changes.removeSubject(subject));
        for (MidWndController* controller : made) EXPECT_EQ(controllers->removeWndController(controller), nullptr);
    }
}

TEST_F(WizardWindows, ATearDownWithoutTheControllerManagerStillDeletesEverything) {
    MediaReadWndFactory factory;
    ASSERT_NE(factory.createWindow(0).wnd, nullptr);
    drop(MANAGER_CONTROLLER);
    EXPECT_TRUE(factory.destroyWindow(WindowManager::WindowType{0, nullptr, 0, MVC_Type()}));
    EXPECT_TRUE(factory.getPageTable().empty());
}

// The next-medium dialog on its own: a "%n" path is numbered and checked, a missing file keeps
// the dialog open with its message.
class NextMediumDialog : public TarrowFixture {};

TEST_F(NextMediumDialog, APatternIsNumberedAndAMissingFileKeepsTheDialogOpen) {
    SKIP_IN_CLIENT_EDITION("the medium number put into the typed pattern");
    const std::string root = rz::test::makeTempDir("disks");
    ASSERT_TRUE(rz::createFolderTree(root + "/2"));
    rz::test::writeFile(root + "/2/INDEX_D.XML", "<INDEX/>");
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    tarrow::ResourceHandleGuard resources;
    ImageReadSelectDlg dialog(nullptr);
    dialog.setMsg("2枚目の媒体を入れてください。");
    dialog.setXmlFilePath(root + "/1/INDEX_D.XML");
    dialog.setNum(2);
    bool stillOpen = false;
    ui::driveModal({[&](HWND d) {
                        SetDlgItemText(d, 1059, (root + "/x%n/INDEX_D.XML").c_str());
                        PostMessage(d, WM_COMMAND, IDOK, 0);
                    },
                    [&](HWND d) {
                        stillOpen = IsWindow(d) != FALSE;
                        SetDlgItemText(d, 1059, (root + "/%n/INDEX_D.XML").c_str());
                        PostMessage(d, WM_COMMAND, IDOK, 0);
                    }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], root + "/x2/INDEX_D.XMLが見つかりません。");
    EXPECT_TRUE(dialog.isHensu());
    EXPECT_EQ(dialog.getXmlFilePath(), root + "/2/INDEX_D.XML");
    EXPECT_EQ(dialog.getTargetBaseFile(), root + "/%n/INDEX_D.XML");
}

TEST_F(NextMediumDialog, AProgressDialogTakesItsTitleOnlyWithAWorker) {
    tarrow::ResourceHandleGuard resources;
    std::string caption;
    ProgressDlg dialog(nullptr);
    dialog.setTitle("題");
    ui::driveModal({[&](HWND d) {
        char text[64] = {};
        GetWindowText(d, text, sizeof text);
        caption = text;
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    rz::setModalHook(nullptr);
    EXPECT_EQ(caption, "");
    EXPECT_TRUE(dialog.isCancelled());
}

#if TARROW_CLIENT_EDITION
// The client's sheet: its design and guideline-choice pages as test pages (numbers 1 and 2) and
// the real reading page third (index 2), with the test's observer.
struct ClientReadingWizard : WizardSheet {
    ClientReadingWizard(unsigned int product, PageLog* log, MediaReadMidstPageObserver* reading)
        : WizardSheet(product) {
        makeSheet();
        for (unsigned int number = 1; number <= 2; ++number) addTestPage(number, log);
        addReadingPage(3, reading);
    }
};

// The client's reading page on its own sheet, the reading started by Next on the first page.
class ClientReadingPage : public ReadingPage {
protected:
    // Runs the sheet modally: Next on page 1 to the reading page, then the steps, each at an idle
    // turn of the innermost modal loop. The sheet's result.
    INT_PTR read(std::vector<std::function<void(HWND)>> steps) {
        auto* reading = new ScriptedObserver;
        reading->script = script;
        observer = reading;
        client = std::make_unique<ClientReadingWizard>(product, &pageLog, reading);
        steps.insert(steps.begin(), [this](HWND d) {
            client->observers[1]->next = 3;
            press(d, ID_WIZNEXT);
        });
        for (auto& step : steps) {
            step = [step](HWND d) {
                step(d);
                PostMessage(d, WM_NULL, 0, 0);
            };
        }
        ui::driveModal(std::move(steps));
        // the library's resources, as the reading command runs the wizard
        tarrow::ResourceHandleGuard resources;
        const INT_PTR result = client->sheet->DoModal();
        pump();
        return result;
    }
    void TearDown() override {
        client.reset();
        ReadingPage::TearDown();
    }
    std::vector<std::string> clientLogLines() {
        std::vector<std::string> lines;
        HWND list = GetDlgItem(client->readingPage->GetSafeHwnd(), 1004);
        const LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char line[512] = {};
            SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
            lines.push_back(line);
        }
        return lines;
    }
    static void press(HWND sheet, int id) {
        PostMessage(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(sheet, id)));
    }
    // A step that closes the sheet with Cancel, its question (when one comes) answered Yes.
    std::function<void(HWND)> cancelled() {
        return [this](HWND d) {
            answers = {IDYES};
            press(d, IDCANCEL);
        };
    }

    std::unique_ptr<ClientReadingWizard> client;
};

TEST_F(ClientReadingPage, TheReportsMoveTheBarsAndTheEndWaitsForFinish) {
    std::vector<Script> list;
    int overall = 3;
    int medium = 100;
    list.push_back([&](IThread* t) { return t->stepSignal(1135, &overall); });
    for (int i = 0; i < 3; ++i) list.push_back([](IThread* t) { return t->stepSignal(1136, nullptr); });
    list.push_back([&](IThread* t) { return t->stepSignal(1138, &medium); });
    for (int i = 0; i < 50; ++i) {
        list.push_back([i](IThread* t) { return t->stepSignal(1126, reinterpret_cast<void*>(static_cast<uintptr_t>(i + 1))); });
        list.push_back([](IThread* t) { return t->stepSignal(1139, nullptr); });
    }
    list.push_back([](IThread* t) { return t->stepSignal(1142, nullptr); });
    list.push_back([](IThread* t) { return t->stepSignal(1141, nullptr); });
    list.push_back(finishing(2));
    script = steps(list);

    int overallPos = -1, overallHigh = -1, mediumPos = -1, mediumHigh = -1;
    LRESULT frames = 0;
    int indexAtEnd = -1;
    bool backShown = true, openAfterWait = false;
    std::string cancelText;
    decltype(observer->made) madeRequest = nullptr;
    const INT_PTR result = read({untilEnded(), [&](HWND d) {
                                     madeRequest = observer->made;
                                     CMediaReadMidstPage* page = client->readingPage;
                                     int low = 0;
                                     page->m_allProgress.getRange(low, overallHigh);
                                     overallPos = static_cast<int>(page->m_allProgress.SendMessage(PBM_GETPOS));
                                     page->m_readProgress.getRange(low, mediumHigh);
                                     mediumPos = static_cast<int>(page->m_readProgress.SendMessage(PBM_GETPOS));
                                     frames = page->m_animate.SendMessage(ACM_GETPLAYRANGE);
                                     backShown = IsWindowVisible(GetDlgItem(d, ID_WIZBACK)) != FALSE;
                                     cancelText = text(GetDlgItem(d, IDCANCEL));
                                     // no Finish of its own, however long the person waits
                                     now += 10000;
                                     rz::timerClockAdvanced();
                                     ui::pumpUntilIdle(20, 300);
                                     indexAtEnd = client->activeIndex();
                                     openAfterWait = IsWindow(d) != FALSE;
                                     logLine(605, "媒体読込が完了しました。");
                                 },
                                 [&](HWND d) {
                                     ui::pumpUntilIdle(20, 300);
                                     PostMessage(d, PSM_PRESSBUTTON, PSBTN_FINISH, 0);
                                 }});
    EXPECT_EQ(overallPos, 3);
    EXPECT_EQ(overallHigh, 3);
    EXPECT_EQ(mediumPos, 100);
    EXPECT_EQ(mediumHigh, 100);
    EXPECT_EQ(frames, MAKELONG(72, 72));
    EXPECT_FALSE(backShown);
    EXPECT_EQ(cancelText, "中止");
    EXPECT_TRUE(openAfterWait);
    EXPECT_EQ(indexAtEnd, 2);
    EXPECT_EQ(result, IDOK) << "Finish, once the end is logged";
    // the request every page added to, announced before the reading and handed on at its end
    ASSERT_EQ(ends->taken().size(), 1u);
    EXPECT_EQ(ends->taken().front(), madeRequest);
    EXPECT_EQ(std::count(main.requests.begin(), main.requests.end(), "A147"), 1);
    ASSERT_NE(madeRequest, nullptr);
    EXPECT_TRUE(madeRequest->isExistPropety("Page1"));
}

TEST_F(ClientReadingPage, AFailureIsShownAndThePageStays) {
    script = finishing(3);
    std::string status;
    int index = -1;
    bool backShown = true;
    EXPECT_EQ(read({untilEnded(),
                    [&](HWND d) {
                        now += 10000;
                        rz::timerClockAdvanced();
                        ui::pumpUntilIdle(20, 300);
                        status = text(GetDlgItem(client->readingPage->GetSafeHwnd(), 1127));
                        index = client->activeIndex();
                        backShown = IsWindowVisible(GetDlgItem(d, ID_WIZBACK)) != FALSE;
                    },
                    cancelled()}),
              IDCANCEL);
    EXPECT_EQ(status, "媒体読込に失敗しました。処理を中止します。");
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(backShown);
    const std::vector<std::string> shown = boxTexts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "媒体読込に失敗しました。処理を中止します。"), 1);
    EXPECT_TRUE(ends->taken().empty());
}

TEST_F(ClientReadingPage, TheNextMediumIsAskedForAndItsPathTakenAsTyped) {
    const std::string root = rz::test::makeTempDir("media");
    ASSERT_TRUE(rz::createFolderTree(root + "/DISK2"));
    rz::test::writeFile(root + "/DISK2/INDEX_D.XML", "<INDEX/>");
    struct Case {
        const char* name;
        std::vector<std::string> typed;  // each typed and confirmed; "cancel": the dialog cancelled
        int answer;
        std::string path;
        std::vector<std::string> notFound;
    } cases[] = {
        {"cancelled", {"cancel"}, 2, "asked.XML", {}},
        {"a medium-number pattern is not a file", {root + "/DISK%n/INDEX_D.XML", "cancel"}, 2, "asked.XML",
         {root + "/DISK%n/INDEX_D.XMLが見つかりません。"}},
        {"a file", {root + "/DISK2/INDEX_D.XML"}, 1, root + "/DISK2/INDEX_D.XML", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ended = false;
        {
            std::lock_guard<std::mutex> guard(boxLock);
            boxes.clear();
        }
        Asked asked;
        script = [&](IThread* t) {
            MediaInfo info;
            info.mediaNum = 2;
            info.filePath = "asked.XML";
            info.message = "次の媒体を入れてください。";
            asked.answer = t->stepSignal(1125, &info);
            asked.path = info.filePath;
            return finishing(2)(t);
        };
        std::string caption, message, shownPath;
        std::vector<std::function<void(HWND)>> steps;
        for (size_t i = 0; i < c.typed.size(); ++i) {
            steps.push_back([&, i](HWND dialog) {
                if (i == 0) {
                    char buffer[256] = {};
                    GetWindowText(dialog, buffer, sizeof buffer);
                    caption = buffer;
                    GetDlgItemText(dialog, 1060, buffer, sizeof buffer);
                    message = buffer;
                    GetDlgItemText(dialog, 1059, buffer, sizeof buffer);
                    shownPath = buffer;
                }
                if (c.typed[i] == "cancel") {
                    PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
                } else {
                    SetDlgItemText(dialog, 1059, c.typed[i].c_str());
                    PostMessage(dialog, WM_COMMAND, IDOK, 0);
                }
            });
        }
        steps.push_back(untilEnded());
        steps.push_back(cancelled());
        read(steps);
        client.reset();
        EXPECT_EQ(asked.answer, c.answer);
        EXPECT_EQ(asked.path, c.path);
        EXPECT_EQ(caption, "Rillow発注者版");
        EXPECT_EQ(message, "次の媒体を入れてください。");
        EXPECT_EQ(shownPath, "asked.XML");
        EXPECT_EQ(boxTexts(), c.notFound);
    }
}

TEST_F(ClientReadingPage, TheReadersQuestionIsAnsweredThroughItsEvent) {
    for (int reply : {IDYES, IDNO}) {
        SCOPED_TRACE(reply);
        ended = false;
        int answer = -1;
        script = [&](IThread* t) {
            MediaInfo info;
            info.message = "媒体読込を中止しました。現時点までの検査結果を出力しますか？";
            answer = t->stepSignal(1132, &info);
            return finishing(2)(t);
        };
        answers = {reply};
        read({untilEnded(), cancelled()});
        client.reset();
        EXPECT_EQ(answer, reply == IDYES ? 6 : 2);
        EXPECT_EQ(boxTexts().front(), "媒体読込を中止しました。現時点までの検査結果を出力しますか？");
    }
}

TEST_F(ClientReadingPage, AWorkerWaitingForTheNextMediumIsReleasedWhenTheWizardCloses) {
    int answer = -1;
    std::string path;
    script = [&](IThread* t) {
        MediaInfo info;
        info.mediaNum = 2;
        info.filePath = "asked.XML";
        answer = t->stepSignal(1125, &info);
        path = info.filePath;
        ended = true;
        return 3;
    };
    read({[&](HWND dialog) {
        // the next-medium dialog is up: the wizard goes under it
        ::DestroyWindow(client->sheet->GetSafeHwnd());
        EXPECT_TRUE(ui::pumpUntil([this] { return ended.load(); }, 5000));
        SetDlgItemText(dialog, 1059, "/nowhere/INDEX_D.XML");
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(path, "asked.XML");
}

// A reading whose worker is still finishing when Finish closes the wizard: its job is freed with
// the wizard, not left to the program's end (when the managers it uses are gone).
TEST_F(ClientReadingPage, TheJobOfAnEndedReadingGoesWithTheWizard) {
    script = [this](IThread* t) {
        const int code = finishing(2)(t);
        Sleep(300);
        return code;
    };
    const int before = ScriptedReader::alive.load();
    EXPECT_EQ(read({untilEnded(),
                    [&](HWND d) {
                        logLine(605, "媒体読込が完了しました。");
                        ui::pumpUntilIdle(20, 100);
                        PostMessage(d, PSM_PRESSBUTTON, PSBTN_FINISH, 0);
                    }}),
              IDOK);
    client.reset();
    EXPECT_EQ(ScriptedReader::alive.load(), before);
}

// Cancel while the reader works: Cancel is disabled and only the end line is shown; the abandoned
// reading goes back to the design page, and a new Next starts a new reading with an empty log.
TEST_F(ClientReadingPage, CancelWhileReadingShowsOnlyTheEndLineAndAnAbandonedReadingStartsAgain) {
    std::atomic<bool> buttonSeen{false};
    std::atomic<bool> linesSent{false};
    int answer = -1;
    script = [&](IThread* t) {
        while (!observer->cancelled.load() || !buttonSeen.load() || !linesSent.load()) Sleep(5);
        MediaInfo info;
        info.message = "媒体読込を中止しました。現時点までの検査結果を出力しますか？";
        answer = t->stepSignal(1132, &info);
        t->stepSignal(1130, nullptr);
        ended = true;
        return 0;
    };
    bool cancelEnabled = true, enabledAgain = false;
    int indexAfter = -1;
    std::vector<std::string> linesAfterCancel, linesOfTheNewReading;
    std::vector<std::string> shownBeforeAbandon;
    read({[&](HWND d) {
              logLine(601, "読込開始");
              ui::pumpUntilIdle(20, 200);
              press(d, IDCANCEL);
          },
          [&](HWND d) {
              ASSERT_TRUE(ui::pumpUntil([this] { return observer->cancelled.load(); }, 5000));
              cancelEnabled = IsWindowEnabled(GetDlgItem(d, IDCANCEL)) != FALSE;
              logLine(300, "隠れる行");
              logLine(605, "媒体読込が完了しました。");
              ui::pumpUntilIdle(20, 200);
              linesAfterCancel = clientLogLines();
              shownBeforeAbandon = boxTexts();
              answers = {IDNO};
              buttonSeen = true;
              linesSent = true;
          },
          untilEnded(),
          [&](HWND d) {
              ui::pumpUntilIdle(20, 500);
              indexAfter = client->activeIndex();
              enabledAgain = IsWindowEnabled(GetDlgItem(d, IDCANCEL)) != FALSE;
              ended = false;
              observer->script = finishing(2);
              client->observers[1]->next = 3;
              press(d, ID_WIZNEXT);
          },
          untilEnded(),
          [&](HWND) {
              ui::pumpUntilIdle(20, 300);
              linesOfTheNewReading = clientLogLines();
          },
          cancelled()});
    EXPECT_FALSE(cancelEnabled);
    EXPECT_TRUE(shownBeforeAbandon.empty()) << "the reading page asks nothing of its own on Cancel";
    EXPECT_EQ(linesAfterCancel, (std::vector<std::string>{"読込開始", "媒体読込が完了しました。"}));
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(indexAfter, 0) << "back on the design page";
    EXPECT_TRUE(enabledAgain);
    EXPECT_TRUE(linesOfTheNewReading.empty());
    EXPECT_EQ(ends->taken().size(), 1u) << "only the new reading ended";
}
#endif

}  // namespace
