// The application's own commands: start and end of a run (with the work area used last, a
// running conversion, the print preview and the outside CAD checker's traces), the menu states,
// help, the FAQ page and the version dialog. Commands whose receivers belong elsewhere (the
// reading wizard MenuCommand::MediaRead, closing the medium MenuCommand::FileClose) are recorded by the test's command factory.
#include "support/ScriptedBoxes.h"
#include "TarrowFixture.h"

#include <tarrow/Edition.h>
#include <tarrow/AppDefaultController.h>
#include <tarrow/AppEndReceiver.h>
#include <tarrow/AppStartReceiver.h>
#include <tarrow/Command.h>
#include <tarrow/TarrowExtension.h>
#include <tarrow/VirtualCommand.h>

#include <brume/CRegistryKey.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <fennix/ICommand.h>
#include <fennix/Reciver.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/MediaInfoItem.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/FileConvertManager.h>
#include <moldo/SerializeOperator.h>
#include <sabrel/VersionView.h>
#if TARROW_CLIENT_EDITION
#include <tarrow/SubVersion.h>

#include "../../engine/tests/support/DeliveryTree.h"
#include "CVersionDlg.h"

#include <garnox/HierarchyManager.h>
#include <garnox/ObjectManager.h>

#include <array>
#endif

#include <mfc/cmdui.h>
#include <mfc/hostapp.h>
#include <mfc/menu.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/listbox.h>
#include <win32/menu.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/shellapi.h>

#include <atomic>
#include <deque>
#include <functional>

using namespace tarrow_test;

namespace {

// The shell's application object as the user interface sees it.
class HostApp : public CWinApp, public CHostApp {
public:
    HostApp() : CWinApp("AppCommands") {}
};

// One command the factory was asked for and ran, with the keys of its bag as text.
// Saves and restores as the test says; counts the calls.
struct SerializeScript {
    // Both answers start as success, so a test sets a field just for the failure it is about. The
    // counters tell a save from a restore, and a test that works in several rounds compares them
    // before and after.
    bool restores = true;
    bool saves = true;
    int restoreCalls = 0;
    int saveCalls = 0;
};
// File-wide because the serializers are created inside the receivers, where a test has no handle
// on them. SetUp assigns a fresh struct, as the value would otherwise carry over from one test to
// the next.
SerializeScript s_serialize;

struct Ran {
    unsigned int id;
    std::map<std::string, std::string> values;
    // Taken from s_serialize.restoreCalls at the moment of the run: 0 for the wizard while
    // restoreCalls ends at 1 means that the wizard came before the restore.
    int restoresBefore = 0;  // the work areas restored when the command ran
};

// Turns a bag into a plain map that a test can compare with one EXPECT_EQ. A null bag gives an
// empty map, and a key that is absent gives no entry, so "not sent" differs from "sent as an empty
// text". A bag with GeneralStr "A.XML" and GeneralInt 1 becomes {GeneralInt: "1", GeneralStr:
// "A.XML"}. Keys other than the five asked for here are ignored.
std::map<std::string, std::string> bagText(CommandParameter* bag) {
    std::map<std::string, std::string> out;
    if (bag == nullptr) return out;
    for (const char* key : {"GeneralStr", "Path"}) {
        if (bag->isExistParameter(key)) out[key] = getTParameter<std::string>(bag, key)->getValue();
    }
    if (bag->isExistParameter("GeneralInt"))
        out["GeneralInt"] = std::to_string(getTParameter<int>(bag, "GeneralInt")->getValue());
    if (bag->isExistParameter("WorkAreaDestroy"))
        out["WorkAreaDestroy"] = getTParameter<bool>(bag, "WorkAreaDestroy")->getValue() ? "1" : "0";
    // This parameter is noted as present, without its content.
    if (bag->isExistParameter("PropParameter")) out["PropParameter"] = "set";
    return out;
}

// Takes the place of the real receiver for the recorded commands. It keeps nothing itself: what it
// learns goes into the factory that s_factory points to.
class RecordingReceiver : public Reciver {
public:
    RecordingReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}
    bool action() override;
};

// The factory of the user interface, with the commands of other receivers recorded; a number in
// `fail` answers false.
class RecordingCommandUtils : public TarrowCommandUtils {
public:
    using TarrowCommandUtils::TarrowCommandUtils;
    // A recorded number gets a command that merely reports its run; other numbers go on to the
    // real factory. The product number comes from the factory's own type, so the command belongs
    // to the product under test.
    ICommand* createCommand(unsigned int id) override {
        if (recorded.count(id)) return new VirtualCommand<RecordingReceiver>(COMMAND_TYPE{getType().productID, id, 0});
        return TarrowCommandUtils::createCommand(id);
    }
    // Tests may add numbers here. The menu state test adds ReferenceRelease, which makes the
    // factory able to build that command.
    std::set<unsigned int> recorded = {MenuCommand::MediaRead, MenuCommand::FileClose};
    std::set<unsigned int> fail;
    // In the order of running. It grows until a test clears it, so a test with several rounds
    // clears it before each command whose entries it reads by index.
    std::vector<Ran> ran;
    std::function<void(unsigned int)> onRun;  // what the command does besides being recorded
};
// A receiver is constructed from a mement and a parameter alone, so it finds the factory through
// this pointer. SetUp sets it before a command can run and TearDown takes it back.
RecordingCommandUtils* s_factory = nullptr;

// The entry is written before onRun and before the answer is worked out. So restoresBefore is not
// touched by what onRun does, and a command listed in fail still shows up in ran.
bool RecordingReceiver::action() {
    const unsigned int id = m_pParameter->getType().commandID;
    s_factory->ran.push_back(Ran{id, bagText(m_pParameter), s_serialize.restoreCalls});
    if (s_factory->onRun) s_factory->onRun(id);
    return s_factory->fail.count(id) == 0;
}

// A conversion that runs while `active` is set; a stop ends it unless it is stuck.
class TestConvert : public FileConvertManager {
public:
    using FileConvertManager::FileConvertManager;
    bool isActive() override { return active; }
    // An attempt is counted before its outcome is known, so a stuck stop followed by a working one
    // leaves stops at 2. A stuck conversion stays active, as it would when the stop did not get
    // through.
    bool wait_for_end() override {
        ++stops;
        if (stuck) return false;
        active = false;
        return true;
    }
    std::atomic<bool> active{false};
    bool stuck = false;
    int stops = 0;
};

// The medium-information register as a list the test sets.
class TestMedia : public MediaInfoManager {
public:
    using MediaInfoManager::MediaInfoManager;
    // Assignment replaces whatever the caller's list held, so the caller sees exactly the entries
    // of the test.
    void copyMediaInfoList(MediaInfoList& list) const override { list = items; }
    // Counts the call and leaves items as they are. Tests read the count as the sign that the work
    // area was destroyed instead of saved.
    bool removeAllMediaInfo() override {
        ++removedAll;
        return true;
    }
    MediaInfoList items;
    int removedAll = 0;
};

// Answers from s_serialize and touches no files, so a test decides whether a save or restore works
// without building a real work area.
class ScriptedSerializer : public SerializeOperator {
public:
    bool serialize() override {
        ++s_serialize.saveCalls;
        return s_serialize.saves;
    }
    bool deserialize() override {
        ++s_serialize.restoreCalls;
        return s_serialize.restores;
    }
};

// Replaces nothing but the creation of the serializer; the rest of the start runs as in
// AppStartReceiver, so the tests exercise its real order of steps.
class TestStartReceiver : public AppStartReceiver {
public:
    using AppStartReceiver::AppStartReceiver;

protected:
    SerializeOperator* createSerializeOperator() override { return new ScriptedSerializer(); }
};
// The same single replacement for the end: the questions, the clean-up and the choice between
// saving and destroying stay those of AppEndReceiver.
class TestEndReceiver : public AppEndReceiver {
public:
    using AppEndReceiver::AppEndReceiver;

protected:
    SerializeOperator* createSerializeOperator() override { return new ScriptedSerializer(); }
};

// The outermost of three layers: start and end get the receivers with the scripted serializer,
// then RecordingCommandUtils takes the recorded numbers, and what is left reaches
// TarrowCommandUtils.
class ScriptedFactory : public RecordingCommandUtils {
public:
    using RecordingCommandUtils::RecordingCommandUtils;
    ICommand* createCommand(unsigned int id) override {
        const COMMAND_TYPE type{getType().productID, id, 0};
        if (id == AppCommand::AppStart) return new VirtualCommand<TestStartReceiver>(type);
        if (id == AppCommand::AppEnd) return new VirtualCommand<TestEndReceiver>(type);
        return RecordingCommandUtils::createCommand(id);
    }
};

// The question asked when the application is closed during a conversion. It has a first sentence
// that the question of the ConvertStop command lacks, so the two texts are not interchangeable.
const char kConvertQuestion[] =
    "プレビュー変換が完了していません。プレビュー変換を中止しますか？\nこの処理を完了するには数分がかかる場合があります"
    "。";

// Sets up an application around the real AppDefaultController, with the factory, the conversion
// and the medium register replaced by the classes above. A test sends a command through the
// controller, then looks at factory->ran, s_serialize, boxes and seen to learn what it caused.
class AppCommands : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        appFolder = rz::test::makeTempDir("app");
        // Read before the environment variable below is pointed at the temporary folder, since
        // TearDown needs the earlier value to put it back.
        savedApp = rz::applicationFolder();
        ::setenv("ROROZ_APP_DIR", appFolder.c_str(), 1);

        // The factory already registered by the base fixture has to go first, as the scripted one
        // is registered under the same manager number.
        drop(MANAGER_COMMAND_FACTORY);
        factory = new ScriptedFactory(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        // The same object is now known as factory, tarrowFactory and s_factory. They have to stay
        // the same one: the test would otherwise read a list that the receivers do not write to.
        tarrowFactory = factory;
        s_factory = factory;
        add(MANAGER_COMMAND_FACTORY, factory);
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        // The work area begins with an empty set of properties, so it does not count as completed
        // until a test sets MediaReadCompleted to 1.
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        convert = new TestConvert(MANAGER_TYPE{product, MANAGER_FILE_CONVERT});
        add(MANAGER_FILE_CONVERT, convert);
        media = new TestMedia(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        add(MANAGER_CONTROL_XML, new ControlXmlManager(MANAGER_TYPE{product, MANAGER_CONTROL_XML}));
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);

        // the product's own keys: machine-wide under the products' key, and the user's
        productKey = "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Test" + std::to_string(product);
        // The product's key is found in two steps: a value named by the product number holds the
        // name of the subkey. For a product 7 the value "7" would be "Test7", and the key would
        // end in Rillow\Test7.
        CRegistryKey(HKEY_LOCAL_MACHINE)
            .CreateOrOpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow")
            .SetValue(std::to_string(product).c_str(), ("Test" + std::to_string(product)).c_str());
        // Checked here because the tests write their values under productKey; if the code under
        // test resolved another key, they would fail for reasons hard to see.
        ASSERT_EQ(CoreMain::getInstance()->getProductRegistryKey(product), productKey);

        main = RecordedWindows::instance().make("main");
        app.m_pMainWnd = main;
        s_serialize = SerializeScript();
        // The mode is a static member and the print preview test changes it, so each test sets it
        // back to normal first.
        TarrowExtension::m_eFrameMode = TarrowExtension::FRAME_NORMAL;
        // Shown texts are added to boxes and the replies are taken from answers in turn. With
        // answers empty a box gets its default reply, which the test of the failed save relies on
        // for No.
        rz::setMessageBoxScript(tarrow_test::answeringInTurn(boxes, answers));
        controller = std::make_unique<AppDefaultController>(product);
        // an open window hears of a stopped conversion
        listener = std::make_unique<RecordingSubject>(product, "listener", &seen);
        tarrowChanges->appendSubject(listener.get());
    }
    // Undoes SetUp from the outside in: first the hooks that refer to members of this fixture,
    // then the controller, the listener and the window, and the base fixture last.
    void TearDown() override {
        rz::setMessageBoxScript(nullptr);
        controller.reset();
        // The list of subjects refers to the listener, so it is taken out while the object still
        // exists.
        tarrowChanges->removeSubject(listener.get());
        // The application's pointer is cleared before the window behind it is destroyed and
        // deleted.
        app.m_pMainWnd = nullptr;
        main->DestroyWindow();
        delete main;
        ::setenv("ROROZ_APP_DIR", savedApp.c_str(), 1);
        s_factory = nullptr;
        TarrowFixture::TearDown();
    }

    // The common master with one record "詳細設定" / 3 of the given datum (none when null).
    void commonMaster(const char* destroy) {
        std::string text =
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
            "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n";
        // With null the record is left out altogether, which is a different case from a record
        // whose datum is "0". The record below is written either way, so the items are not empty
        // even then.
        if (destroy != nullptr)
            text += std::string("<masteritem><対象>詳細設定</対象><条件>3</条件><データ>") + destroy +
                    "</データ><表示>終了時に作業領域を削除する</表示></masteritem>\n";
        text += "<masteritem><対象>他</対象><条件/><データ>1</データ><表示/></masteritem>\n</items></CommonData>\n";
        const std::string path = rz::join(rz::test::makeTempDir("common"), "COMMON.XML");
        rz::test::writeFile(path, text);
        auto* master = new IMaster(MASTER_TYPE{product, MASTER_COMMON});
        // A failed ASSERT_TRUE returns from this helper only and does not end the calling test. It
        // also requires a function returning void, which is why the helper hands nothing back.
        ASSERT_TRUE(master->load(path, true));
        // Puts the new master in the place of the one set before, so a test can call this helper
        // again with another datum, as the save or destroy test does in its loop.
        masters->setMasterType(1, master);
    }

    // A medium-information root with entries; the register file exists.
    std::string mediaRoot(const std::vector<std::pair<int, std::string>>& entries) {
        const std::string root = rz::test::makeTempDir("media");
        media->setMediaInfoRootPath(root);
        // The content does not matter, because TestMedia gives out its own list. What counts is
        // that the file exists: the end's clean-up does nothing without it, as one test shows by
        // deleting it.
        rz::test::writeFile(media->getMediaInfoXmlPath(), "<x/>");
        uint32_t id = 1;
        for (const auto& entry : entries) {
            MediaInfoItem item;
            item.id = id++;
            // The first of the pair is the kind of entry. The tests use 999 for folders that the
            // general edition's end removes and 1 for one that it keeps.
            item.mediaInfo = entry.first;
            item.folder = entry.second;
            media->items.push_back(item);
            // The folder is made from the same joined path that the entry leads to, so an entry
            // beginning with "../" ends up beside the root and not in it.
            rz::createFolderTree(rz::join(root, entry.second));
        }
        return root;
    }

    // Comparing the whole list checks the order too, and that no other recorded command ran.
    // Commands that are not recorded do not appear in it.
    std::vector<unsigned int> ranIds() const {
        std::vector<unsigned int> ids;
        for (const Ran& r : factory->ran) ids.push_back(r.id);
        return ids;
    }

    HostApp app;
    // Owned by the fixture: TearDown destroys the window and then deletes the object. A test that
    // puts another window into app.m_pMainWnd has to put this one back.
    CWnd* main = nullptr;
    std::string appFolder;
    std::string savedApp;
    std::string productKey;
    ScriptedFactory* factory = nullptr;
    WorkAreaManager* workArea = nullptr;
    TestConvert* convert = nullptr;
    TestMedia* media = nullptr;
    CommonMasterManager* masters = nullptr;
    std::unique_ptr<AppDefaultController> controller;
    std::unique_ptr<RecordingSubject> listener;
    std::vector<std::string> boxes;
    // Replies for the coming message boxes, the first one first. A test assigns it anew before a
    // command that will ask.
    std::deque<int> answers;
};

// ---- start -------------------------------------------------------------------------------------

TEST_F(AppCommands, StartSendsTheWizardTheFileAndTheMode) {
    // One start: the command, the file given to it, whether the first pass was already done, and
    // the exact bag that the wizard must get in the named editions.
    struct Case {
        unsigned int command;
        const char* file;
        bool firstPassDone;
        // Compared as a whole, so an extra key fails as well as a missing one. An empty file name
        // means no GeneralStr at all, and a finished first pass means no GeneralInt, except for
        // the checker's start, which sends it anyway.
        std::map<std::string, std::string> sent;
        tarrow::Editions editions;
    } cases[] = {
        {AppCommand::AppStart, "", false, {{"GeneralInt", "1"}}, tarrow::General},
        {AppCommand::AppStart, "A.XML", false, {{"GeneralStr", "A.XML"}, {"GeneralInt", "1"}}, tarrow::General},
        {AppCommand::AppStart, "A.XML", true, {{"GeneralStr", "A.XML"}}, tarrow::BothEditions},
        {AppCommand::AppStart, "", true, {}, tarrow::BothEditions},
        {AppCommand::AppStartChecker, "", true, {{"GeneralInt", "1"}}, tarrow::General},
        // the client's start carries no start mode
        {AppCommand::AppStart, "", false, {}, tarrow::Client},
        {AppCommand::AppStart, "A.XML", false, {{"GeneralStr", "A.XML"}}, tarrow::Client},
    };
    for (const Case& c : cases) {
        if (!tarrow::inThisEdition(c.editions)) continue;
        factory->ran.clear();
        app.setFirstPassDone(c.firstPassDone);
        EXPECT_EQ(controller->OnCommand(c.command, const_cast<char*>(c.file)), 1);
        // Has to be an ASSERT, because the next line reads ran[0], which does not exist when
        // nothing ran.
        ASSERT_EQ(ranIds(), std::vector<unsigned int>{MenuCommand::MediaRead}) << c.file;
        EXPECT_EQ(factory->ran[0].values, c.sent) << std::hex << c.command << " " << c.file << " " << c.firstPassDone;
    }
    if (tarrow::kClientEdition) {
        // neither the checker's start nor the storage registration is the client's
        factory->ran.clear();
        // The answer 0 means that the controller does not take the command, and the empty list
        // below shows that nothing was started on the way.
        for (unsigned int id : {0x8103u, 0x61B1u, 0u})
            EXPECT_EQ(controller->OnCommand(id, nullptr), 0) << std::hex << id;
        EXPECT_TRUE(factory->ran.empty());
    }
    // the wizard's own answer does not matter to the start
    factory->fail.insert(MenuCommand::MediaRead);
    EXPECT_EQ(controller->OnCommand(AppCommand::AppStart, const_cast<char*>("")), 1);
}

// The start's dialogs come before the frame first idles: its bars are brought up to date first,
// so a command that cannot run does not look enabled behind them.
class BarWindow : public CWnd {
public:
    // Set by the test and called on each idle update message that reaches this window. Left empty,
    // the window behaves like a plain CWnd.
    std::function<void()> updated;

protected:
    // Looks at the message and passes it on, so the window's usual handling still takes place.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_IDLEUPDATECMDUI && updated) updated();
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The bar notes how many commands had run whenever it was asked to update. This turns the order of
// two unrelated events into a number that can be compared.
TEST_F(AppCommands, StartUpdatesTheBarsBeforeTheWizard) {
    CWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, AfxRegisterWndClass(0), "frame", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    BarWindow bar;
    // Bar and frame are both created visible, as MFC's own idle update passes over a main window
    // that is hidden.
    ASSERT_TRUE(bar.Create(AfxRegisterWndClass(0), "bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &frame, 1));
    std::vector<size_t> ranWhenUpdated;
    bar.updated = [&] { ranWhenUpdated.push_back(factory->ran.size()); };
    app.m_pMainWnd = &frame;
    // the client edition has no start from the checker (AppCommand::AppStartChecker)
    const std::vector<unsigned int> starts =
        tarrow::kClientEdition ? std::vector<unsigned int>{0x8101u} : std::vector<unsigned int>{0x8101u, 0x8103u};
    for (unsigned int command : starts) {
        factory->ran.clear();
        ranWhenUpdated.clear();
        EXPECT_EQ(controller->OnCommand(command, const_cast<char*>("")), 1);
        // One entry means one update, and its value 0 means that the wizard had not run yet. An
        // update after the wizard would give 1, and two updates would give two entries.
        EXPECT_EQ(ranWhenUpdated, std::vector<size_t>{0}) << std::hex << command << ": once, before the wizard";
        EXPECT_EQ(ranIds(), std::vector<unsigned int>{MenuCommand::MediaRead});
    }
    // The frame is a local object, so the fixture's window goes back into the application before
    // the frame is destroyed.
    app.m_pMainWnd = main;
    bar.DestroyWindow();
    frame.DestroyWindow();
}

// The rounds build on each other: restoreCalls and seen go on counting, so the expected numbers of
// one round depend on those before it. The name of the last work area is kept in the user's
// ResentWorkArea value.
TEST_F(AppCommands, StartReopensTheWorkAreaUsedLast) {
    CRegistryKey user = CRegistryKey(HKEY_CURRENT_USER).CreateOrOpenKey(productKey.c_str());
    const std::string saved = rz::test::makeTempDir("work");

    // a work area that restores: the wizard starts, then the windows hear of the work area
    user.SetValue("ResentWorkArea", saved.c_str());
    EXPECT_EQ(controller->OnCommand(AppCommand::AppStart, const_cast<char*>("")), 1);
    EXPECT_EQ(s_serialize.restoreCalls, 1);
    EXPECT_EQ(ranIds(), std::vector<unsigned int>{MenuCommand::MediaRead});
    EXPECT_EQ(factory->ran[0].restoresBefore, 0) << "the wizard's list may delete the medium: none is open";
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, 0xA04Au) << "the windows hear of the work area";
    EXPECT_TRUE(boxes.empty());

    // a wizard that leaves a medium open (read, or opened from its list): it stays the one open
    factory->ran.clear();
    // Makes the work area count as completed, as a wizard that read a medium would leave it. The
    // restore count then stays at 1 and no further change is announced.
    workArea->getProperties().setProperty("MediaReadCompleted", MasterItem("1"));
    ASSERT_TRUE(workArea->isCompleted());
    EXPECT_EQ(controller->OnCommand(AppCommand::AppStart, const_cast<char*>("")), 1);
    EXPECT_EQ(s_serialize.restoreCalls, 1);
    EXPECT_EQ(seen.size(), 1u);
    // Taken back, because the following rounds need a work area that is not completed for the
    // restore to take place.
    workArea->getProperties().removeProperty("MediaReadCompleted");
    ASSERT_FALSE(workArea->isCompleted());

    // a wizard whose new work forgot the work area used last, or named its own unfinished one: the
    // one named before is reopened all the same, and named as the one used last again
    for (const std::string& during : {std::string(), rz::test::makeTempDir("unfinished")}) {
        SCOPED_TRACE(during);
        factory->ran.clear();
        // Overwrites the remembered name while the wizard runs. The round can pass only if the
        // start took the name before it ran the wizard.
        factory->onRun = [&](unsigned int id) {
            if (id == MenuCommand::MediaRead) user.SetValue("ResentWorkArea", during.c_str());
        };
        EXPECT_EQ(controller->OnCommand(AppCommand::AppStart, const_cast<char*>("")), 1);
        // The function refers to the loop variable, which ends with this pass, so it is removed
        // before the next command can call it.
        factory->onRun = nullptr;
        EXPECT_EQ(s_serialize.restoreCalls, 2);
        EXPECT_EQ(user.QueryValue("ResentWorkArea").AsString(), saved);
        ASSERT_EQ(seen.size(), 2u);
        // Puts the count and the list back to one, so the second pass can expect the same 2 and 2
        // as the first.
        s_serialize.restoreCalls = 1;
        seen.pop_back();
    }

    // a folder that is gone: nothing restored, nothing said
    factory->ran.clear();
    // The name is still set but leads to no folder. This is treated like having no last work area,
    // and not like a restore that failed.
    user.SetValue("ResentWorkArea", (saved + "/gone").c_str());
    EXPECT_EQ(controller->OnCommand(AppCommand::AppStart, const_cast<char*>("")), 1);
    EXPECT_EQ(s_serialize.restoreCalls, 1);
    EXPECT_EQ(ranIds(), std::vector<unsigned int>{MenuCommand::MediaRead});
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(boxes.empty());

    // a work area that does not restore: logged, shown, the medium closed
    factory->ran.clear();
    s_serialize.restores = false;
    user.SetValue("ResentWorkArea", saved.c_str());
    EXPECT_EQ(controller->OnCommand(AppCommand::AppStart, const_cast<char*>("")), 1);
    // FileClose comes after the wizard, once the restore has failed, so that no half-read medium
    // stays open.
    EXPECT_EQ(ranIds(), (std::vector<unsigned int>{MenuCommand::MediaRead, MenuCommand::FileClose}));
    EXPECT_EQ(boxes, std::vector<std::string>{"前回読込んだ情報を復元できません。再度媒体読込を行ってください。"});
    EXPECT_TRUE(logged("媒体情報の読込に失敗しました。"));
}

// Runs the command without the controller, with a bag that lacks the file parameter. The answer is
// false and the wizard is not reached, unlike an empty file name, which is a normal start.
TEST_F(AppCommands, StartWithoutTheFileAnswersFalse) {
    std::unique_ptr<ICommand> command(tarrowFactory->createCommand(AppCommand::AppStart));
    command->setParameter(new CommandParameter());
    EXPECT_FALSE(command->execute());
    EXPECT_TRUE(factory->ran.empty());
}

// ---- end ---------------------------------------------------------------------------------------

TEST_F(AppCommands, EndWhileConvertingAsksFirst) {
    // The datum "0" selects saving, so saveCalls tells in every round below whether the end
    // command got as far as its work.
    commonMaster("0");
    const std::string root = mediaRoot({{999, "TMP1"}});
    convert->active = true;

    // No: the window stays, nothing removed, no end command
    answers = {IDNO};
    // The answer 0 keeps the window open. The checks after it show that refusing has no side
    // effects: the folder is still there, nothing was saved and no stop was even tried.
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{kConvertQuestion});
    EXPECT_TRUE(rz::folderExists(rz::join(root, "TMP1")));
    EXPECT_EQ(s_serialize.saveCalls, 0);
    EXPECT_EQ(convert->stops, 0);

    // Yes, but the stop fails: its message, the window stays
    boxes.clear();
    convert->stuck = true;
    answers = {IDYES};
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 0);
    // The question comes first and the failure message second; the size is asserted so that
    // boxes[1] can be read.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "プレビュー変換の中止に失敗しました。\nしばらく待ってから再度中止を実行してください。");
    EXPECT_TRUE(rz::folderExists(rz::join(root, "TMP1")));
    EXPECT_EQ(s_serialize.saveCalls, 0);

    // Yes, the stop ends the conversion: then the end runs
    boxes.clear();
    convert->stuck = false;
    answers = {IDYES};
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    EXPECT_EQ(boxes, std::vector<std::string>{kConvertQuestion});
    // One stop from the stuck round and one from this round. The round answered with No added
    // none.
    EXPECT_EQ(convert->stops, 2);
    // Compares the folder's existence with the edition flag, so one line covers both: in the
    // client edition the folder has to be there, in the general one it has to be gone.
    EXPECT_EQ(rz::folderExists(rz::join(root, "TMP1")), tarrow::kClientEdition) << "only the general end tidies them";
    EXPECT_EQ(s_serialize.saveCalls, 1);
}

// Closing in print preview goes back to the normal frame and skips the saving, but the general
// edition already tidies the temporary folders at this first close. The second close is an
// ordinary end.
TEST_F(AppCommands, EndInPrintPreviewOnlyLeavesThePreview) {
    commonMaster("0");
    const std::string root = mediaRoot({{999, "TMP1"}, {1, "KEEP"}, {999, "TMP2"}});
    TarrowExtension::m_eFrameMode = TarrowExtension::FRAME_PRINT_PREVIEW;
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    EXPECT_EQ(TarrowExtension::m_eFrameMode, TarrowExtension::FRAME_NORMAL);
    EXPECT_EQ(rz::folderExists(rz::join(root, "TMP1")), tarrow::kClientEdition) << "only the general end tidies them";
    EXPECT_EQ(rz::folderExists(rz::join(root, "TMP2")), tarrow::kClientEdition);
    EXPECT_TRUE(rz::folderExists(rz::join(root, "KEEP")));
    EXPECT_EQ(s_serialize.saveCalls, 0) << "no work-area command in print preview";

    // the next close ends the run
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    EXPECT_EQ(s_serialize.saveCalls, 1);
}

// The folder names come from the register file, so an entry could lead anywhere. The end may
// delete only what lies below the root of the medium information.
TEST_F(AppCommands, EndRemovesOnlyTemporaryFoldersInsideTheRoot) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general end's clean-up; the client's end leaves the folders";
    commonMaster("0");
    const std::string outside = rz::test::makeTempDir("outside");
    // "../" and the name of the other folder step out of the root to its neighbour. The ordinary
    // entry TMP beside it shows that refusing one entry does not stop the clean-up of the others.
    const std::string root = mediaRoot({{999, "../" + rz::fileName(outside)}, {999, "TMP"}});
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    EXPECT_TRUE(rz::folderExists(outside)) << "an entry naming a folder outside the root";
    EXPECT_FALSE(rz::folderExists(rz::join(root, "TMP")));

    // no register file: nothing is removed, the end goes on
    rz::createFolderTree(rz::join(root, "TMP"));
    DeleteFileA(media->getMediaInfoXmlPath().c_str());
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    EXPECT_TRUE(rz::folderExists(rz::join(root, "TMP")));
}

// Only the datum "1" destroys the work area. "0", an unknown text such as "x", a missing record
// and a missing master all lead to saving, so a damaged setting does not cost the user the work.
TEST_F(AppCommands, TheCommonMasterDecidesSaveOrDestroy) {
    struct Case {
        const char* destroy;  // null: no record
        bool destroyed;
    } cases[] = {{"0", false}, {"1", true}, {nullptr, false}, {"x", false}};
    for (const Case& c : cases) {
        commonMaster(c.destroy);
        // The counters run on through the loop, so each case compares the difference: a saving end
        // adds one save and no removal, a destroying end the reverse.
        const int saves = s_serialize.saveCalls;
        const int removed = media->removedAll;
        EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
        EXPECT_EQ(s_serialize.saveCalls - saves, c.destroyed ? 0 : 1) << (c.destroy ? c.destroy : "none");
        EXPECT_EQ(media->removedAll - removed, c.destroyed ? 1 : 0) << (c.destroy ? c.destroy : "none");
    }
    // a master that cannot be read saves too
    masters->setMasterType(1, nullptr);
    const int saves = s_serialize.saveCalls;
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    EXPECT_EQ(s_serialize.saveCalls, saves + 1);
}

// A failed save does not end the run by itself. The answer to the question decides between 0, the
// window stays, and 1, the run ends with the work unsaved.
TEST_F(AppCommands, AFailedSaveLetsTheUserDecide) {
    commonMaster("0");
    workArea->getProperties().setProperty("MediaReadCompleted", MasterItem("1"));
    ASSERT_TRUE(workArea->isCompleted());
    s_serialize.saves = false;
    // No (the default) keeps the window; Yes ends without saving
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{"作業領域を保存できませんでした。\n保存せずに終了しますか？"});
    answers = {IDYES};
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    EXPECT_TRUE(logged("作業領域のシリアライズに失敗しました。"));
}

// The outside CAD checker's keys and folders go with a destroyed work area of application type 2.
class CadTraces : public AppCommands {
protected:
    // Builds the conditions under which the general end removes the checker's traces: the common
    // master asks for destroying and the application type is 2. The settings file is left to each
    // test.
    void SetUp() override {
        AppCommands::SetUp();
        commonMaster("1");
        CoreMain::setHokan(product, 2, "", "");
        rz::createFolderTree(rz::join(appFolder, "Brastel"));
        data = FileInfoGetter::getParentPath(CoreMain::getMasterPath());
        userKeys();
        // One folder belongs to the checker and the other only shares the maker's folder. So a
        // test can tell the removal of the whole maker's folder from that of the checker's part.
        for (const char* folder : {"Orvane/Quibo/Rudkin.INI/a", "Orvane/Other"})
            rz::createFolderTree(rz::join(data, folder));
    }
    // The keys are made with subkeys where possible, so removing them has to deal with more than
    // empty keys. The product's own key lies below the same maker's key and must outlive them.
    void userKeys() {
        CRegistryKey user(HKEY_CURRENT_USER);
        for (const char* key : {"SOFTWARE\\Orvane\\Quibo\\Rudkin\\Sub", "SOFTWARE\\Orvane\\Quibo\\Rudkin.INI\\Sub",
                                "SOFTWARE\\Orvane\\Quibo\\RudkinConvert.ini"})
            user.CreateOrOpenKey(key);
        user.CreateOrOpenKey(productKey.c_str()).SetValue("ResentWorkArea", "");
    }
    void settings(const std::string& text) { rz::test::writeFile(rz::join(appFolder, "Brastel/CheckData.ini"), text); }
    static bool hasKey(const std::string& path) { return CRegistryKey(HKEY_CURRENT_USER).HasSubkey(path.c_str()); }
    std::string data;
};

// The client edition's end discards the work area and leaves the CAD programs' keys and folders.
TEST_F(CadTraces, LeftAloneByTheClient) {
    if (!tarrow::kClientEdition) GTEST_SKIP() << "the client edition's end";
    settings("[Root]\r\nKeyName=Rudkin\r\n");
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    // The client destroyed the work area here, so the traces found below were left on purpose and
    // not because the end stopped early.
    EXPECT_EQ(media->removedAll, 1);
    for (const char* key : {"SOFTWARE\\Orvane\\Quibo\\Rudkin\\Sub", "SOFTWARE\\Orvane\\Quibo\\Rudkin.INI\\Sub",
                            "SOFTWARE\\Orvane\\Quibo\\RudkinConvert.ini"})
        EXPECT_TRUE(hasKey(key)) << key;
    EXPECT_TRUE(rz::folderExists(rz::join(data, "Orvane/Quibo/Rudkin.INI/a")));
}

// After the three keys the emptied key above them goes as well, but the climb ends there: the
// maker's key still holds the product's key. On disk the maker's whole folder is removed, and its
// parent stays.
TEST_F(CadTraces, KeysAndTheMakersFolderGo) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general end's clean-up; LeftAloneByTheClient is the client's";
    settings("[Root]\r\nKeyName=Rudkin\r\n");
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    for (const char* key : {"SOFTWARE\\Orvane\\Quibo\\Rudkin", "SOFTWARE\\Orvane\\Quibo\\Rudkin.INI",
                            "SOFTWARE\\Orvane\\Quibo\\RudkinConvert.ini", "SOFTWARE\\Orvane\\Quibo"})
        EXPECT_FALSE(hasKey(key)) << key;
    EXPECT_TRUE(hasKey(productKey)) << "the product's own key under the maker's";
    EXPECT_TRUE(hasKey("SOFTWARE\\Orvane"));
    EXPECT_FALSE(rz::folderExists(rz::join(data, "Orvane")));
    EXPECT_TRUE(rz::folderExists(data));
}

// The two flags work separately. Keeping the maker's folder limits the removal to the checker's
// own part of it, so Other survives. Keeping the conversion key spares that key alone, and the one
// for the .INI name still goes.
TEST_F(CadTraces, KeepFlagsKeepTheirItems) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general end's clean-up; LeftAloneByTheClient is the client's";
    settings("[Root]\r\nKeyName=Rudkin\r\n");
    app.setKeepMakerFolder(true);
    app.setKeepRegistryConversion(true);
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    EXPECT_TRUE(hasKey("SOFTWARE\\Orvane\\Quibo\\RudkinConvert.ini"));
    EXPECT_FALSE(hasKey("SOFTWARE\\Orvane\\Quibo\\Rudkin.INI"));
    EXPECT_TRUE(rz::folderExists(rz::join(data, "Orvane/Other")));
    EXPECT_FALSE(rz::folderExists(rz::join(data, "Orvane/Quibo")));
    app.setKeepMakerFolder(false);
    app.setKeepRegistryConversion(false);
}

TEST_F(CadTraces, NamesThatLeaveTheirRootAreSkipped) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general end's clean-up; LeftAloneByTheClient is the client's";
    // a name with a separator or a step up is not used; the default ExeName stays
    settings("[Root]\r\nKeyName=..\\..\\Tamsk\r\nExeName=../../x\r\n");
    // Both names are refused, each with its own log line, and the end still answers 1. A refused
    // ExeName is not replaced by the default, so the key with the .INI name stays too.
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    EXPECT_TRUE(hasKey(productKey));
    EXPECT_TRUE(hasKey("SOFTWARE\\Orvane\\Quibo\\Rudkin.INI")) << "no ExeName to remove";
    EXPECT_TRUE(rz::folderExists(rz::join(data, "Orvane")));
    EXPECT_TRUE(logged("CheckData.iniのKeyNameは使えない名前です。"));
    EXPECT_TRUE(logged("CheckData.iniのExeNameは使えない名前です。"));

    // without the settings file nothing of the checker is touched
    DeleteFileA(rz::join(appFolder, "Brastel/CheckData.ini").c_str());
    EXPECT_EQ(controller->OnCommand(AppCommand::AppEnd, nullptr), 1);
    // The key has been there since SetUp, as the refused KeyName of the first end did not lead to
    // it.
    EXPECT_TRUE(hasKey("SOFTWARE\\Orvane\\Quibo\\Rudkin"));
}

TEST_F(CadTraces, DeleteRegistryTreeTakesTheKeyWithEverythingBelow) {
    // The first three calls must do nothing: an empty path, which would otherwise stand for
    // everything under the root key, a null root, and a key that does not exist.
    deleteRegistryTree(HKEY_CURRENT_USER, "");
    deleteRegistryTree(nullptr, "SOFTWARE");
    deleteRegistryTree(HKEY_CURRENT_USER, "SOFTWARE\\Orvane\\Quibo\\Missing");
    EXPECT_TRUE(hasKey("SOFTWARE\\Orvane\\Quibo\\Rudkin\\Sub"));
    // Two more levels, so the removal has to go down through nested keys and not just take the
    // direct children.
    CRegistryKey(HKEY_CURRENT_USER).CreateOrOpenKey("SOFTWARE\\Orvane\\Quibo\\Rudkin\\Sub\\Deeper\\Deepest");
    deleteRegistryTree(HKEY_CURRENT_USER, "SOFTWARE\\Orvane\\Quibo\\Rudkin");
    EXPECT_FALSE(hasKey("SOFTWARE\\Orvane\\Quibo\\Rudkin"));
    // A key beside it whose name begins with the same text. It stays, so names are matched in full
    // and not by their beginning.
    EXPECT_TRUE(hasKey("SOFTWARE\\Orvane\\Quibo\\Rudkin.INI"));
}

// ---- menu states -------------------------------------------------------------------------------

class TestCmdUI : public CCmdUI {
public:
    // Keeps the last state asked for and passes it on to CCmdUI, so the menu is still treated as
    // in the running application.
    void Enable(BOOL on) override {
        enabled = on != FALSE;
        CCmdUI::Enable(on);
    }
    // Stays as the test set it when Enable is not called. A test that wants to see "left alone"
    // sets it to true first, as false would look the same as disabled.
    bool enabled = false;
};

TEST_F(AppCommands, MenuStates) {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, MenuCommand::Hokantouroku, "登録システム起動(&R)");
    // Asks the controller about one command. The result is the enabled state, and answer receives
    // the controller's return value: 1 when it has decided, 0 when later controllers are still
    // asked.
    auto update = [&](unsigned int id, bool withMenu, int* answer) {
        TestCmdUI ui;
        ui.m_nID = id;
        ui.m_pMenu = withMenu ? &menu : nullptr;
        *answer = controller->OnUpdateCmdUI(&ui);
        return ui.enabled;
    };
    int answer = -1;
    if (tarrow::kClientEdition) {
        // no storage registration: the menu-bar number without a command shows disabled
        EXPECT_FALSE(update(MenuCommand::Hokantouroku, true, &answer));
        EXPECT_EQ(answer, 1);
        EXPECT_EQ(menu.GetMenuItemCount(), 1u);
        CoreMain::setHokan(product, 1, "", "");
        EXPECT_FALSE(update(MenuCommand::Hokantouroku, false, &answer));
    } else {
        // application type 0 (none given): the item goes
        EXPECT_FALSE(update(MenuCommand::Hokantouroku, true, &answer));
        EXPECT_EQ(answer, 1);
        // The item is taken out of the menu and not just greyed. This is why the next call passes
        // no menu: the item is gone by then.
        EXPECT_EQ(menu.GetMenuItemCount(), 0u);
        // type 1: enabled
        CoreMain::setHokan(product, 1, "", "");
        EXPECT_TRUE(update(MenuCommand::Hokantouroku, false, &answer));
    }

    // the work area decides for closing and refreshing
    EXPECT_FALSE(update(MenuCommand::FileClose, false, &answer));
    workArea->getProperties().setProperty("MediaReadCompleted", MasterItem("1"));
    EXPECT_TRUE(update(MenuCommand::AllUpdate, false, &answer));
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(update(MenuCommand::WindowAllClose, false, &answer)) << "no MDI child";
    // exit and version: enabled, later controllers still asked
    EXPECT_TRUE(update(MenuCommand::VerInfo, false, &answer));
    EXPECT_EQ(answer, 0);
    // A number unknown to the controller is not decided here, so it must not be answered with 1,
    // which would keep the others from being asked.
    update(0x1234, false, &answer);
    EXPECT_EQ(answer, 0);

    // help: disabled without the file, enabled once it is there
    EXPECT_EQ(controller->helpFilePath(), rz::join(appFolder, "HELP/" + std::to_string(product) + "/REFERENCE.PDF"));
    EXPECT_FALSE(update(MenuCommand::OpenHelp, false, &answer));
    rz::createFolderTree(rz::parentPath(controller->helpFilePath()));
    rz::test::writeFile(controller->helpFilePath(), "%PDF-1.4\n");
    EXPECT_TRUE(update(MenuCommand::OpenHelp, false, &answer));

    // without the work area's manager the items that ask it are not available
    drop(MANAGER_WORKAREA);
    EXPECT_FALSE(update(MenuCommand::FileClose, false, &answer));
    EXPECT_EQ(answer, 1);
}

TEST_F(AppCommands, MenuCommandsWhoseReceiverIsNotBuiltAreDisabled) {
    auto update = [&](unsigned int id, int* answer) {
        TestCmdUI ui;
        // Starting from true makes the two outcomes visible: false means that the controller
        // disabled the item, while true together with the answer 0 means that it did not touch it.
        ui.enabled = true;
        ui.m_nID = id;
        *answer = controller->OnUpdateCmdUI(&ui);
        return ui.enabled;
    };
    int answer = -1;
    // 検索解除, 発注図書作成
    for (unsigned int id : {0x606Au, 0x61A9u}) {
        EXPECT_FALSE(update(id, &answer)) << std::hex << id;
        EXPECT_EQ(answer, 1) << std::hex << id;
    }
    // a command the factory makes stays as the other controllers leave it (読込, 検査資料作成, 検査表示, 検索,
    // 目録, 検査結果, 環境設定, 拡張子設定, 管理項目設定)
    for (unsigned int id : {0x6001u, 0x6065u, 0x6066u, 0x6068u, 0x60C9u, 0x60CAu, 0x612Du, 0x612Eu, 0x612Fu}) {
        EXPECT_TRUE(update(id, &answer)) << std::hex << id;
        EXPECT_EQ(answer, 0) << std::hex << id;
    }
    // so does one its receiver is given for
    s_factory->recorded.insert(MenuCommand::ReferenceRelease);
    EXPECT_TRUE(update(MenuCommand::ReferenceRelease, &answer));
    EXPECT_EQ(answer, 0);
    // commands of windows are theirs to decide
    EXPECT_TRUE(update(Command::PrintFileList, &answer));
    EXPECT_EQ(answer, 0);
}

// ---- help, FAQ, version ------------------------------------------------------------------------

TEST_F(AppCommands, HelpAndFaqOpenThroughTheShell) {
    std::vector<std::string> opened;
    // The shell reports success with a value above 32, so 42 stands for an opened document.
    // SE_ERR_FNF, SE_ERR_PNF and 0 are failures.
    int result = 42;
    // The handler takes the place of the shell, so no viewer or browser starts. It refers to local
    // variables, therefore the previous handler is put back at the end of the test.
    rz::shell::OpenHandler before = rz::shell::setOpenHandler([&](const rz::shell::OpenRequest& request) {
        opened.push_back(request.target);
        return result;
    });
    rz::createFolderTree(rz::parentPath(controller->helpFilePath()));
    rz::test::writeFile(controller->helpFilePath(), "%PDF-1.4\n");
    EXPECT_EQ(controller->OnCommand(MenuCommand::OpenHelp, nullptr), 1);
    EXPECT_EQ(opened, std::vector<std::string>{controller->helpFilePath()});
    EXPECT_TRUE(boxes.empty());
    for (int failure : {SE_ERR_FNF, 0}) {
        boxes.clear();
        result = failure;
        // A help file that fails to open still answers 1: the command was handled and the user has
        // been told. The FAQ command below answers 0 in the same situation.
        EXPECT_EQ(controller->OnCommand(MenuCommand::OpenHelp, nullptr), 1);
        EXPECT_EQ(boxes, std::vector<std::string>{"ヘルプファイルのオープンに失敗しました。"}) << failure;
    }

    // FAQ: the machine-wide value; none is no message and no page
    opened.clear();
    boxes.clear();
    result = 42;
    // No value is set yet, so there is no address to open: the answer is 0 and no box is shown.
    EXPECT_EQ(controller->OnCommand(MenuCommand::OpenFAQ, nullptr), 0);
    CRegistryKey machine = CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey(productKey.c_str());
    machine.SetValue("FAQ", "https://faq.example/q");
    EXPECT_EQ(controller->OnCommand(MenuCommand::OpenFAQ, nullptr), 1);
    result = SE_ERR_PNF;
    EXPECT_EQ(controller->OnCommand(MenuCommand::OpenFAQ, nullptr), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{"FAQのページが見つかりませんでした。\nhttps://faq.example/q"});
    // only an https address is opened
    machine.SetValue("FAQ", "file:///etc/passwd");
    // The shell would report success again, so the 0 on the next line can only come from the
    // address having been turned down beforehand.
    result = 42;
    EXPECT_EQ(controller->OnCommand(MenuCommand::OpenFAQ, nullptr), 0);
    // Two entries, from the opening that worked and the one that failed. The file address is
    // missing, which shows that it did not reach the shell.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://faq.example/q", "https://faq.example/q"}));
    rz::shell::setOpenHandler(before);
}

// Three calls give four boxes: one message when nothing is running, the question alone when the
// reply is No, and the question with a closing message when it is Yes.
TEST_F(AppCommands, ConvertStop) {
    controller->OnCommand(Command::ConvertStop, nullptr);
    convert->active = true;
    answers = {IDNO};
    controller->OnCommand(Command::ConvertStop, nullptr);
    EXPECT_TRUE(convert->active);
    answers = {IDYES};
    controller->OnCommand(Command::ConvertStop, nullptr);
    EXPECT_FALSE(convert->active);
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "プレビュー変換は既に完了しています。",
                         "プレビュー変換を中止しますか？\nこの処理を完了するには数分がかかる場合があります。",
                         "プレビュー変換を中止しますか？\nこの処理を完了するには数分がかかる場合があります。",
                         "プレビュー変換を中止しました。"}));
}

TEST_F(AppCommands, VersionDialogShowsTheProductItsVersionAndTheGuidelines) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general edition's version view; ClientVersion is the client's";
    CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey(productKey.c_str()).SetValue("Version", "9.8.7");
    // the shipped work definition and guideline masters as the product's master
    const std::string shipped = std::string(ROROZ_BUILT_APP_DIR) + "/Master/4003";
    const std::string own = CoreMain::getMasterPath(product);
    std::vector<rz::FolderEntry> specs;
    ASSERT_TRUE(rz::listFolder(rz::join(shipped, "SPEC"), specs));
    rz::createFolderTree(rz::join(own, "SPEC"));
    // Only files are copied; entries that are folders are passed over. The masters go into the
    // product's own master folder because that is where the version view looks for them.
    for (const rz::FolderEntry& spec : specs) {
        if (!spec.folder)
            rz::test::writeFile(rz::join(own, "SPEC/" + spec.name),
                                rz::test::readFile(rz::join(shipped, "SPEC/" + spec.name)));
    }
    rz::test::writeFile(rz::join(own, "WORKDEF.XML"), rz::test::readFile(rz::join(shipped, "WORKDEF.XML")));
    masters->setMasterType(4, rz::join(own, "WORKDEF.XML"));
    // The list is static and is built once, so an earlier showing could have left its entries
    // here. Clearing it makes this test build the list from the masters copied above.
    CVersionView::m_specList.clear();
    const std::string name = CoreMain::getInstance()->getProductName(product);
    std::map<int, std::string> shown;
    std::vector<std::string> entries;
    std::string caption;
    int showings = 0;
    bool ended = false;
    // Runs while the dialog is open and idle, reads its texts and then closes it, as the command
    // does not return before that. Events of other kinds and phases are passed over.
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle || ended) return;
        // Idle can come again before the dialog has closed, so the flag lets one showing be read
        // and counted once. The test resets it before each further showing.
        ended = true;
        ++showings;
        char text[256] = {};
        GetWindowText(event.window, text, sizeof text);
        caption = text;
        for (int line = 1; line <= 8; ++line) {
            GetDlgItemText(event.window, CVersionView::kLineBase + line, text, sizeof text);
            shown[line] = text;
        }
        entries.clear();
        const LRESULT count = SendDlgItemMessage(event.window, CVersionView::kSpecList, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char entry[512] = {};
            SendDlgItemMessage(event.window, CVersionView::kSpecList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry));
            entries.push_back(entry);
        }
        // Posted and not sent, so the dialog closes from its own message loop after the hook has
        // returned.
        PostMessage(event.window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(controller->OnCommand(MenuCommand::VerInfo, nullptr), 1);
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(caption, name + "のバージョン情報");
    EXPECT_EQ(shown[1], name);
    EXPECT_EQ(shown[8], "9.8.7");
    EXPECT_FALSE(shown[6].empty());
    // one entry per version: the four geology editions, the drawing standard of 2017
    for (const char* entry :
         {"国土交通省 地質調査資料整理要領(案)  2003/07", "国土交通省 地質調査資料整理要領(案)  2004/06",
          "国土交通省 地質・土質調査成果電子納品要領  2016/10", "国土交通省 CAD製図基準  2017/03"})
        EXPECT_NE(std::find(entries.begin(), entries.end(), entry), entries.end()) << entry;
    // A copy, because the hook clears and refills entries at the next showing, and the two lists
    // are compared then.
    const std::vector<std::string> first = entries;
    std::set<std::string> distinct(first.begin(), first.end());
    EXPECT_EQ(distinct.size(), first.size()) << "no version twice";

    // built once: a second showing lists the same entries
    ended = false;
    EXPECT_EQ(controller->OnCommand(MenuCommand::VerInfo, nullptr), 1);
    EXPECT_EQ(showings, 2);
    EXPECT_EQ(entries, first);
    rz::setModalHook(nullptr);

    // a product without a registry key shows nothing
    CRegistryKey(HKEY_LOCAL_MACHINE).OpenKey("SOFTWARE\\Orvane\\Tamsk").DeleteKeyAndSubkeys("Rillow");
    ended = false;
    // Without the product's key the command still counts as handled, so the answer is 1; that no
    // dialog came up is seen from showings staying at 2.
    EXPECT_EQ(controller->OnCommand(MenuCommand::VerInfo, nullptr), 1);
    EXPECT_EQ(showings, 2) << "no product key: nothing shown";
}

}  // namespace

#if TARROW_CLIENT_EDITION
namespace {

// The client's version dialog: its lines from the product's key, the common master and the loaded
// delivery's index file.
class ClientVersion : public AppCommands {
protected:
    // Adds the two managers that hold a loaded delivery, then a hook that reads a dialog into
    // shown and closes it. The members keep the pointers so that delivery() can fill the managers
    // later.
    void SetUp() override {
        AppCommands::SetUp();
        add(MANAGER_OBJECT, objects = new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT}));
        add(MANAGER_HIERARCHY, hierarchy = new HierarchyManager(MANAGER_TYPE{product, MANAGER_HIERARCHY}));
        rz::setModalHook([this](const rz::ModalEvent& event) {
            if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
            char text[512] = {};
            GetWindowText(event.window, text, sizeof text);
            shown.title = text;
            for (int line : {1079, 1080, 1081}) {
                GetDlgItemText(event.window, line, text, sizeof text);
                shown.lines[line] = text;
            }
            // FromHandlePermanent finds a window object only if one is already attached to the
            // handle, and the cast only a CVersionDlg. Otherwise the icon is noted as 0, which
            // matches neither expected number.
            auto* dialog = dynamic_cast<CVersionDlg*>(CWnd::FromHandlePermanent(event.window));
            shown.icon = dialog != nullptr ? dialog->getIconID() : 0;
            ++shown.count;
            PostMessage(event.window, WM_COMMAND, IDOK, 0);
        });
    }
    // The hook refers to this object, so it is removed before anything else is taken down.
    void TearDown() override {
        rz::setModalHook(nullptr);
        AppCommands::TearDown();
    }

    // The common master of the given records (target, datum, display).
    void common(const std::vector<std::array<std::string, 3>>& records) {
        std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
                           "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n";
        // The condition is left empty in each record; target, datum and display come from the
        // array in this order.
        for (const auto& r : records)
            text += "<masteritem><対象>" + r[0] + "</対象><条件/><データ>" + r[1] + "</データ><表示>" + r[2] +
                    "</表示></masteritem>\n";
        text += "</items></CommonData>\n";
        const std::string path = rz::join(rz::test::makeTempDir("common"), "COMMON.XML");
        rz::test::writeFile(path, text);
        auto* master = new IMaster(MASTER_TYPE{product, MASTER_COMMON});
        ASSERT_TRUE(master->load(path, true));
        masters->setMasterType(1, master);
    }
    // The product's machine key holding one value.
    void version(const char* name, const std::string& value) {
        // The key is deleted first so that it holds just the one value. Otherwise a "Version" from
        // the case before would still be there when the case with "version" is run.
        try {
            CRegistryKey(HKEY_LOCAL_MACHINE)
                .OpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow")
                .DeleteKeyAndSubkeys(("Test" + std::to_string(product)).c_str());
        } catch (const CRegistryKey::Exception&) {
            // not made yet
        }
        CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey(productKey.c_str()).SetValue(name, value.c_str());
    }
    // Fills the two managers with a root DISK1 and one index file below it, whose only entry is
    // the code that the third line of the dialog shows.
    void delivery() {
        moldo_test::DeliveryTree tree(product, *objects, *hierarchy);
        const std::map<std::string, std::string> index = {{"設計書コード", "0123456789"}};
        TreeNode* root = tree.add(nullptr, 1, 0, "DISK1");
        tree.add(root, 1001, ROLE_XMLDATA, "INDEX_D.XML", &index);
    }
    bool run() {
        // Starts each run from an empty result, so texts of an earlier dialog cannot pass for
        // those of this one.
        shown = Shown();
        // Takes the command straight from a plain factory and leaves out the controller, so the
        // test sees the command's own true or false. The factory is a temporary object; the
        // command outlives it.
        std::unique_ptr<ICommand> command(
            TarrowCommandUtils(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY}).createCommand(MenuCommand::VerInfo));
        command->setParameter(new CommandParameter());
        return command->execute();
    }

    struct Shown {
        std::string title;
        std::map<int, std::string> lines;
        unsigned int icon = 0;
        int count = 0;
    } shown;
    ObjectManager* objects = nullptr;
    HierarchyManager* hierarchy = nullptr;
};

// The display text of this record names the entry of the index file whose value goes into the
// third line. The dialog is not shown when the record is missing.
const std::array<std::string, 3> kRegist = {"登録番号", "", "設計書コード"};
// With this record the third line begins with the label 設計書コード： and without it the line is just a
// space and the code.
const std::array<std::string, 3> kPrint = {"印刷情報", "PRINT_NO", "設計書コード"};
// The file name in the datum selects the icon: 300 for INDEX_C.XML, while INDEX_D.XML gives 299.
const std::array<std::string, 3> kIndexC = {"INDEX管理ファイル", "INDEX_C.XML", "工事管理ファイル"};

TEST_F(ClientVersion, TheLinesComeFromTheKeyTheMasterAndTheDelivery) {
    const std::string sub = tarrow::scrambleSubVersion("1");
    const std::string name = CoreMain::getInstance()->getProductName(product);
    struct Case {
        const char* what;
        bool withPrint, withDelivery;
        const char* valueName;
        std::string value;
        std::string line2, line3;
    } cases[] = {
        {"all", true, true, "Version", "1.0.0", "バージョン： 1.0.0.1", "設計書コード： 0123456789"},
        {"no PRINT_NO", false, true, "Version", "1.0.0", "バージョン： 1.0.0.1", " 0123456789"},
        {"no delivery", true, false, "Version", "1.0.0", "バージョン： 1.0.0.1", "設計書コード： "},
        // the store finds "version" for "Version"; the dialog reads the exact name only
        {"other case", true, true, "version", "1.0.0", "バージョン： .1", "設計書コード： 0123456789"},
        // 254 bytes and a double-byte character that would end past 255
        {"too long", true, true, "Version", std::string(254, '9') + "漢" + std::string(44, '9'),
         "バージョン： " + std::string(254, '9') + ".1", "設計書コード： 0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the delivery of the case before, so that the case without a delivery really
        // has none.
        hierarchy->removeAll();
        std::vector<std::array<std::string, 3>> records = {kRegist, {"サブバージョン番号", sub, ""}, kIndexC};
        if (c.withPrint) records.push_back(kPrint);
        common(records);
        if (c.withDelivery) delivery();
        version(c.valueName, c.value);
        EXPECT_TRUE(run());
        EXPECT_EQ(shown.count, 1);
        EXPECT_EQ(shown.title, name + "のバージョン情報");
        EXPECT_EQ(shown.lines[1079], name);
        // For the long value the cut falls before the double-byte character and not inside it,
        // which leaves the 254 digits and then ".1". For the name in other letters the version is
        // empty, so ".1" stands alone.
        EXPECT_EQ(shown.lines[1080], c.line2);
        EXPECT_EQ(shown.lines[1081], c.line3);
        EXPECT_EQ(shown.icon, 300u) << "INDEX_C.XML";
    }
}

// Each of the three things the dialog depends on is taken away in turn: the master, the record
// 登録番号 and the product's key. In each case the command itself answers false.
TEST_F(ClientVersion, FailuresShowNothing) {
    version("Version", "1.0.0");
    // no master
    masters->setMasterType(1, nullptr);
    EXPECT_FALSE(run());
    // no 登録番号 record: logged
    common({kPrint});
    EXPECT_FALSE(run());
    EXPECT_TRUE(logged("COMMON.XML 登録番号/データの取得に失敗しました。"));
    // no product key
    common({kRegist});
    CRegistryKey(HKEY_LOCAL_MACHINE).OpenKey("SOFTWARE\\Orvane\\Tamsk").DeleteKeyAndSubkeys("Rillow");
    EXPECT_FALSE(run());
    EXPECT_EQ(shown.count, 0);
}

TEST_F(ClientVersion, WithoutASubVersionOrAnIndexCTheVersionAndIconArePlain) {
    version("Version", "2.3.4");
    common({kRegist, {"サブバージョン番号", "", ""}, {"INDEX管理ファイル", "INDEX_D.XML", ""}});
    EXPECT_TRUE(run());
    // An empty sub-version adds nothing, not even the dot.
    EXPECT_EQ(shown.lines[1080], "バージョン： 2.3.4");
    EXPECT_EQ(shown.icon, 299u);
    // records that cannot be read give 299, logged
    masters->setMasterType(1, nullptr);
    // Asked directly and without a dialog, as the dialog does not come up when there is no master.
    // The icon falls back to the same number as for a file other than INDEX_C.XML.
    EXPECT_EQ(CVersionDlg::iconForIndexFile(), 299u);
    EXPECT_TRUE(logged("COMMON.XML INDEX管理ファイル/データの取得に失敗しました。"));
}

// The shipped master's sub-version reads back as the number it was written from, and every byte
// of every scrambled version of digits and dots stays printable and needs no escape in XML.
TEST(ClientSubVersion, TheScrambleRoundTripsAndStaysPlainXml) {
    for (const char* plain : {"1", "0", "12", "9.8.7", "3.14159"}) {
        const std::string stored = tarrow::scrambleSubVersion(plain);
        EXPECT_EQ(tarrow::unscrambleSubVersion(stored), plain);
        for (char c : stored) {
            // The range 0x20 to 0x7E is printable ASCII, and the three characters left out are
            // those that would need an escape in XML text or in an attribute.
            EXPECT_TRUE(c >= 0x20 && c <= 0x7E && c != '<' && c != '&' && c != '"') << plain << " " << c;
        }
    }
    const std::string shipped = rz::test::readFile(std::string(ROROZ_BUILT_APP_DIR) + "/Master/4003/CONF/COMMON.XML");
    // Has to match the shipped file to the letter, including the empty condition, because the
    // master is searched as text here and not parsed.
    const std::string open = "<対象>サブバージョン番号</対象><条件/><データ>";
    const size_t at = shipped.find(open);
    ASSERT_NE(at, std::string::npos);
    const size_t begin = at + open.size();
    // Takes the text from the end of the marker up to the next "<". This works because a scrambled
    // value contains no "<" itself, which the loop above checks.
    EXPECT_EQ(tarrow::unscrambleSubVersion(shipped.substr(begin, shipped.find('<', begin) - begin)), "1");
}

}  // namespace
#endif
