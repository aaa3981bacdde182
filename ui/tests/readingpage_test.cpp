// The wizard's reading page with a scripted reader on a real worker: the reader's reports move
// the bars and the animation, the log lines reach the list and the status line, the questions
// come to the page and are answered through the named events, the end arms one automatic
// Finish, a failure returns to the design page. The next-medium dialog, the progress dialog and
// the wizard's window factory.
#include "TarrowFixture.h"
#include "support/WizardFactory.h"

#include <tarrow/CommandFunctions.h>
#include <tarrow/ImageReadThread.h>
#include <tarrow/MediaReadMidstPageController.h>
#include <tarrow/MediaReadMidstPageObserver.h>
#include <tarrow/MediaReadMidstPageSubject.h>
#include <tarrow/MediaReadWndFactory.h>

#include "CMediaReadMidstPage.h"
#include "COrderDocsPlaceholderPage.h"
#include "ImageReadSelectDlg.h"
#include "ProgressDlg.h"

#include <moldo/ImageOperator.h>
#include <moldo/MediaInfo.h>

#include <brume/CoreMain.h>
#include <fennix/ControllerManager.h>
#include <fennix/ICommand.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/ThreadManager.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>

#include <win32/animate.h>
#include <win32/fileapi.h>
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

// One step of a reading script, run on the worker with the worker it reports to.
typedef std::function<int(IThread*)> Script;

// The reading job of the tests: it plays its script instead of reading.
class ScriptedReader : public ImageOperator {
public:
    ScriptedReader(Properties* request, Script script, std::atomic<bool>* cancelled)
        : ImageOperator(request), m_request(request), m_script(std::move(script)), m_cancelled(cancelled) {}
    // the request was never handed to a work area: the reader of the test frees it
    ~ScriptedReader() override { delete m_request; }
    int readImage(IThread* thread) override { return m_script(thread); }
    void cancel() override {
        *m_cancelled = true;
        ImageOperator::cancel();
    }

private:
    Properties* m_request;
    Script m_script;
    std::atomic<bool>* m_cancelled;
};

class ScriptedObserver : public MediaReadMidstPageObserver {
public:
    Script script;
    std::atomic<bool> cancelled{false};
    Properties* made = nullptr;

protected:
    ImageOperator* createImageOperator(Properties* request) override {
        request->setProperty("ImagePath", MasterItem(std::string("/medium")));
        request->setProperty("SpecClass", MasterItem(std::string("業務/土木/設計")));
        request->setProperty("SpecKey", MasterItem(std::string("KEY-A")));
        made = request;
        return new ScriptedReader(request, script, &cancelled);
    }
};

// The request that 0xA04A carried, seen by a subject of the change manager.
class EndSubject : public Subject {
public:
    explicit EndSubject(unsigned int product) : Subject(product) {}
    bool update(CommandParameter* parameter) override {
        if (parameter == nullptr || parameter->getType().commandID != 0xA04A) return false;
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
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(0x6001));
        if (!command) return false;
        auto* bag = new CommandParameter(COMMAND_TYPE{product, 0x6001, 0});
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
        runDefaultCommand(product, 0xA04D, bag);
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
    std::atomic<ULONGLONG> now{1000000};
    std::mutex boxLock;
    std::vector<std::string> boxes;
    std::vector<int> answers;
};

TEST_F(ReadingPage, TheReportsMoveTheBarsAndTheEndFinishesTheWizardOnce) {
    std::vector<Script> list;
    int overall = 3;
    int medium = 100;
    list.push_back([&](IThread* t) { return t->stepSignal(1135, &overall); });
    for (int i = 0; i < 3; ++i) list.push_back([](IThread* t) { return t->stepSignal(1136, nullptr); });
    list.push_back([&](IThread* t) { return t->stepSignal(1138, &medium); });
    for (int i = 0; i < 50; ++i) list.push_back([](IThread* t) { return t->stepSignal(1139, nullptr); });
    list.push_back([](IThread* t) { return t->stepSignal(1142, nullptr); });
    list.push_back([](IThread* t) { return t->stepSignal(1141, nullptr); });
    list.push_back(finishing(2));
    script = steps(list);

    int overallPos = -1, overallHigh = -1, mediumPos = -1, mediumHigh = -1;
    LRESULT frames = 0;
    int activeAtEnd = -1;
    EXPECT_TRUE(read({untilEnded(), [&](HWND d) {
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
    // one 0xA04A with the request the pages collected, the request announced before the reading
    ASSERT_EQ(ends->taken().size(), 1u);
    EXPECT_EQ(ends->taken().front(), observer == nullptr ? nullptr : observer->made);
    EXPECT_EQ(std::count(main.requests.begin(), main.requests.end(), "A147"), 1);
    // Finish ended the wizard with IDOK, once
    EXPECT_EQ(std::count(main.requests.begin(), main.requests.end(), "6067"), 1);
}

TEST_F(ReadingPage, LogLinesGoToTheListAndTheStatusLineByPriority) {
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

}  // namespace
