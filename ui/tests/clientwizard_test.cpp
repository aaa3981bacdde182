// The client edition's reading wizard headless: the sheet model's boot flag and unexpanded
// target, the pages' cancel question and the reading command (its medium-information root, the
// start file and the check result after a completed reading with the data check).
#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION

#include "TarrowFixture.h"
#include "support/RecordingCommands.h"
#include "support/WizardFactory.h"

#include <tarrow/Command.h>
#include <tarrow/MediaReadReceiver.h>
#include <tarrow/MediaReadSheetSubjectFilter.h>
#include <tarrow/WndType.h>

#include <brume/CoreMain.h>
#include <fennix/FennixException.h>
#include <fennix/ICommand.h>
#include <fennix/MacroMement.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/LogPriority.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/winapp.h>

#include <win32/fileapi.h>
#include <win32/modal.h>
#include <win32/process.h>
#include <win32/shlobj.h>

#include <testkit/uidriver.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui = rz::test::ui;
using namespace tarrow_test;

namespace {

const char* const kCommonMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<CommonMaster>
  <example><masteritem><対象/><条件/><データ/></masteritem></example>
  <masteritem><対象>詳細設定</対象><条件>1</条件><データ>0</データ></masteritem>
  <masteritem><対象>詳細設定</対象><条件>8</条件><データ>0</データ></masteritem>
%STORE%</CommonMaster>
)";

// The core's command line, which a test may replace.
struct StartupLine : CoreMain {
    static std::string CoreMain::*line() { return &StartupLine::m_commandLine; }
};

class ClientWizardApp : public CWinApp {
public:
    ClientWizardApp() : CWinApp("ClientWizard") {}
};

// The main window: the requests posted or sent to it, with their second parameter.
class RecordingMain : public CWnd {
public:
    std::vector<std::string> requests;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER) {
            char text[32];
            std::snprintf(text, sizeof text, "%X/%ld", static_cast<unsigned int>(wParam), static_cast<long>(lParam));
            requests.push_back(text);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The sheet and controller around three test pages (numbers 1 to 3).
struct ThreePageWizard {
    ThreePageWizard(unsigned int product, PageLog* log) {
        sheetSubject = std::make_unique<MediaReadSheetSubject>(product);
        auto* sheetObserver = new MediaReadSheetObserver;
        sheetSubject->attachObserver(sheetObserver);
        sheetController = std::make_unique<MediaReadSheetWndController>(product, sheetObserver);
        sheet = sheetController->getVisitorWnd();
        for (unsigned int number = 1; number <= 3; ++number) {
            auto* subject = new WizardTestSubject(product, number);
            auto* observer = new WizardTestObserver(number, log);
            subject->attachObserver(observer);
            subject->setParentSubject(sheetSubject.get());
            auto* controller = new MediaReadPageController<WizardTestPage>(product, observer);
            WizardTestPage* page = controller->getVisitorWnd();
            page->number = number;
            HMODULE program = GetModuleHandle(nullptr);
            HRSRC found = FindResource(program, MAKEINTRESOURCE(910), RT_DIALOG);
            page->m_psp.dwFlags |= PSP_DLGINDIRECT;
            page->m_psp.hInstance = program;
            page->m_psp.pResource = static_cast<LPCDLGTEMPLATE>(LockResource(LoadResource(program, found)));
            sheet->AddPage(page);
            subjects.emplace_back(subject);
            controllers.emplace_back(controller);
            pages.push_back(page);
            observers.push_back(observer);
        }
    }
    ~ThreePageWizard() {
        ChangeManager& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);
        changes.removeSubject(sheetSubject.get());
        for (auto& subject : subjects) changes.removeSubject(subject.get());
        if (sheet->GetSafeHwnd() != nullptr) sheet->DestroyWindow();
        controllers.clear();
        for (WizardTestPage* page : pages) delete page;
        delete sheet;
        sheetController.reset();
        subjects.clear();
    }

    std::unique_ptr<MediaReadSheetSubject> sheetSubject;
    std::unique_ptr<MediaReadSheetWndController> sheetController;
    MediaReadSheetWndController::VisitorWnd* sheet = nullptr;
    std::vector<std::unique_ptr<Subject>> subjects;
    std::vector<std::unique_ptr<Controller>> controllers;
    std::vector<WizardTestPage*> pages;
    std::vector<WizardTestObserver*> observers;
};

// Window type 20 as the three test pages, for the reading command.
class ThreePageFactory : public WndFactory {
public:
    ThreePageFactory(unsigned int product, PageLog* log) : product(product), log(log) {}
    WindowManager::WindowType createWindow(unsigned int) override {
        wizard = std::make_unique<ThreePageWizard>(product, log);
        ++made;
        return WindowManager::WindowType{WndType::MediaRead, wizard->sheet, 0,
                                         MVC_Type(nullptr, wizard->sheetSubject.get(), wizard->sheetController.get())};
    }
    WindowManager::WindowType showWindow(unsigned int key) override { return createWindow(key); }
    bool destroyWindow(WindowManager::WindowType) override {
        wizard.reset();
        return true;
    }
    unsigned int product;
    PageLog* log;
    std::unique_ptr<ThreePageWizard> wizard;
    int made = 0;
};

class ClientWizard : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        startLine = CoreMain::getCommandLine();
        app = std::make_unique<ClientWizardApp>();
        ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "主画面", WS_OVERLAPPEDWINDOW, 10, 10, 400, 300, nullptr,
                                  nullptr));
        app->m_pMainWnd = &main;
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        drop(MANAGER_COMMAND_FACTORY);
        commands = new RecordingCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        tarrowFactory = commands;
        add(MANAGER_COMMAND_FACTORY, commands);
        setStoreProposal("");
        media = new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            if (answers.empty()) return rz::defaultMessageBoxAnswer(call.type);
            const int answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    void TearDown() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
        setCommandLine(startLine);
        main.DestroyWindow();
        app.reset();
        MediaReadPageBaseSubject::setCreateSpecIndex(-1);
        TarrowFixture::TearDown();
    }
    // The common master, with the master's proposal of a medium-information root when not empty.
    void setStoreProposal(const std::string& folder) {
        // a master once loaded stays with its manager: a new manager reads the new file
        if (masters != nullptr) drop(MANAGER_COMMON_MASTER);
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string dir = rz::test::makeTempDir("common");
        std::string text = kCommonMaster;
        text.replace(text.find("%STORE%"), 7,
                     folder.empty()
                         ? std::string()
                         : "  <masteritem><対象>媒体保存場所</対象><データ>" + folder + "</データ></masteritem>\n");
        rz::test::writeFile(dir + "/COMMONMST.XML", text);
        ASSERT_TRUE(masters->setMasterType(1, dir + "/COMMONMST.XML"));
    }
    // The product's command line as the core keeps it (upper-cased at the start).
    void setCommandLine(const std::string& line) { CoreMain::getInstance()->*StartupLine::line() = line; }
    static void click(HWND parent, int id) {
        PostMessage(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(parent, id)));
    }
    // Runs the sheet modally; each step runs at an idle turn of its loop.
    INT_PTR run(ThreePageWizard& wizard, std::vector<std::function<void(HWND)>> steps) {
        for (auto& step : steps) {
            step = [step](HWND d) {
                step(d);
                PostMessage(d, WM_NULL, 0, 0);
            };
        }
        ui::driveModal(std::move(steps));
        const INT_PTR result = wizard.sheet->DoModal();
        pump();
        return result;
    }
    bool backShown(HWND sheet) { return IsWindowVisible(GetDlgItem(sheet, ID_WIZBACK)) != FALSE; }
    size_t told(const std::string& entry) const { return std::count(pageLog.begin(), pageLog.end(), entry); }
    bool loggedAt(const std::string& text, int priority) {
        std::lock_guard<std::mutex> guard(recordLock);
        for (const fennix_test::LogRecord& record : records)
            if (record.message.find(text) != std::string::npos && record.priority == priority) return true;
        return false;
    }

    std::unique_ptr<ClientWizardApp> app;
    RecordingMain main;
    RecordingCommands* commands = nullptr;
    CommonMasterManager* masters = nullptr;
    WorkAreaManager* workArea = nullptr;
    MediaInfoManager* media = nullptr;
    PageLog pageLog;
    std::vector<std::string> boxes;
    std::vector<int> answers;
    std::string startLine;
};

TEST_F(ClientWizard, TheBootFlagFollowsMinusCAnywhereInTheCommandLine) {
    const struct {
        const char* name;
        const char* line;
        bool boot;
    } cases[] = {
        {"alone", "OMBREL -C", true},
        {"a longer switch", "OMBREL -CONFIG", true},
        {"inside a path", "OMBREL /MEDIA/DISC-C1/INDEX_D.XML", true},
        {"none", "OMBREL /MEDIA/DISC/INDEX_D.XML", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setCommandLine(c.line);
        MediaReadSheetSubject subject(product);
        EXPECT_TRUE(subject.getBoot()) << "before the wizard starts";
        MediaReadSheetSubjectFilter filter(&subject);
        EXPECT_TRUE(filter.initUpdate());
        EXPECT_EQ(subject.getBoot(), c.boot);
        MediaReadSheetSubject copy(subject);
        EXPECT_EQ(copy.getBoot(), c.boot);
    }
}

TEST_F(ClientWizard, TheTargetKeepsAMediumNumberPatternAsWritten) {
    Properties start;
    start.setProperty("ImagePath", MasterItem(std::string("/media/DISK%n/INDEX_D.XML")));
    start.setProperty("MediaNum", MasterItem(std::string("2")));
    MediaReadSheetSubject subject(product);
    subject.setDefaultProperty(&start);
    MediaReadSheetSubjectFilter filter(&subject);
    ASSERT_TRUE(filter.initUpdate());
    EXPECT_EQ(subject.getTargetFile(), "/media/DISK%n/INDEX_D.XML");
    MediaReadSheetSubject copy(subject);
    EXPECT_EQ(copy.getTargetFile(), "/media/DISK%n/INDEX_D.XML");
    EXPECT_EQ(copy.getDefaultProperty(), &start);
}

TEST_F(ClientWizard, TheSheetStartsOnItsFirstPageWithoutStepButtons) {
    ThreePageWizard wizard(product, &pageLog);
    wizard.sheet->setStartPageIndex(2);
    int startedOn = -1;
    std::vector<HWND> stepControls;
    run(wizard, {[&](HWND d) {
            startedOn = wizard.sheet->GetActiveIndex();
            for (int id : {1210, 1214, 1221, 1224})
                if (HWND control = GetDlgItem(d, id)) stepControls.push_back(control);
            answers.push_back(IDYES);
            click(d, IDCANCEL);
        }});
    EXPECT_EQ(startedOn, 0);
    EXPECT_TRUE(stepControls.empty());
}

TEST_F(ClientWizard, BackOnTheFirstPageIsOfferedWithTheBootFlagAndEndsTheProgram) {
    for (bool boot : {true, false}) {
        SCOPED_TRACE(boot);
        setCommandLine(boot ? "OMBREL -C" : "OMBREL");
        main.requests.clear();
        pageLog.clear();
        ThreePageWizard wizard(product, &pageLog);
        bool shownFirst = !boot, shownSecond = false, shownBack = !boot;
        const INT_PTR result = run(wizard, {[&](HWND d) {
                                                shownFirst = backShown(d);
                                                wizard.observers[0]->next = 2;
                                                click(d, ID_WIZNEXT);
                                            },
                                            [&](HWND d) {
                                                shownSecond = backShown(d);
                                                click(d, ID_WIZBACK);
                                            },
                                            [&](HWND d) {
                                                shownBack = backShown(d);
                                                if (boot) {
                                                    click(d, ID_WIZBACK);
                                                } else {
                                                    answers.push_back(IDYES);
                                                    click(d, IDCANCEL);
                                                }
                                            }});
        EXPECT_EQ(shownFirst, boot);
        EXPECT_TRUE(shownSecond);
        EXPECT_EQ(shownBack, boot) << "back on the first page";
        EXPECT_EQ(told("2:A009+1"), 1u);
        if (boot) {
            EXPECT_EQ(result, IDNO);
            EXPECT_EQ(main.requests, std::vector<std::string>{"6003/100"});
        } else {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_TRUE(main.requests.empty());
        }
    }
}

TEST_F(ClientWizard, ACancelNoPageAnswersClosesTheSheet) {
    ThreePageWizard wizard(product, &pageLog);
    const INT_PTR result = run(wizard, {[&](HWND d) {
                                   // no page model hears the Cancel any more
                                   for (auto& subject : wizard.subjects) tarrowChanges->removeSubject(subject.get());
                                   click(d, IDCANCEL);
                               }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ClientWizard, NoPageIsAnOrderingPageButThePageIndexIsStillRequired) {
    WizardTestSubject subject(product, 1);
    MediaReadPageBaseSubjectFilter filter(&subject);
    for (unsigned int index : {0u, 9u, 10u, 15u}) {
        CommandParameter bag(COMMAND_TYPE{product, Command::WizardCancel, 0});
        bag.setParameter("GeneralUint", new TParameter<unsigned int>(index));
        EXPECT_FALSE(filter.IsDrawing(&bag)) << index;
        EXPECT_EQ(filter.getCancelMessage(&bag), "媒体読込を中止します。よろしいですか？") << index;
    }
    CommandParameter none(COMMAND_TYPE{product, Command::WizardCancel, 0});
    EXPECT_THROW(filter.IsDrawing(&none), FennixException);
}

TEST_F(ClientWizard, CancelAsksAboutTheReadingAndClosesTheOrderingWorkOnlyWithACreateIndex) {
    setCommandLine("Ombrel");
    const struct {
        const char* name;
        int answer;
        int createIndex;
        bool staysOpen;
        bool closesOrdering;
    } cases[] = {
        {"no", IDNO, -1, true, false},
        {"yes", IDYES, -1, false, false},
        {"yes with a create index", IDYES, 4, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MediaReadPageBaseSubject::setCreateSpecIndex(c.createIndex);
        boxes.clear();
        commands->made.clear();
        ThreePageWizard wizard(product, &pageLog);
        bool open = false;
        std::vector<std::function<void(HWND)>> steps = {[&](HWND d) {
            answers.push_back(c.answer);
            click(d, IDCANCEL);
        }};
        if (c.staysOpen) {
            steps.push_back([&](HWND d) {
                open = IsWindow(d) != FALSE;
                answers.push_back(IDYES);
                click(d, IDCANCEL);
            });
        }
        EXPECT_EQ(run(wizard, steps), IDCANCEL);
        EXPECT_EQ(open, c.staysOpen);
        ASSERT_GE(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "媒体読込を中止します。よろしいですか？");
        EXPECT_EQ(commands->count(Command::DmClose), c.closesOrdering ? 1u : 0u);
    }
}

// The reading command's root folder for the medium information.
class ClientMediaRoot : public ClientWizard {
protected:
    void SetUp() override {
        ClientWizard::SetUp();
        windows->setExtendWndFactory(WndType::MediaRead, &wizard);
        ASSERT_TRUE(rz::specialFolder(CSIDL_PROFILE, home));
        while (home.size() > 1 && home.back() == '/') home.pop_back();
    }
    // Chooses `folder` in the next folder dialog, recording its caption.
    std::function<void(HWND)> choose(const std::string& folder) {
        return [this, folder](HWND d) {
            char caption[64] = {};
            GetWindowText(d, caption, sizeof caption);
            captions.push_back(caption);
            SendMessage(d, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
            PostMessage(d, WM_COMMAND, IDOK, 0);
        };
    }
    // No root of the user's: the master's proposal (or none) comes next.
    void noStoredRoot(const std::string& proposal = std::string()) {
        media->setMediaInfoRootPath("");
        setStoreProposal(proposal);
    }
    bool select() {
        CommandParameter bag(COMMAND_TYPE{product, 0x6001, 0});
        MediaReadReceiver receiver(&mement, &bag);
        return receiver.selectMediaInfoRoot();
    }
    MacroMement mement;
    ThreePageFactory wizard{product, &pageLog};
    std::string home;
    std::vector<std::string> captions;
};

TEST_F(ClientMediaRoot, AStoredRootIsKeptAndAMarkedOneIsUsedWithoutItsMarks) {
    const std::string kept = rz::test::makeTempDir("kept");
    media->setMediaInfoRootPath(kept);
    EXPECT_TRUE(select());
    EXPECT_EQ(media->getMediaInfoRootPath(), kept);

    // the master's proposal is stored marked: it is used, every mark taken out, and read again
    noStoredRoot(home + "/媒体!情報");
    EXPECT_TRUE(select());
    EXPECT_EQ(media->getMediaInfoRootPath(), home + "/媒体情報");
    EXPECT_TRUE(captions.empty()) << "no dialog";
}

TEST_F(ClientMediaRoot, WithoutAStoredRootTheDialogAsksUntilAWritableShortFolderIsChosen) {
    noStoredRoot();
    // 61 and 60 characters
    std::string name = "/";
    while (home.size() + name.size() < 61) name += "d";
    const std::string tooLong = home + name;
    const std::string longest = tooLong.substr(0, 60);
    ASSERT_EQ(tooLong.size(), 61u);
    ASSERT_TRUE(rz::createFolderTree(tooLong));
    ASSERT_TRUE(rz::createFolderTree(longest));
    const std::string locked = "/proc/self/fdinfo";
    ui::driveModal({choose(locked), choose(tooLong), choose(longest)});
    EXPECT_TRUE(select());
    EXPECT_EQ(captions, (std::vector<std::string>{"保存場所選択", "保存場所選択", "保存場所選択"}));
    const std::string unwritable =
        "指定されたフォルダに対して書込権限がありません。保存先フォルダを変更してください。\n" + locked;
    const std::string longPath =
        "指定した保存場所パスが長いため、媒体内のファイルをコピーできず媒体読込に失敗する可能性があります｡\n"
        "保存場所パスを短い場所に変更してください。";
    EXPECT_EQ(boxes, (std::vector<std::string>{unwritable, longPath}));
    EXPECT_TRUE(loggedAt(unwritable, PRIORITY_WARNING));
    EXPECT_TRUE(loggedAt(longPath, PRIORITY_WARNING));
    EXPECT_EQ(media->getMediaInfoRootPath(), longest);
    // the write probe leaves nothing in the chosen folder
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((longest + "/*").c_str(), &data);
    std::vector<std::string> left;
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::string entry = data.cFileName;
            if (entry != "." && entry != "..") left.push_back(entry);
        } while (FindNextFileA(find, &data));
        FindClose(find);
    }
    EXPECT_TRUE(left.empty());
}

TEST_F(ClientMediaRoot, ACancelledDialogWithoutADisplayEndsTheCommand) {
    noStoredRoot();
    ui::driveModal({[](HWND) { ui::key(VK_ESCAPE); }});
    CommandParameter bag(COMMAND_TYPE{product, 0x6001, 0});
    MediaReadReceiver receiver(&mement, &bag);
    EXPECT_FALSE(receiver.action());
    EXPECT_TRUE(loggedAt("媒体情報の保存場所が指定されなかった", PRIORITY_WARNING));
    EXPECT_EQ(wizard.made, 0) << "no wizard";
}

TEST_F(ClientMediaRoot, OnlyACompletedReadingWithTheDataCheckOpensTheCheckResult) {
    media->setMediaInfoRootPath(rz::test::makeTempDir("kept"));
    const struct {
        const char* name;
        bool dataCheck;
        int ended;
        bool opens;
    } cases[] = {
        {"finished with the check", true, IDOK, true},
        {"finished without", false, IDOK, false},
        {"cancelled", true, IDCANCEL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        workArea->getProperties().setProperty("DataCheck", MasterItem(std::string(c.dataCheck ? "1" : "0")));
        main.requests.clear();
        std::string imagePath;
        ui::driveModal({[&](HWND d) {
            Properties* start = wizard.wizard->sheetSubject->getDefaultProperty();
            imagePath = start != nullptr ? start->getProperty("ImagePath").toString() : "(none)";
            wizard.wizard->sheet->EndDialog(c.ended);
        }});
        CommandParameter bag(COMMAND_TYPE{product, 0x6001, 0});
        bag.setParameter("GeneralStr", new TParameter<std::string>(std::string("/media/INDEX_D.XML")));
        MediaReadReceiver receiver(&mement, &bag);
        EXPECT_TRUE(receiver.action());
        pump();
        EXPECT_EQ(imagePath, "/media/INDEX_D.XML");
        if (c.opens)
            EXPECT_EQ(main.requests, std::vector<std::string>{"6067/0"});
        else
            EXPECT_TRUE(main.requests.empty());
    }
}

}  // namespace

#endif
